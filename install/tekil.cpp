#include "install/tekil.h"

#include "cekirdek/gomulu.h"
#include "cekirdek/klasor.h"
#include "install/kopya.h"
#include "platform/dosya.h"
#include "platform/klasorler.h"

namespace tanzo {

namespace {

std::string teklifMetni(const uygulama& giris, const std::string& baslik)
{
    const platform::KurulumYerleri& yerler = platform::kurulumYerleri();
    return baslik + " — " + giris.Aciklama + "\n\nProgram bu bilgisayara kurulsun mu?\n\n• " +
           yerler.kisayollarEklenir + "\n• Yönetici izni gerekmez\n• " + yerler.kaldirilabilir +
           "\n\nHayır derseniz program kurulmadan bir kez açılır.";
}

std::string simgeYolu(const uygulama& giris) { return yolBirlestir({tekilKlasor(giris), giris.Anahtar + ".ico"}); }

}  // namespace

KurulumSonucu tekilKur(const uygulama& giris, const std::string& baslik, const KurulumOrtami& ortam)
{
    if (auto hata = klasorYap(tekilKlasor(giris))) return {"", hata};
    const std::string program = yolBirlestir({tekilKlasor(giris), tekilDosya(giris)});
    if (auto hata = kendiniKopyala(ortam.calisan, program)) return {"", hata};
    if (auto ico = gomulu("simge/" + giris.Anahtar + ".ico")) dosyaYaz(simgeYolu(giris), *ico);
    klasorYap(ortam.baslatKlasoru);

    const platform::Kisayol menu{ortam.baslatKlasoru, baslik, program, {}, simgeYolu(giris), giris.Aciklama,
                                 "TANZO." + giris.Anahtar};
    platform::Kisayol masaustu = menu;
    masaustu.klasor = ortam.masaustu;
    auto kisayolHatasi = ortam.kisayollarYap({menu, masaustu});
    // The executable is in place: even with shortcuts missing it must stay removable.
    ortam.kaydiYaz({"TANZO-" + giris.Anahtar, baslik, simgeYolu(giris), program, giris.Adres});
    return {program, std::move(kisayolHatasi)};
}

std::optional<std::string> kurulumTeklifi(const uygulama& giris, const std::string& baslik,
                                          const KurulumOrtami& ortam)
{
    if (!ortam.soru(baslik + " Kurulum", teklifMetni(giris, baslik))) return std::nullopt;
    KurulumSonucu sonuc = tekilKur(giris, baslik, ortam);
    if (sonuc.hata) {
        ortam.mesaj(baslik, "Kurulum tamamlanamadı: " + sonuc.hata->metin + "\n\nProgram kurulmadan açılacak.");
        return std::nullopt;
    }
    ortam.mesaj(baslik, baslik + " kuruldu. " + platform::kurulumYerleri().kisayoldanAcilir + "\n\nŞimdi açılıyor…");
    return sonuc.yol;
}

void tekilKaldir(const uygulama& giris, const std::string& baslik, const KurulumOrtami& ortam)
{
    namespace fs = std::filesystem;
    std::error_code yoksay;
    yolSil(platform::kisayolDosyasi(ortam.baslatKlasoru, baslik));
    yolSil(platform::kisayolDosyasi(ortam.masaustu, baslik));
    // The menu folder is shared with the suite and other applications: it goes only when empty.
    const fs::path menu = fsYol(ortam.baslatKlasoru);
    if (fs::is_directory(menu, yoksay) && fs::is_empty(menu, yoksay)) fs::remove(menu, yoksay);
    ortam.kaydiSil("TANZO-" + giris.Anahtar);
    // A local program keeps its data sets in this computer's data folder, not on a server.
    const char* veriYeri = giris.Adres.empty() ? "bu bilgisayarda" : "sunucuda";
    ortam.mesaj(baslik, baslik + " bu bilgisayardan kaldırıldı. Verileriniz " + veriYeri +
                            " durur; yeniden kurduğunuzda kaldığınız yerden devam edersiniz.");
    // Only after the message: this process is usually the installed executable,
    // which cannot be deleted while it still runs.
    ortam.klasoruSonraSil(tekilKlasor(giris));
}

}  // namespace tanzo
