// The PowerShell runner and the other process starts, end to end with
// stand-in programs of our own in the system folder and on the search path.
#include "platform/win32/ps.h"
#include "platform/win32/surec.h"
#include "tests/win/ortak.h"

#include <gtest/gtest.h>

#include <functional>

namespace tanzo::platform {
namespace {

const std::vector<std::string> kPsOnEki = {"-NoProfile", "-NonInteractive", "-ExecutionPolicy", "Bypass",
                                           "-Command"};

TEST(Ps, BetigiAltiArgumanlaGizliVeBosAygitlaVerirVeBekler)
{
    test::Kaydediciler kaydedici({"powershell"});
    const std::string betik =
        "$w=New-Object -ComObject WScript.Shell;$k=$w.CreateShortcut('C:\\A B\\x.lnk');"
        "$k.Arguments='\"--uygulama\" rovek \\';$k.Description='Programlar''dan $HOME `n';$k.Save();";
    EXPECT_FALSE(ps(betik).has_value());
    // Waited for: the record is there the moment ps returns.
    const auto kayitlar = kaydedici.kayitlar(0, 0);
    ASSERT_EQ(kayitlar.size(), 1u);
    auto beklenen = kPsOnEki;
    beklenen.push_back(betik);
    EXPECT_EQ(kayitlar[0]["argv"].get<std::vector<std::string>>(), beklenen);
    EXPECT_TRUE(kayitlar[0]["gizli"].get<bool>());
    EXPECT_TRUE(kayitlar[0]["ciktiKarakterAygiti"].get<bool>());
}

TEST(Ps, SifirOlmayanCikisDurumunuBildirir)
{
    for (int durum : {1, 2, 255, 70000}) {
        test::Kaydediciler kaydedici({"powershell"}, durum);
        const auto hata = ps("exit " + std::to_string(durum));
        ASSERT_TRUE(hata.has_value());
        EXPECT_EQ(hata->metin, "exit status " + std::to_string(durum));
    }
}

// Without the system's own PowerShell, one in PATH is not taken instead.
TEST(Ps, ProgramYoksaNedeniniSoyler)
{
    test::Kaydediciler kaydedici({"powershell"});
    const std::wstring sistemdeki = genis(test::Kaydediciler::sistemdekiYol("powershell"));
    const std::wstring kenarda = sistemdeki + L".tanzo-test";
    ASSERT_TRUE(MoveFileW(sistemdeki.c_str(), kenarda.c_str()));
    const auto hata = ps("Write-Output 1;");
    MoveFileW(kenarda.c_str(), sistemdeki.c_str());
    ASSERT_TRUE(hata.has_value());
    EXPECT_EQ(hata->metin, "\"" + dar(sistemdeki) + "\" bulunamadı");
    EXPECT_TRUE(kaydedici.kayitlar(0, 0).empty());
}

TEST(ProgramBul, GecerliKlasordekiDosyayiAlmaz)
{
    test::GeciciKlasor klasor;
    CopyFileW(genis(test::winYolu(TANZO_KAYDEDICI)).c_str(), genis(klasor.yol() + "\\tuzak.exe").c_str(), FALSE);
    wchar_t eski[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, eski);
    SetCurrentDirectoryW(genis(klasor.yol()).c_str());
    const auto bulunan = programBul(L"tuzak");
    SetCurrentDirectoryW(eski);
    EXPECT_FALSE(bulunan.has_value());
    EXPECT_EQ(programBul(genis(klasor.yol() + "\\tuzak.exe")), genis(klasor.yol() + "\\tuzak.exe"));
}

TEST(GecikmeliKlasorSil, KomutSatiriAynenVeKlasorDisindaBaslar)
{
    test::Kaydediciler kaydedici({"cmd"});
    const std::string klasor = "C:\\Users\\a b\\AppData\\Local\\Programs\\TANZO-rovek";
    gecikmeliKlasorSil(klasor);
    const auto kayitlar = kaydedici.kayitlar(1);
    ASSERT_EQ(kayitlar.size(), 1u);
    EXPECT_EQ(kayitlar[0]["kuyruk"], "/C for /L %i in (1,1,10) do (ping 127.0.0.1 -n 2 > nul & rmdir /S /Q \"" +
                                         klasor + "\" & if not exist \"" + klasor + "\" exit)");
    EXPECT_TRUE(kayitlar[0]["gizli"].get<bool>());
    EXPECT_TRUE(kayitlar[0]["ciktiKarakterAygiti"].get<bool>());
    EXPECT_NE(kayitlar[0]["klasor"].get<std::string>(), klasor);
}

TEST(GecikmeliKlasorSil, KomutuDegistirecekAdlaBaslatmaz)
{
    test::Kaydediciler kaydedici({"cmd"});
    gecikmeliKlasorSil("C:\\Users\\%USERPROFILE%\\x");
    gecikmeliKlasorSil("C:\\a\" & rmdir /S /Q \"C:\\b");
    // A line break ends the command there: what follows would be a command of its own.
    gecikmeliKlasorSil("C:\\Users\\a\n\\b");
    gecikmeliKlasorSil("C:\\Users\\a\r\\b");
    gecikmeliKlasorSil("C:\\Users\\a\x1A\\b");
    gecikmeliKlasorSil("");
    Sleep(500);
    EXPECT_TRUE(kaydedici.kayitlar(0, 0).empty());
}

// The real cmd, with a folder whose name holds what cmd would otherwise read as
// syntax, and a file that stays open a while as a running program does.
TEST(GecikmeliKlasorSil, KlasoruAcikDosyaKapanincaKaldirir)
{
    test::GeciciKlasor ust;
    const std::string klasor = ust.yol() + "\\Ali (İş) & Co ^ kurulu";
    CreateDirectoryW(genis(klasor).c_str(), nullptr);
    const HANDLE acik =
        CreateFileW(genis(klasor + "\\TANZO.exe").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(acik, INVALID_HANDLE_VALUE);
    auto var = [](const std::string& yol) { return GetFileAttributesW(genis(yol).c_str()) != INVALID_FILE_ATTRIBUTES; };
    gecikmeliKlasorSil(klasor);
    // The first tries come while the file is open and fail; a later one takes the folder.
    Sleep(3000);
    EXPECT_TRUE(var(klasor + "\\TANZO.exe"));
    CloseHandle(acik);
    bool kaldi = true;
    for (int i = 0; i < 100 && kaldi; ++i, Sleep(100)) kaldi = var(klasor);
    EXPECT_FALSE(kaldi);
}

TEST(SistemYardimcilari, AdresVeDosyaIcinIkiArguman)
{
    test::Kaydediciler kaydedici({"explorer"});
    kaydedici.sistemde("rundll32");
    const std::string adres = "https://rovek.tanzo.com.tr/fatura?no=1&tur=a%20b";
    adresAc(adres);
    const auto ilk = kaydedici.kayitlar(1);
    dosyaGoster("C:\\Users\\a b\\Documents\\TANZO\\urunler.csv");
    const auto kayitlar = kaydedici.kayitlar(2);
    ASSERT_EQ(ilk.size(), 1u);
    ASSERT_EQ(kayitlar.size(), 2u);
    // rundll32 passes on the rest of its line as it stands: the address, unquoted.
    EXPECT_EQ(kayitlar[0]["kuyruk"], "url.dll,FileProtocolHandler " + adres);
    EXPECT_EQ(kayitlar[0]["yol"], test::Kaydediciler::sistemdekiYol("rundll32"));
    EXPECT_EQ(kayitlar[1]["argv"], nlohmann::json({"/select,", "C:\\Users\\a b\\Documents\\TANZO\\urunler.csv"}));
}

// Windows' own programs run from where Windows keeps them: copies planted in a
// PATH folder and in the current folder are passed over.
TEST(SistemProgramlari, YalnizcaSistemKlasorunden)
{
    const std::pair<const char*, std::function<void()>> tablo[] = {
        {"rundll32", [] { adresAc("mailto:destek@tanzo.com.tr"); }},
        {"explorer", [] { dosyaGoster("C:\\Users\\a\\urunler.csv"); }},
        {"cmd", [] { gecikmeliKlasorSil("C:\\tanzo-olmayan-klasor"); }},
        {"powershell", [] { EXPECT_FALSE(ps("exit 0")); }},
    };
    for (const auto& [ad, baslat] : tablo) {
        SCOPED_TRACE(ad);
        test::Kaydediciler kaydedici({ad});
        test::GeciciKlasor gecerli;
        CopyFileW(genis(test::winYolu(TANZO_KAYDEDICI)).c_str(),
                  genis(gecerli.yol() + "\\" + ad + ".exe").c_str(), FALSE);
        wchar_t eski[MAX_PATH];
        GetCurrentDirectoryW(MAX_PATH, eski);
        SetCurrentDirectoryW(genis(gecerli.yol()).c_str());
        baslat();
        SetCurrentDirectoryW(eski);
        const auto kayitlar = kaydedici.kayitlar(1);
        Sleep(300);   // a second start would have written by now
        ASSERT_EQ(kaydedici.kayitlar(0, 0).size(), 1u);
        EXPECT_EQ(kayitlar[0]["yol"], test::Kaydediciler::sistemdekiYol(ad));
    }
}

// What a blank, a quote or a control would change is not handed over at all.
TEST(AdresAc, KomutSatiriniDegistirecekAdresiAcmaz)
{
    test::Kaydediciler kaydedici({});
    kaydedici.sistemde("rundll32");
    for (const char* adres : {"https://a.example/x y", "https://a.example/\" calc", "https://a.example/\n", "https://a.example/\t", ""})
        adresAc(adres);
    Sleep(500);
    EXPECT_TRUE(kaydedici.kayitlar(0, 0).empty());
}

}  // namespace
}  // namespace tanzo::platform
