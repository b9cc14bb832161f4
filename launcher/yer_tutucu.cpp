// Temporary stand-in until the launcher lands; replaced, not extended.
#include "launcher/baslatici.h"
#include "window/pencere.h"

namespace tanzo {
void baslatici() { pencere({.anahtar = "baslatici", .baslik = "TANZO Masaüstü", .genislik = 1080, .yukseklik = 720}); }
}  // namespace tanzo
