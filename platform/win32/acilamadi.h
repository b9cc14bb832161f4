// What the user is told when the web view of a window cannot be made, by cause.
#pragma once

#include <windows.h>

#include <string>

namespace tanzo::platform {

// Only a missing runtime points to its download page; every other failure names
// its cause, the user-data folder where the cause lies there, and the HRESULT.
std::string acilamadiMetni(HRESULT sonuc, const std::string& veriKlasoru);

// No loader could be loaded: as good as no runtime.
std::string calismaZamaniYokMetni();

}  // namespace tanzo::platform
