/*
 * Judges a version text by its leading number alone.
 */
#include "cekirdek/surum.h"

namespace tanzo {

bool surumYeniMi(std::string_view surum)
{
    long ana = 0;
    std::size_t i = 0;
    // The bound on ana keeps long input from overflowing. "99.5" reads as 99 and fails, "100.0" as
    // 100 and passes; without a leading digit i stays 0 and the answer is false.
    for (; i < surum.size() && surum[i] >= '0' && surum[i] <= '9' && ana < 100000; ++i) ana = ana * 10 + (surum[i] - '0');
    return i > 0 && ana > 99;
}

}  // namespace tanzo
