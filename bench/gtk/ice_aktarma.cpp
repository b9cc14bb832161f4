// BEMRA's import of a product list file through the real local window, data
// bindings and WebKitGTK: the file handed to the import dialog as the system's
// file dialog hands it, from its choice to the preview shown, and from "Aktar"
// to the list stored (the dialog closes once the store answered). Each against
// `urunleriCoz` of the same text in the same page, with the longest task on
// the page's thread in each step (the longest gap in a chain of zero-delay
// timers) and when its progress was first drawn; also how long reading the
// file's bytes alone takes. The text is the benchmarks' shared shop list
// (bench/ortak/liste-metni.mjs), made by Node. Two cases:
// - a file of [rows] (100,000) rows into an empty list. Targets: preview <= 2 x
//   urunleriCoz, import to stored <= 4 x, no task over 100 ms, progress drawn in
//   every step longer than 300 ms;
// - 50,000 rows into a stored list of 100,000 (the benchmarks' list,
//   bench/gtk/urun_listesi.h), half of them its products with other prices, half
//   new. Targets: to stored <= 3 s, progress shown, no task over 100 ms;
// - the same into a stored list of 200,000. Target: no task over 100 ms.
// Run on a display: tools/ekranda.sh build/linux/bench/olc_ice_aktarma [rows]
#include "bench/gtk/bemra_programi.h"
#include "bench/gtk/cocuk_olcumu.h"
#include "bench/gtk/sayfa_sonucu.h"
#include "bench/gtk/urun_listesi.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using nlohmann::json;
using tanzo::olcum::medyan;

constexpr int kTekrar = 3;

// Once the table is drawn and a few quiet seconds passed: the baseline, the
// file's preview and its import; the figures as one JSON line to the driver.
const char* const kSurucu = R"JS(
(function () {
  var bekle = function (ms) { return new Promise(function (c) { setTimeout(c, ms); }); };
  var kare = function () { return new Promise(function (c) { requestAnimationFrame(c); }); };
  var el = function (id) { return document.getElementById(id); };
  window.confirm = function () { return true; };
  // Waits frame by frame until `tamam()`; answers the step's time, its longest
  // task and when the progress bar was first on a drawn frame (-1: never).
  async function adim(baslat, tamam) {
    var g = gorevGozcusu(), bas = performance.now(), ilerleme = -1, kareler = 0;
    baslat();
    while (!tamam()) {
      await kare();
      kareler++;
      if (ilerleme < 0 && !el("i-ilerleme").hidden) ilerleme = performance.now() - bas;
      if (performance.now() - bas > 600000) throw new Error("the step did not end in 10 minutes");
    }
    var sure = performance.now() - bas;
    // The task that ended the step counts too: the watcher's next tick measures it.
    await new Promise(function (c) { setTimeout(c, 0); });
    g.bitti = true;
    return { ms: sure, gorev: g.enUzun, ilerleme: ilerleme, kareler: kareler };
  }
  async function olc() {
    var metin = await window.olcumMetni();
    TN.urunleriCoz(metin);
    var cozler = [];
    for (var i = 0; i < 3; i++) {
      var t = performance.now();
      TN.urunleriCoz(metin);
      cozler.push(performance.now() - t);
    }
    cozler.sort(function (a, b) { return a - b; });
    t = performance.now();
    await new File([metin], "okuma.csv").arrayBuffer();
    var okuma = performance.now() - t;
    await bekle(1000);
    el("btn-ice-aktar").click();
    var aktarim = new DataTransfer();
    aktarim.items.add(new File([metin], "liste.csv", { type: "text/csv" }));
    el("i-dosya").files = aktarim.files;
    metin = null;
    var onizleme = await adim(
      function () { el("i-dosya").dispatchEvent(new Event("change")); },
      function () { return /yeni ürün/.test(el("i-onizleme").textContent) && !el("i-aktar").disabled; });
    await bekle(500);
    var saklama = await adim(function () { el("i-aktar").click(); }, function () { return el("dlg-ice").hidden; });
    return { coz: cozler[1], okuma: okuma, onizleme: onizleme, aktarim: saklama };
  }
  new MutationObserver(function (_, gozlem) {
    var govde = el("urun-satirlari");
    if (!govde || !govde.firstElementChild || govde.firstElementChild.classList.contains("yukleniyor")) return;
    gozlem.disconnect();
    bekle(3000).then(olc).then(
      function (sonuc) { window.olcumBitti(JSON.stringify(sonuc)); },
      function (hata) { window.olcumBitti(JSON.stringify({ hata: String(hata) })); });
  }).observe(document, { childList: true, subtree: true });
})();
)JS";

std::string dosyaMetni(const std::string& yol)
{
    std::ifstream dosya(yol, std::ios::binary);
    return {std::istreambuf_iterator<char>(dosya), {}};
}

int programCocugu(const std::string& metinYolu)
{
    return tanzo::olcum::bemraProgrami([metinYolu](tanzo::WebView& g) {
        g.Bind("olcumMetni", [metinYolu] { return dosyaMetni(metinYolu); });
        tanzo::olcum::sonucuBagla(g);
        g.Init(kSurucu);
    });
}

std::size_t saklananSayisi(const std::string& yerel)
{
    const json liste = json::parse(dosyaMetni(yerel + "/TANZO/Veri/urunler.json"), nullptr, false);
    return liste.is_array() ? liste.size() : 0;
}

// One step's figures over the runs, each run's against its own baseline.
struct Adim {
    std::vector<double> sureler, oranlar, gorevler, ilerlemeler, kareler;
    bool ilerlemesiz = false;  // a run of over 300 ms drew no progress

    void ekle(const json& olcum, double coz)
    {
        const double ms = olcum["ms"].get<double>(), ilerleme = olcum["ilerleme"].get<double>();
        sureler.push_back(ms);
        oranlar.push_back(ms / coz);
        gorevler.push_back(olcum["gorev"].get<double>());
        kareler.push_back(olcum["kareler"].get<double>());
        if (ilerleme >= 0) ilerlemeler.push_back(ilerleme);
        else if (ms > 300) ilerlemesiz = true;
    }

    // `hedefMs`: a target for the step's time itself (0: none).
    void yaz(const char* ad, double hedef, double hedefMs = 0) const
    {
        const double oran = medyan(oranlar), ms = medyan(sureler);
        std::printf("  %-40s %7.0f ms, ratio %.2f", ad, ms, oran);
        if (hedef > 0) std::printf("  [target <= %.0f: %s]", hedef, oran <= hedef ? "met" : "MISSED");
        if (hedefMs > 0) std::printf("  [target <= %.0f ms: %s]", hedefMs, ms <= hedefMs ? "met" : "MISSED");
        std::printf("\n");
        const double enUzun = *std::max_element(gorevler.begin(), gorevler.end());
        std::printf("    longest page task: %.0f ms (median), %.0f ms (worst run)  [target <= 100 ms: %s]\n", medyan(gorevler),
                    enUzun, enUzun <= 100 ? "met" : "MISSED");
        if (!ilerlemeler.empty())
            std::printf("    progress first drawn after %.0f ms (median)\n", medyan(ilerlemeler));
        std::printf("    progress drawn in every run over 300 ms: %s; frames drawn in the step: %.0f (median)\n",
                    ilerlemesiz ? "NO" : "yes", medyan(kareler));
    }
};

// One case: `satir` rows of the shop list from row `ilk` on, imported into the
// benchmarks' stored list of `kayitli` products; `saklanacak` products stored after.
struct Durum {
    int ilk, satir, kayitli;
    std::size_t saklanacak;
};

// Runs the case kTekrar times; false when a run failed.
bool durumuOlc(const char* kendisi, const std::string& kok, const Durum& d, double onizlemeHedefi, double aktarimHedefi,
               double aktarimMs)
{
    const std::string metinYolu = kok + "/liste-" + std::to_string(d.kayitli) + ".csv";
    const std::string komut = "node --input-type=module -e \"import { listeMetni } from '" TANZO_KAYNAK
                              "/bench/ortak/liste-metni.mjs'; import { ortakAnaAlanda } from '" TANZO_KAYNAK
                              "/tests/pages/yardimci/ortak.mjs'; const s = listeMetni(ortakAnaAlanda(), " +
                              std::to_string(d.ilk + d.satir) + ").split('\\n'); process.stdout.write([s[0], ...s.slice(1 + " +
                              std::to_string(d.ilk) + ")].join('\\n'));\" > '" + metinYolu + "'";
    if (std::system(komut.c_str()) != 0) {
        std::fprintf(stderr, "the list text could not be made: %s\n", komut.c_str());
        return false;
    }
    const std::string kayitli = d.kayitli ? tanzo::olcum::urunListesi(d.kayitli) : "[]";
    std::vector<double> cozler, okumalar;
    Adim onizleme, aktarim;
    bool hepsi = true;
    for (int i = 0; i < kTekrar; ++i) {
        const std::string yerel =
            tanzo::olcum::veriKlasoruKur(kok + "/" + std::to_string(d.kayitli) + "-" + std::to_string(i), kayitli);
        const auto o = tanzo::olcum::cocukSonucu(kendisi, {"program", metinYolu}, yerel);
        if (!o || o->contains("hata") || saklananSayisi(yerel) != d.saklanacak) {
            std::fprintf(stderr, "run %d: %s\n", i + 1,
                         o && o->contains("hata") ? (*o)["hata"].get<std::string>().c_str()
                                                  : "the program did not report, or the list stored is not the file's");
            hepsi = false;
            continue;
        }
        const double coz = (*o)["coz"].get<double>();
        cozler.push_back(coz);
        okumalar.push_back((*o)["okuma"].get<double>());
        onizleme.ekle((*o)["onizleme"], coz);
        aktarim.ekle((*o)["aktarim"], coz);
    }
    if (cozler.empty()) return false;
    std::printf("BEMRA import of a %d-row CSV file into %s (WebKitGTK), medians of %zu runs\n", d.satir,
                d.kayitli ? ("a stored list of " + std::to_string(d.kayitli) + " products").c_str() : "an empty list",
                cozler.size());
    std::printf("  %-40s %7.0f ms\n", "baseline: urunleriCoz of the same text", medyan(cozler));
    std::printf("  %-40s %7.0f ms\n", "the file's bytes read alone (arrayBuffer)", medyan(okumalar));
    onizleme.yaz("file chosen to preview shown", onizlemeHedefi);
    aktarim.yaz("\"Aktar\" to stored", aktarimHedefi, aktarimMs);
    return hepsi;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 2 && std::strcmp(argv[1], "program") == 0) return programCocugu(argv[2]);
    if (!tanzo::olcum::ekranVar(argv[0])) return 1;
    const int satir = argc > 1 ? std::atoi(argv[1]) : 100000;
    char sablon[] = "/tmp/tanzo-ice-aktarma-XXXXXX";
    const std::string kok = mkdtemp(sablon);
    bool hepsi = durumuOlc(argv[0], kok, {0, satir, 0, static_cast<std::size_t>(satir)}, 2, 4, 0);
    hepsi = durumuOlc(argv[0], kok, {75000, 50000, 100000, 125000}, 0, 0, 3000) && hepsi;
    hepsi = durumuOlc(argv[0], kok, {175000, 50000, 200000, 225000}, 0, 0, 0) && hepsi;
    std::filesystem::remove_all(kok);
    return hepsi ? 0 : 1;
}
