// KUVIL start-up in the program itself: from process start to the first frame
// that answers a scan typed as soon as the document is there (a scanner at
// work while the kiosk opens), through the real local window, data bindings
// and WebKitGTK. The scanned code is the last product of a 200,000-product
// list; starts alternate in the same run with that list (its price card must
// show) and with an empty one (the code is unknown). Target: 200,000 products
// at most 1.25 times the empty list.
// Run on a display: tools/ekranda.sh build/linux/bench/olc_kuvil_acilis [runs]
#include "bench/gtk/bemra_programi.h"
#include "bench/gtk/cocuk_olcumu.h"
#include "bench/gtk/urun_listesi.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using tanzo::olcum::bildir;
using tanzo::olcum::medyan;
using tanzo::olcum::veriKlasoruKur;

constexpr int kUrun = 200000;

// Types the code and Enter once the document is parsed, and reports which
// answer a frame showed first: 1 the price card, 2 "not found".
const char* const kTarayici = R"JS(
document.addEventListener("DOMContentLoaded", function () {
  var sonuc = document.getElementById("sonuc"), yok = document.getElementById("yok");
  new MutationObserver(function (_, gozcu) {
    if (sonuc.hidden && yok.hidden) return;
    gozcu.disconnect();
    var cevap = sonuc.hidden ? 2 : 1;
    requestAnimationFrame(function () { setTimeout(function () { window.olcumBitti(cevap); }, 0); });
  }).observe(document.body, { attributes: true, attributeFilter: ["hidden"], subtree: true });
  (window.__olcumKodu + "\n").split("").forEach(function (c) {
    document.dispatchEvent(new KeyboardEvent("keydown", { key: c === "\n" ? "Enter" : c, bubbles: true, cancelable: true }));
  });
});
)JS";

// `beklenen`: the answer this list must give.
int programCocugu(int beklenen)
{
    return tanzo::olcum::yerelProgram("kuvil", [beklenen](tanzo::WebView& g) {
        g.Bind("olcumBitti", [beklenen](int cevap) { bildir(cevap == beklenen); });
        g.Init("window.__olcumKodu = " + nlohmann::json(tanzo::olcum::urunBarkodu(kUrun - 1)).dump() + ";");
        g.Init(kTarayici);
    });
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "dolu") == 0) return programCocugu(1);
    if (argc > 1 && std::strcmp(argv[1], "bos") == 0) return programCocugu(2);
    if (!tanzo::olcum::ekranVar(argv[0])) return 1;
    const int tur = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    char sablon[] = "/tmp/tanzo-kuvil-olcum-XXXXXX";
    const std::string kok = mkdtemp(sablon);
    const std::string liste = tanzo::olcum::urunListesi(kUrun);
    std::vector<tanzo::olcum::Baslangic> baslangiclar{{"bos", veriKlasoruKur(kok + "/bos", "[]")},
                                                      {"dolu", veriKlasoruKur(kok + "/dolu", liste)}};
    const bool oldu = tanzo::olcum::sirayla(argv[0], baslangiclar, tur);
    std::filesystem::remove_all(kok);
    if (!oldu) {
        std::fprintf(stderr, "a start did not answer the scan as its list must\n");
        return 1;
    }
    const double b = medyan(baslangiclar[0].sureler), d = medyan(baslangiclar[1].sureler);
    std::printf("KUVIL start-up to the first scan answered (WebKitGTK), median of %d alternating runs\n", tur);
    std::printf("  program, %d products (%.1f MB), the last one scanned: %.1f ms\n", kUrun, liste.size() / 1e6, d);
    std::printf("  program, empty list, the same code: %.1f ms\n", b);
    std::printf("  ratio products / empty list: %.2f  [target <= 1.25: %s]\n", d / b, d / b <= 1.25 ? "met" : "MISSED");
    return 0;
}
