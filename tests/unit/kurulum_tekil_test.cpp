// A single application's offer, installation and removal on a temporary profile.
#include "cekirdek/ayarlar.h"
#include "cekirdek/gomulu.h"
#include "cekirdek/katalog.h"
#include "install/tekil.h"
#include "kurulum_profil.h"

namespace tanzo::test {
namespace {

using TekilKurulum = KurulumProfili;

// Looks among the web applications first, then among the local programs. The key must be in one of
// the two, since the second result is dereferenced as it is.
const uygulama& giris(std::string_view anahtar)
{
    const uygulama* u = webUygulamasiBul(anahtar);
    return u ? *u : *yerelProgramBul(anahtar);
}

TEST_F(TekilKurulum, KendiKlasorundeKendiAdiyla)
{
    const struct {
        const char* anahtar;
        const char* baslik;
        const char* dosya;
        // A web application's address is built from its key and the home domain; a local program
        // has an empty one.
        std::string adres;
    } durumlar[] = {
        {"rovek", "ROVEK", "ROVEK.exe", std::string("https://rovek.") + ayar::evAlani + "/"},
        {"kuvil", "KUVIL Kiosk", "KUVIL.exe", ""},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.anahtar);
        // Both rows run in one fixture and the recorders keep adding, so without clearing them the
        // second row would find two plans and two entries.
        planlar.clear();
        kayitlar.clear();
        const uygulama& u = giris(d.anahtar);
        ASSERT_EQ(baslik(u), d.baslik);
        const KurulumSonucu sonuc = tekilKur(u, baslik(u), ortam);

        const fs::path klasor = yol(tekilKlasor(u));
        // Each application has its own folder named after its key, so installing or removing one
        // leaves the others and the suite alone.
        EXPECT_EQ(klasor.filename(), fs::path("TANZO-" + std::string(d.anahtar)));
        EXPECT_FALSE(sonuc.hata);
        // The file name is not the title: KUVIL Kiosk is installed as KUVIL.exe.
        EXPECT_EQ(sonuc.yol, metin(klasor / d.dosya));
        EXPECT_EQ(oku(klasor / d.dosya), calisanIcerigi);
        // The icon lies beside the program, not in a simge folder as in the suite.
        const std::string simge = metin(klasor / (std::string(d.anahtar) + ".ico"));
        EXPECT_EQ(fs::exists(yol(simge)), gomulu("simge/" + std::string(d.anahtar) + ".ico").has_value());
        EXPECT_TRUE(fs::is_directory(yol(ortam.baslatKlasoru)));

        ASSERT_EQ(planlar.size(), 1u);
        ASSERT_EQ(planlar[0].size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            const platform::Kisayol& k = planlar[0][i];
            EXPECT_EQ(k.klasor, i == 0 ? ortam.baslatKlasoru : ortam.masaustu);
            EXPECT_EQ(k.ad, d.baslik);
            EXPECT_EQ(k.hedef, sonuc.yol);
            // The suite's application shortcuts pass --uygulama and a key; this executable is
            // started with no arguments.
            EXPECT_TRUE(k.argumanlar.empty());
            EXPECT_EQ(k.simge, simge);
            EXPECT_EQ(k.aciklama, u.Aciklama);
            EXPECT_EQ(k.kimlik, "TANZO." + std::string(d.anahtar));
        }
        ASSERT_EQ(kayitlar.size(), 1u);
        EXPECT_EQ(kayitlar[0].ad, "TANZO-" + std::string(d.anahtar));
        EXPECT_EQ(kayitlar[0].gorunenAd, d.baslik);
        EXPECT_EQ(kayitlar[0].simge, simge);
        EXPECT_EQ(kayitlar[0].program, sonuc.yol);
        // For kuvil the address must be present and empty: an absent value would not compare equal
        // to the empty string.
        EXPECT_EQ(kayitlar[0].adres, d.adres);
    }
}

TEST_F(TekilKurulum, TeklifReddedilinceHicbirSeyKurulmaz)
{
    soruYaniti = false;
    const uygulama& u = giris("kuvil");
    // No value means that nothing was installed and the caller goes on with the program where it
    // is.
    EXPECT_FALSE(kurulumTeklifi(u, baslik(u), ortam));
    ASSERT_EQ(sorular.size(), 1u);
    EXPECT_EQ(sorular[0].baslik, "KUVIL Kiosk Kurulum");
    // These sentences differ by platform, so they are taken from the same source as the dialog's
    // text instead of being written out here.
    const platform::KurulumYerleri& yerler = platform::kurulumYerleri();
    EXPECT_EQ(sorular[0].metin, "KUVIL Kiosk — Mağaza içi fiyat gör ekranı\n\nProgram bu bilgisayara kurulsun mu?\n\n• " +
                                    yerler.kisayollarEklenir + "\n• Yönetici izni gerekmez\n• " + yerler.kaldirilabilir +
                                    "\n\nHayır derseniz program kurulmadan bir kez açılır.");
    EXPECT_FALSE(fs::exists(yol(tekilKlasor(u))));
    // A refusal is not answered with a second dialog; the question has already said what happens
    // next.
    EXPECT_TRUE(mesajlar.empty());
    EXPECT_TRUE(planlar.empty());
}

TEST_F(TekilKurulum, TeklifKabulEdilinceKurulanYolDoner)
{
    const uygulama& u = giris("rovek");
    // The result is the path of the installed copy, which the caller needs to open that one
    // instead of itself.
    const auto kurulan = kurulumTeklifi(u, "ROVEK", ortam);
    ASSERT_TRUE(kurulan);
    EXPECT_EQ(*kurulan, metin(yol(tekilKlasor(u)) / "ROVEK.exe"));
    ASSERT_EQ(mesajlar.size(), 1u);
    EXPECT_EQ(mesajlar[0].baslik, "ROVEK");
    EXPECT_EQ(mesajlar[0].metin, "ROVEK kuruldu. " + platform::kurulumYerleri().kisayoldanAcilir + "\n\nŞimdi açılıyor…");
}

TEST_F(TekilKurulum, KisayolHatasiTeklifteGosterilir)
{
    kisayolHatasi = Hata{"exit status 1"};
    const uygulama& u = giris("bemra");
    // An installation that got as far as the copy still counts as failed here: the offer returns
    // no path, though the program is in its folder.
    EXPECT_FALSE(kurulumTeklifi(u, "BEMRA", ortam));
    ASSERT_EQ(mesajlar.size(), 1u);
    EXPECT_EQ(mesajlar[0].baslik, "BEMRA");
    // The cause is shown as the shortcut step gave it, without the "kısayollar oluşturulamadı"
    // prefix that the suite puts in front.
    EXPECT_EQ(mesajlar[0].metin, "Kurulum tamamlanamadı: exit status 1\n\nProgram kurulmadan açılacak.");
    // The copy is in place, so the next start elsewhere makes no offer.
    EXPECT_TRUE(fs::is_regular_file(yol(tekilKlasor(u)) / "BEMRA.exe"));
    // ... and the uninstall entry is there to remove it.
    ASSERT_EQ(kayitlar.size(), 1u);
    EXPECT_EQ(kayitlar[0].program, metin(yol(tekilKlasor(u)) / "BEMRA.exe"));
}

TEST_F(TekilKurulum, KaldirPaylasilanMenuKlasorunuBirakir)
{
    const uygulama& u = giris("kuvil");
    // The order matters little to the result but explains the two branches below: the first pass
    // leaves the suite's shortcut behind in the menu, and the second has to delete it to get a
    // folder that holds nothing else.
    for (bool baskasiVar : {true, false}) {
        SCOPED_TRACE(baskasiVar);
        mesajlar.clear();
        sira.clear();
        yaz(yol(platform::kisayolDosyasi(ortam.baslatKlasoru, "KUVIL Kiosk")), "k");
        yaz(yol(platform::kisayolDosyasi(ortam.masaustu, "KUVIL Kiosk")), "k");
        if (baskasiVar) yaz(yol(platform::kisayolDosyasi(ortam.baslatKlasoru, "TANZO Masaüstü")), "suite");
        else fs::remove(yol(platform::kisayolDosyasi(ortam.baslatKlasoru, "TANZO Masaüstü")));

        tekilKaldir(u, "KUVIL Kiosk", ortam);

        EXPECT_FALSE(fs::exists(yol(platform::kisayolDosyasi(ortam.baslatKlasoru, "KUVIL Kiosk"))));
        EXPECT_FALSE(fs::exists(yol(platform::kisayolDosyasi(ortam.masaustu, "KUVIL Kiosk"))));
        // The menu folder is shared, so it is removed only once it is empty; deleting it outright
        // would take the suite's shortcut along.
        EXPECT_EQ(fs::exists(yol(ortam.baslatKlasoru)), baskasiVar);
        ASSERT_EQ(mesajlar.size(), 1u);
        EXPECT_EQ(mesajlar[0].baslik, "KUVIL Kiosk");
        // The folder is scheduled for deletion last, after the message is closed, because the
        // program showing the message runs from it.
        EXPECT_EQ(sira, (std::vector<std::string>{"kaydiSil", "mesaj", "klasoruSonraSil"}));
    }
    // Unlike mesajlar and sira, these two lists are not cleared between the passes, hence one
    // element for each.
    EXPECT_EQ(silinenKayitlar, (std::vector<std::string>{"TANZO-kuvil", "TANZO-kuvil"}));
    EXPECT_EQ(sonraSilinenler, (std::vector<std::string>{tekilKlasor(u), tekilKlasor(u)}));
}

// The sentence about the data depends on the kind of application: rovek is a web application whose
// data stays on the server, while bemra and kuvil keep theirs on this computer.
TEST_F(TekilKurulum, KaldirmaMesajiVerininYeriniSoyler)
{
    const struct {
        const char* anahtar;
        const char* metin;
    } durumlar[] = {
        {"rovek", "ROVEK bu bilgisayardan kaldırıldı. Verileriniz sunucuda durur; yeniden kurduğunuzda kaldığınız "
                  "yerden devam edersiniz."},
        {"bemra", "BEMRA bu bilgisayardan kaldırıldı. Verileriniz bu bilgisayarda durur; yeniden kurduğunuzda "
                  "kaldığınız yerden devam edersiniz."},
        {"kuvil", "KUVIL Kiosk bu bilgisayardan kaldırıldı. Verileriniz bu bilgisayarda durur; yeniden kurduğunuzda "
                  "kaldığınız yerden devam edersiniz."},
    };
    for (const auto& d : durumlar) {
        mesajlar.clear();
        const uygulama& u = giris(d.anahtar);
        // Nothing was installed beforehand, so this also shows that the message appears when there
        // are no files to remove.
        tekilKaldir(u, baslik(u), ortam);
        ASSERT_EQ(mesajlar.size(), 1u) << d.anahtar;
        EXPECT_EQ(mesajlar[0].baslik, baslik(u));
        EXPECT_EQ(mesajlar[0].metin, d.metin);
    }
}

}  // namespace
}  // namespace tanzo::test
