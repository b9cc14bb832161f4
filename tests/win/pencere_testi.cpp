// The host's window without a web view, on a real window of the system:
// placement, monitors, full screen, the dispatch queue, size hints, first show.
#include "platform/platform.h"
#include "platform/win32/cerceve.h"
#include "window/tam_ekran.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace tanzo::platform {
namespace {

// Takes the options by value, so the caller's copy keeps its own title and size; a zero width or
// height becomes 800 or 600. The check is an EXPECT because the fatal ASSERT macros only work in
// functions that return void.
std::unique_ptr<Cerceve> pencereAc(PencereSecenekleri s = {})
{
    s.baslik = "Test penceresi — ğüşiöç";
    if (!s.genislik) s.genislik = 800;
    if (!s.yukseklik) s.yukseklik = 600;
    auto kayit = Cerceve::olustur(s);
    EXPECT_TRUE(kayit);
    return kayit;
}

RECT dikdortgen(HWND h)
{
    RECT r{};
    GetWindowRect(h, &r);
    return r;
}

bool esit(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Lets the window process what the calls above caused, including the display
// server's late answers (Wine's X11 driver reports geometry asynchronously).
void mesajlariIsle()
{
    // The loop ends by the clock and not when the queue runs empty, because an asynchronous answer
    // can arrive after a quiet moment. Every call therefore costs about 300 ms.
    const DWORD son = GetTickCount() + 300;
    for (DWORD simdi = GetTickCount(); simdi < son; simdi = GetTickCount()) {
        // Sleeps until new input arrives or the rest of the 300 ms is over; the loop condition
        // keeps that rest above zero. The inner loop has to empty the queue completely, since this
        // wait reports only input that came after the queue was last looked at.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, son - simdi, QS_ALLINPUT);
        MSG m;
        while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&m);
            DispatchMessageW(&m);
        }
    }
}

// Processes messages until the window's rectangle is `beklenen`, for at most
// 5 s: under load the window manager answers a change of state later than one
// pass of the above. Answers whether it got there.
bool dikdortgeniBekle(HWND h, const RECT& beklenen)
{
    const DWORD son = GetTickCount() + 5000;
    while (!esit(dikdortgen(h), beklenen) && GetTickCount() < son) mesajlariIsle();
    return esit(dikdortgen(h), beklenen);
}

TEST(PencereYerlesimi, KayitIleGidipGelir)
{
    auto kayit = pencereAc();
    for (std::uint32_t durum : {kGosterNormal, kGosterBuyuk}) {
        SCOPED_TRACE(durum);
        yerlesim istenen;
        istenen.ShowCmd = durum;
        istenen.L = 120, istenen.T = 80, istenen.R = 920, istenen.B = 680;
        ASSERT_TRUE(yerlesimAyarla(kayit->hwnd(), istenen));
        mesajlariIsle();
        // Under Wine a window manager that answers the maximising late sends the
        // screen-sized frame as a plain move, which Wine takes as the normal
        // rectangle; once the state stands, the record is set again to compare it.
        const DWORD son = GetTickCount() + 5000;
        while ((IsZoomed(kayit->hwnd()) != 0) != (durum == kGosterBuyuk) && GetTickCount() < son) mesajlariIsle();
        ASSERT_TRUE(yerlesimAyarla(kayit->hwnd(), istenen));
        mesajlariIsle();
        yerlesim okunan;
        okunan.Length = 0;   // yerlesimAl fills a clean record itself
        ASSERT_TRUE(yerlesimAl(kayit->hwnd(), okunan));
        EXPECT_EQ(okunan.Length, 44u);
        EXPECT_EQ(okunan.ShowCmd, durum);
        EXPECT_EQ(okunan.L, 120);
        EXPECT_EQ(okunan.T, 80);
        EXPECT_EQ(okunan.R, 920);
        EXPECT_EQ(okunan.B, 680);
        EXPECT_EQ(IsZoomed(kayit->hwnd()) != 0, durum == kGosterBuyuk);
    }
    EXPECT_TRUE(pencereVarMi(kayit->hwnd()));
    const HWND eski = kayit->hwnd();
    kayit.reset();
    EXPECT_FALSE(pencereVarMi(eski));
}

TEST(PencereYerlesimi, MonitordeOlmayanDikdortgen)
{
    EXPECT_TRUE(monitordeMi(100, 100, 600, 450));
    // The arguments are left, top, right, bottom. With the primary monitor starting at 0,0, this
    // rectangle overlaps it by 101 by 51 pixels.
    EXPECT_TRUE(monitordeMi(-400, -300, 101, 51));   // only a corner on the screen
    EXPECT_FALSE(monitordeMi(-100000, -100000, -99000, -99000));
    // The vertical range 100 to 600 would fit a screen, but 40000 lies far to the right: overlap
    // on one axis is not enough.
    EXPECT_FALSE(monitordeMi(40000, 100, 41000, 600));
}

class TamEkran : public ::testing::Test {
protected:
    // The full-screen flag is shared by all windows of the process. A test that stops at a failed
    // ASSERT while full screen would otherwise hand a set flag to the next one.
    void TearDown() override { tamEkranBayragi() = false; }

    RECT monitorAlani(HWND h)
    {
        // GetMonitorInfoW needs the size in the first member. The test compares with rcMonitor,
        // which includes the taskbar, and not with the work area.
        MONITORINFO bilgi{sizeof bilgi};
        GetMonitorInfoW(MonitorFromWindow(h, MONITOR_DEFAULTTONEAREST), &bilgi);
        return bilgi.rcMonitor;
    }
};

TEST_F(TamEkran, NormalPencereyiKaplarVeAynenGeriGetirir)
{
    auto kayit = pencereAc();
    const HWND h = kayit->hwnd();
    SetWindowPos(h, nullptr, 150, 90, 700, 500, SWP_NOZORDER);
    mesajlariIsle();
    const LONG_PTR bicem = GetWindowLongPtrW(h, GWL_STYLE);
    const RECT once = dikdortgen(h);

    ASSERT_TRUE(tamEkranDegistir(h));
    EXPECT_TRUE(dikdortgeniBekle(h, monitorAlani(h)));
    EXPECT_TRUE(tamEkranBayragi());
    EXPECT_EQ(GetWindowLongPtrW(h, GWL_STYLE) & 0x00CF0000, 0);

    EXPECT_FALSE(tamEkranDegistir(h));
    EXPECT_TRUE(dikdortgeniBekle(h, once));
    EXPECT_FALSE(tamEkranBayragi());
    EXPECT_EQ(GetWindowLongPtrW(h, GWL_STYLE), bicem);
}

TEST_F(TamEkran, BuyutulmusPencereBuyutulmusDonerVeEskiDikdortgeniniKorur)
{
    auto kayit = pencereAc();
    const HWND h = kayit->hwnd();
    SetWindowPos(h, nullptr, 150, 90, 700, 500, SWP_NOZORDER);
    mesajlariIsle();
    ShowWindow(h, SW_MAXIMIZE);
    mesajlariIsle();
    ASSERT_TRUE(IsZoomed(h));
    const RECT buyuk = dikdortgen(h);
    const LONG_PTR bicem = GetWindowLongPtrW(h, GWL_STYLE);

    ASSERT_TRUE(tamEkranDegistir(h));
    EXPECT_TRUE(dikdortgeniBekle(h, monitorAlani(h)));
    EXPECT_FALSE(tamEkranDegistir(h));
    EXPECT_TRUE(dikdortgeniBekle(h, buyuk));
    EXPECT_TRUE(IsZoomed(h));
    EXPECT_EQ(GetWindowLongPtrW(h, GWL_STYLE), bicem);

    ShowWindow(h, SW_RESTORE);
    EXPECT_TRUE(dikdortgeniBekle(h, RECT{150, 90, 850, 590}));
}

TEST(Dispatch, BaskaIsparcagindanSirayla_VeHerIslevBirKez)
{
    auto kayit = pencereAc();
    // Filled without a lock: the test relies on the queued functions running on the thread that is
    // inside run(), while the sender only queues them.
    std::vector<int> calisan;
    constexpr int kAdet = 500;
    std::thread gonderen([&] {
        for (int i = 0; i < kAdet; ++i) kayit->dispatch([&calisan, i] { calisan.push_back(i); });
        // Queued from inside a queued function: runs too, after everything before it.
        kayit->dispatch([&] { kayit->dispatch([&] { calisan.push_back(kAdet); }); });
        // terminate sits one level deep like the push of kAdet above. Queued directly, it could
        // run before that inner push got its turn and end the loop with 500 entries instead of
        // 501.
        kayit->dispatch([&] { kayit->dispatch([&] { kayit->terminate(); }); });
    });
    kayit->run();
    gonderen.join();
    // A lost function makes the list shorter and a repeated one makes it longer. This is an ASSERT
    // because the loop below indexes up to 500.
    ASSERT_EQ(calisan.size(), static_cast<std::size_t>(kAdet + 1));
    for (int i = 0; i <= kAdet; ++i) EXPECT_EQ(calisan[i], i);
}

TEST(Dispatch, KalipDongusundeDeCalisir)
{
    // A message box runs a loop of its own, as moving or sizing the window does.
    auto kayit = pencereAc();
    // Atomic because the window's thread sets it while the sender polls it. kutuAcikkenCalisti
    // needs no such care, as it is read only after the join.
    std::atomic<bool> calisti{false};
    bool kutuAcikkenCalisti = false;
    std::thread gonderen([&] {
        HWND kutu = nullptr;
        // Looks for the box by the system's dialog class and its title, up to 200 times 50 ms,
        // about 10 seconds.
        for (int i = 0; i < 200 && !kutu; ++i, Sleep(50)) kutu = FindWindowW(L"#32770", L"Dispatch testi");
        kayit->dispatch([&] { calisti = true; });
        for (int i = 0; i < 60 && !calisti; ++i) Sleep(50);
        // Taken before the box is told to close. A function that waited for the program's own loop
        // would run only after MessageBoxW returned and must not count.
        kutuAcikkenCalisti = calisti;
        PostMessageW(kutu, WM_COMMAND, IDOK, 0);
    });
    MessageBoxW(kayit->hwnd(), L"bekliyor", L"Dispatch testi", MB_OK);
    gonderen.join();
    EXPECT_TRUE(kutuAcikkenCalisti);
}

TEST(Dispatch, BaskaIsparcagindanTerminateDonguyuBitirir)
{
    auto kayit = pencereAc();
    std::thread bitiren([&] {
        // Gives the main thread time to enter run(), so that terminate has to wake a loop that is
        // already waiting.
        Sleep(200);
        kayit->terminate();
    });
    kayit->run();
    bitiren.join();
    // terminate ends the loop only; the window lives on until its owner goes.
    EXPECT_TRUE(IsWindow(kayit->hwnd()));
}

TEST(Dispatch, PencereKapanincaRunDoner)
{
    auto kayit = pencereAc();
    // Posted, not sent: the message waits in the queue until run() fetches it, so the window is
    // destroyed from inside the loop.
    PostMessageW(kayit->hwnd(), WM_CLOSE, 0, 0);
    kayit->run();
    EXPECT_FALSE(IsWindow(kayit->hwnd()));
}

TEST(BoyutIpucu, EnAzBoyutunAltinaInilmez)
{
    auto kayit = pencereAc();
    const HWND h = kayit->hwnd();
    kayit->setSize(900, 600, Ipucu::EnAz);
    // Asks for 300 by 200, and the window stops at 900 by 600. The limit applies to the outer
    // rectangle, and the plain numbers hold at 100 % scale.
    SetWindowPos(h, nullptr, 0, 0, 300, 200, SWP_NOZORDER | SWP_NOMOVE);
    RECT r = dikdortgen(h);
    EXPECT_EQ(r.right - r.left, 900);
    EXPECT_EQ(r.bottom - r.top, 600);
    SetWindowPos(h, nullptr, 0, 0, 1000, 700, SWP_NOZORDER | SWP_NOMOVE);
    r = dikdortgen(h);
    EXPECT_EQ(r.right - r.left, 1000);
    const LONG_PTR bicem = GetWindowLongPtrW(h, GWL_STYLE);
    EXPECT_EQ(bicem & (WS_THICKFRAME | WS_MAXIMIZEBOX), WS_THICKFRAME | WS_MAXIMIZEBOX);

    MINMAXINFO bilgi{};
    SendMessageW(h, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&bilgi));
    EXPECT_EQ(bilgi.ptMinTrackSize.x, 900);
    EXPECT_EQ(bilgi.ptMinTrackSize.y, 600);
}

TEST(BoyutIpucu, SabitVeYokIstemciAlaniniAyarlar)
{
    auto kayit = pencereAc();
    const HWND h = kayit->hwnd();
    // Both hints set the client area and differ in the sizing frame. Yok comes second, so it also
    // has to give back the frame that Sabit took away.
    for (Ipucu ipucu : {Ipucu::Sabit, Ipucu::Yok}) {
        kayit->setSize(640, 360, ipucu);
        RECT istemci{};
        GetClientRect(h, &istemci);
        EXPECT_EQ(istemci.right, 640);
        EXPECT_EQ(istemci.bottom, 360);
        const bool boyutlanir = (GetWindowLongPtrW(h, GWL_STYLE) & WS_THICKFRAME) != 0;
        EXPECT_EQ(boyutlanir, ipucu == Ipucu::Yok);
    }
    kayit->setSize(1000, 700, Ipucu::EnCok);
    MINMAXINFO bilgi{};
    SendMessageW(h, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&bilgi));
    EXPECT_EQ(bilgi.ptMaxTrackSize.x, 1000);
    EXPECT_EQ(bilgi.ptMaxSize.y, 700);
}

TEST(Olcek, BaskaOlcekliMonitordeOnerilenDikdortgenVeOlcekliBoyutlar)
{
    auto kayit = pencereAc();
    const HWND h = kayit->hwnd();

    // Moved to a monitor at 150 %: the window takes the rectangle the system proposes.
    RECT onerilen{50, 40, 50 + 1200, 40 + 900};
    // Both halves of wParam carry the new DPI, 144, which is 1.5 times the base of 96; lParam
    // points to the proposed rectangle.
    SendMessageW(h, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&onerilen));
    EXPECT_TRUE(esit(dikdortgen(h), onerilen));

    // A fixed size is the client area at the new scale, framed for it.
    kayit->setSize(640, 360, Ipucu::Sabit);
    // 640 × 1.5 = 960 and 360 × 1.5 = 540. The frame is then added for 144 DPI, since its
    // thickness depends on the scale too.
    RECT dis{0, 0, 960, 540};
    AdjustWindowRectExForDpi(&dis, static_cast<DWORD>(GetWindowLongPtrW(h, GWL_STYLE)), FALSE, 0, 144);
    const RECT r = dikdortgen(h);
    EXPECT_EQ(r.right - r.left, dis.right - dis.left);
    EXPECT_EQ(r.bottom - r.top, dis.bottom - dis.top);

    // Lower and upper limit hold together, each scaled by 1.5: 900 by 600 becomes 1350 by 900, and
    // 1000 by 700 becomes 1500 by 1050.
    kayit->setSize(900, 600, Ipucu::EnAz);
    kayit->setSize(1000, 700, Ipucu::EnCok);
    MINMAXINFO bilgi{};
    SendMessageW(h, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&bilgi));
    EXPECT_EQ(bilgi.ptMinTrackSize.x, 1350);
    EXPECT_EQ(bilgi.ptMinTrackSize.y, 900);
    EXPECT_EQ(bilgi.ptMaxTrackSize.x, 1500);
    EXPECT_EQ(bilgi.ptMaxSize.y, 1050);
}

TEST(IlkGosterim, GeriYuklemeyeVeBuyutmeIstegineUyar)
{
    PencereSecenekleri yerlesen;
    int cagri = 0;
    yerlesen.yerlesimGeriYukle = [&](Tutamac) { return ++cagri, true; };
    auto kayit = pencereAc(yerlesen);
    EXPECT_EQ(cagri, 1);
    EXPECT_FALSE(IsWindowVisible(kayit->hwnd()));   // it said it showed the window itself

    PencereSecenekleri buyuk;
    buyuk.ilkGosterimdeBuyut = true;
    buyuk.yerlesimGeriYukle = [](Tutamac) { return false; };
    kayit = pencereAc(buyuk);
    EXPECT_TRUE(IsWindowVisible(kayit->hwnd()));
    EXPECT_TRUE(IsZoomed(kayit->hwnd()));

    PencereSecenekleri ortali;
    ortali.ortala = true;
    kayit = pencereAc(ortali);
    EXPECT_FALSE(IsZoomed(kayit->hwnd()));
    const RECT r = dikdortgen(kayit->hwnd());
    // Centred in the work area: the taskbar covers no part of it.
    MONITORINFO monitor{sizeof monitor};
    ASSERT_TRUE(GetMonitorInfoW(MonitorFromWindow(kayit->hwnd(), MONITOR_DEFAULTTONEAREST), &monitor));
    const RECT& alan = monitor.rcWork;
    EXPECT_EQ(r.left, alan.left + (alan.right - alan.left - 800) / 2);
    EXPECT_EQ(r.top, alan.top + (alan.bottom - alan.top - 600) / 2);
}

}  // namespace
}  // namespace tanzo::platform
