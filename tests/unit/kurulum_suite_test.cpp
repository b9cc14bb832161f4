// The suite's installation and removal on a temporary profile.
#include "cekirdek/gomulu.h"
#include "cekirdek/katalog.h"
#include "install/suite.h"
#include "kurulum_profil.h"

namespace tanzo::test {
namespace {

using Kurulum = KurulumProfili;

// The suite keeps its icons in a folder of their own, one file named after each key.
std::string simge(const fs::path& kurulum, const std::string& anahtar)
{
    return metin(kurulum / "simge" / (anahtar + ".ico"));
}

TEST_F(Kurulum, KopyaSimgelerKisayollarVeKayit)
{
    // Mixes the cases a selection can hold: a known key given twice, an unknown one, a known one
    // in capitals, and the suite's own key. The checks on the plan below show what becomes of
    // each.
    const KurulumSonucu sonuc = kur({"posna", "yok", "ROVEK", "posna", "tanzo"}, ortam);

    const fs::path program = kurulum() / "TANZO.exe";
    // The message is evaluated only when the check fails, so the empty error is not dereferenced
    // after a successful installation.
    EXPECT_FALSE(sonuc.hata) << sonuc.hata->metin;
    EXPECT_EQ(sonuc.yol, metin(program));
    EXPECT_EQ(oku(program), calisanIcerigi);
    // The program is written under this name first and then renamed into place, so nothing may be
    // left of it after success.
    EXPECT_FALSE(fs::exists(kurulum() / "TANZO.exe.yeni"));
    EXPECT_TRUE(fs::is_directory(yol(ortam.baslatKlasoru)));
    for (std::string_view anahtar : simgeAnahtarlari()) {
        const std::string ad(anahtar);
        const auto ico = gomulu("simge/" + ad + ".ico");
        // Compares with what is embedded instead of demanding a file, so a key without an embedded
        // icon must have no file on disk either.
        EXPECT_EQ(fs::exists(yol(simge(kurulum(), ad))), ico.has_value()) << ad;
        if (ico) EXPECT_EQ(oku(yol(simge(kurulum(), ad))), std::string(*ico));
        EXPECT_FALSE(fs::exists(kurulum() / "simge" / (ad + ".png")));
    }

    ASSERT_EQ(planlar.size(), 1u);
    const auto& plan = planlar[0];
    const auto web = webUygulamalari();
    // Two shortcuts for the suite itself, one in the menu for each web application, and three on
    // the desktop, since two of the five selected keys are dropped. The checks below index into
    // the plan, so they depend on this order.
    ASSERT_EQ(plan.size(), 2 + web.size() + 3);
    for (int i : {0, 1}) {
        EXPECT_EQ(plan[i].klasor, i == 0 ? ortam.baslatKlasoru : ortam.masaustu);
        EXPECT_EQ(plan[i].ad, "TANZO Masaüstü");
        EXPECT_EQ(plan[i].hedef, sonuc.yol);
        EXPECT_TRUE(plan[i].argumanlar.empty());
        EXPECT_EQ(plan[i].simge, simge(kurulum(), "tanzo"));
        EXPECT_EQ(plan[i].aciklama, "TANZO ekosistem uygulamaları");
        EXPECT_EQ(plan[i].kimlik, "TANZO.Masaustu");
    }
    for (std::size_t i = 0; i < web.size(); ++i) {
        const platform::Kisayol& k = plan[2 + i];
        EXPECT_EQ(k.klasor, ortam.baslatKlasoru);
        EXPECT_EQ(k.ad, web[i].Ad);
        EXPECT_EQ(k.hedef, sonuc.yol);
        // The applications share the suite's executable; these arguments are what tells their
        // shortcuts apart.
        EXPECT_EQ(k.argumanlar, (std::vector<std::string>{"--uygulama", web[i].Anahtar}));
        EXPECT_EQ(k.simge, simge(kurulum(), web[i].Anahtar));
        EXPECT_EQ(k.aciklama, web[i].Aciklama);
        EXPECT_EQ(k.kimlik, "TANZO.Masaustu." + web[i].Anahtar);
    }
    // Unknown keys and other letter case are skipped; a repeated key is made twice.
    const std::vector<std::string> masaustuAnahtarlari{"posna", "posna", "tanzo"};
    for (std::size_t i = 0; i < masaustuAnahtarlari.size(); ++i) {
        const platform::Kisayol& k = plan[2 + web.size() + i];
        EXPECT_EQ(k.klasor, ortam.masaustu);
        // Element 0 is the --uygulama switch and element 1 the key.
        EXPECT_EQ(k.argumanlar[1], masaustuAnahtarlari[i]);
        EXPECT_EQ(k.ad, webUygulamasiBul(masaustuAnahtarlari[i])->Ad);
    }

    ASSERT_EQ(kayitlar.size(), 1u);
    EXPECT_EQ(kayitlar[0].ad, "TANZO-Masaustu");
    EXPECT_EQ(kayitlar[0].gorunenAd, "TANZO Masaüstü");
    EXPECT_EQ(kayitlar[0].simge, simge(kurulum(), "tanzo"));
    EXPECT_EQ(kayitlar[0].program, sonuc.yol);
    // The suite's entry carries no address at all, whereas a single application's entry has one,
    // even if empty.
    EXPECT_FALSE(kayitlar[0].adres);
}

TEST_F(Kurulum, BosSecimAnaMasaustuKisayoluYapar)
{
    EXPECT_FALSE(kur({}, ortam).hata);
    ASSERT_EQ(planlar.size(), 1u);
    // An empty selection drops just the desktop shortcuts of the applications. The menu entries
    // and the suite's own two shortcuts remain, the one at index 1 being on the desktop.
    ASSERT_EQ(planlar[0].size(), 2 + webUygulamalari().size());
    EXPECT_EQ(planlar[0][1].klasor, ortam.masaustu);
}

TEST_F(Kurulum, KisayolCalismasiBasarisizsaKaldirilabilirKalir)
{
    kisayolHatasi = Hata{"exit status 1"};
    const KurulumSonucu sonuc = kur({}, ortam);
    ASSERT_TRUE(sonuc.hata);
    EXPECT_EQ(sonuc.hata->metin, "kısayollar oluşturulamadı: exit status 1");
    // The path comes back together with the error: the program is in place even though the
    // installation did not finish.
    EXPECT_EQ(sonuc.yol, metin(kurulum() / "TANZO.exe"));
    EXPECT_TRUE(fs::exists(kurulum() / "TANZO.exe"));
    // The uninstall entry is written in spite of the failed shortcuts; without it the user would
    // have a copy on disk and no way to remove it.
    ASSERT_EQ(kayitlar.size(), 1u);
    EXPECT_EQ(kayitlar[0].program, sonuc.yol);
}

TEST_F(Kurulum, YenidenAdlandirmaBasarisizsaYeniKalir)
{
    // A folder in the executable's place cannot be replaced, as a running copy cannot on Windows.
    yaz(kurulum() / "TANZO.exe" / "icinde", "x");
    // The file inside makes the folder non-empty, so the rename onto it fails after the new copy
    // has already been written in full.
    const KurulumSonucu sonuc = kur({}, ortam);
    ASSERT_TRUE(sonuc.hata);
    EXPECT_TRUE(sonuc.yol.empty());
    EXPECT_TRUE(sonuc.hata->metin.starts_with("rename ")) << sonuc.hata->metin;
    EXPECT_EQ(oku(kurulum() / "TANZO.exe.yeni"), calisanIcerigi);
    // Shortcuts and the entry come after the rename; made earlier, they would point at a program
    // that is not there.
    EXPECT_TRUE(planlar.empty());
    EXPECT_TRUE(kayitlar.empty());
}

TEST_F(Kurulum, ErkenHatalarYolsuzDoner)
{
    // The icon folder cannot be made under a file.
    yaz(kurulum(), "dosya");
    // The icon folder is the step that fails, and it is reported by its full path.
    KurulumSonucu sonuc = kur({}, ortam);
    ASSERT_TRUE(sonuc.hata);
    EXPECT_TRUE(sonuc.yol.empty());
    EXPECT_TRUE(sonuc.hata->metin.starts_with("mkdir " + metin(kurulum() / "simge"))) << sonuc.hata->metin;

    // The running executable cannot be read.
    fs::remove(kurulum());
    // Second case in the same test. The plain file had to go first, or the icon folder would fail
    // again before the executable is read.
    ortam.calisan = metin(kok / "yok.exe");
    sonuc = kur({}, ortam);
    ASSERT_TRUE(sonuc.hata);
    EXPECT_TRUE(sonuc.yol.empty());
    // The path appears twice: once in the sentence for the user and once in the cause in brackets.
    EXPECT_TRUE(sonuc.hata->metin.starts_with("Bulunamadı: " + ortam.calisan + " (read " + ortam.calisan + ": "))
        << sonuc.hata->metin;
    EXPECT_TRUE(planlar.empty());
}

TEST_F(Kurulum, KuruluKopyadanCalisincaKopyalamaz)
{
    // The content differs from calisanIcerigi on purpose, so an unwanted copy would show when the
    // file is read back.
    yaz(kurulum() / "TANZO.exe", "kurulu kopya");
    // Other letter case than the installed name: the running program must still be recognised as
    // the installed copy, as Windows paths ignore case.
    std::string buyuk = metin(kurulum() / "tanzo.EXE");
    ortam.calisan = buyuk;
    const KurulumSonucu sonuc = kur({}, ortam);
    EXPECT_FALSE(sonuc.hata);
    EXPECT_EQ(oku(kurulum() / "TANZO.exe"), "kurulu kopya");
    EXPECT_FALSE(fs::exists(kurulum() / "TANZO.exe.yeni"));
    // Only the copying is skipped; shortcuts and the entry are made anew, so running the installed
    // copy again can repair them.
    EXPECT_EQ(planlar.size(), 1u);
    EXPECT_EQ(kayitlar.size(), 1u);
}

TEST_F(Kurulum, KaldirKisayollariVeKaydiSilerVeriyeDokunmaz)
{
    const fs::path menu = yol(ortam.baslatKlasoru);
    const fs::path masaustu = yol(ortam.masaustu);
    yaz(yol(platform::kisayolDosyasi(ortam.baslatKlasoru, "TANZO Masaüstü")), "k");
    // A single application's shortcut shares the menu folder, and it goes too, because the suite's
    // removal takes the whole folder.
    yaz(yol(platform::kisayolDosyasi(ortam.baslatKlasoru, "KUVIL Kiosk")), "tekil uygulama");
    for (const uygulama& u : webUygulamalari()) yaz(yol(platform::kisayolDosyasi(ortam.masaustu, u.Ad)), "k");
    yaz(yol(platform::kisayolDosyasi(ortam.masaustu, "TANZO Masaüstü")), "k");
    // No web application has this name, so on the desktop, where removal goes by name, this
    // shortcut has to survive.
    yaz(yol(platform::kisayolDosyasi(ortam.masaustu, "BEMRA")), "başka");
    yaz(masaustu / "not.txt", "kullanıcının");
    yaz(yol(veriKlasoru()) / "urunler.json", "[]");

    kaldir(ortam);

    EXPECT_FALSE(fs::exists(menu));
    // What remains is the user's note and the BEMRA shortcut.
    EXPECT_EQ(std::distance(fs::directory_iterator(masaustu), fs::directory_iterator()), 2);
    EXPECT_TRUE(fs::exists(masaustu / "not.txt"));
    EXPECT_TRUE(fs::exists(yol(platform::kisayolDosyasi(ortam.masaustu, "BEMRA"))));
    EXPECT_EQ(oku(yol(veriKlasoru()) / "urunler.json"), "[]");
    EXPECT_EQ(silinenKayitlar, std::vector<std::string>{"TANZO-Masaustu"});
    EXPECT_EQ(sonraSilinenler, std::vector<std::string>{kurulumKlasoru()});
    ASSERT_EQ(mesajlar.size(), 1u);
    EXPECT_EQ(mesajlar[0].baslik, "TANZO Masaüstü");
    EXPECT_EQ(mesajlar[0].metin, "TANZO Masaüstü kaldırıldı. Uygulama verileriniz sunucuda durur; yeniden "
                                 "kurduğunuzda kaldığınız yerden devam edersiniz.");
    // The removing process is the installed executable: its folder may go only once the message is closed.
    EXPECT_EQ(sira, (std::vector<std::string>{"kaydiSil", "mesaj", "klasoruSonraSil"}));
}

TEST_F(Kurulum, HicKurulmamisKenKaldirMesajGosterir)
{
    // Neither the menu nor the desktop folder exists here. Missing files must not stop the
    // removal, and each outside step still runs once.
    kaldir(ortam);
    EXPECT_EQ(mesajlar.size(), 1u);
    EXPECT_EQ(silinenKayitlar.size(), 1u);
    EXPECT_EQ(sonraSilinenler.size(), 1u);
}

}  // namespace
}  // namespace tanzo::test
