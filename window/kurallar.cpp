/*
 * Decides by text alone where a request for a new window goes, which addresses may be handed to
 * the system, and how a window title is put together. The new window rule reads the scheme first
 * and the host only for http and https. Titles are trimmed first, by a table of UTF-8 white space
 * that serves both ends.
 */
#include "window/kurallar.h"

#include "cekirdek/harf.h"
#include "window/adres.h"

#include <array>

namespace tanzo {

namespace {

bool harfMi(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Length of the white-space character at the start of `s`, 0 when none.
std::size_t boslukUzunlugu(std::string_view s)
{
    static constexpr std::array<std::string_view, 25> bosluklar{
        " ", "\t", "\n", "\v", "\f", "\r", "\xC2\x85", "\xC2\xA0", "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81",
        "\xE2\x80\x82", "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86", "\xE2\x80\x87",
        "\xE2\x80\x88", "\xE2\x80\x89", "\xE2\x80\x8A", "\xE2\x80\xA8", "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80"};
    for (std::string_view b : bosluklar)
        if (s.starts_with(b)) return b.size();
    return 0;
}

std::size_t sondakiBosluk(std::string_view s)
{
    // The found length must equal the whole tail: for " x" the two-byte tail starts with a space
    // of length 1, so nothing is cut.
    for (std::size_t uzunluk : {1u, 2u, 3u})
        if (s.size() >= uzunluk && boslukUzunlugu(s.substr(s.size() - uzunluk)) == uzunluk) return uzunluk;
    return 0;
}

std::string semasi(std::string_view adres)
{
    const auto ikiNokta = adres.find(':');
    if (ikiNokta == std::string_view::npos || ikiNokta == 0 || !harfMi(adres[0])) return "";
    return kucukHarf(adres.substr(0, ikiNokta));
}

// The host of an http(s) address, in lower case: without user, password and port.
std::string sunucusu(std::string_view adres)
{
    const auto bas = adres.find("//");
    if (bas == std::string_view::npos) return "";
    std::string_view yetki = adres.substr(bas + 2);
    yetki = yetki.substr(0, yetki.find_first_of("/?#\\"));
    if (const auto at = yetki.rfind('@'); at != std::string_view::npos) yetki.remove_prefix(at + 1);
    // A bracketed host holds colons of its own, so it is cut at the bracket: [::1]:80 gives [::1].
    // Without a closing bracket npos + 1 wraps to 0 and the host is empty.
    if (yetki.starts_with("[")) return kucukHarf(yetki.substr(0, yetki.find(']') + 1));
    return kucukHarf(yetki.substr(0, yetki.find(':')));
}

}  // namespace

YeniPencere yeniPencereKarari(std::string_view adres, std::string_view belgeAdresi, std::string_view evAlani)
{
    const std::string sema = semasi(adres);
    if (sema == "about" || sema == "blob" || sema == "data") return YeniPencere::Ayri;
    if (sema == "mailto" || sema == "tel") return YeniPencere::Disarida;
    // An address without a scheme ends here too, since semasi gives an empty text for it.
    if (sema != "http" && sema != "https") return YeniPencere::Burada;
    const std::string sunucu = sunucusu(adres);
    const std::string ev = kucukHarf(evAlani);
    // The added dot keeps the match on whole labels: with ev as ab.c, x.ab.c matches and xab.c
    // does not.
    if (!ev.empty() && (sunucu == ev || sunucu.ends_with("." + ev))) return YeniPencere::Burada;
    const std::string belgeSemasi = semasi(belgeAdresi);
    // Two addresses without a host would compare equal, so an empty host is ruled out first.
    if ((belgeSemasi == "http" || belgeSemasi == "https") && !sunucu.empty() && sunucu == sunucusu(belgeAdresi))
        return YeniPencere::Burada;
    return YeniPencere::Disarida;
}

std::string_view bosluklariKirp(std::string_view metin)
{
    while (std::size_t n = boslukUzunlugu(metin)) metin.remove_prefix(n);
    while (std::size_t n = sondakiBosluk(metin)) metin.remove_suffix(n);
    return metin;
}

std::optional<std::string> disAdres(std::string_view metin)
{
    const auto adres = adresCoz(metin);
    if (!adres) return std::nullopt;
    const std::string& sema = adres->sema;
    if (sema != "https" && sema != "http" && sema != "mailto" && sema != "tel") return std::nullopt;
    return adres->metin;
}

std::string pencereBasligi(std::string_view sayfaBasligi, std::string_view uygulamaBasligi)
{
    const std::string_view kirpik = bosluklariKirp(sayfaBasligi);
    if (kirpik.empty()) return std::string(uygulamaBasligi);
    // An empty application title is found in every text, so it adds no dash.
    if (kirpik.find(uygulamaBasligi) != std::string_view::npos) return std::string(kirpik);
    return std::string(kirpik) + " — " + std::string(uygulamaBasligi);
}

}  // namespace tanzo
