// The stored product list of the benchmarks: `sayi` products as BEMRA keeps
// them, with Turkish names, as one JSON text.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace tanzo::olcum {

// The list sizes a benchmark measures: those on its command line, else 50,000 and 200,000.
inline std::vector<int> urunSayilari(int argc, char** argv)
{
    std::vector<int> sayilar;
    for (int i = 1; i < argc; ++i) sayilar.push_back(std::atoi(argv[i]));
    if (sayilar.empty()) sayilar = {50000, 200000};
    return sayilar;
}

// The barcode of the product numbered `i`: an EAN-13 with its right check digit, as the product dialog asks.
inline std::string urunBarkodu(int i)
{
    char barkod[16];
    std::snprintf(barkod, sizeof barkod, "869%09d", i);
    int toplam = 0;
    for (int k = 0; k < 12; ++k) toplam += (barkod[k] - '0') * (k % 2 ? 3 : 1);
    barkod[12] = static_cast<char>('0' + (10 - toplam % 10) % 10);
    barkod[13] = '\0';
    return barkod;
}

inline std::string urunListesi(int sayi)
{
    static const char* const adlar[] = {"Ayçiçek yağı 1 lt", "Tam yağlı süt 1 lt", "Çay 500 g", "Toz şeker 1 kg"};
    static const char* const kategoriler[] = {"Süt ürünleri", "Çay ve kahve", "Şekerleme", "Temizlik"};
    nlohmann::json liste = nlohmann::json::array();
    for (int i = 0; i < sayi; ++i) {
        liste.push_back({{"id", "u" + std::to_string(i)},
                         {"barkod", urunBarkodu(i)},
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

}  // namespace tanzo::olcum
