// The shared product list's folder: the setting, its check, the list and
// everything kept beside it there, and the local copy while it is away.
#include "cekirdek/ayarlar.h"
#include "cekirdek/katalog.h"
#include "cekirdek/klasor.h"
#include "local/okuma_cevabi.h"
#include "local/ortak_klasor.h"
#include "local/yerel_pencere.h"
#include "tests/unit/sahte_gorunum.h"
#include "tests/yardimci/veri_ortami.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <optional>
#include <set>
#include <string>
#include <thread>

namespace tanzo {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using test::dosyaIcerigi;
using test::dosyaKoy;
using test::klasordekiler;
using test::yolu;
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
    for (const char* bozuk : {"", "{\"klasor\":", "[\"/x\"]", "{\"klasor\":7}", "{\"baska\":\"/x\"}"}) {
        dosyaKoy(dosya("ortak-klasor.ayar.json"), bozuk);
        EXPECT_EQ(ortakKlasor(), "") << bozuk;
    }
}


// Everything the store keeps of the product list follows it into the shared
// folder; every other data set, the setting and the copy stay per user.
TEST_F(OrtakKlasor, ListeVeYanindakilerOrtakKlasorde)
{
    const std::string kasa = klasor("kasa");
    ASSERT_EQ(ortakKlasorKoy(kasa), std::nullopt);
    EXPECT_EQ(veriYolu("urunler").deger(), yolBirlestir({kasa, "urunler.json"}));
    EXPECT_EQ(veriYolu("fiyat-ayar").deger(), dosya("fiyat-ayar.json"));

    const std::string ilk = R"([{"id":"a","ad":"Çay","fiyat":10}])";
    ASSERT_TRUE(veriYaz("urunler", ilk));
    const auto d = veriDegistir("urunler", R"([{"tur":"degis","id":"a","alanlar":{"fiyat":{"once":10,"sonra":12}}}])",
                                metinOzeti(ilk));
    ASSERT_TRUE(d.basarili() && d.deger().yazildi);
    EXPECT_EQ(veriOzeti("urunler"), d.deger().ozet);
    EXPECT_EQ(klasordekiler(kasa).count("urunler.json.degisimler"), 1u) << "the journal of changes beside the list";
    // A damaged list is kept aside beside it, and its last good generation opened there.
    dosyaKoy(yolBirlestir({kasa, "urunler.json"}), "[{\"id\":");
    const auto onarilan = veriAc("urunler");
    EXPECT_EQ(onarilan.durum, VeriOkumasi::Durum::onarildi);
    EXPECT_EQ(onarilan.metin, ilk);
    EXPECT_EQ(fs::path(test::yolu(onarilan.saklanan)).parent_path(), yolu(kasa));
    ASSERT_TRUE(veriYaz("fiyat-ayar", "{}"));

    std::set<std::string> kasada;
    for (const auto& ad : klasordekiler(kasa)) kasada.insert(ad.starts_with("urunler.json.bozuk-") ? "<bozuk>" : ad);
    EXPECT_EQ(kasada, (std::set<std::string>{"urunler.json", "urunler.json.bak", "urunler.json.kilit", "urunler.json.ozet",
                                              "yedek", "<bozuk>"}));
    ASSERT_EQ(klasordekiler(yolBirlestir({kasa, "yedek"})).size(), 1u);
    EXPECT_TRUE(klasordekiler(yolBirlestir({kasa, "yedek"})).begin()->starts_with("urunler.json."));
    EXPECT_EQ(veriKusaklari("urunler").front().metin, ilk);
    EXPECT_EQ(klasordekiler(veri_), (std::set<std::string>{"ortak-klasor.ayar.json", "ortak-urunler.kopya.json",
                                                            "fiyat-ayar.json", "fiyat-ayar.json.kilit",
                                                            "fiyat-ayar.json.ozet"}));
}

// The first PC to set the folder shares its list; a folder that holds one keeps it.
TEST_F(OrtakKlasor, IlkBilgisayarListesiniPaylasir)
{
    const std::string benim = R"([{"id":"a","ad":"Çay"}])", oradaki = R"([{"id":"b","ad":"Un"}])";
    ASSERT_TRUE(veriYaz("urunler", benim));
    const std::string bos = klasor("bos"), dolu = klasor("dolu");
    dosyaKoy(yolBirlestir({dolu, "urunler.json"}), oradaki);

    ASSERT_EQ(ortakKlasorKoy(bos), std::nullopt);
    EXPECT_EQ(dosyaIcerigi(yolBirlestir({bos, "urunler.json"})), benim);
    EXPECT_EQ(veriOku("urunler"), benim);
    ASSERT_EQ(ortakKlasorKoy(dolu), std::nullopt);
    EXPECT_EQ(veriOku("urunler"), oradaki) << "the list in the folder is used";
    EXPECT_EQ(dosyaIcerigi(yolBirlestir({dolu, "urunler.json"})), oradaki);
    EXPECT_EQ(dosyaIcerigi(dosya("urunler.json")), benim) << "the per-user list is never removed";

    // Back to the per-user folder: its own list, untouched by the shared one's writes.
    ASSERT_TRUE(veriYaz("urunler", "[]"));
    ASSERT_EQ(ortakKlasorKoy(""), std::nullopt);
    EXPECT_EQ(veriOku("urunler"), benim);
}

// The pages' bindings of a window, called as the page calls them.
struct Baglantilar {
    test::SahteGorunum gorunum;
    Baglantilar() { yerelPencereArgumanlari(*yerelProgramBul("bemra"), "BEMRA").ekBaglantilar(gorunum, nullptr); }
    std::string operator()(const std::string& ad, const json& argumanlar) { return gorunum.cagir(ad, argumanlar); }
};

const std::string kRet = "7 e\n" + std::string(kOrtakKlasorUlasilamiyor);

// Away (renamed, or never there since the setting was made), the shared list
// answers its local copy and refuses every write; nothing is made or mended
// in its place, and it is used again once it is back.
TEST_F(OrtakKlasor, UlasilamayincaKopyaCevaplarYazmaReddedilir)
{
    const std::string kasa = klasor("kasa");
    ASSERT_EQ(ortakKlasorKoy(kasa), std::nullopt);
    Baglantilar cagir;
    const std::string liste = R"([{"id":"a","ad":"Çay","fiyat":10}])";
    ASSERT_TRUE(veriYaz("urunler", liste));
    // Each fingerprint check that finds the list unchanged makes the copy current as of
    // then; past the second, since some file systems keep a file's time in whole seconds.
    std::chrono::system_clock::time_point denetlendi;
    for (int i = 0; i < 2; ++i) {
        denetlendi = std::chrono::system_clock::now();
        std::this_thread::sleep_for(std::chrono::milliseconds(1100));
        EXPECT_EQ(cagir("tnVeriOzeti", {"urunler"}), "7 s\n" + metinOzeti(liste));
    }
    EXPECT_EQ(json::parse(cagir("tnOrtakKlasor", json::array()).substr(4)), (json{{"klasor", kasa}, {"ulasilir", true}}));

    fs::rename(yolu(kasa), yolu(kasa + "-gitti"));
    const auto okuma = veriAc("urunler");
    EXPECT_EQ(okuma.durum, VeriOkumasi::Durum::ulasilamadi);
    EXPECT_EQ(okuma.metin, liste);
    ASSERT_TRUE(okuma.kopyaZamani);
    EXPECT_GT(*okuma.kopyaZamani, denetlendi) << "the last fingerprint check renewed the copy's time";
    const auto cevap = json::parse(cagir("tnVeriAc", {"urunler"}).substr(4));
    EXPECT_EQ(cevap["durum"], "ulasilamadi");
    EXPECT_EQ(cevap["deger"], json::parse(liste));
    EXPECT_EQ(cevap["ozet"], metinOzeti(liste));
    EXPECT_EQ(cevap["kopyaZamani"],
              std::chrono::duration_cast<std::chrono::milliseconds>(okuma.kopyaZamani->time_since_epoch()).count());
    EXPECT_EQ(json::parse(cagir("tnVeriAc", {"urunler", 1}).substr(4))["durum"], "ulasilamadi") << "asked for in parts";
    EXPECT_EQ(json::parse(cagir("tnOrtakKlasor", json::array()).substr(4)), (json{{"klasor", kasa}, {"ulasilir", false}}));

    const std::string degis = R"([{"tur":"degis","id":"a","alanlar":{"fiyat":{"once":10,"sonra":12}}}])";
    EXPECT_EQ(cagir("tnVeriOzeti", {"urunler"}), kRet);
    EXPECT_EQ(cagir("tnKusaklar", {"urunler"}), kRet);
    EXPECT_EQ(cagir("tnVeriDegisimleri", {"urunler", metinOzeti(liste)}), kRet);
    EXPECT_EQ(cagir("tnVeriYaz", {"urunler", "[]"}), kRet);
    EXPECT_EQ(cagir("tnVeriYaz", {"urunler", "[]", metinOzeti(liste)}), kRet);
    EXPECT_EQ(cagir("tnVeriDegistir", {"urunler", degis, metinOzeti(liste)}), kRet);
    EXPECT_EQ(cagir("tnVeriYaz", {"fiyat-ayar", "{}"}), "7 j\ntrue") << "the other data sets are per user";
    EXPECT_FALSE(fs::exists(yolu(kasa))) << "the shared folder was made again";
    EXPECT_FALSE(fs::exists(yolu(dosya("urunler.json")))) << "the list was stored per user instead";
    EXPECT_EQ(klasordekiler(kasa + "-gitti"), (std::set<std::string>{"urunler.json", "urunler.json.kilit", "urunler.json.ozet"}));

    // Back: read and written there, and the copy follows.
    fs::rename(yolu(kasa + "-gitti"), yolu(kasa));
    EXPECT_EQ(veriAc("urunler").durum, VeriOkumasi::Durum::okundu);
    EXPECT_EQ(json::parse(cagir("tnVeriDegistir", {"urunler", degis, metinOzeti(liste)}).substr(4))["yazildi"], true);
    fs::rename(yolu(kasa), yolu(kasa + "-gitti"));
    EXPECT_EQ(json::parse(veriAc("urunler").metin)[0]["fiyat"], 12);
}

TEST_F(OrtakKlasor, KopyasiOlmayanUlasilamazListe)
{
    const std::string kasa = klasor("kasa");
    ASSERT_EQ(ortakKlasorKoy(kasa), std::nullopt);
    // A reachable folder without a list is a new shared list, not a folder away.
    EXPECT_EQ(veriAc("urunler").durum, VeriOkumasi::Durum::yok);
    fs::remove(yolu(kasa));
    Baglantilar cagir;
    const auto cevap = json::parse(cagir("tnVeriAc", {"urunler"}).substr(4));
    EXPECT_EQ(cevap, (json{{"durum", "ulasilamadi"}, {"kopyaZamani", nullptr}, {"ozet", metinOzeti("")}}));
    EXPECT_EQ(cagir("tnVeriYaz", {"urunler", "[]", metinOzeti("")}), kRet);
    // Made again by someone else: the store goes on there.
    fs::create_directories(yolu(kasa));
    EXPECT_EQ(cagir("tnVeriYaz", {"urunler", "[]", metinOzeti("")}), "7 j\ntrue");
}

// A copy that another program (the other program of this PC) wrote since is written again.
TEST_F(OrtakKlasor, BaskasininYazdigiKopyaYenilenir)
{
    const std::string kasa = klasor("kasa");
    ASSERT_EQ(ortakKlasorKoy(kasa), std::nullopt);
    ASSERT_TRUE(veriYaz("urunler", "[1]"));
    for (const char* baskasi : {"[\"başka\"]", "[2]"}) {  // another size, then the same size
        // The Windows build's library reads a file's time in whole seconds: a copy of the same
        // size written within the second is not told from this process's own there.
        if (ayar::ayrac == '\\' && std::string_view(baskasi) == "[2]") continue;
        dosyaKoy(dosya("ortak-urunler.kopya.json"), baskasi);
        EXPECT_EQ(veriAc("urunler").metin, "[1]");
        EXPECT_EQ(dosyaIcerigi(dosya("ortak-urunler.kopya.json")), "[1]") << baskasi;
    }
}

// The copy is a convenience: one that cannot be written fails no read or write.
TEST_F(OrtakKlasor, YazilamayanKopyaOkumayiBozmaz)
{
    const std::string kasa = klasor("kasa");
    ASSERT_EQ(ortakKlasorKoy(kasa), std::nullopt);
    fs::create_directories(yolu(dosya("ortak-urunler.kopya.json")) / "engel");
    EXPECT_TRUE(veriYaz("urunler", "[1]"));
    EXPECT_EQ(veriAc("urunler").durum, VeriOkumasi::Durum::okundu);
    fs::rename(yolu(kasa), yolu(kasa + "-gitti"));
    const auto okuma = veriAc("urunler");
    EXPECT_EQ(okuma.durum, VeriOkumasi::Durum::ulasilamadi);
    EXPECT_EQ(okuma.metin, "");
    EXPECT_FALSE(okuma.kopyaZamani);
}

}  // namespace
}  // namespace tanzo
