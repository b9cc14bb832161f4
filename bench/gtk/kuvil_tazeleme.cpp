// KUVIL's refresh after the other program changed one price, through the real
// local window, data bindings and WebKitGTK, with the benchmarks' list of
// [products] (200,000) stored. Once the whole list is in, another process
// (this benchmark in its "yaz" mode) stores a price change of one product as
// BEMRA stores it (veriDegistir), then the page refreshes as its timer does
// (KUVIL.yukleUrun; its own timer may come first) until the new price is in its
// code index, timed from the end of that write. Rounds alternate
// the two roads in one run: the changes since the page's fingerprint
// (tnVeriDegisimleri) and, with that binding taken away, the whole list read
// again and merged, as before. Figures: the refresh's time and the longest task
// on the page's thread (the longest gap in a chain of zero-delay timers).
// Target: the longest task of the refresh by changes at most 100 ms.
// Run on a display: tools/ekranda.sh build/linux/bench/olc_kuvil_tazeleme [products]
#include "bench/gtk/bemra_programi.h"
#include "bench/gtk/sayfa_sonucu.h"
#include "bench/gtk/urun_listesi.h"
#include "local/veri.h"

#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using nlohmann::json;
using tanzo::olcum::medyan;

constexpr int kTur = 5;  // rounds of each road

// Once the whole list is in and a few quiet seconds passed: rounds of a
// change by the other process and the refresh, roads in turn.
const char* const kSurucu = R"JS(
(function () {
  var bekle = function (ms) { return new Promise(function (c) { setTimeout(c, ms); }); };
  var kare = function () { return new Promise(function (c) { requestAnimationFrame(c); }); };
  // The page's own timer may refresh first: the round is timed from the other
  // program's write to the new price in the code index, whoever refreshed.
  async function tur(sira, degisimle) {
    var asil = window.tnVeriDegisimleri;
    if (!degisimle) window.tnVeriDegisimleri = undefined;
    var g = gorevGozcusu();
    var degisim = await window.olcumBaskasiYazsin(sira);
    if (!degisim) throw new Error("the other process stored nothing");
    var geldi = function () {
      var urun = TN.kodBul(KUVIL.kodlar, degisim.barkod);
      return urun && urun.fiyat === degisim.fiyat;
    };
    var bas = performance.now();
    KUVIL.yukleUrun();
    while (!geldi()) {
      await kare();
      if (performance.now() - bas > 60000) throw new Error("the new price did not come in within a minute");
    }
    var ms = performance.now() - bas;
    await bekle(0);
    g.bitti = true;
    window.tnVeriDegisimleri = asil;
    return { ms: ms, gorev: g.enUzun };
  }
  async function olc() {
    var sonuc = { degisimle: [], butun: [] };
    for (var i = 0; i < 2 * window.__olcumTur; i++) {
      var degisimle = i % 2 === 0;
      sonuc[degisimle ? "degisimle" : "butun"].push(await tur(i, degisimle));
      await bekle(500);
    }
    return sonuc;
  }
  (function hazirMi() {
    var K = window.KUVIL;
    if (!K || !K.hazir || K.listeGeliyor || !K.urunler || K.urunler.length !== window.__olcumUrun) return setTimeout(hazirMi, 100);
    bekle(3000).then(olc).then(
      function (sonuc) { window.olcumBitti(JSON.stringify(sonuc)); },
      function (hata) { window.olcumBitti(JSON.stringify({ hata: String(hata) })); });
  })();
})();
)JS";

// The product the round changes, spread over the list, and its price before and after.
struct Degisim {
    std::string id, barkod;
    double once, sonra;
};

Degisim degisim(int urun, int sira)
{
    const int i = static_cast<int>((static_cast<long long>(sira) * 7919 + urun / 2) % urun);
    const double once = 5.9 + i % 900;
    return {"u" + std::to_string(i), tanzo::olcum::urunBarkodu(i), once, once + 1};
}

// The other program: stores one price change, as BEMRA sends it, over the text stored now.
int yazanCocuk(int urun, int sira)
{
    const Degisim d = degisim(urun, sira);
    const json degisiklikler = json::array({{{"tur", "degis"},
                                             {"id", d.id},
                                             {"alanlar", {{"fiyat", {{"once", d.once}, {"sonra", d.sonra}}}}}}});
    const auto sonuc = tanzo::veriDegistir("urunler", degisiklikler.dump(), tanzo::veriOzeti("urunler"));
    return sonuc.basarili() && sonuc.deger().yazildi ? 0 : 1;
}

int programCocugu(const char* kendisi, int urun)
{
    return tanzo::olcum::yerelProgram("kuvil", [kendisi, urun](tanzo::WebView& g) {
        // Off the window's thread, in turn with the store's bindings, as the other program's write would be.
        g.arkaPlandaBagla("olcumBaskasiYazsin", [kendisi, urun](int sira) -> json {
            const pid_t pid = fork();
            if (pid == 0) {
                execl(kendisi, kendisi, "yaz", std::to_string(urun).c_str(), std::to_string(sira).c_str(), nullptr);
                _exit(127);
            }
            int durum = 0;
            if (pid < 0 || waitpid(pid, &durum, 0) != pid || !WIFEXITED(durum) || WEXITSTATUS(durum) != 0) return nullptr;
            const Degisim d = degisim(urun, sira);
            return {{"barkod", d.barkod}, {"fiyat", d.sonra}};
        });
        tanzo::olcum::sonucuBagla(g);
        g.Init("window.__olcumUrun = " + std::to_string(urun) + "; window.__olcumTur = " + std::to_string(kTur) + ";");
        g.Init(kSurucu);
    });
}

struct Yol {
    std::vector<double> sureler, gorevler;
};

Yol yolu(const json& turlar)
{
    Yol y;
    for (const auto& t : turlar) {
        y.sureler.push_back(t["ms"].get<double>());
        y.gorevler.push_back(t["gorev"].get<double>());
    }
    return y;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 3 && std::strcmp(argv[1], "yaz") == 0) return yazanCocuk(std::atoi(argv[2]), std::atoi(argv[3]));
    if (argc > 2 && std::strcmp(argv[1], "program") == 0) return programCocugu(argv[0], std::atoi(argv[2]));
    if (!tanzo::olcum::ekranVar(argv[0])) return 1;
    const int urun = argc > 1 ? std::atoi(argv[1]) : 200000;
    char sablon[] = "/tmp/tanzo-kuvil-tazeleme-XXXXXX";
    const std::string kok = mkdtemp(sablon);
    const std::string liste = tanzo::olcum::urunListesi(urun);
    const auto sonuc = tanzo::olcum::cocukSonucu(argv[0], {"program", std::to_string(urun)}, tanzo::olcum::veriKlasoruKur(kok, liste));
    std::filesystem::remove_all(kok);
    if (!sonuc || sonuc->contains("hata")) {
        std::fprintf(stderr, "%s\n", sonuc ? (*sonuc)["hata"].get<std::string>().c_str() : "the program did not report");
        return 1;
    }
    const Yol degisimle = yolu((*sonuc)["degisimle"]), butun = yolu((*sonuc)["butun"]);
    const double enUzun = *std::max_element(degisimle.gorevler.begin(), degisimle.gorevler.end());
    std::printf("KUVIL refresh after the other program changed one price, %d products (%.1f MB), WebKitGTK, medians of %d alternating rounds\n",
                urun, liste.size() / 1e6, kTur);
    std::printf("  by the changes since:      refresh %7.0f ms, longest page task %6.0f ms (worst %.0f)  [target <= 100 ms: %s]\n",
                medyan(degisimle.sureler), medyan(degisimle.gorevler), enUzun, enUzun <= 100 ? "met" : "MISSED");
    std::printf("  by the whole list (before): refresh %7.0f ms, longest page task %6.0f ms (worst %.0f)\n", medyan(butun.sureler),
                medyan(butun.gorevler), *std::max_element(butun.gorevler.begin(), butun.gorevler.end()));
    std::printf("  ratio of the longest tasks, changes / whole list: %.3f\n", medyan(degisimle.gorevler) / medyan(butun.gorevler));
    return 0;
}
