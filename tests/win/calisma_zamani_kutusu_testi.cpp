// The suite executable on a machine without the WebView2 runtime (Wine has
// none): it shows the runtime box, opens the download page once the box is
// closed, and takes no road, not even removal.
#include "cekirdek/ayarlar.h"
#include "tests/win/ortak.h"

#include <gtest/gtest.h>

namespace tanzo::platform {
namespace {

struct Pencereler {
    DWORD surec;
    HWND kutu = nullptr;
    bool webviewSinifi = false;
};

BOOL CALLBACK pencereBak(HWND h, LPARAM p)
{
    auto* bulunan = reinterpret_cast<Pencereler*>(p);
    DWORD surec = 0;
    GetWindowThreadProcessId(h, &surec);
    if (surec != bulunan->surec) return TRUE;
    wchar_t sinif[64];
    GetClassNameW(h, sinif, 64);
    if (std::wstring(sinif) == L"#32770" && IsWindowVisible(h)) bulunan->kutu = h;
    if (std::wstring(sinif) == L"webview") bulunan->webviewSinifi = true;
    return TRUE;
}

std::string pencereMetni(HWND h)
{
    wchar_t metin[1024];
    const int n = GetWindowTextW(h, metin, 1024);
    return dar(std::wstring(metin, n));
}

TEST(CalismaZamaniKutusu, KutuIndirmeSayfasiVeBaskaHicbirYol)
{
    test::Kaydediciler kaydedici({"powershell", "cmd", "explorer"});
    kaydedici.sistemde("rundll32");
    const std::wstring program = genis(test::winYolu(TANZO_PROGRAMI));
    std::wstring satir = L"\"" + program + L"\" --kaldir --uygulama rovek";
    STARTUPINFOW bilgi{sizeof bilgi};
    PROCESS_INFORMATION surec{};
    ASSERT_TRUE(CreateProcessW(program.c_str(), satir.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &bilgi,
                               &surec));
    CloseHandle(surec.hThread);

    Pencereler bulunan{surec.dwProcessId};
    for (int i = 0; i < 600 && !bulunan.kutu; ++i) {
        Sleep(100);
        EnumWindows(pencereBak, reinterpret_cast<LPARAM>(&bulunan));
    }
    ASSERT_TRUE(bulunan.kutu) << "no message box appeared";
    EXPECT_FALSE(bulunan.webviewSinifi);
    EXPECT_EQ(pencereMetni(bulunan.kutu), "TANZO Masaüstü");
    EXPECT_EQ(pencereMetni(GetDlgItem(bulunan.kutu, 0xFFFF)),
              "Bu program Microsoft Edge WebView2 çalışma zamanını kullanır ve bilgisayarınızda bulunamadı.\n\n"
              "Windows 10/11'de genellikle kuruludur. Kurmak için:\n" +
                  std::string(ayar::webview2Adresi));
    // Nothing is started while the box is open.
    EXPECT_TRUE(kaydedici.kayitlar(0, 0).empty());

    PostMessageW(bulunan.kutu, WM_COMMAND, IDOK, 0);
    ASSERT_EQ(WaitForSingleObject(surec.hProcess, 30000), WAIT_OBJECT_0);
    DWORD durum = 1;
    GetExitCodeProcess(surec.hProcess, &durum);
    CloseHandle(surec.hProcess);
    EXPECT_EQ(durum, 0u);

    const auto kayitlar = kaydedici.kayitlar(1);
    Sleep(500);   // a later start would have written by now
    ASSERT_EQ(kaydedici.kayitlar(0, 0).size(), 1u);
    EXPECT_EQ(kayitlar[0]["argv"], nlohmann::json({"url.dll,FileProtocolHandler", ayar::webview2Adresi}));
    EXPECT_EQ(kayitlar[0]["yol"], test::Kaydediciler::sistemdekiYol("rundll32"));
}

}  // namespace
}  // namespace tanzo::platform
