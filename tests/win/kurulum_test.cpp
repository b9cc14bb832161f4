// Installation under Wine, end to end: the scripts that PowerShell and cmd
// really receive through the command line, for a profile whose folder holds a
// single quote and a blank; the scripts carried out, made to fail statement by
// statement; and the real executable removing its own installation.
#include "cekirdek/katalog.h"
#include "cekirdek/klasor.h"
#include "install/suite.h"
#include "install/tekil.h"
#include "platform/klasorler.h"
#include "platform/kurulum.h"
#include "platform/kurulum_betik.h"
#include "tests/win/gecici_kayit.h"
#include "tests/win/ortak.h"

#include <gtest/gtest.h>
#include <propsys.h>
#include <shlobj.h>

#include <filesystem>
#include <fstream>
#include <iostream>

namespace tanzo::test {
namespace {

const std::vector<std::string> kPsOnEki = {"-NoProfile", "-NonInteractive", "-ExecutionPolicy", "Bypass",
                                           "-Command"};
// Ends in a backslash so that a key name can be appended directly.
const std::wstring kKaldirmaKayitlari = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";

// True for folders as well as files, since it only asks whether the path has attributes.
bool var(const std::string& yol) { return GetFileAttributesW(platform::genis(yol).c_str()) != INVALID_FILE_ATTRIBUTES; }

// Waits up to 15 s for the path to go: the delayed removal runs in a process of its own.
bool kaybolur(const std::string& yol)
{
    for (int i = 0; i < 150 && var(yol); ++i) Sleep(100);
    // Asked once more after the loop, so a path that went during the last sleep still counts as
    // gone.
    return !var(yol);
}

// The result is empty for a missing key or value, but also for a type other than REG_SZ or a text
// that does not fit the buffer. Absence checks therefore rely on values that are short strings
// when present.
std::optional<std::string> kayitMetni(const std::wstring& anahtar, const wchar_t* ad)
{
    wchar_t deger[1024];
    // In bytes, 1024 * 2 = 2048, as RegGetValueW expects. That function also makes sure the text
    // ends in a null, so deger can be converted as it is.
    DWORD boy = sizeof deger;
    if (RegGetValueW(HKEY_CURRENT_USER, anahtar.c_str(), ad, RRF_RT_REG_SZ, nullptr, deger, &boy) != ERROR_SUCCESS)
        return std::nullopt;
    return platform::dar(deger);
}

class WinKurulum : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The quote has to appear doubled inside a single-quoted PowerShell string, and the blank
        // splits a command line that is not quoted, so this name exposes both kinds of mistake.
        profil = klasor.yol() + "\\O'Brien Ali";
        CreateDirectoryW(platform::genis(profil).c_str(), nullptr);
        // The desktop has to exist before a shortcut is saved there; the failure test below
        // removes this folder to make that step fail.
        CreateDirectoryW(platform::genis(profil + "\\Desktop").c_str(), nullptr);
        eskiYerel = platform::ortam("LOCALAPPDATA");
        // The installation folder follows from this variable: the tests expect the programs under
        // its Programs subfolder. It holds for the whole process and is inherited by the programs
        // started from it, so TearDown has to set it back.
        platform::ortamAyarla("LOCALAPPDATA", profil + "\\AppData\\Local");
        // Plays the running program that gets installed. The tests only ask whether the installed
        // copy exists, so two bytes are enough.
        std::ofstream(std::filesystem::path(platform::genis(profil + "\\kurulum.exe")), std::ios::binary) << "MZ";

        // Starts from the platform's own environment and replaces just the paths and the two
        // dialogs; whatever else it holds stays as the product uses it.
        ortam = platformOrtami();
        ortam.calisan = profil + "\\kurulum.exe";
        ortam.baslatKlasoru = menu;
        ortam.masaustu = masaustu;
        // Title and text are joined by a bar, so one comparison covers both, as in "ROVEK|Kurulum
        // tamamlanamadı...".
        ortam.mesaj = [this](const std::string& baslik, const std::string& metin) { mesajlar.push_back(baslik + "|" + metin); };
        // Answers yes to whatever is asked, so that kurulumTeklifi goes on to install without a
        // person at the screen.
        ortam.soru = [](const std::string&, const std::string&) { return true; };
    }

    void TearDown() override
    {
        platform::ortamAyarla("LOCALAPPDATA", eskiYerel.value_or(""));
        // The uninstall entries lie in the real registry of the current user, not in the temporary
        // profile. Deleting them here also covers a test that stopped at a failed ASSERT, so the
        // next one starts without them.
        for (const wchar_t* ad : {L"TANZO-Masaustu", L"TANZO-rovek"})
            RegDeleteTreeW(HKEY_CURRENT_USER, (kKaldirmaKayitlari + ad).c_str());
    }

    // The script of each PowerShell start, after checking its fixed arguments.
    static std::vector<std::string> betikler(const std::vector<nlohmann::json>& kayitlar)
    {
        std::vector<std::string> sonuc;
        for (const auto& kayit : kayitlar) {
            auto argv = kayit["argv"].get<std::vector<std::string>>();
            // Five fixed arguments and the script make six. A start with another count is reported
            // and left out, which also keeps end() - 1 and back() away from an empty list.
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

    // Must stay above menu and masaustu, whose initializers call klasor.yol(): members are built
    // in the order of declaration.
    GeciciKlasor klasor;
    std::string profil;
    // Spelled out from klasor because profil is still empty when the members are initialized;
    // SetUp fills it later with the same path.
    std::string menu = klasor.yol() + "\\O'Brien Ali\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs\\TANZO";
    std::string masaustu = klasor.yol() + "\\O'Brien Ali\\Desktop";
    std::optional<std::string> eskiYerel;
    KurulumOrtami ortam;
    std::vector<std::string> mesajlar;
};

TEST_F(WinKurulum, KlasorlerKabuktanGelir)
{
    // A desktop moved elsewhere, as folder redirection and OneDrive do. (Wine 8 does not
    // follow a moved Start menu, so only the desktop is moved here.)
    const std::string tasinan = profil + "\\OneDrive - Örnek A.Ş";
    const std::wstring kabuk = L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";
    CreateDirectoryW(platform::genis(tasinan).c_str(), nullptr);
    CreateDirectoryW(platform::genis(tasinan + "\\Masaüstü").c_str(), nullptr);
    {
        // This changes the user's real shell setting, so the object lives only for the one check
        // in this block; its destructor puts the former type and value back.
        GeciciKayit masaustuKaydi(kabuk, L"Desktop", REG_EXPAND_SZ, platform::genis(tasinan + "\\Masaüstü"));
        EXPECT_EQ(platform::masaustu(), tasinan + "\\Masaüstü");
    }
    EXPECT_EQ(platform::kisayolDosyasi(profil, "ROVEK"), profil + "\\ROVEK.lnk");
}

// Windows users read where Windows keeps shortcuts and installed programs.
TEST(WinKurulumMetinleri, WindowsYerleriniAdlandirir)
{
    const platform::KurulumYerleri& yerler = platform::kurulumYerleri();
    EXPECT_EQ(yerler.kisayollarEklenir, "Başlat menüsü › TANZO klasörüne ve masaüstüne kısayol eklenir");
    EXPECT_EQ(yerler.kaldirilabilir, "Denetim Masası › Programlar'dan kaldırılabilir");
    EXPECT_EQ(yerler.kisayoldanAcilir, "Masaüstündeki ve Başlat menüsündeki kısayoldan açabilirsiniz.");
    EXPECT_EQ(yerler.menudeKisayollarVar, "Başlat menüsü › TANZO klasöründe her uygulamanın kendi kısayolu var.");
    EXPECT_EQ(yerler.kurunca, "Programı kurarak Başlat menüsüne ve masaüstüne kısayolları ekleyin.");
}

TEST_F(WinKurulum, KurIkiBetikGonderir)
{
    Kaydediciler kaydedici({"powershell"});
    // Three keys go in, yet the script expected below has a single application shortcut on the
    // desktop, POSNA.lnk: "Posna" and "yok" must add nothing.
    const KurulumSonucu sonuc = kur({"posna", "Posna", "yok"}, ortam);
    ASSERT_FALSE(sonuc.hata) << sonuc.hata->metin;

    const std::string p = profil;
    const std::string q = klasor.yol() + "\\O''Brien Ali";   // the profile as it stands quoted
    const std::string program = p + "\\AppData\\Local\\Programs\\TANZO\\TANZO.exe";
    EXPECT_EQ(sonuc.yol, program);
    // A waiting time of 0 ms means both records must be there as soon as kur returns, which holds
    // only if kur waits for each PowerShell to end.
    const auto gelen = betikler(kaydedici.kayitlar(2, 0));
    ASSERT_EQ(gelen.size(), 2u);

    // Written out by hand so that the first shortcut is checked against literal text; the later
    // ones are built with kisayol itself. 'Stop' turns errors into terminating ones and the trap
    // then ends PowerShell with status 1, which is how a failed shortcut reaches kur.
    const std::string bas =
        "$ErrorActionPreference='Stop';trap{exit 1};$w=New-Object -ComObject WScript.Shell;"
        "$k=$w.CreateShortcut('" + q +
        "\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs\\TANZO\\TANZO Masaüstü.lnk');$k.TargetPath='" + q +
        "\\AppData\\Local\\Programs\\TANZO\\TANZO.exe';$k.Arguments='';$k.IconLocation='" + q +
        "\\AppData\\Local\\Programs\\TANZO\\simge\\tanzo.ico,0';$k.Description='TANZO ekosistem "
        "uygulamaları';$k.WorkingDirectory='" + q + "\\AppData\\Local\\Programs\\TANZO';$k.Save();";
    EXPECT_EQ(gelen[0].substr(0, bas.size()), bas);
    const std::string simgeler = p + "\\AppData\\Local\\Programs\\TANZO\\simge\\";
    std::string beklenen = bas + kisayol(p + "\\Desktop\\TANZO Masaüstü.lnk", program, "", simgeler + "tanzo.ico",
                                         "TANZO ekosistem uygulamaları");
    // Each web application gets a menu shortcut whether it was chosen or not; the choice only
    // decides about the desktop.
    for (const uygulama& u : webUygulamalari())
        beklenen += kisayol(menu + "\\" + u.Ad + ".lnk", program, "--uygulama " + u.Anahtar,
                            simgeler + u.Anahtar + ".ico", u.Aciklama);
    beklenen += kisayol(p + "\\Desktop\\POSNA.lnk", program, "--uygulama posna", simgeler + "posna.ico",
                        webUygulamasiBul("posna")->Aciklama);
    EXPECT_EQ(gelen[0], beklenen);

    // The program path stands in double quotes inside the single-quoted string, because Windows
    // runs UninstallString as a command line and the path holds blanks. NoModify and NoRepair tell
    // Windows to offer removal only.
    EXPECT_EQ(gelen[1],
              "$ErrorActionPreference='Stop';trap{exit 1};"
              "$p='HKCU:\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\TANZO-Masaustu';"
              "New-Item -Path $p -Force|Out-Null;Set-ItemProperty $p DisplayName 'TANZO Masaüstü';"
              "Set-ItemProperty $p DisplayVersion '1.1.0';Set-ItemProperty $p Publisher 'TANZO';"
              "Set-ItemProperty $p DisplayIcon '" + q + "\\AppData\\Local\\Programs\\TANZO\\simge\\tanzo.ico';"
              "Set-ItemProperty $p UninstallString '\"" + q + "\\AppData\\Local\\Programs\\TANZO\\TANZO.exe\" --kaldir';"
              "Set-ItemProperty $p NoModify 1 -Type DWord;Set-ItemProperty $p NoRepair 1 -Type DWord;");
}

// Whatever statement fails first, the installation says so, stops there and
// can be removed: the shortcuts before it exist, none after it, the uninstall
// entry names the executable, and removal leaves nothing behind.
TEST_F(WinKurulum, HerHataSirasindaHataVeKaldirilabilirKurulum)
{
    const auto web = webUygulamalari();
    // Keeps the order of the statements in the shortcut script: 0 is the menu, 1 the desktop, then
    // one per web application, POSNA on the desktop last. The index ilkYapilmayan means nothing
    // without this order.
    std::vector<std::string> dosyalar{menu + "\\TANZO Masaüstü.lnk", masaustu + "\\TANZO Masaüstü.lnk"};
    for (const uygulama& u : web) dosyalar.push_back(menu + "\\" + u.Ad + ".lnk");
    dosyalar.push_back(masaustu + "\\POSNA.lnk");
    // Each boz text takes in the parent folder and the closing quote so that it fits one statement
    // only: "Desktop\TANZO Masaüstü.lnk'" does not occur in the menu path, which ends in
    // "TANZO\TANZO Masaüstü.lnk'".
    const struct {
        const char* ad;
        std::string boz;             // text of the statement that fails; empty: the desktop folder is missing
        std::size_t ilkYapilmayan;   // index of the first shortcut not made
    } durumlar[] = {
        {"ilk menü kısayolu", "TANZO\\TANZO Masaüstü.lnk'", 0},
        {"masaüstü kısayolu", "Desktop\\TANZO Masaüstü.lnk'", 1},
        {"masaüstü klasörü yok", "", 1},
        {"son kısayol", "Desktop\\POSNA.lnk'", dosyalar.size() - 1},
    };
    const std::string program = profil + "\\AppData\\Local\\Programs\\TANZO\\TANZO.exe";
    const std::wstring kayit = kKaldirmaKayitlari + L"TANZO-Masaustu";
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // The rounds share one profile, so the folder that the third round removes has to be made
        // again for the fourth. In the other rounds it already exists and the call changes
        // nothing.
        CreateDirectoryW(platform::genis(masaustu).c_str(), nullptr);
        // RemoveDirectoryW takes only an empty folder, so this depends on kaldir having cleared
        // the desktop shortcuts in the rounds before.
        if (d.boz.empty()) RemoveDirectoryW(platform::genis(masaustu).c_str());
        // Cleared so that the count of one below belongs to this round alone.
        mesajlar.clear();
        Kaydediciler kaydedici({"powershell"});
        // With an empty boz no statement is made to fail; the script then stops by itself at the
        // first shortcut for the missing desktop, which is index 1.
        kaydedici.yurut(d.boz);

        const KurulumSonucu sonuc = kur({"posna"}, ortam);
        ASSERT_TRUE(sonuc.hata);
        // The status is the one from trap{exit 1} in the script.
        EXPECT_EQ(sonuc.hata->metin, "kısayollar oluşturulamadı: exit status 1");
        EXPECT_EQ(sonuc.yol, program);
        EXPECT_TRUE(var(program));
        for (std::size_t i = 0; i < dosyalar.size(); ++i)
            EXPECT_EQ(var(dosyalar[i]), i < d.ilkYapilmayan) << dosyalar[i];
        // The entry is there although the shortcut script failed before it, so the second script
        // must be run regardless. Without it the user would have no way to remove the half-made
        // installation.
        EXPECT_EQ(kayitMetni(kayit, L"UninstallString"), "\"" + program + "\" --kaldir");

        kaldir(ortam);
        EXPECT_EQ(mesajlar.size(), 1u);
        EXPECT_FALSE(kayitMetni(kayit, L"DisplayName"));
        // The missing folder accounts for the menu shortcuts; the two on the desktop, index 1 and
        // the last, are checked one by one.
        EXPECT_FALSE(var(menu));
        EXPECT_FALSE(var(dosyalar[1]));
        EXPECT_FALSE(var(dosyalar.back()));
        // Only powershell is replaced here, so the real cmd deletes the folder after kaldir has
        // returned. Waiting for it also keeps a late removal from striking the files that the next
        // round installs at the same path.
        EXPECT_TRUE(kaybolur(profil + "\\AppData\\Local\\Programs\\TANZO"));
    }
}

TEST_F(WinKurulum, TekilKurulumYarimKalincaKaldirilabilir)
{
    const uygulama& rovek = *webUygulamasiBul("rovek");
    const std::string program = profil + "\\AppData\\Local\\Programs\\TANZO-rovek\\ROVEK.exe";
    const std::wstring kayit = kKaldirmaKayitlari + L"TANZO-rovek";
    Kaydediciler kaydedici({"powershell"});
    // Hits the second of the two shortcut statements, so the one in the menu is already made when
    // the script stops.
    kaydedici.yurut("Desktop\\ROVEK.lnk'");

    // False although the question was answered yes: the installation broke off, and as the message
    // says the program opens without being installed.
    EXPECT_FALSE(kurulumTeklifi(rovek, "ROVEK", ortam));
    ASSERT_EQ(mesajlar.size(), 1u);
    EXPECT_EQ(mesajlar[0], "ROVEK|Kurulum tamamlanamadı: exit status 1\n\nProgram kurulmadan açılacak.");
    EXPECT_TRUE(var(menu + "\\ROVEK.lnk"));
    EXPECT_FALSE(var(masaustu + "\\ROVEK.lnk"));
    EXPECT_EQ(kayitMetni(kayit, L"UninstallString"), "\"" + program + "\" --kaldir");
    // The installation of a single application records its web address here, which that of the
    // whole set does not.
    EXPECT_EQ(kayitMetni(kayit, L"URLInfoAbout"), rovek.Adres);

    tekilKaldir(rovek, "ROVEK", ortam);
    EXPECT_FALSE(kayitMetni(kayit, L"DisplayName"));
    EXPECT_FALSE(var(menu + "\\ROVEK.lnk"));
    EXPECT_TRUE(kaybolur(profil + "\\AppData\\Local\\Programs\\TANZO-rovek"));
}

// Each shortcut carries the taskbar identity of the window it opens, set after
// the script made it, and still opens what the script said.
TEST_F(WinKurulum, KisayollarPencereninKimliginiTasir)
{
    Kaydediciler kaydedici({"powershell"});
    // Without an argument the scripts are carried out in full, so that real .lnk files exist to be
    // read back.
    kaydedici.yurut();
    const KurulumSonucu sonuc = kur({"posna"}, ortam);
    ASSERT_FALSE(sonuc.hata) << sonuc.hata->metin;

    // The shell link objects created below need COM on this thread.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    // The key of System.AppUserModel.ID, by which Windows groups windows and shortcuts on the
    // taskbar.
    const PROPERTYKEY kimlikAnahtari = {
        {0x9F4C2855, 0x9F79, 0x4B39, {0xA8, 0xD0, 0xE1, 0xD4, 0x2D, 0xE1, 0xD5, 0xF3}}, 5};
    // The identity is a fixed stem plus the application's key: "rovek" gives
    // "TANZO.Masaustu.rovek", while the shortcut without arguments has the stem alone.
    const struct {
        std::string dosya, argumanlar, kimlik;
    } durumlar[] = {
        {menu + "\\TANZO Masaüstü.lnk", "", "TANZO.Masaustu"},
        {menu + "\\ROVEK.lnk", "--uygulama rovek", "TANZO.Masaustu.rovek"},
        {masaustu + "\\POSNA.lnk", "--uygulama posna", "TANZO.Masaustu.posna"},
    };
    // Counts the shortcuts whose identity could be read, to tell a checked identity from one this
    // Wine cannot give back.
    int okunan = 0;
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.dosya);
        IShellLinkW* baglanti = nullptr;
        ASSERT_HRESULT_SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                                  reinterpret_cast<void**>(&baglanti)));
        IPersistFile* dosya = nullptr;
        baglanti->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&dosya));
        ASSERT_HRESULT_SUCCEEDED(dosya->Load(platform::genis(d.dosya).c_str(), STGM_READ));
        wchar_t metin[MAX_PATH];
        baglanti->GetPath(metin, MAX_PATH, nullptr, 0);
        // The target is the installed program that kur reported, the same for all three; only the
        // arguments tell the shortcuts apart.
        EXPECT_EQ(platform::dar(metin), sonuc.yol);
        baglanti->GetArguments(metin, MAX_PATH);
        EXPECT_EQ(platform::dar(metin), d.argumanlar);
        IPropertyStore* ozellikler = nullptr;
        ASSERT_HRESULT_SUCCEEDED(baglanti->QueryInterface(IID_IPropertyStore, reinterpret_cast<void**>(&ozellikler)));
        PROPVARIANT deger{};
        const HRESULT okuma = ozellikler->GetValue(kimlikAnahtari, &deger);
        // E_NOTIMPL means that Wine does not implement reading the property. The identity check is
        // then left out, while path and arguments have been checked already; another error code
        // still fails the test.
        if (okuma != E_NOTIMPL) {
            ++okunan;
            ASSERT_HRESULT_SUCCEEDED(okuma);
            ASSERT_EQ(deger.vt, VT_LPWSTR);
            EXPECT_EQ(platform::dar(deger.pwszVal), d.kimlik);
            // Frees the string that GetValue allocated for the caller.
            PropVariantClear(&deger);
        }
        // The three pointers belong to one object, but each QueryInterface added a reference of
        // its own, so each is released, and all of them before CoUninitialize.
        ozellikler->Release();
        dosya->Release();
        baglanti->Release();
    }
    CoUninitialize();
    // The test passes in this case, so the line in the output is the only sign that no identity
    // was compared.
    if (okunan == 0) std::cout << "[ BİLGİ    ] this Wine reads no System.AppUserModel.ID back from a shortcut\n";
}

TEST_F(WinKurulum, KaldirKaydiSilerVeKlasoruSonraSildirir)
{
    // cmd is replaced as well, so the command that would delete the folder is recorded and not
    // carried out.
    Kaydediciler kaydedici({"powershell", "cmd"});
    kaldir(ortam);
    // Unlike after kur, this uses the default wait of up to 10 s: the removal does not wait for
    // cmd, whose record may come after kaldir has returned.
    const auto kayitlar = kaydedici.kayitlar(2);
    ASSERT_EQ(kayitlar.size(), 2u);
    EXPECT_EQ(betikler({kayitlar[0]}),
              std::vector<std::string>{"Remove-Item "
                                       "'HKCU:\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\TANZO-Masaustu' "
                                       "-Recurse -Force -ErrorAction SilentlyContinue"});
    // Both sides depend on gecikmeliSilmeKomutu, so this checks that the right folder goes in and
    // that the text reaches cmd unchanged, not what the command itself says.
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
        // The block ends this recorder before the next one is made. The next has a folder and a
        // record of its own, so its two entries are those of the removal alone.
        Kaydediciler kaydedici({"powershell"});
        const KurulumSonucu sonuc = tekilKur(rovek, "ROVEK", ortam);
        ASSERT_FALSE(sonuc.hata) << sonuc.hata->metin;
        EXPECT_EQ(sonuc.yol, profil + "\\AppData\\Local\\Programs\\TANZO-rovek\\ROVEK.exe");
        const auto gelen = betikler(kaydedici.kayitlar(2, 0));
        ASSERT_EQ(gelen.size(), 2u);
        const std::string hedef = q + "\\AppData\\Local\\Programs\\TANZO-rovek\\ROVEK.exe";
        // Both shortcuts have empty arguments: this program serves one application, so no
        // --uygulama is needed as in the whole set. The menu comes first, then the desktop.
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
    // The folder to delete is that of this one application, beside the folder of the whole set and
    // not inside it.
    EXPECT_EQ(kayitlar[1]["kuyruk"], "/C " + gecikmeliSilmeKomutu(tekilKlasor(rovek)));
    cmdBitsin();
}

// --- the real executable ---------------------------------------------------

HWND surecinKutusu(DWORD surec)
{
    struct Arama {
        DWORD surec;
        HWND kutu = nullptr;
    } arama{surec};
    // EnumWindows returns only after the last callback, so the callback may be given the address
    // of the local arama. It travels through the LPARAM because a lambda with captures cannot
    // serve as the callback.
    EnumWindows(
        [](HWND h, LPARAM p) -> BOOL {
            auto* a = reinterpret_cast<Arama*>(p);
            DWORD sahip = 0;
            GetWindowThreadProcessId(h, &sahip);
            wchar_t sinif[16];
            GetClassNameW(h, sinif, 16);
            // "#32770" is the window class of dialogs, message boxes included. A class name longer
            // than the buffer is cut to 15 characters and so cannot be equal to it.
            if (sahip == a->surec && std::wstring(sinif) == L"#32770" && IsWindowVisible(h)) a->kutu = h;
            // Goes on through all windows: with several matches the last one found is returned,
            // with none kutu stays null.
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&arama));
    return arama.kutu;
}

// The uninstall entry starts the installed executable itself with "--kaldir":
// its folder holds the running program until the closing message is gone.
TEST_F(WinKurulum, KuruluProgramKendiniKaldirir)
{
    // The start-up check asks Microsoft's loader, which finds the runtime's version folder in the registration.
    const std::wstring surumKlasoru = platform::genis(profil + "\\calisma\\120.0.2210.91");
    std::filesystem::create_directories(std::filesystem::path(surumKlasoru) / L"EBWebView" / L"x64");
    CopyFileW(platform::genis(winYolu(TANZO_SAHTE_TARAYICI)).c_str(),
              (surumKlasoru + L"\\EBWebView\\x64\\EmbeddedBrowserWebView.dll").c_str(), FALSE);
    // Has to outlive the started program, which looks for the runtime while starting; the former
    // value returns at the end of the test.
    GeciciKayit calismaZamani(L"Software\\Microsoft\\EdgeUpdate\\ClientState\\{F3017226-FE2A-4295-8BDF-00C3A9A7E4C5}",
                              L"EBWebView", REG_SZ, surumKlasoru);
    const std::string kurulu = profil + "\\AppData\\Local\\Programs\\TANZO";
    const std::string program = kurulu + "\\TANZO.exe";
    // CreateDirectoryW makes only the last level of a path, so the parents are made one after the
    // other.
    CreateDirectoryW(platform::genis(profil + "\\AppData").c_str(), nullptr);
    CreateDirectoryW(platform::genis(profil + "\\AppData\\Local").c_str(), nullptr);
    CreateDirectoryW(platform::genis(profil + "\\AppData\\Local\\Programs").c_str(), nullptr);
    CreateDirectoryW(platform::genis(kurulu).c_str(), nullptr);
    CreateDirectoryW(platform::genis(kurulu + "\\simge").c_str(), nullptr);
    ASSERT_TRUE(CopyFileW(platform::genis(winYolu(TANZO_PROGRAMI)).c_str(), platform::genis(program).c_str(), FALSE));
    // cmd is not replaced, so the folder is really deleted once the program has ended.
    Kaydediciler kaydedici({"powershell"});
    kaydedici.yurut();

    // Kept in a variable that can be written to, because CreateProcessW may change the command
    // line it is given.
    std::wstring satir = L"\"" + platform::genis(program) + L"\" --kaldir";
    STARTUPINFOW bilgi{sizeof bilgi};
    PROCESS_INFORMATION surec{};
    // The null environment hands on this process's variables, so the program works in the
    // temporary profile and its PowerShell start is recorded and carried out.
    ASSERT_TRUE(CreateProcessW(platform::genis(program).c_str(), satir.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               nullptr, &bilgi, &surec));
    CloseHandle(surec.hThread);
    HWND kutu = nullptr;
    // 600 rounds of 100 ms allow the program 60 s to show its message.
    for (int i = 0; i < 600 && !kutu; ++i, Sleep(100)) kutu = surecinKutusu(surec.dwProcessId);
    ASSERT_TRUE(kutu) << "no closing message appeared";
    // While the message is open nothing of the folder goes: the removal has not started.
    Sleep(3000);
    // The simge folder serves as the marker: the running executable would resist deletion, but an
    // empty folder beside it would be gone.
    EXPECT_TRUE(var(kurulu + "\\simge"));
    // The one script has been recorded while the message is still open, so PowerShell is started
    // before the user is told.
    EXPECT_EQ(betikler(kaydedici.kayitlar(1)).size(), 1u);

    // The same command that pressing OK gives the dialog. It is posted and not sent, so the test
    // does not wait for the other process to handle it.
    PostMessageW(kutu, WM_COMMAND, IDOK, 0);
    // The process must end before the folder can go, since Windows does not delete the file of a
    // running program.
    ASSERT_EQ(WaitForSingleObject(surec.hProcess, 30000), WAIT_OBJECT_0);
    CloseHandle(surec.hProcess);
    EXPECT_TRUE(kaybolur(kurulu));
}

}  // namespace
}  // namespace tanzo::test
