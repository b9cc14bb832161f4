// One side of the guarded-write test under Wine: `sayici <steps>` exits 0 when
// every step was stored, 1 when a step kept being refused.
#include "tests/yardimci/kosullu_sayac.h"

#include <cstdlib>

int main(int argc, char** argv) { return tanzo::test::kosulluSay(argc > 1 ? std::atoi(argv[1]) : 0) ? 0 : 1; }
