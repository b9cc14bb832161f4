// The web view host where no WebView2 runtime can be found: creation gives no
// WebView, says why on the diagnostic output and leaves nothing behind that
// would disturb the message box the program shows next.
#include "cekirdek/ayarlar.h"
#include "platform/platform.h"
#include "tests/win/ortak.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace tanzo::platform {
namespace {

// Standard error of this process, caught in a file while `islev` runs.
template <class F>
std::string tanilama(F islev)
{
    test::GeciciKlasor klasor;
    const std::string dosya = klasor.yol() + "\\stderr.txt";
    std::fflush(stderr);
    const int eski = _dup(2);
    const int yeni = _wopen(genis(dosya).c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY, 0644);
    _dup2(yeni, 2);
    islev();
    std::fflush(stderr);
    _dup2(eski, 2);
    _close(yeni);
    _close(eski);
    std::ifstream okunan(std::filesystem::path(genis(dosya)), std::ios::binary);
    std::ostringstream icerik;
    icerik << okunan.rdbuf();
    return icerik.str();
}

TEST(WebView2Olusturma, CalismaZamaniYoksaWebViewYokVeNedeniYazilir)
{
    test::GeciciKlasor profil;
    PencereSecenekleri s;
    s.baslik = "TANZO";
    s.profilKlasoru = profil.yol();
    bool geriYukleme = false;
    s.yerlesimGeriYukle = [&](Tutamac) { return geriYukleme = true, false; };

    std::unique_ptr<WebView> gorunum;
    std::string neden;
    const std::string metin = tanilama([&] { gorunum = NewWithOptions(s, &neden); });
    EXPECT_FALSE(gorunum);
    // Only this cause points the user to the runtime's download.
    EXPECT_EQ(neden, "Program penceresi açılamadı. Microsoft Edge WebView2 çalışma zamanı gerekli:\n" +
                         std::string(ayar::webview2Adresi));
    EXPECT_TRUE(geriYukleme);   // the window existed up to the embedding step
    // Microsoft's loader (the carried copy here) finds no runtime and says so at once.
    EXPECT_EQ(metin, "Result: 80070002\n");

    EXPECT_EQ(FindWindowW(L"webview", nullptr), nullptr);
    MSG m;
    EXPECT_FALSE(PeekMessageW(&m, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_FALSE(PeekMessageW(&m, nullptr, WM_CLOSE, WM_CLOSE, PM_REMOVE));
}

}  // namespace
}  // namespace tanzo::platform
