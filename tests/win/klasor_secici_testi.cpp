// The folder picker on Windows' common file dialog: it opens with the program's
// title at the folder it is given, answers the folder accepted, and "" when cancelled.
#include "platform/platform.h"
#include "platform/win32/metin.h"
#include "tests/win/ortak.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace tanzo::platform {
namespace {

constexpr const char* kBaslik = "Ortak ürün listesi klasörü";

// Presses `dugme` in the picker once it is open; notes whether it opened at all.
class Basici {
public:
    // `yazi`: typed into the name box first, as a user types a folder.
    Basici(int dugme, std::string yazi = "")
        : yazi_(genis(yazi)), is_([this, dugme] {
              for (int i = 0; i < 200 && !bitti_; ++i) {
                  if (HWND kutu = FindWindowW(nullptr, genis(kBaslik).c_str())) {
                      acildi_ = true;
                      Sleep(300);  // the dialog takes the click once it has shown its folder
                      if (!yazi_.empty()) adKutusunaYaz(kutu, yazi_);
                      PostMessageW(kutu, WM_COMMAND, MAKEWPARAM(dugme, BN_CLICKED), 0);
                      // One that did not close on it must not hold the test.
                      for (int j = 0; j < 40 && IsWindow(kutu); ++j) Sleep(50);
                      if (IsWindow(kutu)) {
                          kapanmadi_ = true;
                          PostMessageW(kutu, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
                      }
                      return;
                  }
                  Sleep(50);
              }
          })
    {
    }
    ~Basici()
    {
        bitti_ = true;
        is_.join();
    }
    bool acildi() const { return acildi_; }
    bool kapanmadi() const { return kapanmadi_; }

private:
    static void adKutusunaYaz(HWND kutu, const std::wstring& yazi)
    {
        struct Arama {
            HWND bulunan = nullptr;
        } arama;
        EnumChildWindows(kutu, [](HWND h, LPARAM p) -> BOOL {
            wchar_t sinif[16] = L"";
            GetClassNameW(h, sinif, 16);
            if (lstrcmpiW(sinif, L"Edit") != 0) return TRUE;
            reinterpret_cast<Arama*>(p)->bulunan = h;
            return FALSE;
        }, reinterpret_cast<LPARAM>(&arama));
        if (arama.bulunan) SendMessageW(arama.bulunan, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(yazi.c_str()));
    }

    std::wstring yazi_;
    std::atomic<bool> bitti_{false}, acildi_{false}, kapanmadi_{false};
    std::thread is_;
};

TEST(KlasorSecici, KabulVeVazgec)
{
    surecHazirla();  // the dialog is a COM object of the window's thread
    test::GeciciKlasor kok;
    const std::string klasor = kok.yol() + "\\Kasa Paylaşım";
    ASSERT_TRUE(CreateDirectoryW(genis(klasor).c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS);
    {
        Basici basici(IDOK, klasor);
        EXPECT_EQ(klasorSec(nullptr, kBaslik, kok.yol()), klasor);
        EXPECT_TRUE(basici.acildi());
        EXPECT_FALSE(basici.kapanmadi()) << "the dialog stayed open on its button";
    }
    {
        Basici basici(IDCANCEL);
        EXPECT_EQ(klasorSec(nullptr, kBaslik, klasor), "");
        EXPECT_TRUE(basici.acildi());
    }
}

}  // namespace
}  // namespace tanzo::platform
