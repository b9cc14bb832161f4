/*
 * Runs one PowerShell script hidden and blocks the calling thread until it ends. The script text
 * travels as the single argument after -Command, and only the exit code comes back, since nothing
 * the script prints is captured.
 */
#include "platform/win32/ps.h"

#include "platform/win32/arguman.h"
#include "platform/win32/metin.h"
#include "platform/win32/surec.h"

namespace tanzo::platform {

std::optional<Hata> ps(const std::string& betik)
{
    const auto genisBetik = u16(betik);
    if (!genisBetik) return Hata{"betikte NUL karakteri var"};
    // A full path under the system folder, so PATH has no say in which powershell runs.
    const std::string powershell = sistemProgrami(L"WindowsPowerShell\\v1.0\\powershell.exe");
    if (powershell.empty()) return Hata{"sistem klasörü bulunamadı"};
    auto surec = surecBaslat(
        powershell,
        argumanSatiri({L"-NoProfile", L"-NonInteractive", L"-ExecutionPolicy", L"Bypass", L"-Command", *genisBetik}),
        Gosterim::Gizli);
    if (!surec.basarili()) return surec.hata();

    DWORD durum = 0;
    // No time limit: a script that never ends holds the caller here for good.
    if (WaitForSingleObject(surec.deger().get(), INFINITE) != WAIT_OBJECT_0 ||
        !GetExitCodeProcess(surec.deger().get(), &durum))
        return Hata{"powershell beklenemedi: " + sistemHatasi(GetLastError())};
    if (durum != 0) return Hata{"exit status " + std::to_string(durum)};
    return std::nullopt;
}

}  // namespace tanzo::platform
