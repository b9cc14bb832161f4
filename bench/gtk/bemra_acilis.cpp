// BEMRA start-up in the program itself: from process start to the first frame
// that shows the product table, through the real local window, data bindings
// and WebKitGTK. Starts alternate in the same run: the program with an empty
// list, with 50,000 and with 200,000 stored products, and a plain WebKitGTK
// window showing the same joined document from a file, whose page receives
// its (empty) data sets through one round trip of WebKit's own script
// messages before it draws. Targets: 50,000 and 200,000 products at most 1.25
// times the empty list; the empty list at most 1.15 times the plain window.
// Run on a display: tools/ekranda.sh build/linux/bench/olc_bemra_acilis [runs]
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

using tanzo::olcum::Baslangic;
using tanzo::olcum::bildir;
using tanzo::olcum::medyan;
using tanzo::olcum::sirayla;
using tanzo::olcum::urunListesi;
using tanzo::olcum::veriKlasoruKur;

// Reports once the table has its rows and a frame has shown them.
const char* const kGozcu = R"JS(
new MutationObserver(function(_, gozcu) {
  var govde = document.getElementById("urun-satirlari");
  if (!govde || !govde.firstElementChild || govde.firstElementChild.classList.contains("yukleniyor")) return;
  gozcu.disconnect();
  requestAnimationFrame(function() { setTimeout(function() { window.olcumBitti(govde.children.length); }, 0); });
}).observe(document, { childList: true, subtree: true });
)JS";

int programCocugu()
{
    return tanzo::olcum::bemraProgrami([](tanzo::WebView& g) {
        g.Bind("olcumBitti", [](int satirSayisi) { bildir(satirSayisi > 0); });
        g.Init(kGozcu);
    });
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "program") == 0) return programCocugu();
    if (argc > 1 && std::strcmp(argv[1], "taban") == 0)
        return tanzo::olcum::duzPencere(std::getenv("LOCALAPPDATA") + std::string("/bemra.html"), kGozcu, true);
    if (!tanzo::olcum::ekranVar(argv[0])) return 1;
    const int tur = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    char sablon[] = "/tmp/tanzo-bemra-olcum-XXXXXX";
    const std::string kok = mkdtemp(sablon);
    const std::string liste50 = urunListesi(50000), liste200 = urunListesi(200000);
    const char* const adlar[] = {"plain WebKitGTK window, same document from a file, one round trip for its data",
                                 "program, empty list", "program, 50,000 products", "program, 200,000 products"};
    std::vector<Baslangic> baslangiclar{
        {"taban", veriKlasoruKur(kok + "/taban", "[]")},
        {"program", veriKlasoruKur(kok + "/bos", "[]")},
        {"program", veriKlasoruKur(kok + "/50000", liste50)},
        {"program", veriKlasoruKur(kok + "/200000", liste200)},
    };
    std::ofstream(baslangiclar[0].yerel + "/bemra.html", std::ios::binary) << tanzo::yerelBelge("bemra");
    const bool oldu = sirayla(argv[0], baslangiclar, tur);
    std::filesystem::remove_all(kok);
    if (!oldu) {
        std::fprintf(stderr, "a start did not report a drawn table\n");
        return 1;
    }
    const double t = medyan(baslangiclar[0].sureler), bos = medyan(baslangiclar[1].sureler);
    const double d50 = medyan(baslangiclar[2].sureler), d200 = medyan(baslangiclar[3].sureler);
    const auto hedef = [](double oran, double sinir) { return oran <= sinir ? "met" : "MISSED"; };
    std::printf("BEMRA start-up to the drawn first screen (WebKitGTK), median of %d alternating runs\n", tur);
    for (int i = 0; i < 4; ++i) std::printf("  %s: %.1f ms\n", adlar[i], medyan(baslangiclar[i].sureler));
    std::printf("  (lists of %.1f MB and %.1f MB)\n", liste50.size() / 1e6, liste200.size() / 1e6);
    std::printf("  ratio 50,000 / empty list: %.2f  [target <= 1.25: %s]\n", d50 / bos, hedef(d50 / bos, 1.25));
    std::printf("  ratio 200,000 / empty list: %.2f  [target <= 1.25: %s]\n", d200 / bos, hedef(d200 / bos, 1.25));
    std::printf("  ratio empty list / plain window: %.2f  [target <= 1.15: %s]\n", bos / t, hedef(bos / t, 1.15));
    return 0;
}
