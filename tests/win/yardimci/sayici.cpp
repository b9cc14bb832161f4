// One side of the guarded-write tests under Wine: `sayici <steps> [data set]`
// exits 0 when every step was stored, 1 when a step kept being refused.
#include "tests/yardimci/kosullu_sayac.h"

#include <cstdlib>

int main(int argc, char** argv)
{
    const int adim = argc > 1 ? std::atoi(argv[1]) : 0;
    return tanzo::test::kosulluSay(adim, argc > 2 ? argv[2] : "sayac") ? 0 : 1;
}
