// The PowerShell runner of the installation: one script, hidden, waited for.
#pragma once

#include "cekirdek/hata.h"

#include <optional>
#include <string>

namespace tanzo::platform {

// Runs the script with "powershell" from the search path and waits for it.
// Nothing when it exited with 0; else "exit status <n>", or why it could not start.
std::optional<Hata> ps(const std::string& betik);

}  // namespace tanzo::platform
