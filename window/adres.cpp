// Written here rather than taken from a library: the rule must give the same
// text on both platforms, and it needs only the absolute-address part of the
// standard. International host names are lower-cased for the scripts that
// cekirdek/harf knows, not by the full Unicode mapping.
#include "window/adres.h"

#include "cekirdek/harf.h"
#include "cekirdek/utf8.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace tanzo {

namespace {

bool harfMi(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool rakamMi(char c) { return c >= '0' && c <= '9'; }
bool onaltilikMi(char c) { return rakamMi(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
int onaltilikDeger(char c) { return rakamMi(c) ? c - '0' : (c | 0x20) - 'a' + 10; }

// --- percent-encoding -----------------------------------------------------------

// Beyond controls and non-ASCII, which every set takes, the characters that each
// part of an address writes as %XX.
constexpr std::string_view kParcaKumesi = " \"<>`";
constexpr std::string_view kSorguKumesi = " \"#<>";
constexpr std::string_view kOzelSorguKumesi = " \"#<>'";
constexpr std::string_view kYolKumesi = " \"#<>?`{}";
constexpr std::string_view kKullaniciKumesi = " \"#<>?`{}/:;=@[\\]^|";
// An opaque path (mailto:, tel:) also gets its spaces and quotes encoded, so
// that the address is one unquoted word on a command line.
constexpr std::string_view kOpakYolKumesi = " \"";

std::string kodla(std::string_view metin, std::string_view kume)
{
    static constexpr char kOnaltilik[] = "0123456789ABCDEF";
    std::string sonuc;
    for (char c : metin) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b > 0x7E || kume.find(c) != std::string_view::npos) {
            sonuc += '%';
            sonuc += kOnaltilik[b >> 4];
            sonuc += kOnaltilik[b & 0xF];
        } else {
            sonuc += c;
        }
    }
    return sonuc;
}

bool yuzdelerSaglam(std::string_view metin)
{
    for (std::size_t i = metin.find('%'); i != std::string_view::npos; i = metin.find('%', i + 1))
        if (i + 2 >= metin.size() || !onaltilikMi(metin[i + 1]) || !onaltilikMi(metin[i + 2])) return false;
    return true;
}

std::string yuzdeCoz(std::string_view metin)
{
    std::string sonuc;
    for (std::size_t i = 0; i < metin.size(); ++i) {
        if (metin[i] == '%') {
            sonuc += static_cast<char>(onaltilikDeger(metin[i + 1]) * 16 + onaltilikDeger(metin[i + 2]));
            i += 2;
        } else {
            sonuc += metin[i];
        }
    }
    return sonuc;
}

// --- punycode ---------------------------------------------------------------

// The punycode of one label (RFC 3492), without its "xn--".
std::string punycode(std::u32string_view etiket)
{
    constexpr std::uint64_t taban = 36, tmin = 1, tmax = 26, kayma = 38, sonum = 700;
    auto uyarla = [&](std::uint64_t delta, std::uint64_t sayi, bool ilk) {
        delta = ilk ? delta / sonum : delta / 2;
        delta += delta / sayi;
        std::uint64_t k = 0;
        for (; delta > ((taban - tmin) * tmax) / 2; k += taban) delta /= taban - tmin;
        return k + (taban - tmin + 1) * delta / (delta + kayma);
    };
    auto rakam = [](std::uint64_t d) { return static_cast<char>(d < 26 ? 'a' + d : '0' + d - 26); };

    std::string sonuc;
    for (char32_t c : etiket)
        if (c < 0x80) sonuc += static_cast<char>(c);
    const std::uint64_t temel = sonuc.size();
    if (temel > 0) sonuc += '-';
    std::uint64_t n = 0x80, delta = 0, egilim = 72, islenen = temel;
    while (islenen < etiket.size()) {
        char32_t m = 0x10FFFF;
        for (char32_t c : etiket)
            if (c >= n && c < m) m = c;
        delta += (m - n) * (islenen + 1);
        n = m;
        for (char32_t c : etiket) {
            if (c < n) ++delta;
            if (c != n) continue;
            std::uint64_t q = delta;
            for (std::uint64_t k = taban;; k += taban) {
                const std::uint64_t t = k <= egilim ? tmin : k >= egilim + tmax ? tmax : k - egilim;
                if (q < t) break;
                sonuc += rakam(t + (q - t) % (taban - t));
                q = (q - t) / (taban - t);
            }
            sonuc += rakam(q);
            egilim = uyarla(delta, islenen + 1, islenen == temel);
            delta = 0;
            ++islenen;
        }
        ++delta;
        ++n;
    }
    return sonuc;
}

// --- hosts ------------------------------------------------------------------------------

bool yasakSunucuKarakteri(char c)
{
    const auto b = static_cast<unsigned char>(c);
    // A double quote is valid in a host but would end a quoted command-line argument.
    return b <= 0x20 || b == 0x7F || std::string_view("#%/:<>?@[\\]^|\"").find(c) != std::string_view::npos;
}

// White space and controls beyond ASCII, which browsers turn into a forbidden
// space or refuse.
bool yasakGenisKarakter(char32_t c)
{
    return (c >= 0x80 && c <= 0xA0) || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 ||
           c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000 || c == 0xFFFD;
}

bool etiketAyraciMi(char32_t c) { return c == '.' || c == 0x3002 || c == 0xFF0E || c == 0xFF61; }

// A domain in ASCII: lower case, labels with other letters in punycode.
std::optional<std::string> alanAdiAscii(std::string_view cozulmus)
{
    // Capital dotted I lower-cases to "i" with a combining dot, not to a plain "i".
    std::string metin;
    for (std::size_t i = 0; i < cozulmus.size(); ++i) {
        if (cozulmus.substr(i, 2) == "\xC4\xB0") {
            metin += "i\xCC\x87";
            ++i;
        } else {
            metin += cozulmus[i];
        }
    }
    metin = kucukHarf(metin);
    const auto noktalar = kodNoktalari(metin);
    if (!noktalar) return std::nullopt;

    std::string sonuc;
    std::u32string etiket;
    // False for a label that no name server could hold: longer ones take time
    // that grows with the square of their length to encode.
    auto etiketiYaz = [&] {
        bool ascii = true;
        for (char32_t c : etiket) ascii = ascii && c < 0x80;
        if (!ascii && etiket.size() > 63) return false;
        if (ascii) {
            for (char32_t c : etiket) sonuc += static_cast<char>(c);
        } else {
            sonuc += "xn--" + punycode(etiket);
        }
        etiket.clear();
        return true;
    };
    for (char32_t c : *noktalar) {
        if (yasakGenisKarakter(c)) return std::nullopt;
        if (!etiketAyraciMi(c)) {
            etiket += c;
            continue;
        }
        if (!etiketiYaz()) return std::nullopt;
        sonuc += '.';
    }
    if (!etiketiYaz()) return std::nullopt;
    return sonuc;
}

std::vector<std::string_view> noktayaGoreBol(std::string_view metin)
{
    std::vector<std::string_view> parcalar;
    for (std::size_t bas = 0;;) {
        const std::size_t nokta = metin.find('.', bas);
        parcalar.push_back(metin.substr(bas, nokta - bas));
        if (nokta == std::string_view::npos) return parcalar;
        bas = nokta + 1;
    }
}

// One number of an IPv4 address: decimal, octal with a leading 0, or hex with 0x.
// Large values are capped: anything past 32 bits fails later anyway.
std::optional<std::uint64_t> ipv4Sayisi(std::string_view parca)
{
    if (parca.empty()) return std::nullopt;
    int taban = 10;
    if (parca.size() >= 2 && parca[0] == '0' && (parca[1] == 'x' || parca[1] == 'X')) {
        taban = 16;
        parca.remove_prefix(2);
    } else if (parca.size() >= 2 && parca[0] == '0') {
        taban = 8;
        parca.remove_prefix(1);
    }
    std::uint64_t deger = 0;
    for (char c : parca) {
        const bool gecerli = taban == 16 ? onaltilikMi(c) : taban == 10 ? rakamMi(c) : c >= '0' && c <= '7';
        if (!gecerli) return std::nullopt;
        deger = std::min<std::uint64_t>(deger * taban + onaltilikDeger(c), 1ull << 40);
    }
    return deger;
}

// Without a trailing empty label: "1.2.3.4." is the address 1.2.3.4.
std::vector<std::string_view> ipv4Parcalari(std::string_view sunucu)
{
    auto parcalar = noktayaGoreBol(sunucu);
    if (parcalar.size() > 1 && parcalar.back().empty()) parcalar.pop_back();
    return parcalar;
}

// A host whose last label is a number is read as an IPv4 address, or fails.
bool sayiylaBiter(std::string_view sunucu)
{
    const std::string_view son = ipv4Parcalari(sunucu).back();
    if (son.empty()) return false;
    bool rakamlar = true;
    for (char c : son) rakamlar = rakamlar && rakamMi(c);
    return rakamlar || ipv4Sayisi(son).has_value();
}

std::optional<std::string> ipv4(std::string_view sunucu)
{
    const auto parcalar = ipv4Parcalari(sunucu);
    if (parcalar.size() > 4) return std::nullopt;
    std::vector<std::uint64_t> sayilar;
    for (std::string_view parca : parcalar) {
        const auto sayi = ipv4Sayisi(parca);
        if (!sayi) return std::nullopt;
        sayilar.push_back(*sayi);
    }
    const std::size_t adet = sayilar.size();
    if (sayilar.back() >= (1ull << (8 * (5 - adet)))) return std::nullopt;
    std::uint64_t adres = sayilar.back();
    for (std::size_t i = 0; i + 1 < adet; ++i) {
        if (sayilar[i] > 255) return std::nullopt;
        adres += sayilar[i] << (8 * (3 - i));
    }
    return std::to_string(adres >> 24) + "." + std::to_string((adres >> 16) & 0xFF) + "." +
           std::to_string((adres >> 8) & 0xFF) + "." + std::to_string(adres & 0xFF);
}

// The text between the brackets as eight 16-bit pieces; "::" and a trailing
// dotted IPv4 part allowed.
std::optional<std::array<std::uint16_t, 8>> ipv6Coz(std::string_view s)
{
    std::array<std::uint16_t, 8> parcalar{};
    std::size_t sira = 0, i = 0;
    std::optional<std::size_t> sikistir;
    auto c = [&](std::size_t k = 0) { return i + k < s.size() ? s[i + k] : '\0'; };
    if (c() == ':') {
        if (c(1) != ':') return std::nullopt;
        i += 2;
        sikistir = ++sira;
    }
    while (c() != '\0') {
        if (sira == 8) return std::nullopt;
        if (c() == ':') {
            if (sikistir) return std::nullopt;
            ++i;
            sikistir = ++sira;
            continue;
        }
        unsigned deger = 0, uzunluk = 0;
        for (; uzunluk < 4 && onaltilikMi(c()); ++i, ++uzunluk) deger = deger * 16 + onaltilikDeger(c());
        if (c() == '.') {
            if (uzunluk == 0 || sira > 6) return std::nullopt;
            i -= uzunluk;
            int sayilar = 0;
            while (c() != '\0') {
                if (sayilar > 0) {
                    if (c() != '.' || sayilar >= 4) return std::nullopt;
                    ++i;
                }
                if (!rakamMi(c())) return std::nullopt;
                int parca = -1;
                while (rakamMi(c())) {
                    if (parca == 0) return std::nullopt;   // no leading zeros
                    parca = (parca < 0 ? 0 : parca * 10) + (c() - '0');
                    if (parca > 255) return std::nullopt;
                    ++i;
                }
                parcalar[sira] = static_cast<std::uint16_t>(parcalar[sira] * 0x100 + parca);
                if (++sayilar == 2 || sayilar == 4) ++sira;
            }
            if (sayilar != 4) return std::nullopt;
            break;
        }
        if (c() == ':') {
            ++i;
            if (c() == '\0') return std::nullopt;
        } else if (c() != '\0') {
            return std::nullopt;
        }
        parcalar[sira++] = static_cast<std::uint16_t>(deger);
    }
    if (sikistir) {
        for (std::size_t son = 7, kalan = sira - *sikistir; son != 0 && kalan > 0; --son, --kalan)
            std::swap(parcalar[son], parcalar[*sikistir + kalan - 1]);
    } else if (sira != 8) {
        return std::nullopt;
    }
    return parcalar;
}

// Lower-case hex, the first longest run of two or more zero pieces as "::".
std::string ipv6Yaz(const std::array<std::uint16_t, 8>& parcalar)
{
    std::size_t enUzunBas = 8, enUzun = 1;
    for (std::size_t i = 0; i < 8;) {
        std::size_t j = i;
        while (j < 8 && parcalar[j] == 0) ++j;
        if (j - i > enUzun) {
            enUzunBas = i;
            enUzun = j - i;
        }
        i = j == i ? i + 1 : j;
    }
    static constexpr char kOnaltilik[] = "0123456789abcdef";
    std::string sonuc = "[";
    for (std::size_t i = 0; i < 8; ++i) {
        if (i == enUzunBas) {
            sonuc += i == 0 ? "::" : ":";
            i += enUzun - 1;
            continue;
        }
        std::string parca;
        for (unsigned d = parcalar[i]; parca.empty() || d > 0; d >>= 4) parca.insert(parca.begin(), kOnaltilik[d & 0xF]);
        sonuc += parca;
        if (i != 7) sonuc += ':';
    }
    return sonuc + "]";
}

std::optional<std::string> sunucuCoz(std::string_view metin)
{
    if (metin.empty()) return std::nullopt;
    if (metin.front() == '[') {
        if (metin.size() < 2 || metin.back() != ']') return std::nullopt;
        const auto parcalar = ipv6Coz(metin.substr(1, metin.size() - 2));
        if (!parcalar) return std::nullopt;
        return ipv6Yaz(*parcalar);
    }
    const auto ascii = alanAdiAscii(yuzdeCoz(metin));
    if (!ascii || ascii->empty()) return std::nullopt;
    for (char c : *ascii)
        if (yasakSunucuKarakteri(c)) return std::nullopt;
    return sayiylaBiter(*ascii) ? ipv4(*ascii) : ascii;
}

// --- paths ------------------------------------------------------------------------------

std::string asciiKucuk(std::string_view metin)
{
    std::string sonuc(metin);
    for (char& c : sonuc)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return sonuc;
}

bool tekNokta(std::string_view parca) { return parca == "." || asciiKucuk(parca) == "%2e"; }

bool ikiNokta(std::string_view parca)
{
    const std::string k = asciiKucuk(parca);
    return k == ".." || k == ".%2e" || k == "%2e." || k == "%2e%2e";
}

// Segments split at '/' or '\', "." dropped and ".." taking the one before it
// away; a path ending in either still ends with '/'.
std::string yolYaz(std::string_view yol)
{
    if (!yol.empty() && (yol.front() == '/' || yol.front() == '\\')) yol.remove_prefix(1);
    std::vector<std::string> parcalar;
    for (;;) {
        const std::size_t ayrac = yol.find_first_of("/\\");
        const std::string_view parca = yol.substr(0, ayrac);
        const bool son = ayrac == std::string_view::npos;
        if (ikiNokta(parca)) {
            if (!parcalar.empty()) parcalar.pop_back();
            if (son) parcalar.emplace_back();
        } else if (tekNokta(parca)) {
            if (son) parcalar.emplace_back();
        } else {
            parcalar.push_back(kodla(parca, kYolKumesi));
        }
        if (son) break;
        yol.remove_prefix(ayrac + 1);
    }
    std::string sonuc;
    for (const std::string& parca : parcalar) sonuc += "/" + parca;
    return sonuc;
}

// What follows the path: "?query" and "#fragment", each when present.
std::string sorguVeParca(std::string_view kalan, std::string_view sorguKumesi)
{
    std::string sonuc;
    const std::size_t diyez = kalan.find('#');
    const std::string_view oncesi = kalan.substr(0, diyez);
    if (const std::size_t soru = oncesi.find('?'); soru != std::string_view::npos)
        sonuc += "?" + kodla(oncesi.substr(soru + 1), sorguKumesi);
    if (diyez != std::string_view::npos) sonuc += "#" + kodla(kalan.substr(diyez + 1), kParcaKumesi);
    return sonuc;
}

// --- the two kinds of address ---------------------------------------------------------------

std::optional<std::string> webAdresi(const std::string& sema, std::string_view kalan)
{
    while (!kalan.empty() && (kalan.front() == '/' || kalan.front() == '\\')) kalan.remove_prefix(1);
    const std::size_t yetkiSonu = kalan.find_first_of("/\\?#");
    std::string_view yetki = kalan.substr(0, yetkiSonu);
    kalan = yetkiSonu == std::string_view::npos ? std::string_view() : kalan.substr(yetkiSonu);

    std::string kimlik;
    if (const std::size_t at = yetki.rfind('@'); at != std::string_view::npos) {
        const std::string_view bilgi = yetki.substr(0, at);
        const std::size_t ikiNoktaYeri = bilgi.find(':');
        const std::string kullanici = kodla(bilgi.substr(0, ikiNoktaYeri), kKullaniciKumesi);
        const std::string parola =
            ikiNoktaYeri == std::string_view::npos ? "" : kodla(bilgi.substr(ikiNoktaYeri + 1), kKullaniciKumesi);
        if (!kullanici.empty() || !parola.empty()) kimlik = kullanici + (parola.empty() ? "" : ":" + parola) + "@";
        yetki.remove_prefix(at + 1);
    }

    // The port starts at the first ':' outside an IPv6 address's brackets.
    std::size_t portYeri = std::string_view::npos;
    for (std::size_t i = 0, derinlik = 0; i < yetki.size() && portYeri == std::string_view::npos; ++i) {
        if (yetki[i] == '[') derinlik = 1;
        else if (yetki[i] == ']') derinlik = 0;
        else if (yetki[i] == ':' && derinlik == 0) portYeri = i;
    }
    const auto sunucu = sunucuCoz(yetki.substr(0, portYeri));
    if (!sunucu) return std::nullopt;

    std::string port;
    if (portYeri != std::string_view::npos && portYeri + 1 < yetki.size()) {
        unsigned deger = 0;
        for (char c : yetki.substr(portYeri + 1)) {
            if (!rakamMi(c)) return std::nullopt;
            deger = deger * 10 + (c - '0');
            if (deger > 65535) return std::nullopt;
        }
        if (deger != (sema == "https" ? 443u : 80u)) port = ":" + std::to_string(deger);
    }

    const std::size_t yolSonu = kalan.find_first_of("?#");
    return sema + "://" + kimlik + *sunucu + port + yolYaz(kalan.substr(0, yolSonu)) +
           sorguVeParca(kalan.substr(std::min(yolSonu, kalan.size())), kOzelSorguKumesi);
}

std::string opakAdres(const std::string& sema, std::string_view kalan)
{
    const std::size_t yolSonu = kalan.find_first_of("?#");
    return sema + ":" + kodla(kalan.substr(0, yolSonu), kOpakYolKumesi) +
           sorguVeParca(kalan.substr(std::min(yolSonu, kalan.size())), kSorguKumesi);
}

}  // namespace

std::optional<Adres> adresCoz(std::string_view metin)
{
    // Controls and spaces at the ends are dropped, tabs and line breaks anywhere.
    while (!metin.empty() && static_cast<unsigned char>(metin.front()) <= 0x20) metin.remove_prefix(1);
    while (!metin.empty() && static_cast<unsigned char>(metin.back()) <= 0x20) metin.remove_suffix(1);
    std::string girdi;
    for (char c : metin)
        if (c != '\t' && c != '\n' && c != '\r') girdi += c;
    // A '%' without two hex digits could be read as an escape by whatever takes the address next.
    if (!kodNoktalari(girdi) || !yuzdelerSaglam(girdi)) return std::nullopt;

    if (girdi.empty() || !harfMi(girdi[0])) return std::nullopt;
    std::size_t semaSonu = 1;
    while (semaSonu < girdi.size() && (harfMi(girdi[semaSonu]) || rakamMi(girdi[semaSonu]) ||
                                       std::string_view("+-.").find(girdi[semaSonu]) != std::string_view::npos))
        ++semaSonu;
    if (semaSonu == girdi.size() || girdi[semaSonu] != ':') return std::nullopt;
    const std::string sema = asciiKucuk(std::string_view(girdi).substr(0, semaSonu));
    const std::string_view kalan = std::string_view(girdi).substr(semaSonu + 1);

    if (sema == "http" || sema == "https") {
        auto adres = webAdresi(sema, kalan);
        if (!adres) return std::nullopt;
        return Adres{sema, std::move(*adres)};
    }
    // Other schemes that browsers give a host, and paths after "scheme:/", take rules not needed here.
    if (sema == "file" || sema == "ftp" || sema == "ws" || sema == "wss" || kalan.starts_with('/'))
        return std::nullopt;
    return Adres{sema, opakAdres(sema, kalan)};
}

}  // namespace tanzo
