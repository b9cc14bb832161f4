// The loader's version answer in the program's terms, and the permission table.
#include "cekirdek/ayarlar.h"
#include "platform/platform.h"
#include "platform/win32/izin.h"
#include "platform/win32/yukleyici.h"

#include <gtest/gtest.h>

namespace tanzo::platform {
namespace {

// Feeds fixed inputs to two mappings and compares the results: surumSonucu turns a loader HRESULT
// and its wide text into a version or an error, and izinDurumu turns a permission kind and a page
// address into a web view state. The two tests share no state and can run in any order.
TEST(CalismaZamaniSurumu, YukleyiciCevabininMetinleri)
{
    auto surum = surumSonucu(S_OK, L"109.0.1518.78");
    // ASSERT ends the test here on failure, so deger() is not read from a failed result.
    ASSERT_TRUE(surum.basarili());
    EXPECT_EQ(surum.deger(), "109.0.1518.78");
    // The macro yields 0x80070002, a different value from the second one, so both need checking.
    // Either counts as success with an empty version, even though the text pointer is null.
    for (HRESULT yok : {HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND), static_cast<HRESULT>(0x80040002)}) {
        surum = surumSonucu(yok, nullptr);
        ASSERT_TRUE(surum.basarili());
        EXPECT_EQ(surum.deger(), "");
    }
    surum = surumSonucu(E_ACCESSDENIED, nullptr);
    ASSERT_FALSE(surum.basarili());
    EXPECT_EQ(surum.hata().metin, "GetAvailableCoreWebView2BrowserVersionString returned HRESULT 0x80070005");
    // The final E pins upper-case hex digits, which 0x80070005 cannot show.
    surum = surumSonucu(static_cast<HRESULT>(0x8007000E), nullptr);
    EXPECT_EQ(surum.hata().metin, "GetAvailableCoreWebView2BrowserVersionString returned HRESULT 0x8007000E");
}

TEST(IzinTablosu, PanoOkumaYalnizcaEvAlaniVeKendiBelgelerimize)
{
    const std::string ev = ayar::evAlani;
    // Matching must look at the host alone and at a whole label boundary.
    const std::pair<std::string, bool> tablo[] = {
        {"https://" + ev + "/admin", true},
        {"https://rovek." + ev + "/", true},
        {"https://ROVEK." + ev + ":8443/x?y#z", true},
        {"http://" + ev + "/", true},
        {"about:blank", true},
        {"data:text/html,<p>", true},
        {"https://kotu" + ev + "/", false},                 // not a subdomain
        {"https://" + ev + ".kotu.example/", false},
        {"https://kotu.example/?" + ev, false},
        {"https://kotu.example/" + ev, false},
        {"https://" + ev + "@kotu.example/", false},        // user info, real host after '@'
        {"file:///C:/Users/a/x.html", false},
        {"javascript:alert(1)", false},
        {"", false},
    };
    for (const auto& [adres, izin] : tablo) {
        SCOPED_TRACE(adres);
        // A false row expects DEFAULT, not DENY.
        EXPECT_EQ(izinDurumu(COREWEBVIEW2_PERMISSION_KIND_CLIPBOARD_READ, adres),
                  izin ? COREWEBVIEW2_PERMISSION_STATE_ALLOW : COREWEBVIEW2_PERMISSION_STATE_DEFAULT);
    }
    // Other kinds are left to the web view, on our own pages too.
    for (INT32 tur : {0, 1, 2, 3, 4, 5, 7, 12})
        EXPECT_EQ(izinDurumu(tur, "https://" + ev + "/"), COREWEBVIEW2_PERMISSION_STATE_DEFAULT);
}

}  // namespace
}  // namespace tanzo::platform
