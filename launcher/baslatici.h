// The suite's launcher window.
#pragma once

namespace tanzo {

void baslatici();

}  // namespace tanzo
