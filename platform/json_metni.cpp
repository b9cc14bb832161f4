#include "platform/json_metni.h"

#include <utility>

namespace tanzo {

namespace {

// The code point of the UTF-8 sequence at i and its length, or a length of 0
// when the bytes there are not a valid sequence.
std::pair<char32_t, std::size_t> utf8Oku(const std::string& s, std::size_t i)
{
    const auto bayt = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = bayt(i);
    std::size_t uzunluk = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
    if (uzunluk == 0 || c > 0xF4 || i + uzunluk > s.size()) return {0, 0};
    char32_t kod = c & (0x7F >> uzunluk);
    for (std::size_t k = 1; k < uzunluk; ++k) {
        if ((bayt(i + k) & 0xC0) != 0x80) return {0, 0};
        kod = (kod << 6) | (bayt(i + k) & 0x3F);
    }
    constexpr char32_t enKucuk[] = {0, 0, 0x80, 0x800, 0x10000};
    if (kod < enKucuk[uzunluk] || kod > 0x10FFFF || (kod >= 0xD800 && kod <= 0xDFFF)) return {0, 0};
    return {kod, uzunluk};
}

// The length of the bytes at i that one U+FFFD replaces: the longest start
// of a sequence that could still have become valid, at least one byte.
std::size_t bozukParcaBoyu(const std::string& s, std::size_t i)
{
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const std::size_t beklenen = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 1;
    if (beklenen == 1 || c > 0xF4) return 1;
    unsigned char alt = 0x80, ust = 0xBF;  // what the second byte may be
    if (c == 0xE0) alt = 0xA0;
    if (c == 0xED) ust = 0x9F;
    if (c == 0xF0) alt = 0x90;
    if (c == 0xF4) ust = 0x8F;
    std::size_t k = 1;
    for (; k < beklenen && i + k < s.size(); ++k) {
        const unsigned char b = static_cast<unsigned char>(s[i + k]);
        if (k == 1 ? (b < alt || b > ust) : (b & 0xC0) != 0x80) break;
    }
    return k;
}

void kacisYaz(std::string& cikis, char32_t kod)
{
    static const char onaltilik[] = "0123456789abcdef";
    cikis += "\\u";
    for (int kaydir = 12; kaydir >= 0; kaydir -= 4) cikis += onaltilik[(kod >> kaydir) & 0xF];
}

}  // namespace

std::string asciiJsonMetni(const std::string& metin)
{
    std::string cikis;
    cikis.reserve(metin.size() + metin.size() / 8 + 2);
    cikis += '"';
    std::size_t parcaBasi = 0;
    for (std::size_t i = 0; i < metin.size();) {
        const unsigned char c = static_cast<unsigned char>(metin[i]);
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
            ++i;
            continue;
        }
        cikis.append(metin, parcaBasi, i - parcaBasi);
        if (c < 0x80) {
            switch (c) {
            case '"': cikis += "\\\""; break;
            case '\\': cikis += "\\\\"; break;
            case '\b': cikis += "\\b"; break;
            case '\t': cikis += "\\t"; break;
            case '\n': cikis += "\\n"; break;
            case '\f': cikis += "\\f"; break;
            case '\r': cikis += "\\r"; break;
            default: kacisYaz(cikis, c);
            }
            ++i;
        } else {
            const auto [kod, uzunluk] = utf8Oku(metin, i);
            if (uzunluk == 0) {
                // A damaged file or another encoding: the text still comes
                // through, with the bytes that cannot be read replaced.
                kacisYaz(cikis, 0xFFFD);
                i += bozukParcaBoyu(metin, i);
                parcaBasi = i;
                continue;
            }
            if (kod > 0xFFFF) {
                kacisYaz(cikis, 0xD800 + ((kod - 0x10000) >> 10));
                kacisYaz(cikis, 0xDC00 + ((kod - 0x10000) & 0x3FF));
            } else {
                kacisYaz(cikis, kod);
            }
            i += uzunluk;
        }
        parcaBasi = i;
    }
    cikis.append(metin, parcaBasi, std::string::npos);
    cikis += '"';
    return cikis;
}

}  // namespace tanzo
