// Command lines in the convention that CommandLineToArgvW and the usual start-up
// code of Windows programs undo.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tanzo::platform {

// One argument, quoted only when it must be: empty, or holding a blank, a tab or a double quote.
std::wstring argumanAlintila(std::wstring_view arguman);

// The arguments quoted one by one and joined with single blanks.
std::wstring argumanSatiri(const std::vector<std::wstring>& argumanlar);

}  // namespace tanzo::platform
