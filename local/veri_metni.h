// What a stored data-set file holds, as the pages may take it: a whole JSON
// text, in the forms other editors and a power cut leave behind.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tanzo {

// The JSON text of a data-set file's bytes, or nothing when the file is
// damaged. Tolerated: a UTF-8 byte-order mark (dropped), UTF-16 with its
// byte-order mark (decoded), NUL bytes after the end of the text (dropped) and
// ill-formed UTF-8 (repaired). Empty, cut or otherwise broken JSON is damaged,
// and so is a product list ("urunler") whose value is not a list.
std::optional<std::string> veriMetni(std::string_view ad, std::string bayt);

// From the first bytes of a list's file, the beginning of the text that
// veriMetni would take from the whole: up to and with the ',' after its first
// `ilk` elements, which are valid JSON. Nothing when those bytes do not hold
// more than `ilk` elements, hold no list, or are UTF-16 (the whole file then
// tells). Whether the rest is whole only the whole text can tell.
std::optional<std::string> listeBasiMetni(std::string bas, std::size_t ilk);

// Whether a text a page sent is JSON that the JSON library takes (with lone
// halves of character pairs as `yarimKarakterleriDegistir` writes them): its
// grammar, well-formed UTF-8, and no number beyond a double's range.
bool sayfaJsonuGecerli(std::string_view metin);

// The JSON text with every escaped lone surrogate ("\ud800" without its other
// half) written as the replacement character's escape: the pages' parser takes
// and writes such halves (a pasted name can hold one), the JSON library refuses
// them. Everything else stays byte for byte. Nothing when the text holds no
// escape of a half at all (most texts), so that a long one is not copied.
std::optional<std::string> yarimKarakterleriDegistir(std::string_view metin);

}  // namespace tanzo
