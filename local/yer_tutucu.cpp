// Temporary stand-in until the local program window lands; replaced, not extended.
#include "local/yerel_pencere.h"
#include "window/pencere.h"

namespace tanzo {
void yerelPencere(const uygulama& giris, const std::string& baslik)
{
    pencere({.anahtar = giris.Anahtar, .baslik = baslik, .genislik = 1366, .yukseklik = 860, .ilkGosterimdeBuyut = true});
}
}  // namespace tanzo
