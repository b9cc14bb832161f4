// The launcher's page assembly and its bindings through the binding protocol.
#include "cekirdek/ayarlar.h"
#include "cekirdek/katalog.h"
#include "cekirdek/klasor.h"
#include "kurulum_profil.h"
#include "launcher/baslatici.h"
#include "launcher/sayfa.h"
#include "platform/klasorler.h"
#include "sahte_gorunum.h"

#include <nlohmann/json.hpp>

namespace tanzo::test {
namespace {

// Covers how the launcher's page is put together and how its bound calls answer. Catalogue and
// icons become JSON texts, yerlestir puts them into the template, and baslaticiArgumanlari hands a
// window the resulting page together with its bindings. The binding tests attach those to a
// SahteGorunum and read the raw answers; this helper builds the expected form of a successful one,
// with id 7 and kind j.
std::string cozulen(const std::string& deger) { return "7 j\n" + deger; }

TEST(BaslaticiSayfasi, KatalogMetniGuvenliVeSirali)
{
    const std::vector<uygulama> tablo{
        {"a", "</script><b>&", "x\u2028y\u2029z", "https://a/", "Ğrup"},
        {"b", "B", "İşletme \"tırnak\"", "", "G"},
    };
    EXPECT_EQ(katalogMetni(tablo),
              "[{\"anahtar\":\"a\",\"ad\":\"\\u003c/script\\u003e\\u003cb\\u003e\\u0026\",\"aciklama\":"
              "\"x\\u2028y\\u2029z\",\"adres\":\"https://a/\",\"grup\":\"Ğrup\"},{\"anahtar\":\"b\",\"ad\":\"B\","
              "\"aciklama\":\"İşletme \\\"tırnak\\\"\",\"adres\":\"\",\"grup\":\"G\"}]");
    // Parsing gives the original name back, so the escaping changes the notation and not the
    // value.
    EXPECT_EQ(nlohmann::json::parse(katalogMetni(tablo))[0]["ad"], "</script><b>&");

    const auto katalog = nlohmann::json::parse(katalogMetni(webUygulamalari()));
    // Sizes must agree before the loop indexes both lists.
    ASSERT_EQ(katalog.size(), webUygulamalari().size());
    for (std::size_t i = 0; i < katalog.size(); ++i) EXPECT_EQ(katalog[i]["anahtar"], webUygulamalari()[i].Anahtar);
}

TEST(BaslaticiSayfasi, SimgelerBase64IleSirali)
{
    const std::vector<uygulama> tablo{{"a", "", "", "", ""}, {"b", "", "", "", ""}, {"c", "", "", "", ""}};
    // The explicit length 6 keeps the zero byte, at which a plain literal would be cut. The
    // transparent comparator std::less<> lets find take a string_view.
    const std::map<std::string, std::string, std::less<>> dosyalar{
        {"simge/a.png", std::string("\x89PNG\0\xff", 6)}, {"simge/b.png", "fo"}};
    // The returned view points into dosyalar, which therefore has to outlive the simgeMetni call.
    auto bul = [&](std::string_view ad) -> std::optional<std::string_view> {
        auto it = dosyalar.find(ad);
        if (it == dosyalar.end()) return std::nullopt;
        return it->second;
    };
    // No file exists for c, yet it keeps its entry with empty data, so every key of the table can
    // be looked up.
    EXPECT_EQ(simgeMetni(tablo, bul), "{\"a\":\"data:image/png;base64,iVBORwD/\",\"b\":\"data:image/png;base64,Zm8=\","
                                      "\"c\":\"data:image/png;base64,\"}");
    // Lengths 0 to 4 go through each padding case: one leftover byte gives two equals signs, two
    // give one, three give none. The last pair needs + and /, the characters in which the URL
    // variant differs.
    for (const auto& [veri, beklenen] : std::vector<std::pair<std::string, std::string>>{
             {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"\xfb\xff", "+/8="}})
        EXPECT_EQ(base64(veri), beklenen);
}

TEST(BaslaticiSayfasi, TekGecisteYerlestirir)
{
    // The first value contains another placeholder. Replacing name after name would turn it into
    // ["{}"]; a single pass leaves inserted text alone.
    const std::vector<std::pair<std::string_view, std::string>> degerler{
        {"{{UYGULAMALAR}}", "[\"{{SIMGELER}}\"]"}, {"{{SIMGELER}}", "{}"}, {"{{SURUM}}", "1.1.0"}};
    // A repeated placeholder is filled each time, while an unknown one and an unclosed {{ stay as
    // they are.
    EXPECT_EQ(yerlestir("U={{UYGULAMALAR}};S={{SIMGELER}};v{{SURUM}}{{SURUM}}{{YOK}}{{", degerler),
              "U=[\"{{SIMGELER}}\"];S={};v1.1.01.1.0{{YOK}}{{");
}

TEST(BaslaticiSayfasi, TasinanSayfaTamamlanir)
{
    const std::string sayfa = baslaticiSayfasi();
    EXPECT_NE(sayfa.find("const U = " + katalogMetni(webUygulamalari()) + ";"), std::string::npos);
    EXPECT_NE(sayfa.find("const S = {\"rovek\":\"data:image/png;base64,"), std::string::npos);
    // Neither an unfilled placeholder nor an include mark may remain in the page that is shown.
    EXPECT_EQ(sayfa.find("{{"), std::string::npos);
    EXPECT_EQ(sayfa.find("<!--DAHIL"), std::string::npos);
}

using BaslaticiBaglantilari = KurulumProfili;

TEST_F(BaslaticiBaglantilari, PencereVeDurum)
{
    const PencereArgumanlari a = baslaticiArgumanlari();
    EXPECT_EQ(a.anahtar, "baslatici");
    EXPECT_EQ(a.adres, "");
    EXPECT_EQ(a.baslik, "TANZO Masaüstü");
    EXPECT_EQ(a.genislik, 1080u);
    EXPECT_EQ(a.yukseklik, 720u);
    EXPECT_FALSE(a.ilkGosterimdeBuyut);

    SahteGorunum gorunum;
    a.ekBaglantilar(gorunum, nullptr);
    EXPECT_EQ(gorunum.belge, baslaticiSayfasi());

    // Dumped as JSON because the separators of a Windows path appear escaped in the answer.
    const std::string klasor = nlohmann::json(kurulumKlasoru()).dump();
    EXPECT_EQ(gorunum.cagir("tnDurum", nlohmann::json::array()),
              cozulen("{\"klasor\":" + klasor + ",\"kurulu\":false,\"surum\":\"1.1.0\"}"));
    // Installed as soon as the executable is there, wherever the launcher runs from.
    yaz(kurulum() / "TANZO.exe", "x");
    // The bindings are not attached again, so the changed answer proves that the install state is
    // looked up on each call.
    EXPECT_EQ(gorunum.cagir("tnDurum", nlohmann::json::array()),
              cozulen("{\"klasor\":" + klasor + ",\"kurulu\":true,\"surum\":\"1.1.0\"}"));

    // A key that is not in the table, also in other letter case, answers null and starts nothing.
    EXPECT_EQ(gorunum.cagir("tnUygulamaAc", {"ROVEK"}), cozulen("null"));
    EXPECT_NE(gorunum.cagir("tnUygulamaAc", {1}), cozulen("null"));
}

TEST_F(BaslaticiBaglantilari, KurulumHatasiSonuctaGelir)
{
    SahteGorunum gorunum;
    baslaticiArgumanlari().ekBaglantilar(gorunum, nullptr);
    // A plain file now occupies the path of the install folder, which makes creating that folder
    // fail.
    yaz(kurulum(), "klasör yerine dosya");
    // The outer array is the argument list and the inner one its single argument, the list of
    // keys.
    const auto yanit = gorunum.cagir("tnKur", nlohmann::json::array({nlohmann::json::array({"rovek"})}));
    const std::string bas = cozulen("");
    // Even a failed installation resolves the call with kind j; the failure travels in ok and
    // mesaj. The prefix is asserted first because the next line cuts off that many characters
    // before parsing.
    ASSERT_TRUE(yanit.starts_with(bas)) << yanit;
    const auto sonuc = nlohmann::json::parse(yanit.substr(bas.size()));
    EXPECT_EQ(sonuc["ok"], false);
    EXPECT_TRUE(sonuc["mesaj"].get<std::string>().starts_with("mkdir ")) << sonuc;
    EXPECT_EQ(sonuc.size(), 2u);
}

}  // namespace
}  // namespace tanzo::test
