// Two processes counting in one data set through the guarded write
// (tests/yardimci/kosullu_sayac.h), started as separate Wine processes.
#pragma once

#include "platform/win32/surec.h"
#include "tests/win/ortak.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tanzo::test {

// Runs both to their end; each must have stored all its `adim` steps in `ad`.
inline void ikiSayiciSaysin(int adim, const std::string& ad)
{
    std::vector<platform::UniqueHandle> sayicilar;
    for (int i = 0; i < 2; ++i) {
        auto sayici = platform::surecBaslat(winYolu(TANZO_SAYICI), std::to_wstring(adim) + L" " + platform::genis(ad),
                                            platform::Gosterim::Gizli);
        ASSERT_TRUE(sayici.basarili()) << sayici.hata().metin;
        sayicilar.push_back(std::move(sayici.deger()));
    }
    for (const auto& sayici : sayicilar) {
        DWORD durum = 99;
        EXPECT_EQ(WaitForSingleObject(sayici.get(), 120000), WAIT_OBJECT_0);
        GetExitCodeProcess(sayici.get(), &durum);
        EXPECT_EQ(durum, 0u) << "a step kept being refused";
    }
}

}  // namespace tanzo::test
