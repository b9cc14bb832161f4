// One of two processes counting in one data set: each step reads the count
// (a list of one number, "[n]", so that the product list can count too) and
// stores the next only over the text it read, reading again when refused.
// With the guarded write working, no step of either process is lost.
#pragma once

#include "local/veri.h"

#include <string>

namespace tanzo::test {

inline std::string sayim(int n) { return "[" + std::to_string(n) + "]"; }

// Counts `adim` steps in the data set `ad`; false when a step kept being refused.
inline bool kosulluSay(int adim, const std::string& ad = "sayac")
{
    for (int i = 0; i < adim; ++i) {
        for (int deneme = 0;; ++deneme) {
            if (deneme == 10000) return false;
            const std::string okunan = veriOku(ad);
            if (okunan.size() < 3) return false;
            if (veriYaz(ad, sayim(std::stoi(okunan.substr(1)) + 1), metinOzeti(okunan))) break;
        }
    }
    return true;
}

}  // namespace tanzo::test
