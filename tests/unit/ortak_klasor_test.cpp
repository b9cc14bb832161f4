// The shared product list's folder: the setting, its check and where it is kept.
#include "cekirdek/klasor.h"
#include "local/ortak_klasor.h"
#include "tests/yardimci/veri_ortami.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

namespace tanzo {
namespace {

using test::dosyaKoy;
using test::klasordekiler;
using OrtakKlasor = test::VeriOrtami;

std::string neden(const std::optional<Hata>& hata) { return hata ? hata->metin : "<kabul>"; }

// The refusals that hold wherever the tests run; those that need a folder the
// system really refuses to list or write are in tests/linux/ortak_klasor_test.cpp.
TEST_F(OrtakKlasor, DenetimTablosu)
{
    const std::string uygun = klasor("kasa");
    const std::string dosyaYolu = yolBirlestir({uygun, "liste.txt"});
    dosyaKoy(dosyaYolu, "x");
    const std::string yok = yolBirlestir({uygun, "yok"});
    const std::string goreli = yolBirlestir({"kasa", "Tanzo"});
    const struct {
        std::string yol;
        std::string beklenen;
    } tablo[] = {
        {uygun, "<kabul>"},
        {"", "<kabul>"},
        {yok, "klasör bulunamadı: " + yok},
        {yolBirlestir({yok, "alt"}), "klasör bulunamadı: " + yolBirlestir({yok, "alt"})},
        {dosyaYolu, "bu bir klasör değil: " + dosyaYolu},
        {goreli, "klasör yolu tam değil: " + goreli},
        // Relative on Windows too: to a drive's current folder, and to the current drive's root.
        {"C:kasa", "klasör yolu tam değil: C:kasa"},
        {"\\kasa\\Tanzo", "klasör yolu tam değil: \\kasa\\Tanzo"},
    };
    for (const auto& satir : tablo) EXPECT_EQ(neden(ortakKlasorDenetle(satir.yol)), satir.beklenen) << satir.yol;
    EXPECT_EQ(klasordekiler(uygun), std::set<std::string>{"liste.txt"}) << "the test write left a file behind";
    EXPECT_FALSE(std::filesystem::exists(test::yolu(yok))) << "the check made a folder";
}

TEST_F(OrtakKlasor, AyarKullaniciKlasorundeSaklanir)
{
    EXPECT_EQ(ortakKlasor(), "") << "unset: the per-user data folder";
    const std::string kasa = klasor("kasa");
    ASSERT_EQ(ortakKlasorKoy("  " + kasa + "  "), std::nullopt) << "typed with spaces around";
    EXPECT_EQ(ortakKlasor(), kasa);
    EXPECT_EQ(klasordekiler(veri_), std::set<std::string>{"ortak-klasor.ayar.json"});

    // A refusal keeps the setting as it was.
    const std::string yok = yolBirlestir({kasa, "yok"});
    EXPECT_EQ(neden(ortakKlasorKoy(yok)), "klasör bulunamadı: " + yok);
    EXPECT_EQ(ortakKlasor(), kasa);

    // A folder that is away now stays set: it counts as unreachable, it is not forgotten.
    std::filesystem::rename(test::yolu(kasa), test::yolu(kasa + "-gitti"));
    EXPECT_EQ(ortakKlasor(), kasa);
    EXPECT_FALSE(klasorUlasilir(kasa));
    std::filesystem::rename(test::yolu(kasa + "-gitti"), test::yolu(kasa));
    EXPECT_TRUE(klasorUlasilir(kasa));

    ASSERT_EQ(ortakKlasorKoy(""), std::nullopt);
    EXPECT_EQ(ortakKlasor(), "") << "back to the per-user data folder";

    // A setting file that does not read as one names no folder.
    for (const char* bozuk : {"", "{\"klasor\":", "[\"/x\"]", "{\"klasor\":7}"}) {
        dosyaKoy(dosya("ortak-klasor.ayar.json"), bozuk);
        EXPECT_EQ(ortakKlasor(), "") << bozuk;
    }
}

}  // namespace
}  // namespace tanzo
