// The runtime version query, our runtime locator's reading of the registration,
// and the permission table.
#include "cekirdek/ayarlar.h"
#include "platform/platform.h"
#include "platform/win32/izin.h"
#include "platform/win32/yukleyici.h"

#include <gtest/gtest.h>

namespace tanzo::platform {
namespace {

TEST(CalismaZamaniSurumu, YukleyiciCevabininMetinleri)
{
    auto surum = surumSonucu(S_OK, L"109.0.1518.78");
    ASSERT_TRUE(surum.basarili());
    EXPECT_EQ(surum.deger(), "109.0.1518.78");
    for (HRESULT yok : {HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND), static_cast<HRESULT>(0x80040002)}) {
        surum = surumSonucu(yok, nullptr);
        ASSERT_TRUE(surum.basarili());
        EXPECT_EQ(surum.deger(), "");
    }
    surum = surumSonucu(E_ACCESSDENIED, nullptr);
    ASSERT_FALSE(surum.basarili());
    EXPECT_EQ(surum.hata().metin, "GetAvailableCoreWebView2BrowserVersionString returned HRESULT 0x80070005");
    surum = surumSonucu(static_cast<HRESULT>(0x8007000E), nullptr);
    EXPECT_EQ(surum.hata().metin, "GetAvailableCoreWebView2BrowserVersionString returned HRESULT 0x8007000E");
}

// Writes a per-user registration of the runtime for the test and removes it after.
class KayitliCalismaZamani : public ::testing::Test {
protected:
    static constexpr const wchar_t* kAnahtar =
        L"Software\\Microsoft\\EdgeUpdate\\Clients\\{F3017226-FE2A-4295-8BDF-00C3A9A7E4C5}";
    void TearDown() override { RegDeleteTreeW(HKEY_CURRENT_USER, kAnahtar); }
    void pvYaz(const wchar_t* deger)
    {
        RegSetKeyValueW(HKEY_CURRENT_USER, kAnahtar, L"pv", REG_SZ, deger,
                        static_cast<DWORD>((wcslen(deger) + 1) * sizeof(wchar_t)));
    }
};

TEST_F(KayitliCalismaZamani, KayitYoksaBosVeHatasiz)
{
    // No WebView2Loader.dll and no registration here: our locator answers "".
    const auto surum = calismaZamaniSurumu();
    ASSERT_TRUE(surum.basarili()) << surum.hata().metin;
    EXPECT_EQ(surum.deger(), "");
    EXPECT_FALSE(calismaZamaniYeniMi());
}

TEST_F(KayitliCalismaZamani, KullaniciKaydindanSurumVeYenilik)
{
    pvYaz(L"99.0.1150.36");
    EXPECT_EQ(kayitliSurum(), "99.0.1150.36");
    EXPECT_EQ(calismaZamaniSurumu().deger(), "99.0.1150.36");
    EXPECT_FALSE(calismaZamaniYeniMi());
    pvYaz(L"100.0.1185.29");
    EXPECT_TRUE(calismaZamaniYeniMi());
    pvYaz(L"0.0.0.0");
    EXPECT_EQ(kayitliSurum(), "");
    pvYaz(L"");
    EXPECT_EQ(kayitliSurum(), "");
}

TEST(IzinTablosu, PanoOkumaYalnizcaEvAlaniVeKendiBelgelerimize)
{
    const std::string ev = ayar::evAlani;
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
        EXPECT_EQ(izinDurumu(wv2::COREWEBVIEW2_PERMISSION_KIND_CLIPBOARD_READ, adres),
                  izin ? wv2::COREWEBVIEW2_PERMISSION_STATE_ALLOW : wv2::COREWEBVIEW2_PERMISSION_STATE_DEFAULT);
    }
    // Other kinds are left to the web view, on our own pages too.
    for (INT32 tur : {0, 1, 2, 3, 4, 5, 7, 12})
        EXPECT_EQ(izinDurumu(tur, "https://" + ev + "/"), wv2::COREWEBVIEW2_PERMISSION_STATE_DEFAULT);
}

}  // namespace
}  // namespace tanzo::platform
