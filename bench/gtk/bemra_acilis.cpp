// BEMRA start-up in the program itself: from process start to the first frame
// that shows the product table, with 50,000 stored products, through the real
// local window, data bindings and WebKitGTK. Beside it, in the same run, the
// same window over an empty list, which is the program's start-up without the
// list. Target: under 1.5 s.
// Run on a display: tools/ekranda.sh build/linux/bench/olc_bemra_acilis
#include "bench/gtk/cocuk_olcumu.h"
#include "cekirdek/katalog.h"
#include "local/yerel_pencere.h"
#include "platform/platform.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using tanzo::olcum::bildir;
using tanzo::olcum::cocukSuresi;
using tanzo::olcum::medyan;

constexpr int kUrun = 50000;

// Reports once the table has its rows and a frame has shown them.
const char* const kGozcu = R"JS(
new MutationObserver(function(_, gozcu) {
  var govde = document.getElementById("urun-satirlari");
  if (!govde || govde.children.length === 0) return;
  gozcu.disconnect();
  requestAnimationFrame(function() { setTimeout(function() { window.olcumBitti(govde.children.length); }, 0); });
}).observe(document, { childList: true, subtree: true });
)JS";

int programCocugu()
{
    tanzo::platform::surecHazirla();
    const tanzo::uygulama* giris = tanzo::yerelProgramBul("bemra");
    tanzo::PencereArgumanlari argumanlar = tanzo::yerelPencereArgumanlari(*giris, "BEMRA");
    auto yerel = std::move(argumanlar.ekBaglantilar);
    argumanlar.ekBaglantilar = [yerel](tanzo::WebView& g, tanzo::Tutamac t) {
        g.Bind("olcumBitti", [](int satirSayisi) { bildir(satirSayisi > 0); });
        g.Init(kGozcu);
        yerel(g, t);
    };
    tanzo::pencere(argumanlar);
    return 2;
}

std::string urunListesi(int sayi)
{
    static const char* const adlar[] = {"Ayçiçek yağı 1 lt", "Tam yağlı süt 1 lt", "Çay 500 g", "Toz şeker 1 kg"};
    static const char* const kategoriler[] = {"Süt ürünleri", "Çay ve kahve", "Şekerleme", "Temizlik"};
    nlohmann::json liste = nlohmann::json::array();
    for (int i = 0; i < sayi; ++i) {
        char barkod[16];
        std::snprintf(barkod, sizeof barkod, "869%010d", i);
        liste.push_back({{"id", "u" + std::to_string(i)},
                         {"barkod", barkod},
                         {"ad", std::string(adlar[i % 4]) + " " + std::to_string(i)},
                         {"fiyat", 5.9 + i % 900},
                         {"eski", i % 9 == 0 ? 1000 : 0},
                         {"birim", i % 3 ? "g" : "adet"},
                         {"miktar", i % 3 ? 500 : 0},
                         {"mensei", "Türkiye"},
                         {"raf", "Raf " + std::to_string(i % 40)},
                         {"kategori", kategoriler[i % 4]},
                         {"adet", 1},
                         {"eklendi", 1700000000000LL},
                         {"fiyatTarih", 1700000000000LL + (i % 7) * 1000},
                         {"basildi", 1700000003000LL}});
    }
    return liste.dump();
}

std::string veriKlasoruKur(const std::string& kok, const std::string& urunler)
{
    std::filesystem::create_directories(kok + "/TANZO/Veri");
    std::ofstream(kok + "/TANZO/Veri/urunler.json", std::ios::binary) << urunler;
    return kok;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "program") == 0) return programCocugu();
    if (!tanzo::olcum::ekranVar(argv[0])) return 1;
    char sablon[] = "/tmp/tanzo-bemra-olcum-XXXXXX";
    const std::string kok = mkdtemp(sablon);
    const std::string liste = urunListesi(kUrun);
    const std::string dolu = veriKlasoruKur(kok + "/dolu", liste);
    const std::string bos = veriKlasoruKur(kok + "/bos", "[]");
    cocukSuresi(argv[0], "program", dolu);  // warm the caches and the profile folder once
    cocukSuresi(argv[0], "program", bos);
    std::vector<double> doluSureler, bosSureler;
    for (int i = 0; i < 7; ++i) {
        bosSureler.push_back(cocukSuresi(argv[0], "program", bos));
        doluSureler.push_back(cocukSuresi(argv[0], "program", dolu));
    }
    std::filesystem::remove_all(kok);
    if (std::count(doluSureler.begin(), doluSureler.end(), -1.0) || std::count(bosSureler.begin(), bosSureler.end(), -1.0)) {
        std::fprintf(stderr, "a start did not report a drawn table\n");
        return 1;
    }
    const double d = medyan(doluSureler), b = medyan(bosSureler);
    std::printf("BEMRA start-up to the drawn table in the program (WebKitGTK), median of 7 alternating runs\n");
    std::printf("  %d products (%.1f MB): %.1f ms  [target < 1500: %s]\n", kUrun, liste.size() / 1e6, d,
                d < 1500 ? "met" : "MISSED");
    std::printf("  empty list: %.1f ms\n  cost of the list: %.1f ms\n", b, d - b);
    return 0;
}
