// The program's own documents (a window's SetHtml) served from memory under a
// scheme of their own. WebKit parses a loaded resource straight through, while
// a document handed over whole (load_html) waits about 0.2 s before its first
// large script for an early paint.
#pragma once

#include <webkit2/webkit2.h>

#include <memory>
#include <string>

namespace tanzo::platform {

// Where a window's own document is shown.
inline constexpr const char* kKendiBelgeAdresi = "tanzo-belge://sayfa/";

// Registers the scheme on `baglam`, once; it answers the document that the
// returned holder holds when it is asked for, and nothing else.
std::shared_ptr<std::string> kendiBelgesiniSun(WebKitWebContext* baglam);

// Whether `adres` shows one of the program's own documents.
bool kendiBelgesi(const char* adres);

}  // namespace tanzo::platform
