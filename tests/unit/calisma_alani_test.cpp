// Where a centred window opens: inside the work area, shrunk to it where larger.
#include "platform/calisma_alani.h"

#include <gtest/gtest.h>

namespace tanzo {
namespace {

TEST(AlanaOrtala, CalismaAlanindaOrtalanirSigmayanKenarKisalir)
{
    const struct {
        const char* durum;
        Dikdortgen alan;
        int genislik, yukseklik;
        // Worked as the area's origin plus half the free room on each axis. In the row with a
        // panel at the top and left, (1302 - 1082) / 2 = 110 plus 64 gives x 174, while 745
        // exceeds 736, so the height becomes 736 and y stays 32.
        Dikdortgen beklenen;
    } tablo[] = {
        {"fits: centred", {0, 0, 1920, 1040}, 1080, 720, {420, 160, 1080, 720}},
        {"odd free room rounds down", {0, 0, 1367, 769}, 1080, 720, {143, 24, 1080, 720}},
        // 1366 x 768 less a 40 px panel at the bottom; the launcher's frame is 1082 x 745
        {"too tall: as tall as the area, at its top", {0, 0, 1366, 728}, 1082, 745, {142, 0, 1082, 728}},
        {"panel at the top and left", {64, 32, 1302, 736}, 1082, 745, {174, 32, 1082, 736}},
        {"larger both ways: the whole area", {0, 0, 1024, 600}, 1350, 900, {0, 0, 1024, 600}},
        {"a second monitor left of the first", {-1280, 0, 1280, 984}, 1350, 900, {-1280, 42, 1280, 900}},
        {"exactly the area", {10, 20, 800, 600}, 800, 600, {10, 20, 800, 600}},
    };
    for (const auto& satir : tablo) {
        SCOPED_TRACE(satir.durum);
        const Dikdortgen yer = alanaOrtala(satir.alan, satir.genislik, satir.yukseklik);
        EXPECT_EQ(yer, satir.beklenen) << yer.x << "," << yer.y << " " << yer.genislik << "x" << yer.yukseklik;
        // Checks the table as well as the function: an expected rectangle that reached outside its
        // own area would fail here even when the result equals it.
        EXPECT_TRUE(icindeMi(yer, satir.alan));
    }
}

TEST(AlanaOrtala, IcindeMiHerKenariDenetler)
{
    const Dikdortgen alan{0, 0, 1366, 728};
    // Touching edges count as inside, so a window that fills the area exactly passes.
    EXPECT_TRUE(icindeMi({0, 0, 1366, 728}, alan));
    EXPECT_FALSE(icindeMi({142, 4, 1082, 745}, alan)) << "reaches under the panel";
    EXPECT_FALSE(icindeMi({-1, 0, 100, 100}, alan));
    EXPECT_FALSE(icindeMi({0, -1, 100, 100}, alan));
    // One pixel too far: 1300 + 67 = 1367 against a right edge of 1366.
    EXPECT_FALSE(icindeMi({1300, 0, 67, 100}, alan));
}

}  // namespace
}  // namespace tanzo
