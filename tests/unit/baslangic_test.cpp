// Which road a process takes, for every combination of build, arguments and install state.
#include "app/baslangic.h"
#include "cekirdek/surum.h"

#include <gtest/gtest.h>

namespace tanzo {
namespace {

// Checks the start-up decision as a pure function of build key, arguments and install state, plus
// two small rules it sits beside. Each row of this type holds the inputs of yolSec and the
// expected fields of its YolKarari; the parameterised test feeds the inputs in and compares field
// by field. The remaining tests cover the folder comparison behind the install offer and the
// reading of a runtime version.
struct YolDurumu {
    const char* ad;
    // Key built into the executable. Empty means the suite, and a key found in no table behaves
    // like the suite too.
    const char* anahtar;
    std::vector<std::string> argumanlar;
    bool teklifKosulu;
    Yol yol;
    // Identity of the process: TANZO.Masaustu for the launcher, with the key appended for a web
    // application, and TANZO.key for a single build. The removal roads leave it empty.
    const char* kimlik;
    const char* giris;   // key of the chosen entry, "" for none
    const char* baslik;
    bool teklif;
};

class YolSecimi : public testing::TestWithParam<YolDurumu> {};

TEST_P(YolSecimi, DogruYoluSecer)
{
    const YolDurumu& d = GetParam();
    const YolKarari karar = yolSec(d.anahtar, d.argumanlar, [&](const uygulama&) { return d.teklifKosulu; });
    EXPECT_EQ(karar.yol, d.yol);
    EXPECT_EQ(karar.kimlik, d.kimlik);
    // giris is a null pointer when no catalogue entry was chosen, so it is tested before it is
    // read.
    EXPECT_EQ(karar.giris ? karar.giris->Anahtar : "", d.giris);
    EXPECT_EQ(karar.baslik, d.baslik);
    EXPECT_EQ(karar.kurulumTeklifi, d.teklif);
}

// In the suite the arguments are read left to right and the first match wins, so --kaldir before
// --uygulama removes and the reverse order opens. A word after --uygulama that is no web key is
// examined again as a switch: {"--uygulama", "--kaldir"} ends in removal. A single build ignores
// --uygulama but takes --kaldir at any position. Row names become test names, so they must be
// unique and hold just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Tablo, YolSecimi,
    testing::Values(
        YolDurumu{"suite_argumansiz", "", {}, false, Yol::Baslatici, "TANZO.Masaustu", "", "", false},
        YolDurumu{"suite_buyuk_harfli_uygulama", "", {"--UYGULAMA", "ROVEK"}, false, Yol::WebUygulamasi,
                  "TANZO.Masaustu.rovek", "rovek", "ROVEK", false},
        YolDurumu{"suite_uygulama_son_arguman", "", {"--uygulama"}, false, Yol::Baslatici, "TANZO.Masaustu", "",
                  "", false},
        YolDurumu{"suite_yerel_anahtar_aranmaz", "", {"--uygulama", "bemra"}, false, Yol::Baslatici,
                  "TANZO.Masaustu", "", "", false},
        YolDurumu{"suite_bilinmeyen_anahtar_sonra_kaldir", "", {"--uygulama", "yok", "--kaldir"}, false,
                  Yol::SuiteKaldir, "", "", "", false},
        YolDurumu{"suite_anahtar_kaldir_olarak_incelenir", "", {"--uygulama", "--kaldir"}, false, Yol::SuiteKaldir,
                  "", "", "", false},
        YolDurumu{"suite_once_kaldir", "", {"--kaldir", "--uygulama", "rovek"}, false, Yol::SuiteKaldir, "", "", "",
                  false},
        YolDurumu{"suite_once_uygulama", "", {"--uygulama", "rovek", "--kaldir"}, false, Yol::WebUygulamasi,
                  "TANZO.Masaustu.rovek", "rovek", "ROVEK", false},
        YolDurumu{"suite_yonetim_paneli_adiyla", "", {"x", "--uygulama", "tanzo"}, false, Yol::WebUygulamasi,
                  "TANZO.Masaustu.tanzo", "tanzo", "TANZO Yönetim", false},
        YolDurumu{"tekil_uygulama_yok_sayilir", "posna", {"--uygulama", "rovek"}, false, Yol::TekilAc, "TANZO.posna",
                  "posna", "POSNA Satış", false},
        YolDurumu{"tekil_kaldir_herhangi_yerde", "kuvil", {"a", "--KALDIR"}, false, Yol::TekilKaldir, "", "kuvil",
                  "KUVIL Kiosk", false},
        YolDurumu{"tekil_yerel_teklifli", "bemra", {}, true, Yol::TekilAc, "TANZO.bemra", "bemra", "BEMRA", true},
        YolDurumu{"tekil_baslik_tablosu_yoksa_ad", "rovek", {}, false, Yol::TekilAc, "TANZO.rovek", "rovek", "ROVEK",
                  false},
        YolDurumu{"bilinmeyen_derleme_anahtari_suite_gibi", "yok", {"--uygulama", "rovek"}, false,
                  Yol::WebUygulamasi, "TANZO.Masaustu.rovek", "rovek", "ROVEK", false}),
    [](const testing::TestParamInfo<YolDurumu>& bilgi) { return std::string(bilgi.param.ad); });

TEST(KurulumTeklifi, KosulKlasorVeDosyayaBakar)
{
    EXPECT_TRUE(teklifGerekir("/ev/indirilenler", "/ev/yerel/Programs/TANZO-bemra", false));
    EXPECT_FALSE(teklifGerekir("/ev/indirilenler", "/ev/yerel/Programs/TANZO-bemra", true))
        << "an installed copy elsewhere opens this copy without an offer";
    // The installed flag is false here, so the folder comparison alone must refuse the offer.
    EXPECT_FALSE(teklifGerekir("/EV/Yerel/programs/tanzo-BEMRA", "/ev/yerel/Programs/TANZO-bemra", false))
        << "folders differing only in case are the same";
}

TEST(CalismaZamani, YeniSurumAnaSurumdenOkunur)
{
    // The major number is compared as a number: as text, "100" would sort before "99".
    EXPECT_FALSE(surumYeniMi("99.0.1150.38"));
    EXPECT_TRUE(surumYeniMi("100.0.1185.36"));
    EXPECT_TRUE(surumYeniMi("109.0.1518.70 beta"));
    EXPECT_FALSE(surumYeniMi(""));
    EXPECT_FALSE(surumYeniMi("beta"));
    // Twenty digits exceed a 64-bit integer; such a version still counts as new, while text
    // without a leading number does not.
    EXPECT_TRUE(surumYeniMi("99999999999999999999"));
}

}  // namespace
}  // namespace tanzo
