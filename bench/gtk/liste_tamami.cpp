// The whole product list usable in BEMRA: from process start until the page
// holds every stored product, through the real local window, data bindings
// and WebKitGTK, at 200,000 products. The baseline, alternating in the same
// run: a plain WebKitGTK window showing the same joined document from a file,
// whose page reads the same list file with fetch of its file: address and
// JSON.parse. Target: at most 1.25 times the plain window.
// Run on a display: tools/ekranda.sh build/linux/bench/olc_liste_tamami [runs]
#include "bench/gtk/bemra_programi.h"
#include "bench/gtk/cocuk_olcumu.h"
#include "bench/gtk/duz_pencere.h"
#include "bench/gtk/urun_listesi.h"
#include "local/yerel_pencere.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using tanzo::olcum::bildir;
using tanzo::olcum::medyan;

constexpr int kUrun = 200000;

// Reports once the page holds the whole list: its search, sort and exports act on all of it.
const char* const kGozcu = R"JS(
var __olcumBak = setInterval(function () {
  var B = window.BEMRA;
  if (!B || !B.yuklendi || B.listeGeliyor || B.urunler.length !== __olcumUrun) return;
  clearInterval(__olcumBak);
  window.olcumBitti(B.urunler.length);
}, 5);
)JS";

const std::string kSayi = "var __olcumUrun = " + std::to_string(kUrun) + ";";

int programCocugu()
{
    return tanzo::olcum::bemraProgrami([](tanzo::WebView& g) {
        g.Bind("olcumBitti", [](int sayi) { bildir(sayi == kUrun); });
        g.Init(kSayi + kGozcu);
    });
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "program") == 0) return programCocugu();
    if (argc > 1 && std::strcmp(argv[1], "taban") == 0)
        return tanzo::olcum::duzPencere(
            std::getenv("LOCALAPPDATA") + std::string("/bemra.html"),
            kSayi + tanzo::olcum::listeOkuyan("window.olcumBitti(liste && liste.length === __olcumUrun ? 1 : 0);"), false);
    if (!tanzo::olcum::ekranVar(argv[0])) return 1;
    const int tur = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    char sablon[] = "/tmp/tanzo-liste-olcum-XXXXXX";
    const std::string kok = mkdtemp(sablon);
    const std::string liste = tanzo::olcum::urunListesi(kUrun);
    const std::string yerel = tanzo::olcum::veriKlasoruKur(kok, liste);
    std::ofstream(yerel + "/bemra.html", std::ios::binary) << tanzo::yerelBelge("bemra");
    std::vector<tanzo::olcum::Baslangic> baslangiclar{{"taban", yerel}, {"program", yerel}};
    const bool oldu = tanzo::olcum::sirayla(argv[0], baslangiclar, tur);
    std::filesystem::remove_all(kok);
    if (!oldu) {
        std::fprintf(stderr, "a start did not report the whole list\n");
        return 1;
    }
    const double t = medyan(baslangiclar[0].sureler), p = medyan(baslangiclar[1].sureler);
    std::printf("The whole list usable in BEMRA (WebKitGTK), %d products (%.1f MB), median of %d alternating runs\n",
                kUrun, liste.size() / 1e6, tur);
    std::printf("  program: %.1f ms\n", p);
    std::printf("  plain WebKitGTK window, same document, the list file by fetch and JSON.parse: %.1f ms\n", t);
    std::printf("  ratio: %.2f  [target <= 1.25: %s]\n", p / t, p / t <= 1.25 ? "met" : "MISSED");
    return 0;
}
