// The PowerShell runner and the other process starts, end to end with
// stand-in programs of our own on the search path.
#include "platform/win32/ps.h"
#include "platform/win32/surec.h"
#include "tests/win/ortak.h"

#include <gtest/gtest.h>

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

TEST(Ps, ProgramYoksaNedeniniSoyler)
{
    const std::string eskiYol = ortam("PATH").value_or("");
    test::GeciciKlasor bos;
    ortamAyarla("PATH", bos.yol());
    const auto hata = ps("Write-Output 1;");
    ortamAyarla("PATH", eskiYol);
    ASSERT_TRUE(hata.has_value());
    EXPECT_NE(hata->metin.find("\"powershell\""), std::string::npos) << hata->metin;
    EXPECT_NE(hata->metin.find("PATH"), std::string::npos) << hata->metin;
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
    EXPECT_EQ(kayitlar[0]["kuyruk"], "/C ping 127.0.0.1 -n 3 > nul & rmdir /S /Q \"" + klasor + "\"");
    EXPECT_TRUE(kayitlar[0]["gizli"].get<bool>());
    EXPECT_TRUE(kayitlar[0]["ciktiKarakterAygiti"].get<bool>());
    EXPECT_NE(kayitlar[0]["klasor"].get<std::string>(), klasor);
}

TEST(GecikmeliKlasorSil, KomutuDegistirecekAdlaBaslatmaz)
{
    test::Kaydediciler kaydedici({"cmd"});
    gecikmeliKlasorSil("C:\\Users\\%USERPROFILE%\\x");
    gecikmeliKlasorSil("C:\\a\" & rmdir /S /Q \"C:\\b");
    gecikmeliKlasorSil("");
    Sleep(500);
    EXPECT_TRUE(kaydedici.kayitlar(0, 0).empty());
}

TEST(GecikmeliKlasorSil, KlasoruGercektenKaldirir)
{
    test::GeciciKlasor ust;
    const std::string klasor = ust.yol() + "\\kurulu program";
    CreateDirectoryW(genis(klasor).c_str(), nullptr);
    CloseHandle(CreateFileW(genis(klasor + "\\TANZO.exe").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    gecikmeliKlasorSil(klasor);
    bool kaldi = true;
    for (int i = 0; i < 300 && kaldi; ++i, Sleep(100))
        kaldi = GetFileAttributesW(genis(klasor).c_str()) != INVALID_FILE_ATTRIBUTES;
    EXPECT_FALSE(kaldi);
}

TEST(SistemYardimcilari, AdresVeDosyaIcinIkiArguman)
{
    test::Kaydediciler kaydedici({"rundll32", "explorer"});
    adresAc("https://rovek.tanzo.com.tr/fatura?no=1&tur=a b");
    const auto adres = kaydedici.kayitlar(1);
    dosyaGoster("C:\\Users\\a b\\Documents\\TANZO\\urunler.csv");
    const auto kayitlar = kaydedici.kayitlar(2);
    ASSERT_EQ(adres.size(), 1u);
    ASSERT_EQ(kayitlar.size(), 2u);
    EXPECT_EQ(kayitlar[0]["argv"], nlohmann::json({"url.dll,FileProtocolHandler",
                                                    "https://rovek.tanzo.com.tr/fatura?no=1&tur=a b"}));
    EXPECT_EQ(kayitlar[1]["argv"], nlohmann::json({"/select,", "C:\\Users\\a b\\Documents\\TANZO\\urunler.csv"}));
}

}  // namespace
}  // namespace tanzo::platform
