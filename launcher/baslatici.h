// The suite's launcher window.
#pragma once

#include "window/pencere.h"

namespace tanzo {

// The launcher's window: its page, and the bindings that open applications,
// install the suite and report whether it is installed.
PencereArgumanlari baslaticiArgumanlari();

// Opens the launcher and returns when it has been closed.
void baslatici();

}  // namespace tanzo
