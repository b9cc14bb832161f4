// A read as the page's store takes it, whole or in parts: the parts hold
// every record once, in order, whatever the records hold, and the fingerprint
// comes last.
#include "local/okuma_cevabi.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>


namespace tanzo {
namespace {

using nlohmann::json;

// Records whose texts hold what could end a part early if it were read as structure.
const std::string kListe = R"( [ {"id":"a","ad":"virgül, ve ] kapanış","alt":[1,[2,{"x":"}"}]]},
  {"id":"b","ad":"tırnak \" ve \\ ters bölü \\"}, "yalın metin", 42, [], {},
  {"id":"c","ad":"\u015f \ud83d\ude00"} ] )";

TEST(OkumaCevabi, ParcalarHerKaydiBirKezSirasiylaTasir)
{
    const json beklenen = json::parse(kListe);
    for (std::size_t ilk : {1, 2, 5, 7, 100})
        for (std::size_t bayt : {1, 10, 60, 1000}) {
            ParcaliOkuma okuma;
            json cevap = json::parse(okuma.ac({.durum = VeriOkumasi::Durum::okundu, .metin = kListe}, ilk).metin);
            EXPECT_EQ(cevap["durum"], "okundu");
            json gelen = cevap["deger"];
            ASSERT_TRUE(gelen.is_array());
            EXPECT_EQ(gelen.size(), std::min(ilk, beklenen.size())) << "the first part holds `ilk` records";
            double oran = 0;
            while (cevap.value("kalan", false)) {
                EXPECT_FALSE(cevap.contains("ozet")) << "the fingerprint comes with the last part";
                EXPECT_GT(cevap["oran"].get<double>(), oran);
                EXPECT_LT(cevap["oran"].get<double>(), 1);
                oran = cevap["oran"].get<double>();
                auto parca = okuma.sonraki(bayt);
                ASSERT_TRUE(parca.basarili());
                cevap = json::parse(parca.deger().metin);
                ASSERT_TRUE(cevap["deger"].is_array() && !cevap["deger"].empty());
                gelen.insert(gelen.end(), cevap["deger"].begin(), cevap["deger"].end());
            }
            EXPECT_EQ(gelen, beklenen) << "ilk " << ilk << ", bayt " << bayt;
            EXPECT_EQ(cevap["ozet"], metinOzeti(kListe));
            // Once all is handed over nothing is kept.
            EXPECT_FALSE(okuma.sonraki(bayt).basarili());
        }
}

// The value goes as it stands, not as a text; a list no longer than the first
// part, and a text that is no list, go in one answer whether parts were asked for or not.
TEST(OkumaCevabi, TekCevap)
{
    using enum VeriOkumasi::Durum;
    struct Durum {
        VeriOkumasi okuma;
        const char* beklenen;
    };
    const Durum durumlar[] = {
        {{.durum = okundu, .metin = R"([1, "ş"])"}, R"({"durum":"okundu","ozet":"9:24af53e0:9a9d58e1","deger":[1, "ş"]})"},
        {{.durum = okundu, .metin = "[]"}, R"({"durum":"okundu","ozet":"2:741638a5:f00d3556","deger":[]})"},
        {{.durum = okundu, .metin = R"({"a":[1,2,3]})"}, R"({"durum":"okundu","ozet":"13:7a638616:b4da50ab","deger":{"a":[1,2,3]}})"},
        {{.durum = yok}, R"({"durum":"yok","ozet":"0:811c9dc5:9747b28c"})"},
        {{.durum = onarildi, .saklanan = "/v/u.json.bozuk-1"},
         R"({"durum":"onarildi","saklanan":"/v/u.json.bozuk-1","ozet":"0:811c9dc5:9747b28c"})"},
    };
    for (const auto& d : durumlar) {
        EXPECT_EQ(okumaCevabi(d.okuma).metin, d.beklenen) << d.okuma.metin;
        ParcaliOkuma parcali;
        EXPECT_EQ(parcali.ac(d.okuma, 2).metin, d.beklenen) << d.okuma.metin;
        EXPECT_FALSE(parcali.sonraki(100).basarili());
    }
}

TEST(OkumaCevabi, YeniOkumaOncekininKalaniniBirakir)
{
    ParcaliOkuma okuma;
    okuma.ac({.durum = VeriOkumasi::Durum::okundu, .metin = "[1,2,3,4]"}, 1);
    const json ilk = json::parse(okuma.ac({.durum = VeriOkumasi::Durum::okundu, .metin = R"(["a","b"])"}, 1).metin);
    EXPECT_EQ(ilk["deger"], json::parse(R"(["a"])"));
    const json son = json::parse(okuma.sonraki(1000).deger().metin);
    EXPECT_EQ(son["deger"], json::parse(R"(["b"])"));
    EXPECT_EQ(son["kalan"], false);
    EXPECT_EQ(son["ozet"], metinOzeti(R"(["a","b"])"));
}

TEST(OkumaCevabi, KalandaKodArar)
{
    ParcaliOkuma okuma;
    EXPECT_EQ(okuma.bul({"1"}).metin, "null");
    const std::string liste = R"([{"barkod":"8690000000017"},{"barkod":"869000000002"},
        {"ad":"x 8690000000017","barkod":""},{"barkod":"8690000000031","alt":[{"b":"8690000000024"}]}])";
    okuma.ac({.durum = VeriOkumasi::Durum::okundu, .metin = liste}, 1);
    struct Durum {
        std::vector<std::string> parcalar;
        const char* beklenen;
    };
    const Durum durumlar[] = {
        {{"69000000001"}, R"([{"ad":"x 8690000000017","barkod":""}])"},  // the first record is the page's already
        {{"69000000002"}, R"([{"barkod":"869000000002"},{"barkod":"8690000000031","alt":[{"b":"8690000000024"}]}])"},
        {{"69000000003", "69000000002"}, R"([{"barkod":"869000000002"},{"barkod":"8690000000031","alt":[{"b":"8690000000024"}]}])"},
        {{"5555"}, "[]"},
        {{""}, "[]"},
    };
    for (const auto& d : durumlar) EXPECT_EQ(json::parse(okuma.bul(d.parcalar).metin), json::parse(d.beklenen)) << d.beklenen;
    // Once handed over, the page has them all.
    while (okuma.sonraki(1000).deger().metin.find("\"kalan\":true") != std::string::npos) {}
    EXPECT_EQ(okuma.bul({"69000000002"}).metin, "null");
}

}  // namespace
}  // namespace tanzo
