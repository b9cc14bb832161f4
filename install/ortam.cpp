/*
 * Binds the outside steps of an installation to the platform's functions: the three paths are
 * fetched right away, while the six functions are stored and run only when called.
 */
#include "install/ortam.h"

#include "platform/platform.h"

namespace tanzo {

KurulumOrtami platformOrtami()
{
    // Designated initializers must keep the order in which KurulumOrtami declares its fields.
    return {
        .calisan = platform::calisanDosya(),
        .baslatKlasoru = platform::baslatKlasoru(),
        .masaustu = platform::masaustu(),
        .kisayollarYap = platform::kisayollarYap,
        .kaydiYaz = platform::kaldirmaKaydiYaz,
        .kaydiSil = platform::kaldirmaKaydiSil,
        .klasoruSonraSil = platform::gecikmeliKlasorSil,
        .mesaj = platform::mesaj,
        .soru = platform::soru,
    };
}

}  // namespace tanzo
