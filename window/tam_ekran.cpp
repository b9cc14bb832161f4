/*
 * Toggles full screen by the shared flag, which changes only after the platform call, so a refused
 * entry leaves it false.
 */
#include "window/tam_ekran.h"

#include "platform/platform.h"

namespace tanzo {

bool tamEkranDegistir(Tutamac pencere)
{
    std::atomic<bool>& bayrak = tamEkranBayragi();
    if (bayrak.load()) {
        platform::tamEkrandanCik(pencere);
        bayrak.store(false);
        return false;
    }
    if (!platform::tamEkranaGec(pencere)) return false;
    bayrak.store(true);
    return true;
}

}  // namespace tanzo
