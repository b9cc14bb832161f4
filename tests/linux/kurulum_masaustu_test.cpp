// The installation on Linux as it really lands: desktop entries in a temporary
// profile, started through GLib's own desktop-entry launcher, and removal.
#include "../unit/kurulum_profil.h"
#include "../unit/sahte_gorunum.h"
#include "cekirdek/harf.h"
#include "cekirdek/katalog.h"
#include "install/suite.h"
#include "install/tekil.h"
#include "launcher/baslatici.h"

#include <gio/gdesktopappinfo.h>

#include <chrono>
#include <thread>

namespace tanzo::test {
namespace {

class MasaustuKurulumu : public KurulumProfili {
protected:
    void SetUp() override
    {
        KurulumProfili::SetUp();
        // The old values must be saved before the assignments below replace them; TearDown puts
        // them back.
        for (const char* ad : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"}) eskiOrtam.push_back({ad, platform::ortam(ad)});
        // Quotes, "$" and blanks in the user's folders must reach the program unchanged. ("%" is
        // written as the desktop-entry format asks, but GLib looks the program up before it
        // undoes "%%", so no launcher of GLib could start from such a folder anyway.)
        ev = kok / "ev O'Brien $HOME \"q\" `x`";
        platform::ortamAyarla("HOME", metin(ev));
        platform::ortamAyarla("XDG_DATA_HOME", "");
        platform::ortamAyarla("XDG_CONFIG_HOME", "");
        platform::ortamAyarla("LOCALAPPDATA", metin(ev / ".local" / "share"));
        // The desktop folder gets a name of its own here, so the shortcuts land in masaustu() only
        // if this file is read and its $HOME expanded.
        yaz(ev / ".config" / "user-dirs.dirs", "# xdg\nXDG_DESKTOP_DIR=\"$HOME/Masaüstü\"\n");

        // The "running executable" records how it was started.
        kayit = kok / "kayit.txt";
        // Each argument goes on its own line, so "--uygulama rovek" passed as one argument would
        // differ from two. The redirection creates the record even without arguments, which makes
        // an empty record proof of a plain start. The record lies in kok, not ev, because the
        // apostrophe in ev would end the single-quoted path.
        yaz(calisan, "#!/bin/sh\nfor a; do printf '%s\\n' \"$a\"; done > '" + metin(kayit) + "'\n");

        // Everything stays the platform's own except the program to install and the message and
        // question handlers, which come from the base fixture.
        gercek = platformOrtami();
        gercek.calisan = metin(calisan);
        gercek.mesaj = ortam.mesaj;
        gercek.soru = ortam.soru;
    }

    void TearDown() override
    {
        for (const auto& [ad, deger] : eskiOrtam) platform::ortamAyarla(ad, deger.value_or(""));
        KurulumProfili::TearDown();
    }

    fs::path uygulamalar() const { return ev / ".local" / "share" / "applications"; }
    fs::path masaustu() const { return ev / "Masaüstü"; }

    // Starts a desktop entry as a desktop would and answers the arguments the program got.
    std::string baslat(const fs::path& girdi)
    {
        // A record left by an earlier launch would otherwise be read as the result of this one.
        fs::remove(kayit);
        GDesktopAppInfo* bilgi = g_desktop_app_info_new_from_filename(girdi.c_str());
        // Failures come back as bracketed text, so they cannot equal the empty answer of a program
        // started without arguments.
        if (!bilgi) return "<okunamadı>";
        GError* hata = nullptr;
        const bool tamam = g_app_info_launch(G_APP_INFO(bilgi), nullptr, nullptr, &hata);
        g_object_unref(bilgi);
        if (!tamam) {
            std::string neden = hata ? hata->message : "?";
            if (hata) g_error_free(hata);
            return "<başlamadı: " + neden + ">";
        }
        return bekleVeOku(kayit);
    }

    static std::string bekleVeOku(const fs::path& dosya)
    {
        // Waits at most 100 × 50 ms, about 5 seconds, for the launched program to create its
        // record.
        for (int i = 0; i < 100 && !fs::exists(dosya); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // The shell creates the file before printf fills it, so existence alone does not mean the
        // arguments are written.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return oku(dosya);
    }

    static bool kaybolur(const fs::path& yol)
    {
        // Deletion happens in another process; this allows it about 10 seconds and returns as soon
        // as the path is gone.
        for (int i = 0; i < 100 && fs::exists(yol); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return !fs::exists(yol);
    }

    static std::string satir(const std::string& girdi, const std::string& anahtar)
    {
        // The leading line break keeps "Name" from matching inside "GenericName=", but also means
        // a key on the very first line is not found.
        const auto bas = girdi.find("\n" + anahtar + "=");
        if (bas == std::string::npos) return "<yok>";
        // The 2 covers the line break and "=". In "[Desktop Entry]\nName=X\n" the match is at 15,
        // so the value starts at 15 + 4 + 2 = 21 and ends before the break at 22, giving "X".
        const auto deger = bas + anahtar.size() + 2;
        return girdi.substr(deger, girdi.find('\n', deger) - deger);
    }

    fs::path ev;
    fs::path kayit;
    KurulumOrtami gercek;
    std::vector<std::pair<std::string, std::optional<std::string>>> eskiOrtam;
};

// Linux users read the places their desktop has, never Windows ones.
TEST(MasaustuKurulumMetinleri, LinuxYerleriniAdlandirir)
{
    const platform::KurulumYerleri& yerler = platform::kurulumYerleri();
    for (const std::string& metin : {yerler.kisayollarEklenir, yerler.kaldirilabilir, yerler.kisayoldanAcilir,
                                     yerler.menudeKisayollarVar, yerler.kurunca}) {
        // The stem is cut before its ending so that inflected forms of the word match too.
        EXPECT_NE(kucukHarf(metin).find("uygulama menüs"), std::string::npos) << metin;
        for (const char* windows : {"Başlat", "Denetim Masası", "Programlar'dan"})
            EXPECT_EQ(metin.find(windows), std::string::npos) << metin;
    }
}

TEST_F(MasaustuKurulumu, KisayollarKuruluKopyayiBaslatir)
{
    const KurulumSonucu sonuc = kur({"posna"}, gercek);
    ASSERT_FALSE(sonuc.hata) << sonuc.hata->metin;
    const fs::path program = yol(sonuc.yol);
    EXPECT_EQ(program, kurulum() / "TANZO.exe");
    EXPECT_NE(fs::status(program).permissions() & fs::perms::owner_exec, fs::perms::none);

    const fs::path menu = uygulamalar() / "TANZO";
    const fs::path ana = menu / "TANZO Masaüstü.desktop";
    EXPECT_EQ(satir(oku(ana), "StartupWMClass"), "TANZO.Masaustu");
    EXPECT_EQ(satir(oku(ana), "Name"), "TANZO Masaüstü");
    EXPECT_EQ(satir(oku(ana), "Comment"), "TANZO ekosistem uygulamaları");
    // Empty text means the program did start, with no arguments.
    EXPECT_EQ(baslat(ana), "");
    EXPECT_EQ(baslat(masaustu() / "TANZO Masaüstü.desktop"), "");
    for (const uygulama& u : webUygulamalari()) {
        const fs::path girdi = menu / (u.Ad + ".desktop");
        EXPECT_EQ(satir(oku(girdi), "StartupWMClass"), "TANZO.Masaustu." + u.Anahtar) << u.Ad;
        EXPECT_EQ(satir(oku(girdi), "Comment"), u.Aciklama);
    }
    // ROVEK was not among the chosen applications, yet its menu entry must work; the choice only
    // decides which ones also get a desktop shortcut.
    EXPECT_EQ(baslat(menu / "ROVEK.desktop"), "--uygulama\nrovek\n");
    EXPECT_EQ(baslat(masaustu() / "POSNA.desktop"), "--uygulama\nposna\n");
    EXPECT_FALSE(fs::exists(masaustu() / "ROVEK.desktop"));
    EXPECT_NE(fs::status(masaustu() / "POSNA.desktop").permissions() & fs::perms::owner_exec, fs::perms::none);

    const fs::path kaldirma = uygulamalar() / "TANZO-Masaustu.desktop";
    EXPECT_EQ(satir(oku(kaldirma), "Name"), "Kaldır: TANZO Masaüstü");
    // The expected version is spelled out, so it has to change together with the one the installer
    // writes.
    EXPECT_EQ(satir(oku(kaldirma), "X-TANZO-Surum"), "1.1.0");
    EXPECT_EQ(baslat(kaldirma), "--kaldir\n");
}

TEST_F(MasaustuKurulumu, KaldirHepsiniGeriAlir)
{
    ASSERT_FALSE(kur({"rovek"}, gercek).hata);
    kaldir(gercek);
    EXPECT_FALSE(fs::exists(uygulamalar() / "TANZO"));
    EXPECT_FALSE(fs::exists(uygulamalar() / "TANZO-Masaustu.desktop"));
    EXPECT_FALSE(fs::exists(masaustu() / "TANZO Masaüstü.desktop"));
    EXPECT_FALSE(fs::exists(masaustu() / "ROVEK.desktop"));
    EXPECT_EQ(mesajlar.size(), 1u);
    // The install folder goes a moment later, from a process of its own.
    EXPECT_TRUE(kaybolur(kurulum()));
}

TEST_F(MasaustuKurulumu, TekilUygulamaKurulurVeKaldirilir)
{
    const uygulama& kuvil = *yerelProgramBul("kuvil");
    // The suite goes in first, so that removing the single application can be checked against a
    // menu folder both use.
    ASSERT_FALSE(kur({}, gercek).hata);
    const KurulumSonucu sonuc = tekilKur(kuvil, "KUVIL Kiosk", gercek);
    ASSERT_FALSE(sonuc.hata) << sonuc.hata->metin;
    const fs::path girdi = uygulamalar() / "TANZO" / "KUVIL Kiosk.desktop";
    EXPECT_EQ(satir(oku(girdi), "StartupWMClass"), "TANZO.kuvil");
    EXPECT_EQ(baslat(girdi), "");
    EXPECT_EQ(baslat(masaustu() / "KUVIL Kiosk.desktop"), "");
    // The key must be present with an empty value; a missing key would give "<yok>".
    EXPECT_EQ(satir(oku(uygulamalar() / "TANZO-kuvil.desktop"), "X-TANZO-Adres"), "");
    EXPECT_EQ(baslat(uygulamalar() / "TANZO-kuvil.desktop"), "--kaldir\n");

    tekilKaldir(kuvil, "KUVIL Kiosk", gercek);
    EXPECT_FALSE(fs::exists(girdi));
    EXPECT_FALSE(fs::exists(masaustu() / "KUVIL Kiosk.desktop"));
    EXPECT_FALSE(fs::exists(uygulamalar() / "TANZO-kuvil.desktop"));
    // The suite's shortcuts keep the shared menu folder.
    EXPECT_TRUE(fs::exists(uygulamalar() / "TANZO" / "TANZO Masaüstü.desktop"));
    EXPECT_TRUE(kaybolur(yol(tekilKlasor(kuvil))));
    EXPECT_TRUE(fs::exists(kurulum() / "TANZO.exe"));
}

TEST_F(MasaustuKurulumu, YazilamayanMenuKisayolHatasiVerir)
{
    // A plain file where the menu folder belongs makes creating the shortcuts fail, whatever
    // rights the user running the test has.
    yaz(uygulamalar() / "TANZO", "klasör değil");
    const KurulumSonucu sonuc = kur({}, gercek);
    ASSERT_TRUE(sonuc.hata);
    EXPECT_TRUE(sonuc.hata->metin.starts_with("kısayollar oluşturulamadı: ")) << sonuc.hata->metin;
    // The program is in place, so its removal entry is too.
    EXPECT_EQ(baslat(uygulamalar() / "TANZO-Masaustu.desktop"), "--kaldir\n");
}

TEST_F(MasaustuKurulumu, UygulamaAcKuruluKopyayiAnahtarlaBaslatir)
{
    ASSERT_FALSE(kur({}, gercek).hata);
    SahteGorunum gorunum;
    baslaticiArgumanlari().ekBaglantilar(gorunum, nullptr);
    fs::remove(kayit);
    gorunum.cagir("tnUygulamaAc", {"musta"});
    EXPECT_EQ(bekleVeOku(kayit), "--uygulama\nmusta\n");
    fs::remove(kayit);
    // Keys are case-sensitive: "Musta" names no application, so nothing may start.
    gorunum.cagir("tnUygulamaAc", {"Musta"});
    // A start that must not happen cannot be polled for, so the test waits a fixed half second
    // before looking.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_FALSE(fs::exists(kayit));
}

// As on Windows, where a line break would end the command early, such a folder stays.
TEST_F(MasaustuKurulumu, DenetimKarakterliKlasorGecikmeliSilinmez)
{
    const fs::path olagan = kok / "kurulu";
    // Cut at its line break, this path would name the ordinary folder beside it.
    const fs::path denetimli = kok / "kurulu\nikinci";
    fs::create_directories(olagan);
    fs::create_directories(denetimli);
    platform::gecikmeliKlasorSil(metin(denetimli));
    // Requested second, so once this folder has gone, the earlier request has had at least as long
    // to act.
    platform::gecikmeliKlasorSil(metin(olagan));
    EXPECT_TRUE(kaybolur(olagan));
    EXPECT_TRUE(fs::exists(denetimli));
}

}  // namespace
}  // namespace tanzo::test
