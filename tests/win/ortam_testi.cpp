// Environment, folders, text conversion and the atomic replacement.
#include "cekirdek/ayarlar.h"
#include "platform/dosya.h"
#include "platform/platform.h"
#include "platform/win32/metin.h"
#include "tests/win/ortak.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace tanzo::platform {
namespace {

std::string oku(const std::string& yol)
{
    std::ifstream dosya(std::filesystem::path(genis(yol)), std::ios::binary);
    std::ostringstream icerik;
    icerik << dosya.rdbuf();
    return icerik.str();
}

void yaz(const std::string& yol, const std::string& icerik)
{
    std::ofstream(std::filesystem::path(genis(yol)), std::ios::binary) << icerik;
}

TEST(Ortam, TanimsizIleBosAyriDurur)
{
    SetEnvironmentVariableW(L"TANZO_DENEME", nullptr);
    EXPECT_FALSE(ortam("TANZO_DENEME").has_value());
    ortamAyarla("TANZO_DENEME", "");
    ASSERT_TRUE(ortam("TANZO_DENEME").has_value());
    EXPECT_EQ(*ortam("TANZO_DENEME"), "");
    ortamAyarla("TANZO_DENEME", "Çalışma İğdır ₺ 😀");
    EXPECT_EQ(ortam("TANZO_DENEME"), "Çalışma İğdır ₺ 😀");
    SetEnvironmentVariableW(L"TANZO_DENEME", nullptr);
    EXPECT_FALSE(ortam(std::string("TANZO\0X", 7)).has_value());
}

TEST(Ortam, ProfilVeYerelKlasor)
{
    const std::string eski = ortam("USERPROFILE").value_or("");
    ortamAyarla("USERPROFILE", "C:\\Users\\kullanıcı\\");
    EXPECT_EQ(profilKlasoru(), "C:\\Users\\kullanıcı");
    EXPECT_EQ(yerelVarsayilan(), "C:\\Users\\kullanıcı\\AppData\\Local");
    SetEnvironmentVariableW(L"USERPROFILE", nullptr);
    EXPECT_EQ(profilKlasoru(), "");
    EXPECT_EQ(yerelVarsayilan(), "AppData\\Local");
    ortamAyarla("USERPROFILE", eski);
    EXPECT_EQ(ayar::ayrac, '\\');
}

TEST(Ortam, CalisanDosyaVeGeciciKlasor)
{
    const std::string calisan = calisanDosya();
    EXPECT_TRUE(calisan.ends_with("win_testleri.exe")) << calisan;
    const std::string gecici = geciciKlasor();
    ASSERT_FALSE(gecici.empty());
    EXPECT_NE(gecici.back(), '\\');
    EXPECT_NE(GetFileAttributesW(genis(gecici).c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST(Metin, Utf8Utf16GidipGelirVeNulKurali)
{
    const std::string metin = "Ğ ü ş ı İ ö ç — ₺ 😀";
    EXPECT_EQ(dar(genis(metin)), metin);
    EXPECT_EQ(genis("😀"), L"\U0001F600");
    EXPECT_FALSE(u16(std::string("a\0b", 3)).has_value());
    EXPECT_EQ(u16(""), std::wstring());
    EXPECT_EQ(dar(genis("a\xff" "b")), "a\xef\xbf\xbd" "b");   // a bad byte becomes U+FFFD, the rest stays
}

TEST(AtomikDegistir, HedefiYenisiyleDegistirir)
{
    test::GeciciKlasor klasor;
    const std::string hedef = klasor.yol() + "\\ürünler.json";
    const std::string kaynak = hedef + ".tmp";
    yaz(hedef, "[\"eski\"]");
    yaz(kaynak, "[\"yeni\"]");
    ASSERT_EQ(atomikDegistir(kaynak, hedef), std::error_code());
    EXPECT_EQ(oku(hedef), "[\"yeni\"]");
    EXPECT_EQ(GetFileAttributesW(genis(kaynak).c_str()), INVALID_FILE_ATTRIBUTES);

    // A missing source changes nothing.
    EXPECT_EQ(atomikDegistir(kaynak, hedef), std::errc::no_such_file_or_directory);
    EXPECT_EQ(oku(hedef), "[\"yeni\"]");
    // Also onto a name that does not exist yet.
    yaz(kaynak, "x");
    EXPECT_EQ(atomikDegistir(kaynak, klasor.yol() + "\\ilk.json"), std::error_code());
    EXPECT_EQ(oku(klasor.yol() + "\\ilk.json"), "x");
}

// The other program of the shop reads the list while this one saves it.
TEST(AtomikDegistir, OkuyanProgramKaydiEngellemez)
{
    test::GeciciKlasor klasor;
    const std::string hedef = klasor.yol() + "\\urunler.json";
    yaz(hedef, "eski");

    // Our own reader lets the file be replaced while it holds it open.
    std::string okunan;
    ASSERT_EQ(dosyaIcerigi(hedef, okunan), std::error_code());
    EXPECT_EQ(okunan, "eski");

    // A reader that does not share deletion (as fopen opens) and lets go soon:
    // the replace waits for it.
    HANDLE okuyan = CreateFileW(genis(hedef).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(okuyan, INVALID_HANDLE_VALUE);
    std::thread birakan([okuyan] {
        Sleep(300);
        CloseHandle(okuyan);
    });
    yaz(hedef + ".tmp", "yeni");
    EXPECT_EQ(atomikDegistir(hedef + ".tmp", hedef), std::error_code());
    birakan.join();
    EXPECT_EQ(oku(hedef), "yeni");

    // One that holds on: the save fails with a cause the user can act on, and the list stays whole.
    okuyan = CreateFileW(genis(hedef).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(okuyan, INVALID_HANDLE_VALUE);
    const auto hata = atomikYaz(hedef, "daha yeni");
    CloseHandle(okuyan);
    ASSERT_TRUE(hata);
    EXPECT_TRUE(hata->metin.starts_with("Erişim engellendi (dosya açık olabilir): " + hedef + " (rename ")) << hata->metin;
    EXPECT_EQ(oku(hedef), "yeni");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(genis(klasor.yol())),
                            std::filesystem::directory_iterator()), 1);
}

}  // namespace
}  // namespace tanzo::platform
