// Starting processes: ordinary, or hidden (no window, no console, standard
// handles on the null device).
#pragma once

#include "window/baglanti.h"

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tanzo::platform {

struct TutamakKapat {
    void operator()(HANDLE h) const { CloseHandle(h); }
};
using Tutamak = std::unique_ptr<std::remove_pointer_t<HANDLE>, TutamakKapat>;

// A program name looked up in the PATH folders with the PATHEXT endings; a name
// holding a separator is taken as it is. The current folder and the program's
// own folder are not searched, so a file planted there is never started instead.
std::optional<std::wstring> programBul(std::wstring_view ad);

enum class Gorunum { Olagan, Gizli };

// Starts `program` with `argumanlar` as the rest of its command line (already
// quoted as the program expects), in `klasor` (null: this process's current
// folder). The process handle, or why it could not start.
Sonuc<Tutamak> surecBaslat(const std::string& program, const std::wstring& argumanlar, Gorunum gorunum,
                           const wchar_t* klasor = nullptr);

}  // namespace tanzo::platform
