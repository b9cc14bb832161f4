// A search in BEMRA's product table, through the real local window and
// WebKitGTK, with many stored products: from the keystroke that changes the
// search text to the frame that shows the new rows (a zero-delay timer after
// the next animation frame once the rows changed). The table redraws 120 ms
// after the last keystroke, so that typing is not redrawn letter by letter;
// the figure is that time less the wait (a timer of 120 ms set with the
// keystroke, which a loaded machine runs late, as it runs the page's). Baseline, in the same run: one
// counter's text set and drawn the same way (what any change costs the engine).
// The first search after start is printed apart: it prepares the search keys.
// Target: keystroke to drawn, less the wait, <= 50 ms at 200,000 products.
// Run on a display: tools/ekranda.sh build/linux/bench/olc_arama [products ...]
#include "bench/gtk/bemra_programi.h"
#include "bench/gtk/cocuk_olcumu.h"
#include "bench/gtk/urun_listesi.h"

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using nlohmann::json;
using tanzo::olcum::medyan;

constexpr int kTekrar = 7;

// Once the table is drawn and a few quiet seconds passed: the searches one
// after another, each text giving other rows than the one before, then as
// many counter changes; the times as one JSON line.
const char* const kSurucu = R"JS(
(function () {
  var bekle = function (ms) { return new Promise(function (c) { setTimeout(c, ms); }); };
  // Each gives other rows than the one before it: a few, many, all (the first 600 and the cap line).
  var ARANANLAR = ["çay 500 g 1", "süt", "yağlı", "", "toz şeker 1 kg 19", "raf 7", "ayçiçek yağı 1 lt 3"];
  // Answers when the node changed and the frame after it is drawn; null when it did not change within 10 s.
  function cizilince(dugum) {
    return new Promise(function (tamam) {
      setTimeout(function () { tamam(null); }, 10000);
      new MutationObserver(function (_, gozcu) {
        gozcu.disconnect();
        var degisti = performance.now();
        requestAnimationFrame(function () { setTimeout(function () { tamam([degisti, performance.now()]); }, 0); });
      }).observe(dugum, { childList: true, subtree: true, characterData: true, attributes: true });
    });
  }
  async function ara(metin) {
    var alan = document.getElementById("ara");
    var cizildi = cizilince(document.getElementById("urun-satirlari"));
    // Set before the keystroke, this timer of the page's own delay runs just before the page's redraw.
    var bekledi = 0;
    setTimeout(function () { bekledi = performance.now(); }, 120);
    var t0 = performance.now();
    alan.value = metin;
    alan.dispatchEvent(new InputEvent("input", { bubbles: true, inputType: "insertText", data: metin.slice(-1) }));
    var t = await cizildi;
    return t && { bekleme: bekledi - t0, betik: t[0] - bekledi, cizim: t[1] - bekledi };
  }
  async function sayac(i) {
    var dugum = document.getElementById("say-secili");
    var cizildi = cizilince(dugum);
    var t0 = performance.now();
    dugum.textContent = String(i);
    var t = await cizildi;
    return t && t[1] - t0;
  }
  new MutationObserver(function (_, gozcu) {
    var govde = document.getElementById("urun-satirlari");
    if (!govde || !govde.firstElementChild || govde.firstElementChild.classList.contains("yukleniyor")) return;
    gozcu.disconnect();
    (async function () {
      await bekle(3000);
      var ilk = await ara("şeker");
      await bekle(300);
      var aramalar = [], sayaclar = [];
      for (var k = 0; k < window.__olcumSayisi; k++) {
        for (var i = 0; i < ARANANLAR.length; i++) {
          aramalar.push(await ara(ARANANLAR[i]));
          await bekle(300);
        }
        sayaclar.push(await sayac(k));
        await bekle(300);
      }
      window.olcumBitti(JSON.stringify({ ilk: ilk, aramalar: aramalar, sayaclar: sayaclar }));
    })();
  }).observe(document, { childList: true, subtree: true });
})();
)JS";

int programCocugu()
{
    return tanzo::olcum::bemraProgrami([](tanzo::WebView& g) {
        g.Bind("olcumBitti", [](std::string notlar) {
            notlar += "\n";
            if (write(STDOUT_FILENO, notlar.data(), notlar.size()) != static_cast<ssize_t>(notlar.size())) _exit(3);
            _exit(0);
        });
        g.Init("window.__olcumSayisi = " + std::to_string(kTekrar) + ";");
        g.Init(kSurucu);
    });
}

std::optional<json> programiOlc(const char* kendisi, const std::string& yerel)
{
    const auto cocuk = tanzo::olcum::cocukBaslat(kendisi, {"program"}, yerel);
    if (cocuk.pid < 0) return std::nullopt;
    std::string gelen;
    for (char c; read(cocuk.cikis, &c, 1) == 1 && c != '\n';) gelen += c;
    tanzo::olcum::cocukBitir(cocuk);
    json notlar = json::parse(gelen, nullptr, false);
    if (!notlar.is_object()) return std::nullopt;
    return notlar;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "program") == 0) return programCocugu();
    if (!tanzo::olcum::ekranVar(argv[0])) return 1;
    const std::vector<int> sayilar = tanzo::olcum::urunSayilari(argc, argv);
    char sablon[] = "/tmp/tanzo-arama-olcum-XXXXXX";
    const std::string kok = mkdtemp(sablon);
    std::printf("BEMRA search keystroke to drawn rows (WebKitGTK), medians of %d rounds of 7 searches\n", kTekrar);
    bool hepsi = true;
    for (const int sayi : sayilar) {
        const std::string yerel = tanzo::olcum::veriKlasoruKur(kok + "/" + std::to_string(sayi), tanzo::olcum::urunListesi(sayi));
        const auto notlar = programiOlc(argv[0], yerel);
        if (!notlar) {
            std::fprintf(stderr, "%d products: the program did not report its searches\n", sayi);
            hepsi = false;
            continue;
        }
        if (std::string(notlar->dump()).find("null") != std::string::npos) {
            std::fprintf(stderr, "%d products: a search or a counter change did not change the table within 10 s\n", sayi);
            hepsi = false;
            continue;
        }
        std::vector<double> cizimler, betikler, beklemeler, sayaclar;
        for (const auto& a : (*notlar)["aramalar"]) {
            cizimler.push_back(a["cizim"].get<double>());
            betikler.push_back(a["betik"].get<double>());
            beklemeler.push_back(a["bekleme"].get<double>());
        }
        for (const auto& s : (*notlar)["sayaclar"]) sayaclar.push_back(s.get<double>());
        const double cizim = medyan(cizimler), sayac = medyan(sayaclar);
        std::printf("  %d products\n", sayi);
        std::printf("    keystroke to drawn, less the wait for more typing: %.1f ms  [target <= 50 ms at 200,000: %s]; "
                    "worst %.1f ms; the rows changed after %.1f ms; the wait (120 ms asked) took %.1f ms\n",
                    cizim, cizim <= 50 ? "met" : "MISSED", *std::max_element(cizimler.begin(), cizimler.end()), medyan(betikler),
                    medyan(beklemeler));
        std::printf("    one counter's text drawn: %.1f ms (ratio %.2f)\n", sayac, cizim / std::max(sayac, 1.0));
        std::printf("    first search after start: %.1f ms\n", (*notlar)["ilk"]["cizim"].get<double>());
    }
    std::filesystem::remove_all(kok);
    return hepsi ? 0 : 1;
}
