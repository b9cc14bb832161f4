#include "local/metin_ozeti.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

namespace tanzo {

namespace {

constexpr std::uint64_t kAsal = (std::uint64_t{1} << 31) - 1;
constexpr std::uint64_t kTabanA = 0x2f3a1b, kTabanB = 0x1b873d;
// Between two points of a kept text's digests: what a change reads again at most before it.
constexpr std::size_t kAralik = std::size_t{1} << 16;

// x mod 2^31-1, for any x below 2^63.
constexpr std::uint64_t indir(std::uint64_t x)
{
    x = (x & kAsal) + (x >> 31);
    x = (x & kAsal) + (x >> 31);
    return x >= kAsal ? x - kAsal : x;
}

constexpr std::uint64_t us(std::uint64_t taban, std::size_t n)
{
    std::uint64_t sonuc = 1;
    for (; n; n >>= 1, taban = indir(taban * taban))
        if (n & 1) sonuc = indir(sonuc * taban);
    return sonuc;
}

constexpr std::array<std::uint64_t, 9> kuvvetler(std::uint64_t taban)
{
    std::array<std::uint64_t, 9> k{};
    for (std::size_t i = 0; i < k.size(); ++i) k[i] = us(taban, i);
    return k;
}
constexpr auto kA = kuvvetler(kTabanA), kB = kuvvetler(kTabanB);

// Both digests carried on over the bytes. Eight bytes a step: their eight
// products are independent, so the processor overlaps them, and one reduction
// serves them all (eight bytes times a power below 2^31 stay below 2^42).
void surdur(std::uint64_t& a, std::uint64_t& b, std::string_view baytlar)
{
    const auto* p = reinterpret_cast<const unsigned char*>(baytlar.data());
    std::size_t n = baytlar.size();
    for (; n >= 8; n -= 8, p += 8) {
        std::uint64_t sa = 0, sb = 0;
        for (int k = 0; k < 8; ++k) {
            sa += p[k] * kA[7 - k];
            sb += p[k] * kB[7 - k];
        }
        a = indir(a * kA[8] + sa);
        b = indir(b * kB[8] + sb);
    }
    for (; n; --n, ++p) {
        a = indir(a * kTabanA + *p);
        b = indir(b * kTabanB + *p);
    }
}

std::string yazi(std::size_t uzunluk, std::uint64_t a, std::uint64_t b)
{
    char ozet[48];
    std::snprintf(ozet, sizeof ozet, "%zu:%x:%x", uzunluk, static_cast<unsigned>(a), static_cast<unsigned>(b));
    return ozet;
}

}  // namespace

std::string metinOzeti(std::string_view metin)
{
    std::uint64_t a = 0, b = 0;
    surdur(a, b, metin);
    return yazi(metin.size(), a, b);
}

OzetDurumu::OzetDurumu(std::string_view metin) : uzunluk_(metin.size())
{
    std::uint64_t a = 0, b = 0;
    for (std::size_t yer = 0; yer < metin.size(); yer += kAralik) {
        noktalar_.push_back({yer, static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(b)});
        surdur(a, b, metin.substr(yer, kAralik));
    }
    if (noktalar_.empty()) noktalar_.push_back({0, 0, 0});
    a_ = static_cast<std::uint32_t>(a);
    b_ = static_cast<std::uint32_t>(b);
}

std::string OzetDurumu::ozet() const { return yazi(uzunluk_, a_, b_); }

void OzetDurumu::degistir(std::string_view metin, std::size_t bas, std::size_t son, std::string_view yeni)
{
    // The digests of text T = X Y Z: H(T) = H(XY) B^|Z| + H(Z), so with Y
    // replaced by M, H(XMZ) = H(T) + (H(XM) - H(XY)) B^|Z|; the same holds for
    // every point past Y.
    const auto ilk = std::prev(std::upper_bound(noktalar_.begin(), noktalar_.end(), bas,
                                                [](std::size_t yer, const Nokta& n) { return yer < n.yer; }));
    std::vector<Nokta> noktalar(noktalar_.begin(), std::next(ilk));
    std::uint64_t a = ilk->a, b = ilk->b;
    std::size_t yer = ilk->yer;
    // X and M in the new text's places, with a point every kAralik bytes.
    const auto ilerle = [&](std::string_view parca) {
        while (!parca.empty()) {
            const std::size_t adim = std::min(parca.size(), kAralik - (yer - noktalar.back().yer));
            surdur(a, b, parca.substr(0, adim));
            parca.remove_prefix(adim);
            yer += adim;
            if (yer - noktalar.back().yer == kAralik)
                noktalar.push_back({yer, static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(b)});
        }
    };
    ilerle(metin.substr(yer, bas - yer));
    std::uint64_t eskiA = a, eskiB = b;
    surdur(eskiA, eskiB, metin.substr(bas, son - bas));
    ilerle(yeni);
    if (noktalar.back().yer != yer) noktalar.push_back({yer, static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(b)});
    const std::uint64_t farkA = indir(a + kAsal - eskiA), farkB = indir(b + kAsal - eskiB);
    for (auto n = std::next(ilk); n != noktalar_.end(); ++n) {
        if (n->yer <= son) continue;
        noktalar.push_back({n->yer - son + yer, static_cast<std::uint32_t>(indir(n->a + farkA * us(kTabanA, n->yer - son))),
                            static_cast<std::uint32_t>(indir(n->b + farkB * us(kTabanB, n->yer - son)))});
    }
    a_ = static_cast<std::uint32_t>(indir(a_ + farkA * us(kTabanA, uzunluk_ - son)));
    b_ = static_cast<std::uint32_t>(indir(b_ + farkB * us(kTabanB, uzunluk_ - son)));
    uzunluk_ = uzunluk_ - (son - bas) + yeni.size();
    // Each change may leave a point of its own: thinned once they are twice as many as a new text's.
    if (noktalar.size() > 2 * (uzunluk_ / kAralik) + 16) {
        std::size_t kalan = 1;
        for (std::size_t i = 1; i < noktalar.size(); ++i)
            if (noktalar[i].yer - noktalar[kalan - 1].yer >= kAralik / 2) noktalar[kalan++] = noktalar[i];
        noktalar.resize(kalan);
    }
    noktalar_ = std::move(noktalar);
}

}  // namespace tanzo
