// The data store and exports, against the platform's own file system.
#include "cekirdek/klasor.h"
#include "local/degisim_gunlugu.h"
#include "local/kusaklar.h"
#include "local/okuma_cevabi.h"
#include "local/urun_degisiklikleri.h"
#include "local/veri.h"
#include "platform/klasorler.h"
#include "platform/platform.h"
#include "tests/yardimci/veri_ortami.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iostream>
#include <random>
#include <set>
#include <vector>

namespace tanzo {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

using test::dosyaIcerigi;
using test::dosyaKoy;
using test::klasordekiler;
using test::yolu;
using Depo = test::VeriOrtami;

TEST_F(Depo, AdKurali)
{
    const std::string kirk(40, 'a');
    for (const std::string ad : {"urunler", "fiyat-ayar", "a", "0-9", kirk.c_str()}) {
        const auto yol = veriYolu(ad);
        ASSERT_TRUE(yol.basarili()) << ad;
        EXPECT_EQ(yol.deger(), dosya(ad + ".json"));
    }

    fs::create_directories(yolu(veri_));
    dosyaKoy(dosya("urunler.json"), "eski");
    const std::string gecersizler[] = {"Urunler", "urun_ler", "urunler.json", "../x", "", std::string(41, 'a'),
                                       "urunler\n", " urunler", "ürünler", std::string("urun\0ler", 8)};
    for (const std::string& ad : gecersizler) {
        const auto yol = veriYolu(ad);
        ASSERT_FALSE(yol.basarili()) << ad;
        EXPECT_EQ(yol.hata().metin, "geçersiz ad");
        EXPECT_EQ(veriOku(ad), "") << ad;
        EXPECT_FALSE(veriYaz(ad, "yeni")) << ad;
    }
    EXPECT_EQ(klasordekiler(veri_), std::set<std::string>{"urunler.json"}) << "an invalid name touched a file";
    EXPECT_EQ(dosyaIcerigi(dosya("urunler.json")), "eski");
    EXPECT_EQ(klasordekiler(yolBirlestir({veri_, ".."})), std::set<std::string>{"Veri"});
}

TEST_F(Depo, OkumaYazmaVeYedekKusagi)
{
    EXPECT_EQ(veriOku("urunler"), "") << "never written";
    EXPECT_EQ(veriAc("urunler").durum, VeriOkumasi::Durum::yok);
    EXPECT_FALSE(fs::exists(yolu(veri_))) << "a read creates nothing";

    const std::string ilk = "[{\"ad\":\"Çay\"}]";
    ASSERT_TRUE(veriYaz("urunler", ilk));
    EXPECT_EQ(veriOku("urunler"), ilk);
    EXPECT_EQ(veriAc("urunler").durum, VeriOkumasi::Durum::okundu);
    EXPECT_EQ(klasordekiler(veri_), (std::set<std::string>{"urunler.json", "urunler.json.kilit", "urunler.json.ozet"}));

    ASSERT_TRUE(veriYaz("urunler", "[2]"));
    EXPECT_EQ(veriOku("urunler"), "[2]");
    EXPECT_EQ(dosyaIcerigi(dosya("urunler.json.bak")), ilk);

    ASSERT_TRUE(veriYaz("urunler", "[3]"));
    EXPECT_EQ(veriOku("urunler"), "[3]");
    EXPECT_EQ(dosyaIcerigi(dosya("urunler.json.bak")), "[2]") << "the previous save";
    EXPECT_EQ(klasordekiler(veri_), (std::set<std::string>{"urunler.json", "urunler.json.bak", "urunler.json.kilit", "urunler.json.ozet", "yedek"}))
        << "no temporary file outlives its write";
    // The day's first save kept the list as the day began.
    EXPECT_EQ(klasordekiler(dosya("yedek")).size(), 1u);
    EXPECT_EQ(dosyaIcerigi(dosya("yedek/" + *klasordekiler(dosya("yedek")).begin())), ilk);
}

// The pages compute the same fingerprints (tests/pages/ortak/depo.test.mjs holds the same table).
TEST(MetinOzeti, SayfalarinkiyleAyni)
{
    const std::pair<std::string_view, std::string_view> tablo[] = {
        {"", "0:0:0"},
        {"a", "1:61:61"},
        {"[{\"ad\":\"Ürün ğüş İ €😀\"}]", "35:13649252:3738908f"},
    };
    for (const auto& [metin, ozet] : tablo) EXPECT_EQ(metinOzeti(metin), ozet) << metin;
    std::string uzun;
    for (int i = 0; i < 3000; ++i) uzun += "ÿ";
    EXPECT_EQ(metinOzeti(uzun), "6000:43499d77:6a18b395");
}

// A write that names the text it merged into stores only over that text.
TEST_F(Depo, OncekiMetneKosulluYazma)
{
    EXPECT_FALSE(veriYaz("urunler", "[1]", metinOzeti("[0]"))) << "nothing is stored, yet a text was named";
    EXPECT_FALSE(fs::exists(yolu(dosya("urunler.json"))));
    ASSERT_TRUE(veriYaz("urunler", "[1]", metinOzeti(""))) << "\"\" stands for nothing stored";

    ASSERT_TRUE(veriYaz("urunler", "[2]", metinOzeti("[1]")));
    EXPECT_EQ(veriOku("urunler"), "[2]");
    EXPECT_FALSE(veriYaz("urunler", "[3]", metinOzeti("[1]"))) << "another writer stored in between";
    EXPECT_EQ(veriOku("urunler"), "[2]");
    EXPECT_EQ(dosyaIcerigi(dosya("urunler.json.bak")), "[1]") << "a refused write keeps the backup";
    EXPECT_EQ(klasordekiler(veri_), (std::set<std::string>{"urunler.json", "urunler.json.bak", "urunler.json.kilit", "urunler.json.ozet", "yedek"}))
        << "a refused write leaves no temporary file";
    EXPECT_FALSE(veriYaz("../x", "[]", metinOzeti(""))) << "the name rule holds";

    // The page received the text in the form it reads: its fingerprint names what is stored.
    ASSERT_TRUE(veriYaz("urunler", "\xEF\xBB\xBF[\"bozuk \xFF bayt\"]"));
    EXPECT_TRUE(veriYaz("urunler", "[4]", metinOzeti("[\"bozuk \xEF\xBF\xBD bayt\"]")));

    // A damaged stored list is never stored over by a write that merged into another text.
    dosyaKoy(dosya("urunler.json"), "[{\"ad\":");
    EXPECT_FALSE(veriYaz("urunler", "[5]", metinOzeti("")));
    EXPECT_FALSE(veriYaz("urunler", "[5]", metinOzeti("[4]")));
    EXPECT_EQ(dosyaIcerigi(dosya("urunler.json")), "[{\"ad\":");
}

TEST_F(Depo, BoyutSiniriBaytSayar)
{
    std::string sinirda(kVeriSiniri, 'x');
    sinirda.replace(0, 3, "\"ş");  // "ş" is two bytes, one character
    sinirda.back() = '"';
    ASSERT_TRUE(veriYaz("buyuk", sinirda));
    EXPECT_EQ(veriOku("buyuk").size(), kVeriSiniri);

    sinirda += ' ';
    const auto buyuk = veriKaydet("buyuk", sinirda);
    ASSERT_FALSE(buyuk.basarili());
    EXPECT_EQ(buyuk.hata().metin, "veri çok büyük");
    EXPECT_EQ(veriOku("buyuk").size(), kVeriSiniri) << "the stored data set is unchanged";
    EXPECT_FALSE(fs::exists(yolu(dosya("buyuk.json.bak")))) << "an oversized write touches nothing";

    // The product list has no limit but the disk's.
    const std::string liste = "[\"" + std::string(kVeriSiniri, 'x') + "\"]";
    ASSERT_TRUE(veriYaz("urunler", liste));
    EXPECT_EQ(veriOku("urunler").size(), liste.size());
}

// A page's changes go into the stored list under its lock as one whole write;
// changes that no longer fit store nothing.
TEST_F(Depo, DegisikliklerKayitliListeyeYazilir)
{
    using nlohmann::json;
    const auto degis = [](const char* id, const char* alan, json once, json sonra) {
        return json::array({{{"tur", "degis"}, {"id", id}, {"alanlar", {{alan, {{"once", once}, {"sonra", sonra}}}}}}}).dump();
    };
    const std::string ekle = R"([{"tur":"ekle","kayit":{"id":"a","ad":"A"},"onceki":null},
                                 {"tur":"ekle","kayit":{"id":"b","ad":"B"},"onceki":"a"}])";
    EXPECT_EQ(veriOzeti("urunler"), metinOzeti(""));
    EXPECT_FALSE(veriDegistir("urunler", ekle, metinOzeti("[]")).deger().yazildi) << "nothing stored, yet a list was seen";

    auto d = veriDegistir("urunler", ekle, metinOzeti(""));
    ASSERT_TRUE(d.basarili() && d.deger().yazildi);
    EXPECT_FALSE(d.deger().disaridan);
    const std::string ilk = veriOku("urunler");
    EXPECT_EQ(json::parse(ilk), json::parse(R"([{"id":"a","ad":"A"},{"id":"b","ad":"B"}])"));
    EXPECT_EQ(d.deger().ozet, metinOzeti(ilk));
    EXPECT_EQ(veriOzeti("urunler"), d.deger().ozet);

    // Made on the older list, a change that still fits goes in and says so.
    d = veriDegistir("urunler", degis("b", "ad", "B", "B2"), metinOzeti("[]"));
    ASSERT_TRUE(d.deger().yazildi);
    EXPECT_TRUE(d.deger().disaridan);
    EXPECT_EQ(dosyaIcerigi(dosya("urunler.json.bak")), ilk) << "the text replaced is a generation";
    const std::string ikinci = veriOku("urunler");
    EXPECT_EQ(veriOzeti("urunler"), metinOzeti(ikinci));

    EXPECT_FALSE(veriDegistir("urunler", degis("b", "ad", "B", "B3"), d.deger().ozet).deger().yazildi);
    EXPECT_EQ(veriOku("urunler"), ikinci);
    EXPECT_EQ(dosyaIcerigi(dosya("urunler.json.bak")), ilk) << "a refused change touches nothing";
    EXPECT_EQ(klasordekiler(veri_), (std::set<std::string>{"urunler.json", "urunler.json.bak", "urunler.json.degisimler",
                                                           "urunler.json.kilit", "urunler.json.ozet", "yedek"}));

    // Written by someone else, the file's fingerprint follows at once.
    dosyaKoy(dosya("urunler.json"), "[{\"id\":\"z\"}]");
    EXPECT_EQ(veriOzeti("urunler"), metinOzeti("[{\"id\":\"z\"}]"));

    // A damaged list is left for a read to keep aside and mend.
    dosyaKoy(dosya("urunler.json"), "[{\"ad\":");
    EXPECT_EQ(veriOzeti("urunler"), "");
    EXPECT_FALSE(veriDegistir("urunler", degis("z", "ad", nullptr, "Z"), metinOzeti("[{\"id\":\"z\"}]")).deger().yazildi);
    EXPECT_EQ(dosyaIcerigi(dosya("urunler.json")), "[{\"ad\":");
    EXPECT_FALSE(veriDegistir("../x", ekle, metinOzeti("")).deger().yazildi) << "the name rule holds";
    EXPECT_FALSE(veriDegistir("urunler", "[{\"tur\"", metinOzeti("")).basarili()) << "changes that do not parse";
}

// The writer takes the fingerprint it knows only for the file as it left it: a text stored by
// other means since is the one the changes go into, and the page is told of it.
TEST_F(Depo, YazanBildigiOzetiYalnizDegismeyenDosyadaAlir)
{
    const auto adDegisir = [](const char* once, const char* sonra) {
        return std::string(R"([{"tur":"degis","id":"a","alanlar":{"ad":{"once":")") + once + R"(","sonra":")" + sonra + R"("}}}])";
    };
    ASSERT_TRUE(veriYaz("urunler", R"([{"id":"a","ad":"A"}])"));
    auto d = veriDegistir("urunler", adDegisir("A", "A2"), veriOzeti("urunler"));
    ASSERT_TRUE(d.basarili() && d.deger().yazildi);
    d = veriDegistir("urunler", adDegisir("A2", "A3"), d.deger().ozet);
    ASSERT_TRUE(d.basarili() && d.deger().yazildi);
    EXPECT_FALSE(d.deger().disaridan);

    // Of the same size, and with the note of the fingerprint left as it was.
    dosyaKoy(dosya("urunler.json"), R"([{"id":"a","ad":"X3"}])");
    EXPECT_FALSE(veriDegistir("urunler", adDegisir("A3", "A4"), d.deger().ozet).deger().yazildi)
        << "the list this program kept is not the one stored now";
    dosyaKoy(dosya("urunler.json"), R"([{"id":"a","ad":"A3"},{"id":"b"}])");
    d = veriDegistir("urunler", adDegisir("A3", "A4"), d.deger().ozet);
    ASSERT_TRUE(d.basarili() && d.deger().yazildi);
    EXPECT_TRUE(d.deger().disaridan);
    EXPECT_EQ(veriOku("urunler"), R"([{"id":"a","ad":"A4"},{"id":"b"}])");
    EXPECT_EQ(d.deger().ozet, metinOzeti(veriOku("urunler")));
}

// A list read for a page, whole or in parts, tells the checks of its stored
// fingerprint that follow what they would read: while the file is as the read
// found it (here with a note that does not fit it, which a check that reads
// the list mends), the list is not read again.
TEST_F(Depo, OkunanListeninOzetiBilinir)
{
    const std::string liste = R"([{"id":"a","ad":"A"},{"id":"b","ad":"B"}])";
    const std::function<void()> okuyanlar[] = {
        [] { okumaCevabi(veriAc("urunler")); },
        [] {
            ParcaliOkuma okuma;
            okuma.ac(veriAc("urunler"), 1);
            while (okuma.sonraki(1).basarili()) {}
        },
        [] {
            ParcaliOkuma okuma(30);  // the first part from the file's head
            okuma.ac("urunler", 1);
            while (okuma.sonraki(1).basarili()) {}
        },
    };
    for (const auto& oku : okuyanlar) {
        ASSERT_TRUE(veriYaz("urunler", liste));
        dosyaKoy(dosya("urunler.json.ozet"), "0:0:0");
        oku();
        EXPECT_EQ(veriOzeti("urunler"), metinOzeti(liste));
        EXPECT_EQ(dosyaIcerigi(dosya("urunler.json.ozet")), "0:0:0") << "the list was read again";
        dosyaKoy(dosya("urunler.json.ozet"), "1:0:0");
        EXPECT_EQ(veriOzeti("urunler"), metinOzeti(liste));
        EXPECT_EQ(dosyaIcerigi(dosya("urunler.json.ozet")), metinOzeti(liste)) << "a file changed since is read";
    }
}

// The list a writer of changes reads first is kept for them; where it is
// the text a read checked (its fingerprint known), it is not checked again,
// but a text stored whole was never checked: a damaged one stays refused.
TEST_F(Depo, DegisiklikIlkOkudugunuSaklar)
{
    const std::string liste = "[ {\"id\":\"a\",\"fiyat\":1},\n {\"id\":\"b\",\"fiyat\":2} ]\n";
    const std::string degis = R"([{"tur":"degis","id":"b","alanlar":{"fiyat":{"once":2,"sonra":3}}}])";
    const std::string beklenen = R"([{"id":"a","fiyat":1},{"id":"b","fiyat":3}])";
    ASSERT_TRUE(veriYaz("urunler", liste));
    okumaCevabi(veriAc("urunler"));
    auto d = veriDegistir("urunler", degis, metinOzeti(liste));
    ASSERT_TRUE(d.basarili() && d.deger().yazildi);
    EXPECT_EQ(dosyaIcerigi(dosya("urunler.json")), beklenen);
    EXPECT_EQ(d.deger().ozet, metinOzeti(beklenen));
    d = veriDegistir("urunler", R"([{"tur":"degis","id":"a","alanlar":{"fiyat":{"once":1,"sonra":4}}}])", d.deger().ozet);
    ASSERT_TRUE(d.basarili() && d.deger().yazildi);
    EXPECT_EQ(dosyaIcerigi(dosya("urunler.json")), R"([{"id":"a","fiyat":4},{"id":"b","fiyat":3}])");

    const std::string bozuk = R"([{"id":"b","fiyat":2})";
    ASSERT_TRUE(veriYaz("urunler", bozuk));
    EXPECT_FALSE(veriDegistir("urunler", degis, metinOzeti(bozuk)).deger().yazildi);
    EXPECT_EQ(dosyaIcerigi(dosya("urunler.json")), bozuk);
}

// A long text's write goes over the file of the save before the last, where
// no generation names it any more: the generations stay as they were.
TEST_F(Depo, UzunMetinEskiKusaginDosyasinaYazilir)
{
    const auto metin = [](char c) { return "[\"" + std::string(3u << 19, c) + "\"]"; };
    for (const char c : {'a', 'b', 'c', 'd'}) ASSERT_TRUE(veriYaz("urunler", metin(c)));
    // "a" is also the day's generation, so its file is never written over; "b"'s may be.
    const auto bos = platform::dosyaBilgisi(dosya("urunler.json.bos"));
    const auto b = bos ? std::optional(dosyaIcerigi(dosya("urunler.json.bos"))) : std::nullopt;
    ASSERT_TRUE(veriYaz("urunler", metin('e')));
    EXPECT_EQ(veriOku("urunler"), metin('e'));
    EXPECT_EQ(dosyaIcerigi(dosya("urunler.json.bak")), metin('d'));
    const auto gunluk = veriKusaklari("urunler");
    ASSERT_EQ(gunluk.size(), 2u);
    EXPECT_EQ(gunluk[1].metin, metin('a')) << "the day's generation";
    if (bos) {
        EXPECT_EQ(*b, metin('b'));
        EXPECT_EQ(platform::dosyaBilgisi(dosya("urunler.json"))->kimlik, bos->kimlik) << "the spare file was written over";
        EXPECT_EQ(dosyaIcerigi(dosya("urunler.json.bos")), metin('c'));
    }
    // Short texts leave none.
    ASSERT_TRUE(veriYaz("ayar", "{}") && veriYaz("ayar", "[]") && veriYaz("ayar", "[1]"));
    EXPECT_FALSE(fs::exists(yolu(dosya("ayar.json.bos"))));
}

// Change after change, the list the writer keeps gives what a read of the
// stored text would: the same text, fingerprint, generation and journal.
TEST_F(Depo, SaklananListeyeDegisiklikler)
{
    using nlohmann::json;
    json liste = json::array();
    for (int i = 0; i < 300; ++i)
        liste.push_back({{"id", "u" + std::to_string(i)}, {"barkod", std::to_string(1000 + i)}, {"ad", "Ürün " + std::to_string(i)},
                         {"fiyat", i + 0.5}});
    ASSERT_TRUE(veriYaz("urunler", liste.dump()));
    std::string ozet = veriOzeti("urunler");
    const std::string bas = ozet;
    std::mt19937 rastgele(5);
    int yeni = 0;
    for (int tur = 0; tur < 40; ++tur) {
        const std::string once = veriOku("urunler");
        const json kayitli = json::parse(once);
        const json& u = kayitli[rastgele() % kayitli.size()];
        json degisiklikler = json::array();
        switch (tur % 4) {
        case 0:
        case 1:
            degisiklikler.push_back({{"tur", "degis"}, {"id", u["id"]},
                                     {"alanlar", {{"fiyat", {{"once", u["fiyat"]}, {"sonra", u["fiyat"].get<double>() * 10 + 1.25}}}}}});
            break;
        case 2: degisiklikler.push_back({{"tur", "sil"}, {"id", u["id"]}, {"once", u}}); break;
        default:
            degisiklikler.push_back({{"tur", "ekle"}, {"kayit", {{"id", "n" + std::to_string(yeni)}, {"ad", "Yeni"}, {"fiyat", 1}}}, {"onceki", u["id"]}});
            degisiklikler.push_back({{"tur", "ekle"}, {"kayit", {{"id", "m" + std::to_string(yeni++)}, {"fiyat", 2}}}, {"onceki", nullptr}});
        }
        const auto beklenen = degisiklikleriUygula(once, degisiklikler.dump(), true);
        ASSERT_TRUE(beklenen) << tur;
        const auto d = veriDegistir("urunler", degisiklikler.dump(), ozet);
        ASSERT_TRUE(d.basarili() && d.deger().yazildi) << tur;
        ozet = d.deger().ozet;
        ASSERT_EQ(dosyaIcerigi(dosya("urunler.json")), *beklenen) << tur;
        ASSERT_EQ(ozet, metinOzeti(*beklenen)) << tur;
        ASSERT_EQ(dosyaIcerigi(dosya("urunler.json.bak")), once) << tur;
    }
    const auto zincir = veriDegisimleri("urunler", bas);
    ASSERT_TRUE(zincir);
    EXPECT_EQ(zincir->degisiklikler.size(), 40u);
    EXPECT_EQ(zincir->ozet, ozet);
}

// The fingerprint of the stored list is known without reading it while
// nothing changed, also where file times are coarse (a network share) and an
// edit keeps the size: every write notes the new fingerprint before its text.
TEST_F(Depo, YarimKarakterTasiyanListeDegisiklikAlir)
{
    // A pasted name can hold half of a character pair, which the pages write as an escape of its own.
    ASSERT_TRUE(veriYaz("urunler", R"([{"id":"a","ad":"A\ud83d"},{"id":"b","ad":"B"}])"));
    const auto d = veriDegistir("urunler", R"([{"tur":"degis","id":"b","alanlar":{"ad":{"once":"B","sonra":"B\udc00 2"}}}])",
                                veriOzeti("urunler"));
    ASSERT_TRUE(d.basarili());
    EXPECT_TRUE(d.deger().yazildi);
    EXPECT_EQ(nlohmann::json::parse(veriOku("urunler")),
              nlohmann::json::parse(R"([{"id":"a","ad":"A\ufffd"},{"id":"b","ad":"B\ufffd 2"}])"));
}

// The changes since a fingerprint that a page holds: answered only as a chain
// that runs from it to the text stored now, else the page reads the list whole.
TEST_F(Depo, DegisimZinciri)
{
    using nlohmann::json;
    using Beklenen = std::optional<std::vector<int>>;  // the writes whose changes come, by number
    struct Gecmis {
        std::vector<std::string> ozetler, gonderilenler, metinler;  // after each write, the whole one first
    };
    const auto degistir = [](Gecmis& g, const std::string& degisiklikler, std::size_t gorulen) {
        const auto d = veriDegistir("urunler", degisiklikler, g.ozetler.at(gorulen));
        ASSERT_TRUE(d.basarili() && d.deger().yazildi);
        g.ozetler.push_back(d.deger().ozet);
        g.gonderilenler.push_back(degisiklikler);
        g.metinler.push_back(veriOku("urunler"));
    };
    const auto fiyat = [&](Gecmis& g, int once, int sonra) {
        degistir(g, json::array({{{"tur", "degis"}, {"id", "a"}, {"alanlar", {{"fiyat", {{"once", once}, {"sonra", sonra}}}}}}}).dump(),
                 g.ozetler.size() - 1);
    };
    const auto butun = [](Gecmis& g, const std::string& metin) {
        ASSERT_TRUE(veriYaz("urunler", metin));
        g.ozetler.push_back(veriOzeti("urunler"));
        g.gonderilenler.push_back("");
        g.metinler.push_back(metin);
    };
    // Writes whose changes are each exactly the bound's share given (2: half of it).
    const auto boyutlu = [&](Gecmis& g, std::initializer_list<int> paylar) {
        int n = 0;
        for (const int pay : paylar) {
            const std::string alan = "not" + std::to_string(++n);
            const auto metni = [&](std::size_t boy) {
                return json::array({{{"tur", "degis"}, {"id", "b"}, {"alanlar", {{alan, {{"sonra", std::string(boy, 'x')}}}}}}}).dump();
            };
            degistir(g, metni(kGunlukBaytSiniri / pay - metni(0).size()), g.ozetler.size() - 1);
        }
    };
    const auto gunluk = dosya("urunler.json.degisimler");
    const auto kirp = [&](std::size_t bayt) {
        const auto metin = dosyaIcerigi(gunluk);
        dosyaKoy(gunluk, metin.substr(0, metin.size() - bayt));
    };
    // The list stored whole at price 0, then price edits 0 → 1 → … → `fiyatlar`, then `sonra`.
    struct Durum {
        const char* ad;
        int fiyatlar;
        std::function<void(Gecmis&)> sonra;
        std::vector<std::pair<int, Beklenen>> sorular;  // from the fingerprint after write N (-1: one never stored)
    };
    const Durum durumlar[] = {
        {"a chain, from any point, and none from a text never stored", 3, nullptr,
         {{0, {{1, 2, 3}}}, {2, {{3}}}, {3, {{}}}, {-1, std::nullopt}}},
        {"a change made on an older list follows the chain as applied", 2,
         [&](Gecmis& g) {
             degistir(g, R"([{"tur":"degis","id":"b","alanlar":{"ad":{"once":"B","sonra":"B2"}}}])", 0);
         },
         {{0, {{1, 2, 3}}}, {2, {{3}}}}},
        {"a text stored whole breaks the chain; the next change begins a new one", 2,
         [&](Gecmis& g) {
             butun(g, R"([{"id":"a","fiyat":9},{"id":"b","ad":"B"}])");
             EXPECT_FALSE(fs::exists(yolu(gunluk)));
             fiyat(g, 9, 10);
         },
         {{0, std::nullopt}, {2, std::nullopt}, {3, {{4}}}}},
        {"a torn last entry: the chain no longer reaches the stored text", 3, [&](Gecmis&) { kirp(3); },
         {{0, std::nullopt}, {2, std::nullopt}, {3, {{}}}}},
        {"after a torn entry the next change begins a new chain", 3,
         [&](Gecmis& g) {
             kirp(3);
             fiyat(g, 3, 4);
         },
         {{0, std::nullopt}, {2, std::nullopt}, {3, {{4}}}}},
        {"a list put back by other means: a reader ahead of it reads whole, one behind stops at it", 3,
         [&](Gecmis& g) {
             dosyaKoy(dosya("urunler.json"), g.metinler[2]);
             fs::last_write_time(yolu(dosya("urunler.json")), fs::file_time_type::clock::now() + std::chrono::minutes(1));
             EXPECT_EQ(veriOzeti("urunler"), g.ozetler[2]);
         },
         {{3, std::nullopt}, {0, {{1, 2}}}, {1, {{2}}}}},
        {"a list mended from its generation breaks the chain", 2,
         [&](Gecmis&) {
             ASSERT_TRUE(fs::exists(yolu(gunluk)));
             dosyaKoy(dosya("urunler.json"), "[{");
             EXPECT_EQ(veriAc("urunler").durum, VeriOkumasi::Durum::onarildi);
             EXPECT_FALSE(fs::exists(yolu(gunluk)));
         },
         {{-1, std::nullopt}}},
        {"the oldest entries are dropped at the bound", 300, nullptr,
         {{0, std::nullopt}, {43, std::nullopt}, {44, [] {
              std::vector<int> n(256);
              for (int i = 0; i < 256; ++i) n[i] = 45 + i;
              return n;
          }()}}},
        {"the bound holds changes of exactly its size in two writes", 0, [&](Gecmis& g) { boyutlu(g, {2, 2}); }, {{0, {{1, 2}}}}},
        {"and in one", 0, [&](Gecmis& g) { boyutlu(g, {2, 1}); }, {{0, std::nullopt}, {1, {{2}}}}},
        {"a write larger than the bound breaks the chain", 1,
         [&](Gecmis& g) {
             degistir(g, json::array({{{"tur", "degis"}, {"id", "b"}, {"alanlar", {{"not", {{"sonra", std::string(3u << 20, 'x')}}}}}}}).dump(),
                      1);
             fiyat(g, 1, 2);
         },
         {{0, std::nullopt}, {1, std::nullopt}, {2, {{3}}}}},
    };
    for (const auto& durum : durumlar) {
        SCOPED_TRACE(durum.ad);
        fs::remove_all(yolu(veri_));
        Gecmis g;
        butun(g, R"([{"id":"a","fiyat":0},{"id":"b","ad":"B"}])");
        for (int i = 1; i <= durum.fiyatlar; ++i) fiyat(g, i - 1, i);
        if (durum.sonra) durum.sonra(g);
        for (const auto& [kaynak, beklenen] : durum.sorular) {
            SCOPED_TRACE("from the fingerprint after write " + std::to_string(kaynak));
            const auto cevap = veriDegisimleri("urunler", kaynak < 0 ? metinOzeti("[]") : g.ozetler.at(kaynak));
            ASSERT_EQ(cevap.has_value(), beklenen.has_value());
            if (!cevap) continue;
            EXPECT_EQ(cevap->ozet, veriOzeti("urunler"));
            std::vector<std::string> gelen;
            for (const int n : *beklenen) gelen.push_back(g.gonderilenler.at(n));
            EXPECT_EQ(cevap->degisiklikler, gelen);
        }
    }
    EXPECT_FALSE(veriDegisimleri("../x", metinOzeti("")).has_value()) << "the name rule holds";

    // A journal altered or left by something else: read whole, from wherever the reader is.
    fs::remove_all(yolu(veri_));
    Gecmis g;
    butun(g, R"([{"id":"a","fiyat":0}])");
    for (int i = 1; i <= 2; ++i) fiyat(g, i - 1, i);
    const std::string saglam = dosyaIcerigi(gunluk);
    const std::pair<const char*, std::string> bozuklar[] = {
        {"empty", ""},
        {"no line", g.ozetler[0]},
        {"a header of one field", g.ozetler[0] + "\n" + g.gonderilenler[1] + "\n"},
        {"a length that is no number", g.ozetler[0] + " " + g.ozetler[1] + " x:1:2\n" + g.gonderilenler[1] + "\n"},
        {"a length past the end", saglam.substr(0, saglam.size() - 1)},
        {"changes not the ones the header names", [&] {
             std::string m = saglam;
             m[m.rfind("\"sonra\":2")] = '\'';
             return m;
         }()},
    };
    for (const auto& [ad, metin] : bozuklar) {
        SCOPED_TRACE(ad);
        dosyaKoy(gunluk, metin);
        for (const int kaynak : {0, 1}) EXPECT_FALSE(veriDegisimleri("urunler", g.ozetler[kaynak]).has_value());
    }
    dosyaKoy(gunluk, saglam);
    EXPECT_EQ(veriDegisimleri("urunler", g.ozetler[0])->degisiklikler, (std::vector<std::string>{g.gonderilenler[1], g.gonderilenler[2]}));
}

TEST_F(Depo, OzetDegismeyenListeyiOkumadanBilir)
{
    const std::string a = R"([{"id":"a","fiyat":12.5}])", b = R"([{"id":"a","fiyat":13.5}])";
    ASSERT_TRUE(veriYaz("urunler", a));
    EXPECT_EQ(dosyaIcerigi(dosya("urunler.json.ozet")), metinOzeti(a));
    EXPECT_EQ(veriOzeti("urunler"), metinOzeti(a));
    const auto zaman = fs::last_write_time(yolu(dosya("urunler.json")));

    // A write noted its fingerprint and stopped before its text was in place: the text read decides,
    // and the note is made to fit it.
    dosyaKoy(dosya("urunler.json.ozet"), metinOzeti(b));
    EXPECT_EQ(veriOzeti("urunler"), metinOzeti(a));
    EXPECT_EQ(dosyaIcerigi(dosya("urunler.json.ozet")), metinOzeti(a));

    // Another write stores a text of the same size within the same second of a coarse clock.
    ASSERT_TRUE(veriYaz("urunler", b));
    fs::last_write_time(yolu(dosya("urunler.json")), zaman);
    EXPECT_EQ(veriOzeti("urunler"), metinOzeti(b));

    // Stored by other means, the text is noticed by its size or time, and the note follows it.
    dosyaKoy(dosya("urunler.json"), "[]");
    EXPECT_EQ(veriOzeti("urunler"), metinOzeti("[]"));
    EXPECT_EQ(dosyaIcerigi(dosya("urunler.json.ozet")), metinOzeti("[]"));
    EXPECT_EQ(veriOzeti("urunler"), metinOzeti("[]"));

    // While a writer holds the lock with its note ahead of its text, a reader waits for it.
    auto tutan = platform::kilitle(dosya("urunler.json.kilit"));
    ASSERT_TRUE(tutan);
    dosyaKoy(dosya("urunler.json.ozet"), metinOzeti("[1]"));
    auto okuyan = std::async(std::launch::async, [] { return veriOzeti("urunler"); });
    EXPECT_EQ(okuyan.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
    dosyaKoy(dosya("urunler.json"), "[1]");
    tutan.reset();
    EXPECT_EQ(okuyan.get(), metinOzeti("[1]"));
}

// Changes the store cannot take as the JSON library reads them store nothing and say why.
TEST_F(Depo, OkunamayanDegisikliklerHicbirSeyYazmaz)
{
    const std::string kayitli = R"([{"id":"a","ad":"A"}])";
    ASSERT_TRUE(veriYaz("urunler", kayitli));
    const std::string ozet = veriOzeti("urunler");
    const char* okunamayanlar[] = {
        R"([{"tur":"ekle","kayit":{"id":"b"},"onceki":"a"})",
        R"([{"tur":"ekle","kayit":{"id":"b"},"onceki":"a"}] [])",
        R"({"tur":"ekle","kayit":{"id":"b"},"onceki":"a"})",
        " ",
        "[{\"tur\":\"ekle\",\"kayit\":{\"id\":\"b\",\"ad\":\"\xC3(\"},\"onceki\":\"a\"}]",
        R"([{"tur":"ekle","kayit":{"id":"b","fiyat":-1E400},"onceki":"a"}])",
        R"([{"tur":"ekle","kayit":{"id":"b","ad":"\x"},"onceki":"a"}])",
    };
    for (const char* metin : okunamayanlar) {
        const auto d = veriDegistir("urunler", metin, ozet);
        ASSERT_FALSE(d.basarili()) << metin;
        EXPECT_EQ(d.hata().metin, "değişiklikler okunamadı") << metin;
    }
    EXPECT_EQ(veriOku("urunler"), kayitli);

    // Taken: a lone half of a character pair (as the replacement character), an
    // integer too long for 64 bits, a tiny number; the new record as the page wrote it.
    const auto d = veriDegistir(
        "urunler", R"([{"tur":"ekle","kayit":{"id":"b","ad":"\ud800 \"x\"","adet":123456789012345678901234567890,"e":1e-400},"onceki":"a"}])", ozet);
    ASSERT_TRUE(d.basarili() && d.deger().yazildi);
    EXPECT_EQ(veriOku("urunler"), R"([{"id":"a","ad":"A"},{"id":"b","ad":"\ufffd \"x\"","adet":123456789012345678901234567890,"e":1e-400}])");
}

// The writer knows the fingerprint it stored, so the page's next ask reads nothing;
// another program's write is seen at once, though it keeps the size and the time.
TEST_F(Depo, YazanOzetiniBilirBaskasininYazmasiniGorur)
{
    ASSERT_TRUE(veriYaz("urunler", "[]"));
    const auto d = veriDegistir("urunler", R"([{"tur":"ekle","kayit":{"id":"a"},"onceki":null}])", metinOzeti("[]"));
    ASSERT_TRUE(d.basarili() && d.deger().yazildi);
    ASSERT_EQ(veriOku("urunler"), R"([{"id":"a"}])");
    const auto zaman = fs::last_write_time(yolu(dosya("urunler.json")));
    const auto yerineKoy = [&](const std::string& metin) {
        dosyaKoy(dosya("urunler.json"), metin);
        fs::last_write_time(yolu(dosya("urunler.json")), zaman);
    };

    // A text put in its place behind the store's back, with no note, the same size and time, is seen:
    // the system tells the file was changed since, finer than its time of writing shows.
    yerineKoy(R"([{"id":"b"}])");
    EXPECT_FALSE(veriDegistir("urunler", R"([{"tur":"degis","id":"a","alanlar":{"x":{"sonra":1}}}])", d.deger().ozet).deger().yazildi)
        << "the list the writer kept is not the one stored now";
    EXPECT_EQ(veriOzeti("urunler"), metinOzeti(R"([{"id":"b"}])"));

    // Another program's write notes its fingerprint before its text.
    dosyaKoy(dosya("urunler.json.ozet"), metinOzeti(R"([{"id":"c"}])"));
    yerineKoy(R"([{"id":"c"}])");
    EXPECT_EQ(veriOzeti("urunler"), metinOzeti(R"([{"id":"c"}])"));

    // A write that can neither note its fingerprint nor remove the old note stores nothing.
    fs::remove(yolu(dosya("urunler.json.ozet")));
    fs::create_directories(yolu(dosya("urunler.json.ozet")) / "x");
    EXPECT_FALSE(veriYaz("urunler", R"([{"id":"d"}])"));
    EXPECT_FALSE(veriDegistir("urunler", R"([{"tur":"ekle","kayit":{"id":"d"},"onceki":null}])", metinOzeti(R"([{"id":"c"}])")).deger().yazildi);
    EXPECT_EQ(veriOku("urunler"), R"([{"id":"c"}])");
}

TEST_F(Depo, BasarisizYazmaVeriyiKorur)
{
    // A folder stands where the data-set file should be: it is kept aside with
    // what it holds, never removed, and the text is stored.
    fs::create_directories(yolu(dosya("ayar.json")));
    dosyaKoy(dosya("ayar.json/icinde"), "kullanıcının dosyası");
    ASSERT_TRUE(veriYaz("ayar", "{}"));
    EXPECT_EQ(veriOku("ayar"), "{}");
    std::vector<std::string> saklananlar;
    for (const auto& ad : klasordekiler(veri_))
        if (ad.starts_with("ayar.json.bozuk-")) saklananlar.push_back(ad);
    ASSERT_EQ(saklananlar.size(), 1u);
    EXPECT_EQ(dosyaIcerigi(dosya(saklananlar[0] + "/icinde")), "kullanıcının dosyası");

    // The data folder cannot be made: a file is in its way.
    fs::remove_all(yolu(veri_));
    dosyaKoy(veri_, "dosya");
    EXPECT_FALSE(veriYaz("ayar", "{}"));
    EXPECT_EQ(dosyaIcerigi(veri_), "dosya");
}

TEST_F(Depo, KesilmisEskiYazmadanKurtarir)
{
    // An earlier version stopped between its two renames: only the companions are left.
    fs::create_directories(yolu(veri_));
    dosyaKoy(dosya("urunler.json.bak"), "[\"son tam metin\"]");
    dosyaKoy(dosya("urunler.json.tmp"), "[\"yarım met");
    const auto okuma = veriAc("urunler");
    EXPECT_EQ(okuma.durum, VeriOkumasi::Durum::okundu) << "nothing was damaged: the user is not told";
    EXPECT_EQ(okuma.metin, "[\"son tam metin\"]");
    EXPECT_EQ(dosyaIcerigi(dosya("urunler.json")), "[\"son tam metin\"]") << "put back in place";

    ASSERT_TRUE(veriYaz("urunler", "[\"yeni\"]", metinOzeti(okuma.metin)));
    EXPECT_EQ(veriOku("urunler"), "[\"yeni\"]");
    EXPECT_EQ(dosyaIcerigi(dosya("urunler.json.bak")), "[\"son tam metin\"]");
}

// What a killed save left goes at the next read, however new it is; a
// temporary file goes only once no running write can hold it.
TEST_F(Depo, DurmusYazmaninGeciciDosyalariTemizlenir)
{
    fs::create_directories(yolu(dosya("yedek")));
    dosyaKoy(dosya("urunler.json"), "[]");
    const std::set<std::string> artiklar = {"urunler.json.tmp", "urunler.json.tmp-0123abcd-1",
                                            "urunler.json.bak.tmp-4567-2", "yedek/urunler.json.2026-12-15.tmp-89-3",
                                            "urunler.json.ozet.tmp-ef-6"};
    const std::set<std::string> baskalari = {"urunler.json", "fiyat-ayar.json.tmp-ab-4", "urunler-eski.json.tmp-cd-5",
                                             "urunler.json.bozuk-2026-12-15-101010", "yedek/urunler.json.2026-12-14"};
    for (const auto& ad : artiklar) dosyaKoy(dosya(ad), "yarım");
    for (const auto& ad : baskalari) dosyaKoy(dosya(ad), "[]");
    auto kalanlar = [&] {
        std::set<std::string> adlar;
        for (const auto& ad : klasordekiler(veri_)) if (ad != "yedek") adlar.insert(ad);
        for (const auto& ad : klasordekiler(dosya("yedek"))) adlar.insert("yedek/" + ad);
        adlar.erase("urunler.json.kilit");
        return adlar;
    };

    // Another program holds the lock: its write may be under way, so nothing goes until it is done.
    auto tutan = platform::kilitle(dosya("urunler.json.kilit"));
    ASSERT_TRUE(tutan);
    auto okuma = std::async(std::launch::async, [] { return veriAc("urunler"); });
    EXPECT_EQ(okuma.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
    std::set<std::string> hepsi = baskalari;
    hepsi.insert(artiklar.begin(), artiklar.end());
    EXPECT_EQ(kalanlar(), hepsi);
    tutan.reset();
    EXPECT_EQ(okuma.get().metin, "[]");
    EXPECT_EQ(kalanlar(), baskalari);

    // A write clears them too.
    for (const auto& ad : artiklar) dosyaKoy(dosya(ad), "yarım");
    ASSERT_TRUE(veriYaz("urunler", "[1]"));
    for (const auto& ad : artiklar) EXPECT_FALSE(fs::exists(yolu(dosya(ad)))) << ad;
    EXPECT_TRUE(fs::exists(yolu(dosya("fiyat-ayar.json.tmp-ab-4"))));
}

// The files of the data folder whose names begin so.
std::vector<std::string> baslayanlar(const std::string& klasor, std::string_view onEk)
{
    std::vector<std::string> adlar;
    for (const auto& ad : klasordekiler(klasor))
        if (ad.starts_with(onEk)) adlar.push_back(ad);
    return adlar;
}

// A damaged or unreadable list is kept as it was under a name of its own and
// the newest good generation is opened in its place; nothing is overwritten.
TEST_F(Depo, BozukListeSaklanirSonSaglamKusakAcilir)
{
    struct Bozuk {
        const char* neden;
        std::function<bool(const std::string&)> koy;  // false: this platform cannot make it
    };
    const Bozuk tablo[] = {
        {"cut short", [](const std::string& yol) { return dosyaKoy(yol, "[{\"ad\":\"Ça"), true; }},
        {"empty", [](const std::string& yol) { return dosyaKoy(yol, ""), true; }},
        {"NULs where the text was", [](const std::string& yol) { return dosyaKoy(yol, std::string(64, '\0')), true; }},
        {"wrapped in an object", [](const std::string& yol) { return dosyaKoy(yol, "{\"urunler\":[]}"), true; }},
        {"a folder", [](const std::string& yol) { return fs::create_directories(yolu(yol + "/alt")); }},
        // Unreadable even for root: opening a link to itself fails.
        {"cannot be opened",
         [](const std::string& yol) {
             std::error_code hata;
             fs::create_symlink(yolu(yol).filename(), yolu(yol), hata);
             return !hata;
         }},
    };
    for (const auto& b : tablo) {
        SCOPED_TRACE(b.neden);
        fs::remove_all(yolu(veri_));
        ASSERT_TRUE(veriYaz("urunler", "[\"eski\"]"));
        ASSERT_TRUE(veriYaz("urunler", "[\"son\"]"));
        fs::remove(yolu(dosya("urunler.json")));
        if (!b.koy(dosya("urunler.json"))) {
            std::cout << "[ SKIPPED  ] " << b.neden << ": not possible on this platform\n";
            continue;
        }
        const auto once = fs::symlink_status(yolu(dosya("urunler.json"))).type();

        const auto okuma = veriAc("urunler");
        EXPECT_EQ(okuma.durum, VeriOkumasi::Durum::onarildi);
        EXPECT_EQ(okuma.metin, "[\"eski\"]") << "the previous save";
        EXPECT_TRUE(okuma.yedekZamani.has_value());
        const auto saklananlar = baslayanlar(veri_, "urunler.json.bozuk-");
        ASSERT_EQ(saklananlar.size(), 1u);
        EXPECT_EQ(okuma.saklanan, dosya(saklananlar[0]));
        EXPECT_EQ(fs::symlink_status(yolu(okuma.saklanan)).type(), once) << "kept as it was";
        EXPECT_EQ(dosyaIcerigi(dosya("urunler.json")), "[\"eski\"]") << "the generation is back in place";

        EXPECT_EQ(veriAc("urunler").durum, VeriOkumasi::Durum::okundu) << "told once";
        ASSERT_TRUE(veriYaz("urunler", "[\"yeni\"]", metinOzeti(okuma.metin)));
        ASSERT_TRUE(veriYaz("urunler", "[\"daha yeni\"]", metinOzeti("[\"yeni\"]")));
        EXPECT_EQ(baslayanlar(veri_, "urunler.json.bozuk-"), saklananlar) << "the kept file stays";
    }
}

TEST_F(Depo, SaglamKusakYoksaBosAcilirBozukSaklanir)
{
    fs::create_directories(yolu(veri_));
    dosyaKoy(dosya("urunler.json"), "[{\"ad\":");
    dosyaKoy(dosya("urunler.json.bak"), "[{\"a");  // the previous save is damaged as well

    const auto okuma = veriAc("urunler");
    EXPECT_EQ(okuma.durum, VeriOkumasi::Durum::onarildi);
    EXPECT_EQ(okuma.metin, "");
    EXPECT_FALSE(okuma.yedekZamani.has_value());
    EXPECT_EQ(dosyaIcerigi(okuma.saklanan), "[{\"ad\":");
    EXPECT_FALSE(fs::exists(yolu(dosya("urunler.json"))));

    // The first edit stores; a damaged previous save is no generation to keep.
    ASSERT_TRUE(veriYaz("urunler", "[1]", metinOzeti("")));
    ASSERT_TRUE(veriYaz("urunler", "[2]", metinOzeti("[1]")));
    EXPECT_EQ(dosyaIcerigi(dosya("urunler.json.bak")), "[1]");
    EXPECT_EQ(dosyaIcerigi(okuma.saklanan), "[{\"ad\":");
}

TEST_F(Depo, OkunurBicimlerYerindeKalir)
{
    fs::create_directories(yolu(veri_));
    dosyaKoy(dosya("urunler.json"), "\xEF\xBB\xBF[1]\0\0"s);
    const auto okuma = veriAc("urunler");
    EXPECT_EQ(okuma.durum, VeriOkumasi::Durum::okundu);
    EXPECT_EQ(okuma.metin, "[1]");
    EXPECT_EQ(klasordekiler(veri_), std::set<std::string>{"urunler.json"}) << "nothing moved, nothing locked";
}

// A write over a damaged file keeps it aside, and keeps the last good generation.
TEST_F(Depo, YazmaBozukDosyayiSaklarSaglamKusagiKorur)
{
    ASSERT_TRUE(veriYaz("etiket-ayar", "{\"a\":1}"));
    ASSERT_TRUE(veriYaz("etiket-ayar", "{\"a\":2}"));
    dosyaKoy(dosya("etiket-ayar.json"), "{\"a\":");
    ASSERT_TRUE(veriYaz("etiket-ayar", "{\"a\":3}"));
    EXPECT_EQ(veriOku("etiket-ayar"), "{\"a\":3}");
    EXPECT_EQ(dosyaIcerigi(dosya("etiket-ayar.json.bak")), "{\"a\":1}") << "not replaced by the damaged text";
    const auto saklananlar = baslayanlar(veri_, "etiket-ayar.json.bozuk-");
    ASSERT_EQ(saklananlar.size(), 1u);
    EXPECT_EQ(dosyaIcerigi(dosya(saklananlar[0])), "{\"a\":");
}

// A list whose folder went away (a share unmounted) between its write and its
// generations does not get that folder back, empty, from them.
TEST_F(Depo, KusaklarGidenKlasoruYenidenYapmaz)
{
    kusakSakla(dosya("ortak/urunler.json"), std::chrono::system_clock::now());
    EXPECT_FALSE(fs::exists(yolu(dosya("ortak"))));
}

// One generation a day for the last seven days of use, the previous save
// beside them, newest first; older days are removed once the new text is stored.
TEST_F(Depo, GunlukKusaklarYediGunTutulur)
{
    using namespace std::chrono;
    ASSERT_TRUE(veriYaz("urunler", "[0]"));
    const std::string yol = dosya("urunler.json");
    // Noon, so that an hour later is the same day.
    const auto baslangic = floor<days>(system_clock::now()) - days(30) + hours(12);
    for (int gun = 1; gun <= 10; ++gun) {
        const auto zaman = baslangic + days(gun);
        kusakSakla(yol, zaman);
        kusakSakla(yol, zaman + hours(1));  // a second save that day keeps the first
        const std::string metin = "[" + std::to_string(gun) + "]";
        dosyaKoy(yol + ".yeni", metin);
        ASSERT_FALSE(platform::atomikDegistir(yol + ".yeni", yol));
        fs::last_write_time(yolu(yol), fs::file_time_type::clock::now() - days(30 - gun) + minutes(1));
        kusaklariTemizle(yol);
    }
    const auto gunlukler = klasordekiler(dosya("yedek"));
    ASSERT_EQ(gunlukler.size(), kGunlukKusakSayisi);
    const auto liste = kusaklar(yol);
    ASSERT_EQ(liste.size(), kGunlukKusakSayisi + 1);
    EXPECT_EQ(liste[0].yol, yol + ".bak");
    EXPECT_EQ(dosyaIcerigi(liste[0].yol), "[9]");
    // The daily generations hold the texts that each day began with: days 4 to 10.
    std::vector<std::string> icerikler;
    for (std::size_t i = 1; i < liste.size(); ++i) icerikler.push_back(dosyaIcerigi(liste[i].yol));
    EXPECT_EQ(icerikler, (std::vector<std::string>{"[9]", "[8]", "[7]", "[6]", "[5]", "[4]", "[3]"}));
    for (std::size_t i = 1; i < liste.size(); ++i) EXPECT_GE(liste[i - 1].zaman, liste[i].zaman);

    // As the page lists them to restore one: each text once, newest first, damaged ones left out.
    dosyaKoy(liste[3].yol, "[7");
    std::vector<std::string> metinler;
    for (const auto& kusak : veriKusaklari("urunler")) metinler.push_back(kusak.metin);
    EXPECT_EQ(metinler, (std::vector<std::string>{"[9]", "[8]", "[6]", "[5]", "[4]", "[3]"}));
}

// A link planted as the lock file leads nowhere: the file it names is neither made nor emptied.
TEST_F(Depo, KilitDosyasiBagaUymaz)
{
    fs::create_directories(yolu(veri_));
    const std::string hedef = yolBirlestir({veri_, "..", "baska-dosya"});
    dosyaKoy(hedef, "dokunulmaz");
    std::error_code hata;
    fs::create_symlink(yolu(hedef), yolu(dosya("urunler.json.kilit")), hata);
    if (hata) GTEST_SKIP() << "links cannot be made here";
    const std::string yok = yolBirlestir({veri_, "..", "yok-dosya"});
    fs::create_symlink(yolu(yok), yolu(dosya("ayar.json.kilit")), hata);

    EXPECT_FALSE(veriYaz("urunler", "[1]", metinOzeti(""))) << "a write that needs the lock does not store";
    EXPECT_TRUE(veriYaz("ayar", "{}")) << "a write that names no text stores without it";
    EXPECT_EQ(dosyaIcerigi(hedef), "dokunulmaz");
    EXPECT_FALSE(fs::exists(yolu(yok)));
}

struct AdDurumu {
    const char* istenen;
    const char* kalan;  // nullptr: refused
};

TEST(DisaAktarimAdi, SonParcaKalirYasakliKarakterlerReddedilir)
{
    const AdDurumu durumlar[] = {
        {"bulunamayan-barkodlar.csv", "bulunamayan-barkodlar.csv"},
        {"C:\\temp\\urunler.csv", "urunler.csv"},
        {"a/b/urunler.csv", "urunler.csv"},
        {"C:fiyat.csv", "fiyat.csv"},
        // every drive letter, and the characters next to the letters, which are none
        {"a:fiyat.csv", "fiyat.csv"},
        {"z:fiyat.csv", "fiyat.csv"},
        {"A:fiyat.csv", "fiyat.csv"},
        {"Z:fiyat.csv", "fiyat.csv"},
        {"`:fiyat.csv", nullptr},
        {"{:fiyat.csv", nullptr},
        {"@:fiyat.csv", nullptr},
        {"[:fiyat.csv", nullptr},
        {"  rapor.csv\t\n", "rapor.csv"},
        {"klasor\\liste.csv\\/", "liste.csv"},
        {"\\\\sunucu\\pay\\x.csv", "x.csv"},
        {"ürün listesi.csv", "ürün listesi.csv"},
        {"..", ".."},
        {".", nullptr},
        {"", nullptr},
        {"   ", nullptr},
        {"\\", nullptr},
        {"///", nullptr},
        {"C:", nullptr},
        {"C:\\", nullptr},
        {"\\\\sunucu\\pay", nullptr},
        {"fiyat:1.csv", nullptr},
        {"fiyat?.csv", nullptr},
        {"a*b.csv", nullptr},
        {"a\"b.csv", nullptr},
        {"a<b.csv", nullptr},
        {"a>b.csv", nullptr},
        {"a|b.csv", nullptr},
        {"a\tb.csv", nullptr},
    };
    for (const AdDurumu& d : durumlar) {
        const auto ad = disaAktarimAdi(d.istenen);
        if (d.kalan) {
            EXPECT_EQ(ad.value_or("<reddedildi>"), d.kalan) << d.istenen;
        } else {
            EXPECT_FALSE(ad.has_value()) << d.istenen << " -> " << *ad;
        }
    }
    EXPECT_FALSE(disaAktarimAdi(std::string_view("rapor.txt\0.csv", 14)).has_value()) << "a NUL would cut the name";
}

TEST_F(Depo, DisaKaydetYazarGosterirVeYolunuVerir)
{
    std::vector<std::string> gosterilen;
    auto goster = [&](const std::string& yol) { gosterilen.push_back(yol); };
    const std::string bom = "\xEF\xBB\xBF";

    const std::string yol = disaKaydet("C:\\x\\bulunamayan-barkodlar.csv", "Barkod\n123", goster);
    EXPECT_EQ(yol, yolBirlestir({disari_, "bulunamayan-barkodlar.csv"}));
    EXPECT_EQ(dosyaIcerigi(yol), bom + "Barkod\n123");
    EXPECT_EQ(gosterilen, std::vector<std::string>{yol});

    EXPECT_EQ(dosyaIcerigi(disaKaydet("liste.CSV", "a", goster)), bom + "a");
    EXPECT_EQ(dosyaIcerigi(disaKaydet("notlar.txt", "a", goster)), "a");
    EXPECT_EQ(disaKaydet("bulunamayan-barkodlar.csv", "ikinci", goster), yol) << "same name, same file";
    EXPECT_EQ(dosyaIcerigi(yol), bom + "ikinci");
    EXPECT_EQ(gosterilen.size(), 4u);

    EXPECT_EQ(disaKaydet("..", "x", goster), "") << "names the documents folder itself";
    EXPECT_EQ(disaKaydet("fiyat?.csv", "x", goster), "");
    EXPECT_EQ(gosterilen.size(), 4u) << "nothing saved, nothing shown";
    EXPECT_EQ(klasordekiler(disari_),
              (std::set<std::string>{"bulunamayan-barkodlar.csv", "liste.CSV", "notlar.txt"}));
}

TEST_F(Depo, ReddedilenAktarimHicbirSeyYaratmaz)
{
    int gosterilen = 0;
    EXPECT_EQ(disaKaydet("  ", "x", [&](const std::string&) { ++gosterilen; }), "");
    EXPECT_EQ(gosterilen, 0);
    EXPECT_FALSE(fs::exists(yolu(disari_)));
}

}  // namespace
}  // namespace tanzo
