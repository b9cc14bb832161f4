// Texts handed to the page must be valid UTF-8: a data set saved by another
// editor in another encoding still comes through, its unreadable bytes
// replaced by U+FFFD as the JSON library's replacing handler does.
#pragma once

#include <string>

namespace tanzo {

// Replaces each ill-formed part with U+FFFD; a valid text is left untouched.
void utf8Onar(std::string& metin);

}  // namespace tanzo
