// Reading the web view runtime's version text.
#pragma once

#include <string_view>

namespace tanzo {

// Lock-down needs runtimes of major version 100 and later.
bool surumYeniMi(std::string_view surum);

}  // namespace tanzo
