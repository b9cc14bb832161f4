// Files carried inside the executable: pages, scripts, icons and, on Windows,
// Microsoft's WebView2 loader.
#pragma once

#include <optional>
#include <string_view>

namespace tanzo {

// The bytes of an embedded file such as "simge/rovek.ico" or "sayfa/etiket.html".
std::optional<std::string_view> gomulu(std::string_view ad);

}  // namespace tanzo
