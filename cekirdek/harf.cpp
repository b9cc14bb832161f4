/*
 * Changes the case of UTF-8 text and compares it without regard to case, independent of the system
 * locale. donustur walks the text: oku decodes a character, buyuk or kucuk maps it, and yaz
 * encodes the result. What oku cannot decode is copied byte by byte, so unknown input survives
 * unchanged.
 */
#include "cekirdek/harf.h"

#include <algorithm>
#include <cstdint>

namespace tanzo {

namespace {

// Decodes one UTF-8 sequence; malformed bytes pass through as themselves.
std::uint32_t oku(std::string_view s, std::size_t& i, std::size_t& uzunluk)
{
    const auto b = static_cast<unsigned char>(s[i]);
    auto devam = [&](std::size_t k) {
        // The length test comes first, so a sequence cut off at the end of the text is never read
        // past it.
        return i + k < s.size() && (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
    };
    if (b < 0x80) { uzunluk = 1; return b; }
    // For example, C5 9F gives (5 << 6) | 1F = 15F, the letter ş.
    if ((b & 0xE0) == 0xC0 && devam(1)) {
        uzunluk = 2;
        return ((b & 0x1Fu) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3Fu);
    }
    if ((b & 0xF0) == 0xE0 && devam(1) && devam(2)) {
        uzunluk = 3;
        return ((b & 0x0Fu) << 12) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 6) |
               (static_cast<unsigned char>(s[i + 2]) & 0x3Fu);
    }
    // Four-byte sequences end here too, one byte at a time, so an emoji comes out as it went in.
    uzunluk = 1;
    return 0xFFFFFFFF;  // not re-encoded: the byte is copied unchanged
}

// Three bytes are enough, because oku decodes nothing above FFFF and the mappings stay below that.
void yaz(std::string& cikti, std::uint32_t c)
{
    if (c < 0x80) {
        cikti += static_cast<char>(c);
    } else if (c < 0x800) {
        cikti += static_cast<char>(0xC0 | (c >> 6));
        cikti += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        cikti += static_cast<char>(0xE0 | (c >> 12));
        cikti += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        cikti += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Simple case mappings of the scripts that occur in names and paths here:
// Latin (with Latin-1 and Extended-A), Greek and Cyrillic.
std::uint32_t buyuk(std::uint32_t c)
{
    if (c >= 'a' && c <= 'z') return c - 32;
    if (c == 0xB5) return 0x39C;
    if (c == 0xFF) return 0x178;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    if (c == 0x131) return 'I';
    if (c == 0x17F) return 'S';
    // Capitals are even here and the small letter follows: 15F becomes 15E. In the ranges of the
    // next test capitals are odd, so 17E becomes 17D.
    if ((c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
        return (c & 1) ? c - 1 : c;
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c : c - 1;
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 32;
    // Final sigma has no capital 32 places below, so it shares the one of the ordinary sigma.
    if (c == 0x3C2) return 0x3A3;
    if (c >= 0x430 && c <= 0x44F) return c - 32;
    if (c >= 0x450 && c <= 0x45F) return c - 80;
    return c;
}

std::uint32_t kucuk(std::uint32_t c)
{
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    // İ becomes a plain i, so the result can be shorter than the input.
    if (c == 0x130) return 'i';
    if (c == 0x178) return 0xFF;
    if ((c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
        return (c & 1) ? c : c + 1;
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c + 1 : c;
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 32;
    if (c >= 0x410 && c <= 0x42F) return c + 32;
    if (c >= 0x400 && c <= 0x40F) return c + 80;
    return c;
}

template <class Esle>
std::string donustur(std::string_view s, Esle esle)
{
    std::string cikti;
    cikti.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        std::size_t uzunluk = 1;
        const std::uint32_t c = oku(s, i, uzunluk);
        if (c == 0xFFFFFFFF)
            cikti += s[i];
        else
            yaz(cikti, esle(c));
        i += uzunluk;
    }
    return cikti;
}

}  // namespace

std::string buyukHarf(std::string_view metin) { return donustur(metin, buyuk); }
std::string kucukHarf(std::string_view metin) { return donustur(metin, kucuk); }

// Compares capitals because they merge more forms: ı and i both become I, and both small sigmas
// become one, while kucuk would keep them apart.
bool harfDuyarsizEsit(std::string_view a, std::string_view b) { return buyukHarf(a) == buyukHarf(b); }

bool denetimKarakteriVar(std::string_view metin)
{
    // The unsigned parameter matters: as negative values, the bytes of non-ASCII letters would
    // count as below 20 hex.
    return std::any_of(metin.begin(), metin.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; });
}

}  // namespace tanzo
