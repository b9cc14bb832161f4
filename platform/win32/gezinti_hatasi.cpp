/*
 * Reduces the runtime's navigation error codes to a few network causes by a plain switch; the
 * navigation-completed handler calls `yuklenemedi` only when a cause comes back.
 */
#include "platform/win32/gezinti_hatasi.h"

namespace tanzo::platform {

std::optional<YuklemeHatasi> yuklemeHatasi(COREWEBVIEW2_WEB_ERROR_STATUS durum)
{
    switch (durum) {
    case COREWEBVIEW2_WEB_ERROR_STATUS_DISCONNECTED:
    case COREWEBVIEW2_WEB_ERROR_STATUS_SERVER_UNREACHABLE: return YuklemeHatasi::BaglantiYok;
    case COREWEBVIEW2_WEB_ERROR_STATUS_HOST_NAME_NOT_RESOLVED: return YuklemeHatasi::AdBulunamadi;
    case COREWEBVIEW2_WEB_ERROR_STATUS_CANNOT_CONNECT: return YuklemeHatasi::Reddedildi;
    case COREWEBVIEW2_WEB_ERROR_STATUS_TIMEOUT: return YuklemeHatasi::ZamanAsimi;
    case COREWEBVIEW2_WEB_ERROR_STATUS_CONNECTION_ABORTED:
    case COREWEBVIEW2_WEB_ERROR_STATUS_CONNECTION_RESET: return YuklemeHatasi::Kesildi;
    // Any code not listed, including one a newer runtime adds, yields nothing, so the handler
    // leaves the runtime's own page in place.
    default: return std::nullopt;
    }
}

}  // namespace tanzo::platform
