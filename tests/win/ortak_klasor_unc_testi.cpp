// The shared product list on a UNC path, as a shop's share is named: Wine
// reaches \\tanzo-kasa\Tanzo through its unc device folder, which the tests'
// set-up links to a folder of the build (TANZO_UNC_KLASORU). The check, reads,
// the guarded write with its replace and generations, and two processes whose
// writes take turns through the lock on the share.
#include "local/ortak_klasor.h"
#include "local/veri.h"
#include "tests/win/iki_sayici.h"
#include "tests/win/ortak.h"
#include "tests/yardimci/kosullu_sayac.h"
#include "tests/yardimci/veri_ortami.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tanzo::platform {
namespace {

constexpr const char* kPaylasim = "\\\\tanzo-kasa\\Tanzo";

std::string neden(const std::optional<Hata>& hata) { return hata ? hata->metin : "<kabul>"; }

class UncPaylasim : public testing::Test {
protected:
    void SetUp() override
    {
        eskiYer_ = ortam("LOCALAPPDATA").value_or("");
        ortamAyarla("LOCALAPPDATA", kok_.yol());
        std::error_code hata;
        for (const auto& girdi : std::filesystem::directory_iterator(std::filesystem::u8path(kPaylasim), hata))
            std::filesystem::remove_all(girdi.path(), hata);
    }
    void TearDown() override { ortamAyarla("LOCALAPPDATA", eskiYer_); }
    // The share's folder as the build sees it, through Wine's drive of the Unix root.
    static std::string yerelde(const std::string& ad) { return test::winYolu(TANZO_UNC_KLASORU) + "\\" + ad; }

    test::GeciciKlasor kok_;
    std::string eskiYer_;
};

TEST_F(UncPaylasim, OkumaKosulluYazmaVeYerineKoyma)
{
    ASSERT_EQ(neden(ortakKlasorKoy(kPaylasim)), "<kabul>") << "the check on the share";
    ASSERT_EQ(veriYolu("urunler").deger(), std::string(kPaylasim) + "\\urunler.json") << "the path kept whole";
    const std::string ilk = R"([{"id":"a","ad":"Çay","fiyat":10}])";
    ASSERT_TRUE(veriYaz("urunler", ilk, metinOzeti("")));
    EXPECT_FALSE(veriYaz("urunler", "[]", metinOzeti(""))) << "stored over a text it had not read";
    const auto d = veriDegistir("urunler", R"([{"tur":"degis","id":"a","alanlar":{"fiyat":{"once":10,"sonra":12}}}])",
                                metinOzeti(ilk));
    ASSERT_TRUE(d.basarili() && d.deger().yazildi);
    EXPECT_EQ(veriOzeti("urunler"), d.deger().ozet);
    EXPECT_EQ(veriAc("urunler").durum, VeriOkumasi::Durum::okundu);

    // What the share holds, seen from its own side.
    EXPECT_EQ(test::dosyaIcerigi(yerelde("urunler.json")), veriOku("urunler"));
    EXPECT_EQ(test::dosyaIcerigi(yerelde("urunler.json.bak")), ilk) << "the replaced text became a generation";
    EXPECT_EQ(test::klasordekiler(test::winYolu(TANZO_UNC_KLASORU)),
              (std::set<std::string>{"urunler.json", "urunler.json.bak", "urunler.json.degisimler", "urunler.json.kilit",
                                      "urunler.json.ozet", "yedek"}))
        << "no temporary file outlived its write";
}

TEST_F(UncPaylasim, IkiSurecKilitleSirayaGirer)
{
    constexpr int kAdim = 100;
    ASSERT_EQ(neden(ortakKlasorKoy(kPaylasim)), "<kabul>");
    ASSERT_TRUE(veriYaz("urunler", test::sayim(0)));
    test::ikiSayiciSaysin(kAdim, "urunler");
    EXPECT_EQ(veriOku("urunler"), test::sayim(2 * kAdim)) << "a step was stored over another";
    EXPECT_EQ(test::dosyaIcerigi(yerelde("urunler.json")), test::sayim(2 * kAdim));
}

}  // namespace
}  // namespace tanzo::platform
