// Starting processes: ordinary, or hidden (no window, no console, standard
// handles on the null device).
#pragma once

#include "cekirdek/hata.h"

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tanzo::platform {

struct HandleCloser {
    void operator()(HANDLE h) const { CloseHandle(h); }
};
using UniqueHandle = std::unique_ptr<std::remove_pointer_t<HANDLE>, HandleCloser>;

// A program name looked up in the PATH folders with the PATHEXT endings; a name
// holding a separator is taken as it is. The current folder and the program's
// own folder are not searched, so a file planted there is never started instead.
std::optional<std::wstring> programBul(std::wstring_view ad);

// A program of Windows itself by its full path, never looked up in PATH where
// anyone may have put a program of that name: `gorece` under the system folder
// ("cmd.exe", "WindowsPowerShell\\v1.0\\powershell.exe"), or under the Windows
// folder for `windowsProgrami` ("explorer.exe"). Empty when the system cannot say.
std::string sistemProgrami(std::wstring_view gorece);
std::string windowsProgrami(std::wstring_view gorece);

enum class Gosterim { Olagan, Gizli };

// Starts `program` with `argumanlar` as the rest of its command line (already
// quoted as the program expects), in `klasor` (null: this process's current
// folder). The process handle, or why it could not start.
Sonuc<UniqueHandle> surecBaslat(const std::string& program, const std::wstring& argumanlar, Gosterim gosterim,
                           const wchar_t* klasor = nullptr);

}  // namespace tanzo::platform
