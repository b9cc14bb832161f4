// Installation under Wine, end to end: the scripts that PowerShell and cmd
// really receive through the command line, for a profile whose folder holds a
// single quote and a blank.
#include "app/katalog.h"
#include "app/klasor.h"
#include "install/betik.h"
#include "install/suite.h"
#include "install/tekil.h"
#include "platform/kurulum.h"
#include "tests/win/ortak.h"

#include <gtest/gtest.h>

#include <fstream>

namespace tanzo::test {
namespace {

const std::vector<std::string> kPsOnEki = {"-NoProfile", "-NonInteractive", "-ExecutionPolicy", "Bypass",
                                           "-Command"};

class WinKurulum : public ::testing::Test {
protected:
    void SetUp() override
    {
        profil = klasor.yol() + "\\O'Brien Ali";
        CreateDirectoryW(platform::genis(profil).c_str(), nullptr);
        CreateDirectoryW(platform::genis(profil + "\\Desktop").c_str(), nullptr);
        for (const char* ad : {"LOCALAPPDATA", "APPDATA", "USERPROFILE"}) eski.push_back({ad, platform::ortam(ad)});
        platform::ortamAyarla("LOCALAPPDATA", profil + "\\AppData\\Local");
        platform::ortamAyarla("APPDATA", profil + "\\AppData\\Roaming");
        platform::ortamAyarla("USERPROFILE", profil);
        std::ofstream(std::filesystem::path(platform::genis(profil + "\\kurulum.exe")), std::ios::binary) << "MZ";

        ortam = platformOrtami();
        ortam.calisan = profil + "\\kurulum.exe";
        ortam.mesaj = [this](const std::string& baslik, const std::string& metin) { mesajlar.push_back(baslik + "|" + metin); };
    }

    void TearDown() override
    {
        for (const auto& [ad, deger] : eski) platform::ortamAyarla(ad, deger.value_or(""));
    }

    // The script of each PowerShell start, after checking its fixed arguments.
    static std::vector<std::string> betikler(const std::vector<nlohmann::json>& kayitlar)
    {
        std::vector<std::string> sonuc;
        for (const auto& kayit : kayitlar) {
            auto argv = kayit["argv"].get<std::vector<std::string>>();
            EXPECT_EQ(argv.size(), 6u);
            if (argv.size() != 6) continue;
            EXPECT_EQ(std::vector<std::string>(argv.begin(), argv.end() - 1), kPsOnEki);
            sonuc.push_back(argv.back());
        }
        return sonuc;
    }

    // The stand-in cmd is not waited for; it must have ended before its folder is removed,
    // or the folder stays and a later run under the same process id reads its record.
    static void cmdBitsin() { Sleep(1000); }

    GeciciKlasor klasor;
    std::string profil;
    std::vector<std::pair<std::string, std::optional<std::string>>> eski;
    KurulumOrtami ortam;
    std::vector<std::string> mesajlar;
};

TEST_F(WinKurulum, KlasorlerKullanicininKlasorleri)
{
    EXPECT_EQ(platform::baslatKlasoru(), profil + "\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs\\TANZO");
    EXPECT_EQ(platform::masaustu(), profil + "\\Desktop");
    RemoveDirectoryW(platform::genis(profil + "\\Desktop").c_str());
    EXPECT_EQ(platform::masaustu(), profil + "\\OneDrive\\Desktop");
    EXPECT_EQ(platform::kisayolDosyasi(profil, "ROVEK"), profil + "\\ROVEK.lnk");
}

TEST_F(WinKurulum, KurIkiBetikGonderir)
{
    Kaydediciler kaydedici({"powershell"});
    const KurulumSonucu sonuc = kur({"posna", "Posna", "yok"}, ortam);
    ASSERT_FALSE(sonuc.hata) << sonuc.hata->metin;

    const std::string p = profil;
    const std::string q = klasor.yol() + "\\O''Brien Ali";   // the profile as it stands quoted
    const std::string program = p + "\\AppData\\Local\\Programs\\TANZO\\TANZO.exe";
    EXPECT_EQ(sonuc.yol, program);
    const auto gelen = betikler(kaydedici.kayitlar(2, 0));
    ASSERT_EQ(gelen.size(), 2u);

    const std::string bas =
        "$ErrorActionPreference='Stop';trap{exit 1};$w=New-Object -ComObject WScript.Shell;"
        "$k=$w.CreateShortcut('" + q +
        "\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs\\TANZO\\TANZO Masaüstü.lnk');$k.TargetPath='" + q +
        "\\AppData\\Local\\Programs\\TANZO\\TANZO.exe';$k.Arguments='';$k.IconLocation='" + q +
        "\\AppData\\Local\\Programs\\TANZO\\simge\\tanzo.ico,0';$k.Description='TANZO ekosistem "
        "uygulamaları';$k.WorkingDirectory='" + q + "\\AppData\\Local\\Programs\\TANZO';$k.Save();";
    EXPECT_EQ(gelen[0].substr(0, bas.size()), bas);
    const std::string simgeler = p + "\\AppData\\Local\\Programs\\TANZO\\simge\\";
    const std::string menu = p + "\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs\\TANZO\\";
    std::string beklenen = bas + kisayol(p + "\\Desktop\\TANZO Masaüstü.lnk", program, "", simgeler + "tanzo.ico",
                                         "TANZO ekosistem uygulamaları");
    for (const uygulama& u : webUygulamalari())
        beklenen += kisayol(menu + u.Ad + ".lnk", program, "--uygulama " + u.Anahtar, simgeler + u.Anahtar + ".ico",
                            u.Aciklama);
    beklenen += kisayol(p + "\\Desktop\\POSNA.lnk", program, "--uygulama posna", simgeler + "posna.ico",
                        webUygulamasiBul("posna")->Aciklama);
    EXPECT_EQ(gelen[0], beklenen);

    EXPECT_EQ(gelen[1],
              "$ErrorActionPreference='Stop';trap{exit 1};"
              "$p='HKCU:\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\TANZO-Masaustu';"
              "New-Item -Path $p -Force|Out-Null;Set-ItemProperty $p DisplayName 'TANZO Masaüstü';"
              "Set-ItemProperty $p DisplayVersion '1.1.0';Set-ItemProperty $p Publisher 'TANZO';"
              "Set-ItemProperty $p DisplayIcon '" + q + "\\AppData\\Local\\Programs\\TANZO\\simge\\tanzo.ico';"
              "Set-ItemProperty $p UninstallString '\"" + q + "\\AppData\\Local\\Programs\\TANZO\\TANZO.exe\" --kaldir';"
              "Set-ItemProperty $p NoModify 1 -Type DWord;Set-ItemProperty $p NoRepair 1 -Type DWord;");
}

TEST_F(WinKurulum, KisayolBetigiBasarisizsaKayitYineYazilir)
{
    Kaydediciler kaydedici({"powershell"}, 1);
    const KurulumSonucu sonuc = kur({}, ortam);
    ASSERT_TRUE(sonuc.hata);
    EXPECT_EQ(sonuc.hata->metin, "kısayollar oluşturulamadı: exit status 1");
    EXPECT_EQ(sonuc.yol, profil + "\\AppData\\Local\\Programs\\TANZO\\TANZO.exe");
    EXPECT_EQ(kaydedici.kayitlar(2, 0).size(), 2u);
}

TEST_F(WinKurulum, KaldirKaydiSilerVeKlasoruSonraSildirir)
{
    Kaydediciler kaydedici({"powershell", "cmd"});
    kaldir(ortam);
    const auto kayitlar = kaydedici.kayitlar(2);
    ASSERT_EQ(kayitlar.size(), 2u);
    EXPECT_EQ(betikler({kayitlar[0]}),
              std::vector<std::string>{"Remove-Item "
                                       "'HKCU:\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\TANZO-Masaustu' "
                                       "-Recurse -Force -ErrorAction SilentlyContinue"});
    EXPECT_EQ(kayitlar[1]["kuyruk"], "/C " + gecikmeliSilmeKomutu(kurulumKlasoru()));
    EXPECT_TRUE(kayitlar[1]["gizli"].get<bool>());
    ASSERT_EQ(mesajlar.size(), 1u);
    cmdBitsin();
}

TEST_F(WinKurulum, TekilKurVeKaldir)
{
    const uygulama& rovek = *webUygulamasiBul("rovek");
    const std::string q = klasor.yol() + "\\O''Brien Ali";
    {
        Kaydediciler kaydedici({"powershell"});
        const KurulumSonucu sonuc = tekilKur(rovek, "ROVEK", ortam);
        ASSERT_FALSE(sonuc.hata) << sonuc.hata->metin;
        EXPECT_EQ(sonuc.yol, profil + "\\AppData\\Local\\Programs\\TANZO-rovek\\ROVEK.exe");
        const auto gelen = betikler(kaydedici.kayitlar(2, 0));
        ASSERT_EQ(gelen.size(), 2u);
        const std::string hedef = q + "\\AppData\\Local\\Programs\\TANZO-rovek\\ROVEK.exe";
        EXPECT_EQ(gelen[0],
                  "$ErrorActionPreference='Stop';trap{exit 1};$w=New-Object -ComObject WScript.Shell;"
                  "$k=$w.CreateShortcut('" + q +
                      "\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs\\TANZO\\ROVEK.lnk');$k.TargetPath='" +
                      hedef + "';$k.Arguments='';$k.IconLocation='" + q +
                      "\\AppData\\Local\\Programs\\TANZO-rovek\\rovek.ico,0';$k.Description='" + rovek.Aciklama +
                      "';$k.WorkingDirectory='" + q + "\\AppData\\Local\\Programs\\TANZO-rovek';$k.Save();"
                      "$k=$w.CreateShortcut('" + q + "\\Desktop\\ROVEK.lnk');$k.TargetPath='" + hedef +
                      "';$k.Arguments='';$k.IconLocation='" + q +
                      "\\AppData\\Local\\Programs\\TANZO-rovek\\rovek.ico,0';$k.Description='" + rovek.Aciklama +
                      "';$k.WorkingDirectory='" + q + "\\AppData\\Local\\Programs\\TANZO-rovek';$k.Save();");
        EXPECT_EQ(gelen[1],
                  "$ErrorActionPreference='Stop';trap{exit 1};"
                  "$p='HKCU:\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\TANZO-rovek';"
                  "New-Item -Path $p -Force|Out-Null;Set-ItemProperty $p DisplayName 'ROVEK';"
                  "Set-ItemProperty $p DisplayVersion '1.1.0';Set-ItemProperty $p Publisher 'TANZO';"
                  "Set-ItemProperty $p DisplayIcon '" + q + "\\AppData\\Local\\Programs\\TANZO-rovek\\rovek.ico';"
                  "Set-ItemProperty $p UninstallString '\"" + hedef + "\" --kaldir';"
                  "Set-ItemProperty $p URLInfoAbout '" + rovek.Adres + "';"
                  "Set-ItemProperty $p NoModify 1 -Type DWord;Set-ItemProperty $p NoRepair 1 -Type DWord;");
    }
    Kaydediciler kaydedici({"powershell", "cmd"});
    tekilKaldir(rovek, "ROVEK", ortam);
    const auto kayitlar = kaydedici.kayitlar(2);
    ASSERT_EQ(kayitlar.size(), 2u);
    EXPECT_EQ(betikler({kayitlar[0]})[0],
              "Remove-Item 'HKCU:\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\TANZO-rovek' -Recurse "
              "-Force -ErrorAction SilentlyContinue");
    EXPECT_EQ(kayitlar[1]["kuyruk"], "/C " + gecikmeliSilmeKomutu(tekilKlasor(rovek)));
    cmdBitsin();
}

}  // namespace
}  // namespace tanzo::test
