// Catalogue, titles, folders and locale-independent casing.
#include "cekirdek/ayarlar.h"
#include "cekirdek/harf.h"
#include "cekirdek/katalog.h"
#include "cekirdek/klasor.h"
#include "platform/klasorler.h"
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace tanzo {
namespace {

// Pins down the catalogue tables and the helpers that derive titles, folders and paths from their
// entries. The same key links a product's entry to its icon, its address and its install folder,
// so the first test checks the tables against each other and the later ones build on the lookups.
// The folder tests change LOCALAPPDATA for the whole process, which is why they have a fixture
// that puts it back.
TEST(Katalog, TablolarinSekli)
{
    const auto web = webUygulamalari();
    // Asserted, not expected, because the fixed indexes below would run past a shorter table.
    ASSERT_EQ(web.size(), 11u);
    EXPECT_EQ(web[0].Anahtar, "rovek");
    EXPECT_EQ(web[0].Aciklama, "Ön muhasebe, stok, e-Fatura ve kasa");
    for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(web[i].Grup, "İşletme") << web[i].Anahtar;
    EXPECT_EQ(web[8].Grup, "Hizmet");
    EXPECT_EQ(web[9].Grup, "Hizmet");
    EXPECT_EQ(web[10].Anahtar, "tanzo");
    EXPECT_EQ(web[10].Grup, "Yönetim");
    EXPECT_TRUE(web[10].Adres.starts_with("https://") && web[10].Adres.ends_with("/admin"));
    for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(web[i].Adres.substr(0, 8 + web[i].Anahtar.size() + 1), "https://" + web[i].Anahtar + ".");

    // One set for both tables, so a web application and a local program may not share a key
    // either.
    std::set<std::string> anahtarlar;
    const std::regex desen("^[a-z0-9-]{1,40}$");
    for (const auto& tablo : {web, yerelProgramlar()})
        for (const uygulama& u : tablo) {
            EXPECT_TRUE(std::regex_match(u.Anahtar, desen)) << u.Anahtar;
            EXPECT_TRUE(anahtarlar.insert(u.Anahtar).second) << "duplicate key " << u.Anahtar;
        }
    // Equal counts plus the membership check below tie the icon list to the catalogue: a product
    // without an icon changes the count, an icon without a product fails the lookup.
    EXPECT_EQ(anahtarlar.size(), simgeAnahtarlari().size());
    for (std::string_view a : simgeAnahtarlari()) EXPECT_TRUE(anahtarlar.contains(std::string(a))) << a;
}

TEST(Katalog, AramaTamVeBuyukKucukHarfDuyarli)
{
    EXPECT_NE(webUygulamasiBul("rovek"), nullptr);
    EXPECT_EQ(webUygulamasiBul("ROVEK"), nullptr);
    // bemra is a local program, and the web lookup does not reach into that table.
    EXPECT_EQ(webUygulamasiBul("bemra"), nullptr);
    ASSERT_NE(yerelProgramBul("kuvil"), nullptr);
    EXPECT_EQ(yerelProgramBul("kuvil")->Adres, "");
}

TEST(Katalog, BaslikKurali)
{
    EXPECT_EQ(baslik(*webUygulamasiBul("rovek")), "ROVEK");
    EXPECT_EQ(baslik(*webUygulamasiBul("tanzo")), "TANZO Yönetim");
    EXPECT_EQ(baslik(*yerelProgramBul("kuvil")), "KUVIL Kiosk");
    EXPECT_EQ(baslik(*yerelProgramBul("bemra")), "BEMRA");
    // Counts the titles equal to the bare name, leaving out the two entries checked above; each
    // true comparison adds one.
    int adiylaAyni = 0;
    for (const uygulama& u : webUygulamalari())
        if (u.Anahtar != "rovek" && u.Anahtar != "tanzo") adiylaAyni += baslik(u) == u.Ad;
    EXPECT_EQ(adiylaAyni, 1) << "one product is titled with its name alone";
}

TEST(Harf, YerelAyardanBagimsiz)
{
    // A Turkish locale would give İ here, and switches or keys would then stop matching.
    EXPECT_EQ(buyukHarf("rovek-i"), "ROVEK-I");
    EXPECT_EQ(kucukHarf("--KALDIR"), "--kaldir");
    EXPECT_EQ(kucukHarf("--UYGULAMA İ"), "--uygulama i");
    EXPECT_EQ(buyukHarf("ışığüçö"), "IŞIĞÜÇÖ");
    EXPECT_EQ(kucukHarf("IŞIĞÜÇÖ"), "işiğüçö");
    EXPECT_EQ(buyukHarf("\xFF\xFE abc"), "\xFF\xFE ABC") << "malformed bytes pass through";
}

class Klasorler : public testing::Test {
protected:
    void SetUp() override
    {
        onceki_ = platform::ortam("LOCALAPPDATA");
    }
    void TearDown() override
    {
        // A variable that was unset comes back as empty, which yerel treats as no value and
        // answers with the default folder.
        platform::ortamAyarla("LOCALAPPDATA", onceki_.value_or(""));
    }
    std::optional<std::string> onceki_;
};

TEST_F(Klasorler, YerelKlasorVeTuretilenler)
{
    const char s = ayar::ayrac;
    const std::string kok = s == '/' ? "/ev/kullanici/yerel" : "C:\\Users\\k\\AppData\\Local";
    // Two trailing separators are added on purpose; the result must be free of both.
    platform::ortamAyarla("LOCALAPPDATA", kok + s + s);
    EXPECT_EQ(yerel(), kok);
    EXPECT_EQ(kurulumKlasoru(), kok + s + "Programs" + s + "TANZO");
    EXPECT_EQ(veriKlasoru(), kok + s + "TANZO" + s + "Veri");
    // Name and key differ here to show their roles: the name gives the file AB.exe, the key gives
    // the folder TANZO-a-b.
    uygulama tireli{"a-b", "AB", "", "", ""};
    EXPECT_EQ(tekilDosya(tireli), "AB.exe");
    EXPECT_EQ(tekilKlasor(tireli), kok + s + "Programs" + s + "TANZO-a-b");
    EXPECT_EQ(tekilDosya(*yerelProgramBul("kuvil")), "KUVIL.exe");
    EXPECT_EQ(tekilDosya(*webUygulamasiBul("rovek")), "ROVEK.exe");
}

TEST_F(Klasorler, BosLocalAppDataVarsayilanaDoner)
{
    platform::ortamAyarla("LOCALAPPDATA", "");
    EXPECT_EQ(yerel(), yolBirlestir({platform::yerelVarsayilan()}));
    EXPECT_FALSE(yerel().empty());
}

TEST(Yol, BirlestirmeVeTemizleme)
{
    const std::string s(1, ayar::ayrac);
    // Empty parts are skipped and trailing separators dropped, so no separator is doubled; the
    // next line shows that / inside a part becomes the platform's own.
    EXPECT_EQ(yolBirlestir({"a" + s + s, "", "b" + s, "c"}), "a" + s + "b" + s + "c");
    EXPECT_EQ(yolBirlestir({"a/b", "c"}), "a" + s + "b" + s + "c");
    EXPECT_EQ(ustKlasor("a" + s + "b" + s + "c.exe"), "a" + s + "b");
    // Without a separator there is no parent, and the answer is empty instead of the name itself.
    EXPECT_EQ(ustKlasor("c.exe"), "");
}

}  // namespace
}  // namespace tanzo
