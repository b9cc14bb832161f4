// The parts of a JSON text as spans of it, found without building the values:
// a list of many megabytes whose changes touch a few records needs only those
// built, and the others go back as they were stored.
#pragma once

#include <nlohmann/json.hpp>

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
