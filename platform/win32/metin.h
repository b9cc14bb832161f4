// UTF-8 <-> UTF-16 for system calls, and the system's own text for an error code.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tanzo::platform {

// Invalid UTF-8 becomes U+FFFD rather than failing, so a bad byte never drops a whole text.
std::wstring genis(std::string_view metin);
std::string dar(std::wstring_view metin);

// A zero-terminated UTF-16 buffer; nothing when the text holds a NUL, since the
// system would silently cut it there.
std::optional<std::wstring> u16(std::string_view metin);

// The system's description of a Win32 error code, without the trailing line break.
std::string sistemHatasi(unsigned long kod);

}  // namespace tanzo::platform
