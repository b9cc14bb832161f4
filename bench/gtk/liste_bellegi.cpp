// Memory of a large product list: the proportional set size (PSS) of BEMRA
// and of KUVIL, each the real local window with its web processes, once the
// page holds the whole list and has drawn it, after 5 s of idling, with
// 200,000 stored products against an empty list (alternating runs, medians).
// Target: what the list adds at most 3 times the list's JSON size. For
// reference, the same of a plain WebKitGTK window showing BEMRA's document
// whose page holds the list file as fetch and JSON.parse give it.
// Run on a display: tools/ekranda.sh build/linux/bench/olc_liste_bellegi [runs [bemra|kuvil|taban ...]]
// (all three by default). TANZO_OLCUM_DENEY: a script the programs' pages run
// once they hold the whole list, before they report, so that what a piece of
// the page holds shows as what dropping it gives back.
#include "bench/gtk/bemra_programi.h"
#include "bench/gtk/cocuk_olcumu.h"
#include "bench/gtk/duz_pencere.h"
#include "bench/gtk/surec_agaci.h"
#include "bench/gtk/urun_listesi.h"
#include "local/yerel_pencere.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using tanzo::olcum::medyan;

constexpr int kUrun = 200000;

// Reports once the page holds the whole list and a frame has followed; the program then idles.
const char* const kGozcu = R"JS(
var __olcumBak = setInterval(function () {
  var B = window.BEMRA, K = window.KUVIL;
  var tam = B ? B.yuklendi && !B.listeGeliyor && B.urunler.length === __olcumUrun : K && K.hazir && K.urunler.length === __olcumUrun;
  if (!tam) return;
  clearInterval(__olcumBak);
  if (window.__olcumDeney) window.__olcumDeney();
  requestAnimationFrame(function () { setTimeout(window.olcumHazir, 0); });
}, 20);
)JS";

int programCocugu(const char* anahtar)
{
    return tanzo::olcum::yerelProgram(anahtar, [](tanzo::WebView& g) {
        g.Bind("olcumHazir", [] {
            if (write(STDOUT_FILENO, "!", 1) != 1) _exit(3);
        });
        const char* deney = std::getenv("TANZO_OLCUM_DENEY");
        g.Init("var __olcumUrun = " + std::string(std::getenv("TANZO_OLCUM_URUN")) + ";" + kGozcu +
               (deney ? std::string("window.__olcumDeney = function () {") + deney + "};" : ""));
    });
}

// Bytes of PSS: the program's own process and its web processes.
struct Bellek {
    double program = 0, web = 0;
    double toplam() const { return program + web; }
};

// The PSS of the program `anahtar` and its processes on `yerel` holding `sayi` products, 5 s
// after it reported; nothing when it did not or a process could not be read.
std::optional<Bellek> programBellegi(const char* kendisi, const char* anahtar, const std::string& yerel, int sayi)
{
    setenv("TANZO_OLCUM_URUN", std::to_string(sayi).c_str(), 1);
    const auto cocuk = tanzo::olcum::cocukBaslat(kendisi, {anahtar}, yerel);
    if (cocuk.pid < 0) return std::nullopt;
    char c = 0;
    std::optional<Bellek> bellek;
    if (read(cocuk.cikis, &c, 1) == 1 && c == '!') {
        std::this_thread::sleep_for(std::chrono::seconds(5));
        bellek.emplace();
        for (const pid_t pid : tanzo::olcum::soyu(cocuk.pid)) {
            const double bayt = tanzo::olcum::pss(pid);
            if (bayt < 0) {
                bellek.reset();
                break;
            }
            (pid == cocuk.pid ? bellek->program : bellek->web) += bayt;
        }
    }
    tanzo::olcum::cocukBitir(cocuk);
    return bellek;
}

double medyani(const std::vector<Bellek>& olcumler, double (*deger)(const Bellek&))
{
    std::vector<double> v;
    for (const auto& b : olcumler) v.push_back(deger(b));
    return medyan(v);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && (std::strcmp(argv[1], "bemra") == 0 || std::strcmp(argv[1], "kuvil") == 0))
        return programCocugu(argv[1]);
    if (argc > 1 && std::strcmp(argv[1], "taban") == 0)
        return tanzo::olcum::duzPencere(
            std::getenv("LOCALAPPDATA") + std::string("/bemra.html"),
            tanzo::olcum::listeOkuyan("requestAnimationFrame(function () { setTimeout(window.olcumHazir, 0); });"),
            false);
    if (!tanzo::olcum::ekranVar(argv[0])) return 1;
    const int tur = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    std::vector<std::string> anahtarlar(argv + std::min(argc, 2), argv + argc);
    if (anahtarlar.empty()) anahtarlar = {"bemra", "kuvil", "taban"};
    for (const auto& ad : anahtarlar)
        if (ad != "bemra" && ad != "kuvil" && ad != "taban") {
            std::fprintf(stderr, "unknown program '%s': bemra, kuvil or taban\n", ad.c_str());
            return 1;
        }
    char sablon[] = "/tmp/tanzo-bellek-olcum-XXXXXX";
    const std::string kok = mkdtemp(sablon);
    const std::string liste = tanzo::olcum::urunListesi(kUrun);
    const std::string dolu = tanzo::olcum::veriKlasoruKur(kok + "/dolu", liste);
    const std::string bos = tanzo::olcum::veriKlasoruKur(kok + "/bos", "[]");
    std::printf("PSS of the program and its web processes, whole list drawn and 5 s idle (WebKitGTK), "
                "median of %d alternating runs\n", tur);
    for (const auto& yerel : {dolu, bos})
        std::ofstream(yerel + "/bemra.html", std::ios::binary) << tanzo::yerelBelge("bemra");
    bool hepsi = true;
    for (const auto& ad : anahtarlar) {
        const char* anahtar = ad.c_str();
        programBellegi(argv[0], anahtar, bos, 0);  // warm the caches and the profile folder once
        std::vector<Bellek> dolular, boslar;
        bool olculdu = true;
        for (int i = 0; i < tur && olculdu; ++i) {
            const auto b = programBellegi(argv[0], anahtar, bos, 0);
            const auto d = programBellegi(argv[0], anahtar, dolu, kUrun);
            olculdu = b && d;
            if (olculdu) boslar.push_back(*b), dolular.push_back(*d);
        }
        if (!olculdu) {
            std::fprintf(stderr, "%s: a run did not report its list or its memory could not be read\n", anahtar);
            hepsi = false;
            continue;
        }
        const auto toplam = [](const Bellek& b) { return b.toplam(); };
        const auto program = [](const Bellek& b) { return b.program; };
        const auto web = [](const Bellek& b) { return b.web; };
        const double d = medyani(dolular, toplam), b = medyani(boslar, toplam);
        const double oran = (d - b) / static_cast<double>(liste.size());
        const bool taban = std::strcmp(anahtar, "taban") == 0;
        std::printf("  %s: empty list %.0f MB, %d products (%.1f MB of JSON) %.0f MB; added %.0f MB "
                    "(the program's process %.0f MB, its web processes %.0f MB)\n",
                    taban ? "plain WebKitGTK window, BEMRA's document, the list by fetch and JSON.parse" : anahtar, b / 1e6, kUrun, liste.size() / 1e6, d / 1e6, (d - b) / 1e6,
                    (medyani(dolular, program) - medyani(boslar, program)) / 1e6,
                    (medyani(dolular, web) - medyani(boslar, web)) / 1e6);
        if (taban) std::printf("    added / JSON size: %.2f\n", oran);
        else std::printf("    added / JSON size: %.2f  [target <= 3: %s]\n", oran, oran <= 3 ? "met" : "MISSED");
    }
    std::filesystem::remove_all(kok);
    return hepsi ? 0 : 1;
}
