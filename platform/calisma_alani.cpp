#include "platform/calisma_alani.h"

#include <algorithm>

namespace tanzo {

Dikdortgen alanaOrtala(const Dikdortgen& alan, int genislik, int yukseklik)
{
    const int en = std::clamp(genislik, 0, std::max(alan.genislik, 0));
    const int boy = std::clamp(yukseklik, 0, std::max(alan.yukseklik, 0));
    return {alan.x + (alan.genislik - en) / 2, alan.y + (alan.yukseklik - boy) / 2, en, boy};
}

bool icindeMi(const Dikdortgen& ic, const Dikdortgen& dis)
{
    return ic.x >= dis.x && ic.y >= dis.y && ic.x + ic.genislik <= dis.x + dis.genislik &&
           ic.y + ic.yukseklik <= dis.y + dis.yukseklik;
}

}  // namespace tanzo
