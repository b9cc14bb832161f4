// A read as the page's store takes it, whole or in parts: the parts hold
// every record once, in order, whatever the records hold, and the fingerprint
// comes last.
#include "local/okuma_cevabi.h"
#include "tests/yardimci/veri_ortami.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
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
        {{.durum = okundu, .metin = R"([1, "ş"])"}, R"({"durum":"okundu","ozet":"9:44a4e2e2:5ffe9947","deger":[1, "ş"]})"},
        {{.durum = okundu, .metin = "[]"}, R"({"durum":"okundu","ozet":"2:10c9a7f6:9c9130c","deger":[]})"},
        {{.durum = okundu, .metin = R"({"a":[1,2,3]})"}, R"({"durum":"okundu","ozet":"13:4db89441:74a6fdf5","deger":{"a":[1,2,3]}})"},
        {{.durum = yok}, R"({"durum":"yok","ozet":"0:0:0"})"},
        {{.durum = onarildi, .saklanan = "/v/u.json.bozuk-1"},
         R"({"durum":"onarildi","saklanan":"/v/u.json.bozuk-1","ozet":"0:0:0"})"},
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

// A stored list read from the store, its first part from the head of its file
// (of more than the bytes these reads take as a head).
using DepodanOkuma = test::VeriOrtami;
constexpr std::size_t kBas = 128;

std::string urunListesi(int sayi, const std::string& ad)
{
    json liste = json::array();
    for (int i = 0; i < sayi; ++i) liste.push_back({{"id", std::to_string(i)}, {"ad", ad + std::to_string(i)}});
    return liste.dump();
}

// The records of the rest, part after part, appended to those of `cevap`; the last answer's fingerprint.
std::pair<json, std::string> kalaniyla(ParcaliOkuma& okuma, json cevap)
{
    json kayitlar = cevap["deger"];
    while (cevap.value("kalan", false)) {
        auto parca = okuma.sonraki(100);
        if (!parca.basarili()) return {nullptr, parca.hata().metin};
        cevap = json::parse(parca.deger().metin);
        kayitlar.insert(kayitlar.end(), cevap["deger"].begin(), cevap["deger"].end());
    }
    return {kayitlar, cevap.value("ozet", "")};
}

TEST_F(DepodanOkuma, IlkParcaDosyaninBasindanKalaniButunOkumadan)
{
    std::filesystem::create_directories(test::yolu(veri_));
    const std::string liste = urunListesi(20, "çay ");
    test::dosyaKoy(dosya("urunler.json"), "\xEF\xBB\xBF" + liste);
    ParcaliOkuma okuma(kBas);
    const json cevap = json::parse(okuma.ac("urunler", 3).metin);
    EXPECT_EQ(cevap["durum"], "okundu");
    EXPECT_EQ(cevap["deger"], json::parse(urunListesi(3, "çay ")));
    EXPECT_TRUE(cevap["kalan"]);
    // The share of the file, as the head knows it.
    EXPECT_DOUBLE_EQ(cevap["oran"].get<double>(), static_cast<double>(urunListesi(3, "çay ").size() - 1) / (liste.size() + 3));
    EXPECT_FALSE(cevap.contains("ozet"));
    // A scan's question waits for the whole text.
    EXPECT_EQ(json::parse(okuma.bul({"çay 17"}).metin), json::parse(R"([{"id":"17","ad":"çay 17"}])"));
    const auto [kayitlar, ozet] = kalaniyla(okuma, cevap);
    EXPECT_EQ(kayitlar, json::parse(liste));
    EXPECT_EQ(ozet, metinOzeti(liste));

}

// A text that turns out damaged past its head is refused its rest, and the
// page's next read answers what the store made of it: told once, as any read.
TEST_F(DepodanOkuma, BasindanSonrasiBozukListeBastanOkunur)
{
    const std::string kusak = urunListesi(20, "eski ");
    ASSERT_TRUE(veriYaz("urunler", kusak));
    ASSERT_TRUE(veriYaz("urunler", urunListesi(20, "yeni "), metinOzeti(kusak)));
    const std::string bozuk = urunListesi(20, "yeni ").substr(0, 200);
    test::dosyaKoy(dosya("urunler.json"), bozuk);

    ParcaliOkuma okuma(kBas);
    const json cevap = json::parse(okuma.ac("urunler", 2).metin);
    EXPECT_EQ(cevap["deger"], json::parse(urunListesi(2, "yeni ")));
    EXPECT_EQ(okuma.bul({"yeni 7"}).metin, "null");
    for (int i = 0; i < 2; ++i) {
        const auto kalan = okuma.sonraki(100);
        ASSERT_FALSE(kalan.basarili());
        EXPECT_EQ(kalan.hata().metin, "liste baştan okunmalı") << "until the page reads again";
    }

    const json yeniden = json::parse(okuma.ac("urunler", 0).metin);
    EXPECT_EQ(yeniden["durum"], "onarildi");
    EXPECT_EQ(yeniden["deger"], json::parse(kusak));
    EXPECT_EQ(test::dosyaIcerigi(yeniden["saklanan"]), bozuk);
    EXPECT_EQ(json::parse(okuma.ac("urunler", 0).metin)["durum"], "okundu");
}

// Another program stores between the head and the whole read: a text that
// begins as the head went goes on from it; one that does not is read again.
TEST_F(DepodanOkuma, BasiOkunduktanSonraYazilanListe)
{
    const std::string ilk = urunListesi(20, "a");
    const struct {
        const char* neden;
        std::string yeni;
        bool devam;
    } durumlar[] = {
        {"the same first records, more after", ilk.substr(0, ilk.size() - 1) + R"(,{"id":"20","ad":"b"}])", true},
        {"another first record", urunListesi(20, "b"), false},
    };
    for (const auto& d : durumlar) {
        ASSERT_TRUE(veriYaz("urunler", ilk));
        ParcaliOkuma okuma(kBas, [&](std::string_view ad) {
            EXPECT_TRUE(veriYaz(ad, d.yeni));
            return veriAc(ad);
        });
        json cevap = json::parse(okuma.ac("urunler", 2).metin);
        EXPECT_EQ(cevap["deger"], json::parse(urunListesi(2, "a"))) << d.neden;
        if (!d.devam) {
            EXPECT_EQ(okuma.sonraki(100).hata().metin, "liste baştan okunmalı") << d.neden;
            cevap = json::parse(okuma.ac("urunler", 2).metin);
            EXPECT_EQ(cevap["deger"], json::parse(urunListesi(2, "b"))) << "read again in parts";
        }
        const auto [kayitlar, ozet] = kalaniyla(okuma, cevap);
        EXPECT_EQ(kayitlar, json::parse(d.yeni)) << d.neden;
        EXPECT_EQ(ozet, metinOzeti(d.yeni)) << d.neden;
    }
}

}  // namespace
}  // namespace tanzo
