// Environment, folders, text conversion and the atomic replacement.
#include "cekirdek/ayarlar.h"
#include "platform/platform.h"
#include "platform/win32/metin.h"
#include "tests/win/ortak.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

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
    ASSERT_TRUE(atomikDegistir(kaynak, hedef));
    EXPECT_EQ(oku(hedef), "[\"yeni\"]");
    EXPECT_EQ(GetFileAttributesW(genis(kaynak).c_str()), INVALID_FILE_ATTRIBUTES);

    // A missing source changes nothing.
    EXPECT_FALSE(atomikDegistir(kaynak, hedef));
    EXPECT_EQ(oku(hedef), "[\"yeni\"]");
    // Also onto a name that does not exist yet.
    yaz(kaynak, "x");
    EXPECT_TRUE(atomikDegistir(kaynak, klasor.yol() + "\\ilk.json"));
    EXPECT_EQ(oku(klasor.yol() + "\\ilk.json"), "x");
}

}  // namespace
}  // namespace tanzo::platform
