// The launcher on a small shop PC: a 1366 x 768 screen with a taskbar along its
// bottom edge. The real program under a window manager opens its window, frame and
// title bar included, inside the work area, and keeps its width.
#include "platform/platform.h"
#include "tests/gtk/ekran_goruntusu.h"
#include "tests/gtk/x_pencere.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace tanzo {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int kPanel = 40;

GPid baslat(const std::vector<std::string>& komut, gchar** ortam, GSpawnFlags ekBayrak = G_SPAWN_DEFAULT)
{
    std::vector<gchar*> argv;
    for (const auto& parca : komut) argv.push_back(const_cast<gchar*>(parca.c_str()));
    argv.push_back(nullptr);
    GPid pid = 0;
    const auto bayrak = static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_DO_NOT_REAP_CHILD |
                                                 G_SPAWN_STDOUT_TO_DEV_NULL | G_SPAWN_STDERR_TO_DEV_NULL | ekBayrak);
    return g_spawn_async(nullptr, argv.data(), ortam, bayrak, nullptr, nullptr, &pid, nullptr) ? pid : 0;
}

void bitir(GPid& pid)
{
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
    pid = 0;
}

// Whether the window's inside shows more than one colour: a page drawn, not the
// empty window before it.
bool cizildiMi(GdkDisplay* ekran, const Dikdortgen& pencere)
{
    GdkWindow* kok = gdk_screen_get_root_window(gdk_display_get_default_screen(ekran));
    // Inside the frame's title bar and borders.
    GdkPixbuf* ic = gdk_pixbuf_get_from_window(kok, pencere.x + 8, pencere.y + 32, pencere.genislik - 16,
                                               pencere.yukseklik - 40);
    if (!ic) return false;
    const guchar* ilk = gdk_pixbuf_read_pixels(ic);
    const int kanal = gdk_pixbuf_get_n_channels(ic), adim = gdk_pixbuf_get_rowstride(ic);
    bool farkli = false;
    for (int y = 0; y < gdk_pixbuf_get_height(ic) && !farkli; y += 4)
        for (int x = 0; x < gdk_pixbuf_get_width(ic) && !farkli; ++x)
            farkli = std::memcmp(ilk, ilk + y * adim + x * kanal, 3) != 0;
    g_object_unref(ic);
    return farkli;
}

// A screen of its own, 1366 x 768, with openbox on it.
class KucukEkran : public testing::Test {
protected:
    static void SetUpTestSuite() { platform::surecHazirla(); }

    void SetUp() override
    {
        // Xvfb picks a free display and writes its number into the pipe.
        int boru[2];
        ASSERT_EQ(::pipe(boru), 0);
        xvfb_ = baslat({"Xvfb", "-displayfd", std::to_string(boru[1]), "-screen", "0", "1366x768x24", "-nolisten",
                        "tcp"},
                       nullptr, G_SPAWN_LEAVE_DESCRIPTORS_OPEN);
        ::close(boru[1]);
        ASSERT_GT(xvfb_, 0) << "Xvfb did not start";
        std::string numara;
        pollfd bekle{boru[0], POLLIN, 0};
        char c;
        while (::poll(&bekle, 1, 20000) > 0 && ::read(boru[0], &c, 1) == 1 && c != '\n') numara += c;
        ::close(boru[0]);
        ASSERT_FALSE(numara.empty()) << "Xvfb gave no display";
        ad_ = ":" + numara;

        ortam_ = g_get_environ();
        ortam_ = g_environ_setenv(ortam_, "DISPLAY", ad_.c_str(), TRUE);
        yonetici_ = baslat({"openbox"}, ortam_);
        ASSERT_GT(yonetici_, 0) << "openbox did not start";
        ekran_ = std::make_unique<test::XEkrani>(ad_);
        ASSERT_TRUE(ekran_->acik());
        ekran_->altPanelAc(kPanel);
        for (auto son = std::chrono::steady_clock::now() + 20s; std::chrono::steady_clock::now() < son;) {
            alan_ = ekran_->calismaAlani();
            if (alan_ && alan_->yukseklik == 768 - kPanel) break;
            std::this_thread::sleep_for(50ms);
        }
        ASSERT_TRUE(alan_ && *alan_ == (Dikdortgen{0, 0, 1366, 768 - kPanel})) << "the panel reserved no room";

        kok_ = fs::temp_directory_path() / ("tanzo-kucuk-ekran-" + std::to_string(::getpid()));
        fs::create_directories(kok_);
        ortam_ = g_environ_setenv(ortam_, "LOCALAPPDATA", kok_.c_str(), TRUE);
    }

    void TearDown() override
    {
        bitir(program_);
        ekran_.reset();
        bitir(yonetici_);
        bitir(xvfb_);
        g_strfreev(ortam_);
        fs::remove_all(kok_);
    }

    std::string ad_;
    gchar** ortam_ = nullptr;
    GPid xvfb_ = 0, yonetici_ = 0, program_ = 0;
    std::unique_ptr<test::XEkrani> ekran_;
    std::optional<Dikdortgen> alan_;
    fs::path kok_;
};

TEST_F(KucukEkran, BaslaticiCalismaAlaninaSigar)
{
    program_ = baslat({TANZO_BASLATICI}, ortam_);
    ASSERT_GT(program_, 0);
    const test::XPencere pencere = ekran_->programPenceresi(static_cast<unsigned long>(program_), 60s);
    ASSERT_NE(pencere, 0u) << "the launcher's window never came";

    // The frame is known once the window manager has put it around the window.
    std::optional<Dikdortgen> dis;
    for (auto son = std::chrono::steady_clock::now() + 20s; std::chrono::steady_clock::now() < son;) {
        dis = ekran_->cercevesiyle(pencere);
        if (dis && icindeMi(*dis, *alan_)) break;
        std::this_thread::sleep_for(50ms);
    }
    ASSERT_TRUE(dis);
    EXPECT_TRUE(icindeMi(*dis, *alan_)) << "frame at " << dis->x << "," << dis->y << " " << dis->genislik << "x"
                                        << dis->yukseklik << ", work area 1366x" << alan_->yukseklik;
    // Only the height had to give way: the width asked for is kept, and the window is centred across.
    EXPECT_GE(dis->genislik, 1080);
    EXPECT_LE(std::abs((dis->x - alan_->x) - (alan_->x + alan_->genislik - dis->x - dis->genislik)), 1)
        << "frame at " << dis->x << "," << dis->y << " " << dis->genislik << "x" << dis->yukseklik;

    // Once the page has drawn, the screen is kept for a person to look at.
    GdkDisplay* kucuk = gdk_display_open(ad_.c_str());
    ASSERT_TRUE(kucuk);
    bool cizildi = false;
    for (auto son = std::chrono::steady_clock::now() + 60s; !cizildi && std::chrono::steady_clock::now() < son;) {
        std::this_thread::sleep_for(500ms);
        cizildi = cizildiMi(kucuk, *dis);
    }
    EXPECT_TRUE(cizildi) << "the launcher's page was not drawn within a minute";
    std::this_thread::sleep_for(1s);   // its pictures and fonts settle
    EXPECT_TRUE(test::ekraniKaydet("baslatici-1366x768", kucuk));
    gdk_display_close(kucuk);
}

}  // namespace
}  // namespace tanzo
