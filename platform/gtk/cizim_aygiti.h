// Whether the machine draws GL only on the processor, which decides how the web views composite.
#pragma once

#include <vector>

namespace tanzo::platform {

// From the extension texts of the machine's EGL devices (null where a device
// gave none): true only when there are devices and every one is Mesa's
// software renderer. Anything unknown counts as a GPU.
bool yalnizcaYazilimAygitlari(const std::vector<const char*>& aygitUzantilari);

// The same for this machine's devices, read once per process.
bool yalnizcaYazilimlaCizilir();

}  // namespace tanzo::platform
