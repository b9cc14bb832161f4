// Filling the carried page templates: placeholders replaced by values, and values
// made safe to stand in markup.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tanzo {

// Replaces every placeholder in one pass from left to right; inserted text is not scanned again.
std::string yerlestir(std::string_view sablon, const std::vector<std::pair<std::string_view, std::string>>& degerler);

// The text as it must stand in HTML, in an element or a quoted attribute.
std::string htmlMetni(std::string_view metin);

}  // namespace tanzo
