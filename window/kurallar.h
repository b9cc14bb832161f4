// Plain rules of the standard window bindings.
#pragma once

#include "platform/webview.h"

#include <optional>
#include <string>
#include <string_view>

namespace tanzo {

// The address that tnDisAc hands to the system, in its normal form, or nothing
// when it is not an absolute https, http, mailto or tel address that parses.
std::optional<std::string> disAdres(std::string_view metin);

// Where a page's request for a new window goes, by the same rule as a click on a link.
YeniPencere yeniPencereKarari(std::string_view adres, std::string_view belgeAdresi, std::string_view evAlani);

// The window title for a page title reported through tnBaslik.
std::string pencereBasligi(std::string_view sayfaBasligi, std::string_view uygulamaBasligi);

// Removes white space (Unicode spaces included) at both ends.
std::string_view bosluklariKirp(std::string_view metin);

}  // namespace tanzo
