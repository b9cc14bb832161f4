/*
 * Decides by the kind of request first and then by the address, whose host is cut out of the text
 * and compared in lower case with ayar::evAlani; an address that cannot be split falls through to
 * the default state.
 */
#include "platform/win32/izin.h"

#include "cekirdek/ayarlar.h"

#include <string>

namespace tanzo::platform {

namespace {

std::string kucuk(std::string_view metin)
{
    std::string sonuc(metin);
    for (char& c : sonuc)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return sonuc;
}

bool panoOkuyabilir(std::string_view adres)
{
    const auto iki = adres.find(':');
    if (iki == std::string_view::npos) return false;
    const std::string sema = kucuk(adres.substr(0, iki));
    // Documents set by the program itself have no address of a site.
    if (sema == "about" || sema == "data") return true;
    if ((sema != "https" && sema != "http") || adres.substr(iki + 1, 2) != "//") return false;

    std::string_view yetki = adres.substr(iki + 3);
    // The authority ends at a backslash too, since browsers read it as a slash in http addresses.
    yetki = yetki.substr(0, yetki.find_first_of("/?#\\"));
    if (const auto at = yetki.rfind('@'); at != std::string_view::npos) yetki.remove_prefix(at + 1);
    if (const auto port = yetki.find(':'); port != std::string_view::npos) yetki = yetki.substr(0, port);
    const std::string makine = kucuk(yetki);
    const std::string ev = kucuk(ayar::evAlani);
    // The added dot keeps whole labels together: for a home of a.b, x.a.b matches and xa.b does
    // not.
    return makine == ev || (makine.size() > ev.size() && makine.ends_with("." + ev));
}

}  // namespace

COREWEBVIEW2_PERMISSION_STATE izinDurumu(INT32 tur, std::string_view adres)
{
    if (tur == COREWEBVIEW2_PERMISSION_KIND_CLIPBOARD_READ && panoOkuyabilir(adres))
        return COREWEBVIEW2_PERMISSION_STATE_ALLOW;
    return COREWEBVIEW2_PERMISSION_STATE_DEFAULT;
}

}  // namespace tanzo::platform
