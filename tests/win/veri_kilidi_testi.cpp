// The guarded write between two processes: LockFileEx keeps each check and its
// replace together, so neither process stores over a text it has not read.
#include "local/veri.h"
#include "platform/win32/surec.h"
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

    std::vector<UniqueHandle> sayicilar;
    for (int i = 0; i < 2; ++i) {
        auto sayici = surecBaslat(test::winYolu(TANZO_SAYICI), std::to_wstring(kAdim), Gosterim::Gizli);
        ASSERT_TRUE(sayici.basarili()) << sayici.hata().metin;
        sayicilar.push_back(std::move(sayici.deger()));
    }
    for (const UniqueHandle& sayici : sayicilar) {
        DWORD durum = 99;
        EXPECT_EQ(WaitForSingleObject(sayici.get(), 120000), WAIT_OBJECT_0);
        GetExitCodeProcess(sayici.get(), &durum);
        EXPECT_EQ(durum, 0u) << "a step kept being refused";
    }
    EXPECT_EQ(veriOku("sayac"), test::sayim(2 * kAdim)) << "a step was stored over another";
}

}  // namespace
}  // namespace tanzo::platform
