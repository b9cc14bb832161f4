// One of two processes counting in one data set: each step reads "sayac" and
// stores the next number only over the text it read, reading again when
// refused. With the guarded write working, no step of either process is lost.
#pragma once

#include "local/veri.h"

#include <string>

namespace tanzo::test {

// Counts `adim` steps; false when a step kept being refused.
inline bool kosulluSay(int adim)
{
    for (int i = 0; i < adim; ++i) {
        for (int deneme = 0;; ++deneme) {
            if (deneme == 10000) return false;
            const std::string okunan = veriOku("sayac");
            if (veriYaz("sayac", std::to_string(std::stoi(okunan) + 1), metinOzeti(okunan))) break;
        }
    }
    return true;
}

}  // namespace tanzo::test
