// Strict UTF-8: well-formed texts read as code points, and ill-formed ones
// repaired. Texts handed to the page must be valid UTF-8: a data set saved by
// another editor in another encoding still comes through, its unreadable bytes
// replaced by U+FFFD as the JSON library's replacing handler does.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tanzo {

// The code points of a well-formed UTF-8 text; nothing for an ill-formed one.
std::optional<std::u32string> kodNoktalari(std::string_view metin);

// Whether the text is well-formed UTF-8.
bool utf8Gecerli(std::string_view metin);

// Replaces each ill-formed part with U+FFFD; a valid text is left untouched.
void utf8Onar(std::string& metin);

}  // namespace tanzo
