// Installation and removal of the suite for the current user.
#pragma once

namespace tanzo {

// Removes the suite's installation ("--kaldir" of the suite build).
void kaldir();

}  // namespace tanzo
