#include "install/kopya.h"

#include "cekirdek/harf.h"
#include "platform/dosya.h"

namespace tanzo {

namespace fs = std::filesystem;

std::optional<Hata> kendiniKopyala(const std::string& calisan, const std::string& hedef)
{
    if (harfDuyarsizEsit(calisan, hedef)) return std::nullopt;
    const auto icerik = dosyaOku(calisan);
    if (!icerik.basarili()) return icerik.hata();
    const std::string yeni = hedef + ".yeni";
    if (auto hata = dosyaYaz(yeni, icerik.deger())) return hata;
    // The copy must start from its shortcuts where the system asks for it.
    std::error_code neden;
    fs::permissions(fsYol(yeni), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec, neden);
    if (neden) return dosyaHatasi("chmod", yeni, neden);
    fs::remove(fsYol(hedef), neden);
    fs::rename(fsYol(yeni), fsYol(hedef), neden);
    if (neden) return dosyaHatasi("rename " + yeni, hedef, neden);
    return std::nullopt;
}

}  // namespace tanzo
