// The fingerprint of a kept text follows its changes without a pass over it.
#include "local/metin_ozeti.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace tanzo {
namespace {

// A text of many 64 KiB stretches, so that changes meet, cross and drop the points between them.
std::string uzunMetin(std::size_t uzunluk)
{
    std::mt19937 rastgele(7);
    std::string metin(uzunluk, '\0');
    for (auto& c : metin) c = static_cast<char>(rastgele());  // every byte value, 0xFF among them
    return metin;
}

TEST(OzetDurumu, DegisenMetninOzetiButunMetninkiyle)
{
    struct Degisim {
        const char* ad;
        std::size_t bas, son;
        std::size_t yeniUzunluk;
    };
    const std::size_t k = std::size_t{1} << 16;
    const Degisim degisimler[] = {
        {"a byte in the middle", 100'000, 100'001, 1},
        {"grown by a digit", 200'000, 200'003, 4},
        {"shrunk", 300'000, 300'010, 2},
        {"at the very start", 0, 5, 9},
        {"at the very end", 0, 0, 0},  // placed below
        {"across a point", 3 * k - 10, 3 * k + 10, 30},
        {"exactly on a point", 4 * k, 4 * k, 7},
        {"a long stretch deleted", k / 2, 5 * k + 3, 0},
        {"a long stretch added", 2 * k + 1, 2 * k + 1, 3 * k + 11},
        {"the same place again", 2 * k + 1, 2 * k + 40, 1},
    };
    std::string metin = uzunMetin(9 * k + 123);
    OzetDurumu durum(metin);
    ASSERT_EQ(durum.ozet(), metinOzeti(metin));
    std::mt19937 rastgele(11);
    for (auto d : degisimler) {
        if (std::string_view(d.ad) == "at the very end") d = {d.ad, metin.size() - 4, metin.size(), 6};
        std::string yeni(d.yeniUzunluk, '\0');
        for (auto& c : yeni) c = static_cast<char>(rastgele());
        durum.degistir(metin, d.bas, d.son, yeni);
        metin.replace(d.bas, d.son - d.bas, yeni);
        EXPECT_EQ(durum.ozet(), metinOzeti(metin)) << d.ad;
    }
    // Many small changes one after another, each leaving a point of its own, are thinned.
    for (int i = 0; i < 3000; ++i) {
        const std::size_t bas = rastgele() % metin.size();
        const std::size_t son = std::min(metin.size(), bas + rastgele() % 20);
        const std::string yeni(rastgele() % 20, static_cast<char>('a' + i % 26));
        durum.degistir(metin, bas, son, yeni);
        metin.replace(bas, son - bas, yeni);
    }
    EXPECT_EQ(durum.ozet(), metinOzeti(metin));
    durum.degistir(metin, 0, metin.size(), "");
    EXPECT_EQ(durum.ozet(), metinOzeti("")) << "all of it gone";
    durum.degistir("", 0, 0, "[1]");
    EXPECT_EQ(durum.ozet(), metinOzeti("[1]"));
}

}  // namespace
}  // namespace tanzo
