#include "cekirdek/utf8.h"

#include <cstdint>
#include <cstring>
#include <utility>

namespace tanzo {

namespace {

// The code point of the UTF-8 sequence at i and its length, or a length of 0
// when the bytes there are not a valid sequence.
std::pair<char32_t, std::size_t> utf8Oku(std::string_view s, std::size_t i)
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
std::size_t bozukParcaBoyu(std::string_view s, std::size_t i)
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

}  // namespace

std::optional<std::u32string> kodNoktalari(std::string_view metin)
{
    std::u32string sonuc;
    for (std::size_t i = 0; i < metin.size();) {
        const auto [kod, uzunluk] =
            static_cast<unsigned char>(metin[i]) < 0x80 ? std::pair<char32_t, std::size_t>(metin[i], 1) : utf8Oku(metin, i);
        if (uzunluk == 0) return std::nullopt;
        sonuc += kod;
        i += uzunluk;
    }
    return sonuc;
}

namespace {

// Where the first ill-formed part begins; the length for a valid text.
std::size_t ilkBozukYer(std::string_view metin)
{
    std::size_t i = 0;
    while (i < metin.size()) {
        // Most of a text is ASCII: eight bytes at a time while they all are.
        for (std::uint64_t sekiz; i + 8 <= metin.size(); i += 8) {
            std::memcpy(&sekiz, metin.data() + i, 8);
            if (sekiz & 0x8080808080808080u) break;
        }
        if (i == metin.size()) break;
        if (static_cast<unsigned char>(metin[i]) < 0x80) {
            ++i;
            continue;
        }
        const std::size_t uzunluk = utf8Oku(metin, i).second;
        if (uzunluk == 0) break;
        i += uzunluk;
    }
    return i;
}

}  // namespace

bool utf8Gecerli(std::string_view metin) { return ilkBozukYer(metin) == metin.size(); }

void utf8Onar(std::string& metin)
{
    // Most answers are valid: nothing is copied until the first bad byte.
    std::size_t i = ilkBozukYer(metin);
    if (i == metin.size()) return;
    std::string onarilan;
    onarilan.reserve(metin.size() + 16);
    onarilan.append(metin, 0, i);
    while (i < metin.size()) {
        const std::size_t uzunluk =
            static_cast<unsigned char>(metin[i]) < 0x80 ? 1 : utf8Oku(metin, i).second;
        if (uzunluk == 0) {
            onarilan += "\xEF\xBF\xBD";
            i += bozukParcaBoyu(metin, i);
        } else {
            onarilan.append(metin, i, uzunluk);
            i += uzunluk;
        }
    }
    metin = std::move(onarilan);
}

}  // namespace tanzo
