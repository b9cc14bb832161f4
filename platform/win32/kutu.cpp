// The program's two message boxes, owned by no window.
#include "platform/platform.h"
#include "platform/win32/metin.h"

#include <windows.h>

namespace tanzo::platform {

namespace {

constexpr UINT kBilgiKutusu = MB_OK | MB_ICONINFORMATION;   // 64
constexpr UINT kSoruKutusu = MB_YESNO | MB_ICONQUESTION;    // 36
static_assert(kBilgiKutusu == 64 && kSoruKutusu == 36 && IDYES == 6);

int kutu(const std::string& baslik, const std::string& metin, UINT bicim)
{
    // A text that cannot be converted shows as an empty text or the system's default caption.
    const auto genisBaslik = u16(baslik);
    const auto genisMetin = u16(metin);
    return MessageBoxW(nullptr, genisMetin ? genisMetin->c_str() : nullptr,
                       genisBaslik ? genisBaslik->c_str() : nullptr, bicim);
}

}  // namespace

void mesaj(const std::string& baslik, const std::string& metin) { kutu(baslik, metin, kBilgiKutusu); }

bool soru(const std::string& baslik, const std::string& metin) { return kutu(baslik, metin, kSoruKutusu) == IDYES; }

}  // namespace tanzo::platform
