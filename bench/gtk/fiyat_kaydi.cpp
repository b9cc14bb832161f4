// A price edit in BEMRA, through the real local window, data bindings and
// WebKitGTK, with many stored products: the user opens a product, types a new
// price and saves. Measured per edit: from the save click to the dialog
// closing (it closes once the store answered that the list is on disk), the
// longest task on the page's thread meanwhile (the longest gap in a chain of
// zero-delay timers), the longest the program's window thread was held (the
// longest gap of a 2 ms timer on its loop: while held it neither draws nor
// passes input to the page), and the CPU time of the program and its web processes
// over all edits. The baseline, in the same run: the program's store writing
// the whole list text once (as every save did before), and the empty gap of
// the timer chain on an idle page. Targets: edit to disk <= 1 s, CPU per edit
// <= 0.3 s at 200,000, longest page task <= 100 ms.
// Run on a display: tools/ekranda.sh build/linux/bench/olc_fiyat_kaydi [products ...]
#include "bench/gtk/bemra_programi.h"
#include "bench/gtk/cocuk_olcumu.h"
#include "bench/gtk/surec_agaci.h"
#include "bench/gtk/urun_listesi.h"
#include "local/veri.h"

#include <glib.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

using nlohmann::json;
using tanzo::olcum::medyan;
using tanzo::olcum::veriKlasoruKur;

constexpr int kDuzenleme = 9;

// Once the table is drawn: a few quiet seconds, then the edits one after
// another through the product dialog, each noted; "b" before the first and
// the notes as one JSON line at the end go to the driver.
const char* const kSurucu = R"JS(
(function () {
  var bekle = function (ms) { return new Promise(function (c) { setTimeout(c, ms); }); };
  window.confirm = function () { return true; };
  async function duzenle(B, sira) {
    var u = B.urunler[(sira * 7919) % B.urunler.length];
    await B.duzenleyici.ac(u);
    var dlg = document.getElementById("dlg-urun");
    if (dlg.hidden) return null;
    var yeni = (Math.round(u.fiyat * 100) + 11) / 100;
    document.getElementById("d-fiyat").value = String(yeni).replace(".", ",");
    var enUzun = 0, son = performance.now(), bitti = false;
    (function tik() {
      var t = performance.now();
      enUzun = Math.max(enUzun, t - son);
      son = t;
      if (!bitti) setTimeout(tik, 0);
    })();
    await window.pencereNabzi(true);
    var t0 = performance.now();
    document.getElementById("d-kaydet").click();
    while (!dlg.hidden && performance.now() - t0 < 60000) await new Promise(function (c) { requestAnimationFrame(c); });
    var sure = performance.now() - t0;
    bitti = true;
    if (!dlg.hidden) return null;
    return { sure: sure, enUzun: enUzun, pencere: await window.pencereNabzi(false), id: u.id, fiyat: yeni };
  }
  async function bosluk() {
    var enUzun = 0, son = performance.now(), bitis = son + 1000;
    while (performance.now() < bitis) {
      await bekle(0);
      var t = performance.now();
      enUzun = Math.max(enUzun, t - son);
      son = t;
    }
    return enUzun;
  }
  new MutationObserver(function (_, gozcu) {
    var govde = document.getElementById("urun-satirlari");
    if (!govde || !govde.firstElementChild || govde.firstElementChild.classList.contains("yukleniyor")) return;
    gozcu.disconnect();
    (async function () {
      await bekle(3000);
      var bos = await bosluk();
      window.olcumBasladi();
      var notlar = [];
      for (var i = 0; i < window.__olcumSayisi; i++) {
        notlar.push(await duzenle(window.BEMRA, i));
        await bekle(500);
      }
      window.olcumBitti(JSON.stringify({ bosluk: bos, duzenlemeler: notlar }));
    })();
  }).observe(document, { childList: true, subtree: true });
})();
)JS";

void yaz(const std::string& metin)
{
    if (write(STDOUT_FILENO, metin.data(), metin.size()) != static_cast<ssize_t>(metin.size())) _exit(3);
}

// The longest gap between two ticks of a 2 ms timer on the window's loop, in ms.
struct PencereNabzi {
    std::chrono::steady_clock::time_point son = std::chrono::steady_clock::now();
    double enUzun = 0;
};
PencereNabzi nabiz;

int programCocugu()
{
    return tanzo::olcum::bemraProgrami([](tanzo::WebView& g) {
        g_timeout_add(2, +[](gpointer) -> gboolean {
            const auto simdi = std::chrono::steady_clock::now();
            nabiz.enUzun = std::max(nabiz.enUzun, std::chrono::duration<double, std::milli>(simdi - nabiz.son).count());
            nabiz.son = simdi;
            return G_SOURCE_CONTINUE;
        }, nullptr);
        g.Bind("pencereNabzi", [](bool sifirla) {
            const double enUzun = nabiz.enUzun;
            if (sifirla) nabiz = {};
            return enUzun;
        });
        g.Bind("olcumBasladi", [] { yaz("b"); });
        g.Bind("olcumBitti", [](std::string notlar) {
            yaz(notlar + "\n");
            // Held until the driver has counted the CPU and kills it: ended, it would hand its
            // web processes to another parent before their time is counted.
            for (;;) pause();
        });
        g.Init("window.__olcumSayisi = " + std::to_string(kDuzenleme) + ";");
        g.Init(kSurucu);
    });
}

// CPU seconds (user and system) of the process `kok` itself and of all its
// descendants, those that ended and were waited for among them (a web
// process's helpers come and go during a run).
struct AgacCpu {
    double program = 0, cocuklar = 0;
};

AgacCpu agacCpu(pid_t kok)
{
    const double tik = static_cast<double>(sysconf(_SC_CLK_TCK));
    const auto durumlar = tanzo::olcum::surecDurumlari();
    AgacCpu toplam;
    for (const auto& [pid, a] : durumlar) {
        if (a.size() < 15 || !tanzo::olcum::soyundan(pid, kok, durumlar)) continue;
        (pid == kok ? toplam.program : toplam.cocuklar) += (std::atof(a[11].c_str()) + std::atof(a[12].c_str())) / tik;
        toplam.cocuklar += (std::atof(a[13].c_str()) + std::atof(a[14].c_str())) / tik;
    }
    return toplam;
}

struct Olcum {
    std::vector<double> sureler, enUzunlar, pencereler;
    AgacCpu cpuBasina;
    double bosluk = 0;
    bool diskte = false;
};

// Runs the program on `yerel` and answers what its edits measured.
std::optional<Olcum> programiOlc(const char* kendisi, const std::string& yerel)
{
    const auto cocuk = tanzo::olcum::cocukBaslat(kendisi, {"program"}, yerel);
    if (cocuk.pid < 0) return std::nullopt;
    std::string gelen;
    AgacCpu cpuBas;
    for (char c; read(cocuk.cikis, &c, 1) == 1;) {
        if (gelen.empty() && c == 'b') {
            cpuBas = agacCpu(cocuk.pid);
            gelen = " ";
            continue;
        }
        if (c == '\n') break;
        gelen += c;
    }
    const AgacCpu cpuSon = agacCpu(cocuk.pid);
    tanzo::olcum::cocukBitir(cocuk);
    const json notlar = json::parse(gelen, nullptr, false);
    if (!notlar.is_object()) return std::nullopt;
    Olcum o;
    o.bosluk = notlar["bosluk"].get<double>();
    o.cpuBasina = {(cpuSon.program - cpuBas.program) / kDuzenleme, (cpuSon.cocuklar - cpuBas.cocuklar) / kDuzenleme};
    json son;
    for (const auto& n : notlar["duzenlemeler"]) {
        if (n.is_null()) return std::nullopt;
        o.sureler.push_back(n["sure"].get<double>());
        o.enUzunlar.push_back(n["enUzun"].get<double>());
        o.pencereler.push_back(n["pencere"].get<double>());
        son = n;
    }
    // The last price must be in the stored list.
    std::ifstream dosya(yerel + "/TANZO/Veri/urunler.json", std::ios::binary);
    const json kayitli = json::parse(std::string(std::istreambuf_iterator<char>(dosya), {}), nullptr, false);
    for (const auto& u : kayitli)
        if (u.value("id", "") == son["id"]) o.diskte = u.value("fiyat", 0.0) == son["fiyat"].get<double>();
    return o;
}

// The store writing the whole text once, as every save did before: median ms of 5.
double butunYazma(const std::string& yerel, const std::string& liste)
{
    setenv("LOCALAPPDATA", yerel.c_str(), 1);
    std::vector<double> sureler;
    for (int i = 0; i < 5; ++i) {
        const auto bas = std::chrono::steady_clock::now();
        if (!tanzo::veriYaz("urunler", liste)) return -1;
        sureler.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - bas).count());
    }
    return medyan(sureler);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "program") == 0) return programCocugu();
    if (!tanzo::olcum::ekranVar(argv[0])) return 1;
    const std::vector<int> sayilar = tanzo::olcum::urunSayilari(argc, argv);
    char sablon[] = "/tmp/tanzo-fiyat-olcum-XXXXXX";
    const std::string kok = mkdtemp(sablon);
    std::printf("BEMRA price edit to disk (WebKitGTK), %d edits per list, medians\n", kDuzenleme);
    bool hepsi = true;
    for (const int sayi : sayilar) {
        const std::string liste = tanzo::olcum::urunListesi(sayi);
        const std::string yerel = veriKlasoruKur(kok + "/" + std::to_string(sayi), liste);
        const double butun = butunYazma(kok + "/butun-" + std::to_string(sayi), liste);
        const auto o = programiOlc(argv[0], yerel);
        if (!o) {
            std::fprintf(stderr, "%d products: the program did not report its edits\n", sayi);
            hepsi = false;
            continue;
        }
        const double sure = medyan(o->sureler), enUzun = medyan(o->enUzunlar), pencere = medyan(o->pencereler);
        std::printf("  %d products (%.1f MB)%s\n", sayi, liste.size() / 1e6, o->diskte ? "" : "  [the last price is NOT on disk]");
        std::printf("    save click to stored: %.0f ms  [target <= 1000 ms: %s]; the store writing the whole text once: %.0f ms (ratio %.2f)\n",
                    sure, sure <= 1000 ? "met" : "MISSED", butun, sure / butun);
        const double cpu = o->cpuBasina.program + o->cpuBasina.cocuklar;
        std::printf("    CPU per edit, program and web processes: %.3f s  [target <= 0.3 s at 200,000: %s]; "
                    "the program %.3f s, its web processes %.3f s\n",
                    cpu, cpu <= 0.3 ? "met" : "MISSED", o->cpuBasina.program, o->cpuBasina.cocuklar);
        std::printf("    longest page task during a save: %.0f ms  [target <= 100 ms: %s]; idle page: %.0f ms (ratio %.1f)\n",
                    enUzun, enUzun <= 100 ? "met" : "MISSED", o->bosluk, enUzun / std::max(o->bosluk, 1.0));
        std::printf("    longest hold of the program's window thread during a save: %.0f ms  [target <= 100 ms: %s]; "
                    "the whole text written on it would hold it %.0f ms\n",
                    pencere, pencere <= 100 ? "met" : "MISSED", butun);
        hepsi &= o->diskte;
    }
    std::filesystem::remove_all(kok);
    return hepsi ? 0 : 1;
}
