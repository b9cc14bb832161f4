// The data store and exports, against the platform's own file system.
#include "cekirdek/klasor.h"
#include "local/veri.h"
#include "platform/klasorler.h"
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

namespace tanzo {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

fs::path yolu(const std::string& metin) { return fs::u8path(metin); }

std::string dosyaIcerigi(const std::string& yol)
{
    std::ifstream giris(yolu(yol), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(giris), {});
}

void dosyaKoy(const std::string& yol, std::string_view metin)
{
    std::ofstream(yolu(yol), std::ios::binary).write(metin.data(), static_cast<std::streamsize>(metin.size()));
}

std::set<std::string> klasordekiler(const std::string& klasor)
{
    std::set<std::string> adlar;
    std::error_code hata;
    for (const auto& girdi : fs::directory_iterator(yolu(klasor), hata)) {
        const auto ad = girdi.path().filename().u8string();
        adlar.emplace(ad.begin(), ad.end());
    }
    return adlar;
}

// Each test gets a data folder and a profile folder of its own.
class Depo : public testing::Test {
protected:
    void SetUp() override
    {
        const auto ad = testing::UnitTest::GetInstance()->current_test_info()->name();
        kok_ = fs::temp_directory_path() / ("tanzo-veri-" + std::string(ad));
        fs::remove_all(kok_);
        fs::create_directories(kok_);
        const auto kok = kok_.u8string();
        const std::string k(kok.begin(), kok.end());
        for (const char* ad : kOrtam) onceki_.push_back(platform::ortam(ad).value_or(""));
        platform::ortamAyarla("LOCALAPPDATA", yolBirlestir({k, "yerel"}));
        platform::ortamAyarla("HOME", yolBirlestir({k, "ev"}));
        platform::ortamAyarla("USERPROFILE", yolBirlestir({k, "ev"}));
        veri_ = veriKlasoru();
        disari_ = yolBirlestir({k, "ev", "Documents", "TANZO"});
    }
    void TearDown() override
    {
        for (std::size_t i = 0; i < std::size(kOrtam); ++i) platform::ortamAyarla(kOrtam[i], onceki_[i]);
        std::error_code hata;
        fs::remove_all(kok_, hata);
    }
    std::string dosya(const std::string& ad) const { return yolBirlestir({veri_, ad}); }

    static constexpr const char* kOrtam[] = {"LOCALAPPDATA", "HOME", "USERPROFILE"};
    std::vector<std::string> onceki_;
    fs::path kok_;
    std::string veri_;
    std::string disari_;
};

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
    EXPECT_FALSE(fs::exists(yolu(veri_))) << "a read creates nothing";

    const std::string ilk = "[{\"ad\":\"Çay\"}]\0\xff"s;  // bytes stay as handed in
    ASSERT_TRUE(veriYaz("urunler", ilk));
    EXPECT_EQ(veriOku("urunler"), ilk);
    EXPECT_EQ(klasordekiler(veri_), std::set<std::string>{"urunler.json"});

    ASSERT_TRUE(veriYaz("urunler", "ikinci"));
    EXPECT_EQ(veriOku("urunler"), "ikinci");
    EXPECT_EQ(dosyaIcerigi(dosya("urunler.json.bak")), ilk);

    ASSERT_TRUE(veriYaz("urunler", "üçüncü"));
    EXPECT_EQ(veriOku("urunler"), "üçüncü");
    EXPECT_EQ(dosyaIcerigi(dosya("urunler.json.bak")), "ikinci") << "one backup generation";
    EXPECT_EQ(klasordekiler(veri_), (std::set<std::string>{"urunler.json", "urunler.json.bak"}))
        << "no temporary file outlives its write";

    ASSERT_TRUE(veriYaz("urunler", ""));
    EXPECT_EQ(veriOku("urunler"), "");
    EXPECT_TRUE(fs::exists(yolu(dosya("urunler.json"))));
    EXPECT_EQ(dosyaIcerigi(dosya("urunler.json.bak")), "üçüncü");
}

// The pages compute the same fingerprints (tests/pages/ortak/depo.test.mjs holds the same table).
TEST(MetinOzeti, SayfalarinkiyleAyni)
{
    const std::pair<std::string_view, std::string_view> tablo[] = {
        {"", "0:811c9dc5:9747b28c"},
        {"a", "1:e40c292c:a111d8f1"},
        {"[{\"ad\":\"Ürün ğüş İ €😀\"}]", "35:6ba0566f:fa915462"},
    };
    for (const auto& [metin, ozet] : tablo) EXPECT_EQ(metinOzeti(metin), ozet) << metin;
}

// A write that names the text it merged into stores only over that text.
TEST_F(Depo, OncekiMetneKosulluYazma)
{
    EXPECT_FALSE(veriYaz("urunler", "ilk", metinOzeti("baska"))) << "nothing is stored, yet a text was named";
    EXPECT_FALSE(fs::exists(yolu(dosya("urunler.json"))));
    ASSERT_TRUE(veriYaz("urunler", "ilk", metinOzeti(""))) << "\"\" stands for nothing stored";

    ASSERT_TRUE(veriYaz("urunler", "ikinci", metinOzeti("ilk")));
    EXPECT_EQ(veriOku("urunler"), "ikinci");
    EXPECT_FALSE(veriYaz("urunler", "ucuncu", metinOzeti("ilk"))) << "another writer stored in between";
    EXPECT_EQ(veriOku("urunler"), "ikinci");
    EXPECT_EQ(dosyaIcerigi(dosya("urunler.json.bak")), "ilk") << "a refused write keeps the backup";
    EXPECT_EQ(klasordekiler(veri_), (std::set<std::string>{"urunler.json", "urunler.json.bak", "urunler.json.kilit"}))
        << "a refused write leaves no temporary file";
    EXPECT_FALSE(veriYaz("../x", "y", metinOzeti(""))) << "the name rule holds";

    // The page received a damaged text repaired: its fingerprint names what is stored.
    ASSERT_TRUE(veriYaz("urunler", "bozuk \xFF bayt"));
    EXPECT_TRUE(veriYaz("urunler", "onarildi", metinOzeti("bozuk \xEF\xBF\xBD bayt")));
}

TEST_F(Depo, BoyutSiniriBaytSayar)
{
    std::string sinirda(kVeriSiniri, 'x');
    sinirda.replace(0, 2, "ş");  // two bytes, one character
    ASSERT_TRUE(veriYaz("buyuk", sinirda));
    EXPECT_EQ(veriOku("buyuk").size(), kVeriSiniri);

    sinirda += 'x';
    EXPECT_FALSE(veriYaz("buyuk", sinirda));
    EXPECT_EQ(veriOku("buyuk").size(), kVeriSiniri) << "the stored data set is unchanged";
    EXPECT_FALSE(fs::exists(yolu(dosya("buyuk.json.bak")))) << "an oversized write touches nothing";
}

TEST_F(Depo, BasarisizYazmaVeriyiKorur)
{
    // A folder stands where the data-set file should be: the final replace fails.
    fs::create_directories(yolu(dosya("ayar.json")));
    dosyaKoy(dosya("ayar.json.bak"), "yedek");
    EXPECT_FALSE(veriYaz("ayar", "yeni"));
    EXPECT_TRUE(fs::is_directory(yolu(dosya("ayar.json"))));
    EXPECT_EQ(dosyaIcerigi(dosya("ayar.json.bak")), "yedek");
    EXPECT_EQ(klasordekiler(veri_), (std::set<std::string>{"ayar.json", "ayar.json.bak"}))
        << "the failed write left its temporary file";
    EXPECT_EQ(veriOku("ayar"), "") << "a folder is not read, and the backup stands in only for a missing file";

    // The data folder cannot be made: a file is in its way.
    fs::remove_all(yolu(veri_));
    dosyaKoy(veri_, "dosya");
    EXPECT_FALSE(veriYaz("ayar", "yeni"));
    EXPECT_EQ(dosyaIcerigi(veri_), "dosya");
}

TEST_F(Depo, KesilmisEskiYazmadanKurtarir)
{
    // An earlier version stopped between its two renames: only the companions are left.
    fs::create_directories(yolu(veri_));
    dosyaKoy(dosya("urunler.json.bak"), "son tam metin");
    dosyaKoy(dosya("urunler.json.tmp"), "yarım met");
    EXPECT_EQ(veriOku("urunler"), "son tam metin");

    ASSERT_TRUE(veriYaz("urunler", "yeni"));
    EXPECT_EQ(veriOku("urunler"), "yeni");
    EXPECT_EQ(dosyaIcerigi(dosya("urunler.json.bak")), "son tam metin")
        << "without a data-set file there is nothing new to back up";
}

TEST_F(Depo, DurmusYazmaninGeciciDosyalariTemizlenir)
{
    fs::create_directories(yolu(veri_));
    const auto eski = fs::file_time_type::clock::now() - std::chrono::hours(2);
    for (const char* ad : {"urunler.json.tmp", "urunler.json.tmp-eski", "fiyat-ayar.json.tmp-eski"}) {
        dosyaKoy(dosya(ad), "artık");
        fs::last_write_time(yolu(dosya(ad)), eski);
    }
    dosyaKoy(dosya("urunler.json.tmp-suruyor"), "başka bir sürecin yazması");

    ASSERT_TRUE(veriYaz("urunler", "yeni"));
    EXPECT_EQ(klasordekiler(veri_), (std::set<std::string>{"urunler.json", "urunler.json.tmp-suruyor",
                                                             "fiyat-ayar.json.tmp-eski"}));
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
