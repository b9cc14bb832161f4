#include "local/veri_metni.h"

#include "cekirdek/utf8.h"

#include <nlohmann/json.hpp>

namespace tanzo {

namespace {

// Only the product list has a shape the store knows: both programs read it as a list.
constexpr std::string_view kListeAdi = "urunler";

void kodNoktasiEkle(std::string& metin, char32_t c)
{
    if (c < 0x80) {
        metin += static_cast<char>(c);
    } else if (c < 0x800) {
        metin += static_cast<char>(0xC0 | (c >> 6));
        metin += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        metin += static_cast<char>(0xE0 | (c >> 12));
        metin += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        metin += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        metin += static_cast<char>(0xF0 | (c >> 18));
        metin += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        metin += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        metin += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// UTF-16 after its byte-order mark as UTF-8; a lone surrogate or an odd last
// byte becomes U+FFFD.
std::string utf16Coz(std::string_view bayt, bool buyukSonda)
{
    auto birim = [&](std::size_t i) -> char32_t {
        const auto a = static_cast<unsigned char>(bayt[i]), b = static_cast<unsigned char>(bayt[i + 1]);
        return buyukSonda ? (a << 8 | b) : (b << 8 | a);
    };
    std::string metin;
    metin.reserve(bayt.size());
    std::size_t i = 0;
    for (; i + 1 < bayt.size(); i += 2) {
        char32_t c = birim(i);
        if (c >= 0xD800 && c < 0xDC00 && i + 3 < bayt.size() && birim(i + 2) >= 0xDC00 && birim(i + 2) < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (birim(i + 2) - 0xDC00);
            i += 2;
        } else if (c >= 0xD800 && c < 0xE000) {
            c = 0xFFFD;
        }
        kodNoktasiEkle(metin, c);
    }
    if (i < bayt.size()) kodNoktasiEkle(metin, 0xFFFD);
    return metin;
}

bool onaltilikMi(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Whether the text is JSON as the pages' parser takes it. The JSON library
// refuses an escaped lone surrogate ("\ud800"), which the pages read and
// write (a pasted name can hold one): surrogate escapes are checked as plain ones.
bool jsonMu(std::string_view metin)
{
    std::string duzeltilmis;  // made only when a surrogate escape is met
    bool dizgide = false;
    for (std::size_t i = 0; i < metin.size(); ++i) {
        if (metin[i] == '"') dizgide = !dizgide;
        if (!dizgide || metin[i] != '\\' || i + 1 >= metin.size()) continue;
        ++i;  // the escaped character
        const bool vekil = metin[i] == 'u' && i + 4 < metin.size() && (metin[i + 1] | 0x20) == 'd' &&
                           std::string_view("89abcdefABCDEF").find(metin[i + 2]) != std::string_view::npos &&
                           onaltilikMi(metin[i + 3]) && onaltilikMi(metin[i + 4]);
        if (!vekil) continue;
        if (duzeltilmis.empty()) duzeltilmis = metin;
        duzeltilmis.replace(i + 1, 4, "0041");
    }
    return nlohmann::json::accept(duzeltilmis.empty() ? metin : std::string_view(duzeltilmis));
}

}  // namespace

std::optional<std::string> veriMetni(std::string_view ad, std::string bayt)
{
    const std::string_view bas(bayt.data(), std::min<std::size_t>(bayt.size(), 3));
    if (bas == "\xEF\xBB\xBF") bayt.erase(0, 3);
    else if (bas.starts_with("\xFF\xFE")) bayt = utf16Coz(std::string_view(bayt).substr(2), false);
    else if (bas.starts_with("\xFE\xFF")) bayt = utf16Coz(std::string_view(bayt).substr(2), true);
    // A power cut can leave the file longer than what reached the disk, filled
    // with NULs; the text before them counts only when it is whole.
    bayt.erase(bayt.find_last_not_of('\0') + 1);
    utf8Onar(bayt);
    if (!jsonMu(bayt)) return std::nullopt;
    if (ad == kListeAdi && bayt[bayt.find_first_not_of(" \t\r\n")] != '[') return std::nullopt;
    return bayt;
}

}  // namespace tanzo
