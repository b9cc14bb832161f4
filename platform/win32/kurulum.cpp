// Windows: the installation plan as the PowerShell scripts of install/betik.h,
// run hidden through `ps`.
#include "platform/kurulum.h"

#include "app/klasor.h"
#include "install/betik.h"
#include "install/dosya.h"
#include "platform/platform.h"
#include "platform/win32/ps.h"

namespace tanzo::platform {

std::string baslatKlasoru()
{
    return yolBirlestir({ortam("APPDATA").value_or(""), "Microsoft", "Windows", "Start Menu", "Programs", "TANZO"});
}

std::string masaustu()
{
    const std::string profil = ortam("USERPROFILE").value_or("");
    const std::string masaustu = yolBirlestir({profil, "Desktop"});
    return dirVar(masaustu) ? masaustu : yolBirlestir({profil, "OneDrive", "Desktop"});
}

std::string kisayolDosyasi(const std::string& klasor, const std::string& ad) { return lnkYolu(klasor, ad); }

std::optional<Hata> kisayollarYap(const std::vector<Kisayol>& kisayollar) { return ps(kisayolBetigi(kisayollar)); }

std::optional<Hata> kaldirmaKaydiYaz(const KaldirmaKaydi& kayit) { return ps(kaldirmaKaydiBetigi(kayit)); }

void kaldirmaKaydiSil(const std::string& ad) { ps(kayitSilmeBetigi(ad)); }

}  // namespace tanzo::platform
