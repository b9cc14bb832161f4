// The parts of a JSON text as spans of it, found without building the values:
// a list of many megabytes whose changes touch a few records needs only those
// built, and the others go back as they were stored.
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tanzo {

// The elements of the array `metin`, each as its text; nothing when `metin`
// is no array. The spans are found, not checked: `metin` must be valid JSON
// (the store checks every text before). Never reads outside `metin`.
std::optional<std::vector<std::string_view>> diziOgeleri(std::string_view metin);

// The end of a part of the valid JSON array `dizi` whose elements begin at
// `bas` (just after its '[' or after a ',' between two elements): the place of
// the ',' or the closing ']' after the first element that brings the part to
// at least `enAzOge` elements and `enAzBayt` bytes, or the closing ']' when
// the array ends first (the text's end when it breaks the grammar).
std::size_t diziParcasiSonu(std::string_view dizi, std::size_t bas, std::size_t enAzOge, std::size_t enAzBayt);

// Calls `uye(ad, deger)` for each member of the object `nesne` (valid JSON),
// in order, with its name as it reads (escapes decoded) and its value as text.
// Nothing is called when `nesne` is no object.
void nesneUyeleri(std::string_view nesne, const std::function<void(std::string_view ad, std::string_view deger)>& uye);

// The text that the JSON string `deger` stands for (a lone half of a
// character pair read as the replacement character); nothing when `deger`
// is no string.
std::optional<std::string> dizgiDegeri(std::string_view deger);

// The value of a JSON text built as the JSON library reads it; discarded when
// the library refuses it.
nlohmann::ordered_json jsonKur(std::string_view metin);

}  // namespace tanzo
