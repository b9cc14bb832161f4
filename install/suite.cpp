/*
 * Installs and removes the suite through the steps supplied in KurulumOrtami. Installation goes
 * from folders to executable, icons, shortcuts and finally the removal entry; the shortcuts point
 * at the executable and icons, so those come first. Removal finds its targets by the same names
 * and the same entry key that installation used, so the two functions must change together.
 */
#include "install/suite.h"

#include "cekirdek/gomulu.h"
#include "cekirdek/katalog.h"
#include "cekirdek/klasor.h"
#include "install/kopya.h"
#include "platform/dosya.h"
#include "platform/klasorler.h"

namespace tanzo {

namespace {

// Names the main shortcut as well as the removal entry; kaldir finds the desktop shortcut by this
// text.
constexpr const char* kAd = "TANZO Masaüstü";

std::string simgeKlasoru() { return yolBirlestir({kurulumKlasoru(), "simge"}); }
std::string simgeYolu(std::string_view anahtar) { return yolBirlestir({simgeKlasoru(), std::string(anahtar) + ".ico"}); }

void simgeleriYaz()
{
    // Keys without a carried icon are skipped, and a failed write does not stop the installation.
    for (std::string_view anahtar : simgeAnahtarlari())
        if (auto ico = gomulu("simge/" + std::string(anahtar) + ".ico")) dosyaYaz(simgeYolu(anahtar), *ico);
}

// Menu shortcuts for every web application, desktop shortcuts for the chosen keys, in this order.
std::vector<platform::Kisayol> kisayolPlani(const std::string& program, const KurulumOrtami& ortam,
                                            const std::vector<std::string>& masaustuAnahtarlari)
{
    const platform::Kisayol ana{ortam.baslatKlasoru, kAd, program, {}, simgeYolu("tanzo"),
                                "TANZO ekosistem uygulamaları", "TANZO.Masaustu"};
    // Each application shortcut starts the same executable with "--uygulama" and its key, and has
    // an identifier of its own, such as "TANZO.Masaustu.rovek".
    auto uygulamaKisayolu = [&](const uygulama& u, const std::string& klasor) {
        return platform::Kisayol{klasor, u.Ad, program, {"--uygulama", u.Anahtar}, simgeYolu(u.Anahtar),
                                 u.Aciklama, "TANZO.Masaustu." + u.Anahtar};
    };
    // The main shortcut is entered twice and the second copy is moved to the desktop. With two
    // valid keys chosen, the plan holds 2 + 11 + 2 = 15 shortcuts.
    std::vector<platform::Kisayol> plan{ana, ana};
    plan[1].klasor = ortam.masaustu;
    for (const uygulama& u : webUygulamalari()) plan.push_back(uygulamaKisayolu(u, ortam.baslatKlasoru));
    // Only the web table is searched, so keys of local programs are skipped like unknown ones.
    for (const std::string& anahtar : masaustuAnahtarlari)
        if (const uygulama* u = webUygulamasiBul(anahtar)) plan.push_back(uygulamaKisayolu(*u, ortam.masaustu));
    return plan;
}

}  // namespace

KurulumSonucu kur(const std::vector<std::string>& masaustuAnahtarlari, const KurulumOrtami& ortam)
{
    // Creating the icon folder creates the installation folder above it too, which the copy below
    // needs.
    if (auto hata = klasorYap(simgeKlasoru())) return {"", hata};
    const std::string program = yolBirlestir({kurulumKlasoru(), "TANZO.exe"});
    if (auto hata = kendiniKopyala(ortam.calisan, program)) return {"", hata};
    simgeleriYaz();
    klasorYap(ortam.baslatKlasoru);
    const auto kisayolHatasi = ortam.kisayollarYap(kisayolPlani(program, ortam, masaustuAnahtarlari));
    // The executable is in place: even with shortcuts missing it must stay removable.
    ortam.kaydiYaz({"TANZO-Masaustu", kAd, simgeYolu("tanzo"), program, std::nullopt});
    // Path and error are both set here, so a filled path alone does not mean full success; callers
    // look at the error.
    if (kisayolHatasi) return {program, Hata{"kısayollar oluşturulamadı: " + kisayolHatasi->metin}};
    return {program, std::nullopt};
}

void kaldir(const KurulumOrtami& ortam)
{
    yolSil(ortam.baslatKlasoru);
    // The keys chosen at installation are not stored, so the desktop shortcut of every web
    // application is tried.
    for (const uygulama& u : webUygulamalari()) yolSil(platform::kisayolDosyasi(ortam.masaustu, u.Ad));
    yolSil(platform::kisayolDosyasi(ortam.masaustu, kAd));
    ortam.kaydiSil("TANZO-Masaustu");
    ortam.mesaj(kAd, "TANZO Masaüstü kaldırıldı. Uygulama verileriniz sunucuda durur; yeniden kurduğunuzda "
                     "kaldığınız yerden devam edersiniz.");
    // Only after the message: this process is usually the installed executable,
    // which cannot be deleted while it still runs.
    ortam.klasoruSonraSil(kurulumKlasoru());
}

}  // namespace tanzo
