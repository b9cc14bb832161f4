// The guarded write between two processes: LockFileEx keeps each check and its
// replace together, so neither process stores over a text it has not read.
#include "local/veri.h"
#include "tests/win/iki_sayici.h"
#include "tests/win/ortak.h"
#include "tests/yardimci/kosullu_sayac.h"

#include <gtest/gtest.h>

namespace tanzo::platform {
namespace {

TEST(KosulluYazma, IkiSurecBirbirininUstuneYazmaz)
{
    constexpr int kAdim = 150;
    test::GeciciKlasor kok;
    struct EskiYer {
        std::string yol;
        ~EskiYer() { ortamAyarla("LOCALAPPDATA", yol); }
    } eskiYer{ortam("LOCALAPPDATA").value_or("")};
    ortamAyarla("LOCALAPPDATA", kok.yol());
    ASSERT_TRUE(veriYaz("sayac", test::sayim(0)));

    test::ikiSayiciSaysin(kAdim, "sayac");
    EXPECT_EQ(veriOku("sayac"), test::sayim(2 * kAdim)) << "a step was stored over another";
}

}  // namespace
}  // namespace tanzo::platform
