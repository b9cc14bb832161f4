#include "local/veri_metni.h"

#include "cekirdek/utf8.h"
#include "local/json_ogeleri.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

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

// Past the bytes from `p` on that a string takes as they are (none of the
// quote, the backslash and the control characters), eight at a time: most of
// a list's text is inside its strings.
const char* sadeBaytlarinSonu(const char* p, const char* son)
{
    static_assert(std::endian::native == std::endian::little, "the first byte read is the lowest");
    constexpr std::uint64_t kBirler = 0x0101010101010101u, kUstler = 0x8080808080808080u;
    const auto sifirVar = [](std::uint64_t v) { return (v - kBirler) & ~v & kUstler; };
    for (std::uint64_t sekiz; son - p >= 8; p += 8) {
        std::memcpy(&sekiz, p, 8);
        // A byte below 0x20 has none of its top three bits; a set top bit is never one.
        const std::uint64_t ozel = sifirVar(sekiz & 0xE0E0E0E0E0E0E0E0u) | sifirVar(sekiz ^ (kBirler * '"')) |
                                   sifirVar(sekiz ^ (kBirler * '\\'));
        // The lowest mark is the first such byte: the test marks none below it.
        if (ozel) return p + std::countr_zero(ozel) / 8;
    }
    return p;
}

bool onaltilikMi(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool rakamMi(char c) { return c >= '0' && c <= '9'; }
bool boslukMu(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Checks JSON's grammar in one pass without building anything. Written here
// because every read of a list checks it, and the JSON library's check costs
// many times the read itself; the library also refuses an escaped lone
// surrogate ("\ud800"), which the pages' parser takes and writes (a pasted
// name can hold one). Nesting is kept on a stack of its own, so a deep text
// cannot exhaust the call stack. `kutuphaneyeUygun`: also what the JSON
// library refuses besides the grammar, where a text is taken as the library
// would read it: ill-formed UTF-8 and a number beyond a double's range.
class JsonDenetimi {
public:
    JsonDenetimi(std::string_view metin, bool kutuphaneyeUygun)
        : p_(metin.data()), son_(metin.data() + metin.size()), kutuphaneyeUygun_(kutuphaneyeUygun)
    {
    }

    bool gecerli()
    {
        for (;;) {
            // A value is due here; a container that is not empty is opened and its first member is due.
            atla();
            if (p_ == son_) return false;
            if (*p_ == '{' || *p_ == '[') {
                const char acilis = *p_++;
                if (!gel(kapanisi(acilis))) {
                    acik_.push_back(acilis);
                    if (acilis == '{' && !anahtar()) return false;
                    continue;
                }
            } else if (!tekDeger()) {
                return false;
            }
            // After a value: close what it ended, or go on to the next member.
            for (;;) {
                atla();
                if (acik_.empty()) return p_ == son_;
                if (p_ == son_) return false;
                if (*p_ == kapanisi(acik_.back())) {
                    ++p_;
                    acik_.pop_back();
                    continue;
                }
                if (*p_ != ',') return false;
                ++p_;
                if (acik_.back() == '{' && !anahtar()) return false;
                break;
            }
        }
    }

private:
    void atla()
    {
        while (p_ != son_ && boslukMu(*p_)) ++p_;
    }

    bool gel(char c)
    {
        atla();
        if (p_ == son_ || *p_ != c) return false;
        ++p_;
        return true;
    }

    static char kapanisi(char acilis) { return acilis == '{' ? '}' : ']'; }

    // A string, a number or a literal.
    bool tekDeger()
    {
        switch (*p_) {
        case '"': return dizgi();
        case 't': return sabit("true");
        case 'f': return sabit("false");
        case 'n': return sabit("null");
        default: return sayi();
        }
    }

    bool anahtar()
    {
        atla();
        return p_ != son_ && *p_ == '"' && dizgi() && gel(':');
    }

    bool dizgi()
    {
        const char* bas = ++p_;  // past the opening quote
        while (p_ != son_) {
            p_ = sadeBaytlarinSonu(p_, son_);
            if (p_ == son_) break;
            const auto c = static_cast<unsigned char>(*p_++);
            if (c == '"') return !kutuphaneyeUygun_ || utf8Gecerli(std::string_view(bas, p_ - 1 - bas));
            if (c < 0x20) return false;
            if (c != '\\') continue;
            if (p_ == son_) return false;
            const char kacis = *p_++;
            if (kacis == 'u') {
                for (int i = 0; i < 4; ++i, ++p_) {
                    if (p_ == son_ || !onaltilikMi(*p_)) return false;
                }
            } else if (std::string_view("\"\\/bfnrt").find(kacis) == std::string_view::npos) {
                return false;
            }
        }
        return false;
    }

    bool rakamlar()
    {
        if (p_ == son_ || !rakamMi(*p_)) return false;
        while (p_ != son_ && rakamMi(*p_)) ++p_;
        return true;
    }

    bool sayi()
    {
        const char* bas = p_;
        if (*p_ == '-') ++p_;
        if (p_ != son_ && *p_ == '0') ++p_;
        else if (!rakamlar()) return false;
        const char* tamSonu = p_;
        if (p_ != son_ && *p_ == '.' && (++p_, !rakamlar())) return false;
        bool usluMu = false;
        if (p_ != son_ && (*p_ == 'e' || *p_ == 'E')) {
            usluMu = true;
            ++p_;
            if (p_ != son_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (!rakamlar()) return false;
        }
        // Only a number with an exponent or of over 300 digits can pass a double's range.
        if (!kutuphaneyeUygun_ || (!usluMu && tamSonu - bas < 300)) return true;
        return std::isfinite(std::strtod(std::string(bas, p_).c_str(), nullptr));
    }

    bool sabit(std::string_view kelime)
    {
        if (static_cast<std::size_t>(son_ - p_) < kelime.size() || std::string_view(p_, kelime.size()) != kelime) return false;
        p_ += kelime.size();
        return true;
    }

    const char* p_;
    const char* const son_;
    const bool kutuphaneyeUygun_;
    std::vector<char> acik_;
};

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
    if (!JsonDenetimi(bayt, false).gecerli()) return std::nullopt;
    if (ad == kListeAdi && bayt[bayt.find_first_not_of(" \t\r\n")] != '[') return std::nullopt;
    return bayt;
}

std::optional<std::string> listeBasiMetni(std::string bas, std::size_t ilk)
{
    // UTF-16's byte-order mark is neither a blank nor the list's '[': such a file is read whole.
    if (bas.starts_with("\xEF\xBB\xBF")) bas.erase(0, 3);
    utf8Onar(bas);
    const std::size_t acilis = bas.find_first_not_of(" \t\r\n");
    if (acilis == std::string::npos || bas[acilis] != '[') return std::nullopt;
    const std::size_t son = diziParcasiSonu(bas, acilis + 1, ilk, 0);
    if (son >= bas.size() || bas[son] != ',') return std::nullopt;
    bas.resize(son + 1);
    // The elements as a list of their own: "[" ... "]".
    bas.back() = ']';
    if (!JsonDenetimi(bas, false).gecerli()) return std::nullopt;
    bas.back() = ',';
    return bas;
}

bool sayfaJsonuGecerli(std::string_view metin) { return JsonDenetimi(metin, true).gecerli(); }

std::optional<std::string> yarimKarakterleriDegistir(std::string_view metin)
{
    const auto yarimKacisi = [metin](std::size_t i) { return i + 2 < metin.size() && (metin[i + 2] | 0x20) == 'd'; };
    auto yer = metin.find("\\u");
    while (yer != std::string_view::npos && !yarimKacisi(yer)) yer = metin.find("\\u", yer + 2);
    if (yer == std::string_view::npos) return std::nullopt;

    // The code unit of the escape "\uXXXX" at `i`, or -1 when none stands there.
    const auto birim = [metin](std::size_t i) {
        if (i + 6 > metin.size() || metin[i] != '\\' || metin[i + 1] != 'u') return -1;
        int c = 0;
        for (std::size_t k = i + 2; k < i + 6; ++k) {
            const char h = metin[k];
            if (!onaltilikMi(h)) return -1;
            c = c * 16 + (rakamMi(h) ? h - '0' : (h | 0x20) - 'a' + 10);
        }
        return c;
    };
    const auto yuksek = [](int c) { return c >= 0xD800 && c <= 0xDBFF; };
    const auto alcak = [](int c) { return c >= 0xDC00 && c <= 0xDFFF; };
    std::string sonuc;
    sonuc.reserve(metin.size());
    bool dizgide = false;
    for (std::size_t i = 0; i < metin.size();) {
        const char c = metin[i];
        if (c == '"') dizgide = !dizgide;
        if (!dizgide || c != '\\' || i + 1 == metin.size()) {
            sonuc += c;
            ++i;
            continue;
        }
        const int u = birim(i);
        if (yuksek(u) && alcak(birim(i + 6))) {
            sonuc.append(metin.substr(i, 12));
            i += 12;
        } else if (yuksek(u) || alcak(u)) {
            sonuc += "\\ufffd";
            i += 6;
        } else {
            sonuc.append(metin.substr(i, 2));  // any other escape, whole, so an escaped quote ends nothing
            i += 2;
        }
    }
    return sonuc;
}

}  // namespace tanzo
