// Program entry; TANZO_ANAHTAR is the build-time key of this executable.
#include "app/baslangic.h"
#include "platform/platform.h"

int main(int argc, char** argv)
{
    tanzo::platform::surecHazirla();
    return tanzo::programGiris(TANZO_ANAHTAR, tanzo::platform::komutSatiri(argc, argv));
}
