// Every document the program shows as text (WebView2's NavigateToString) stays
// within the 2 MB that the runtime takes, counted in UTF-8 and in UTF-16.
#include "launcher/sayfa.h"
#include "local/yerel_pencere.h"
#include "window/cevrimdisi.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace tanzo {
namespace {

constexpr std::size_t kSinir = 2 * 1024 * 1024;

// Bytes of the text in UTF-16: two per code unit, four for a character beyond the first plane.
std::size_t utf16Boyutu(std::string_view utf8)
{
    std::size_t boyut = 0;
    for (const unsigned char c : utf8) {
        if ((c & 0xC0) != 0x80) boyut += 2;
        if (c >= 0xF0) boyut += 2;
    }
    return boyut;
}

TEST(BelgeSiniri, GosterilenHerBelgeIkiMegabaytinAltinda)
{
    const struct {
        const char* ad;
        std::string belge;
    } belgeler[] = {
        {"baslatici", baslaticiSayfasi()},
        {"etiket", yerelBelge("bemra")},
        {"kiosk", yerelBelge("kuvil")},
        {"cevrimdisi", cevrimdisiSayfasi(std::string(200, 'A'), "https://" + std::string(2000, 'a') + ".example/",
                                         YuklemeHatasi::ZamanAsimi)},
    };
    for (const auto& b : belgeler) {
        SCOPED_TRACE(b.ad);
        ASSERT_GT(b.belge.size(), 1000u) << "the document was not assembled";
        EXPECT_LE(b.belge.size(), kSinir);
        EXPECT_LE(utf16Boyutu(b.belge), kSinir);
        std::printf("%s: %zu bytes (UTF-8), %zu (UTF-16), limit %zu\n", b.ad, b.belge.size(), utf16Boyutu(b.belge),
                    kSinir);
    }
}

}  // namespace
}  // namespace tanzo
