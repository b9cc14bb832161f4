// Locale-independent upper- and lower-casing of UTF-8 texts: "i" becomes "I",
// never the Turkish dotted capital, whatever the user's locale.
#pragma once

#include <string>
#include <string_view>

namespace tanzo {

std::string buyukHarf(std::string_view metin);
std::string kucukHarf(std::string_view metin);

// Equality ignoring case, as file systems of the platform compare paths.
bool harfDuyarsizEsit(std::string_view a, std::string_view b);

// Whether the text holds an ASCII control character (a line break from an
// environment value, say), which would cut a command line short.
bool denetimKarakteriVar(std::string_view metin);

}  // namespace tanzo
