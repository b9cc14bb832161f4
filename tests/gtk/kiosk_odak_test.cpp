// The kiosk program as a shop starts it, unattended: under a window manager, on a
// machine kept busy, a scanner types a code as soon as the window is there, and
// nobody touches the screen. The price must be served all the same.
#include "cekirdek/katalog.h"
#include "cekirdek/klasor.h"
#include "platform/klasorler.h"
#include "platform/platform.h"
#include "tests/gtk/ekran_goruntusu.h"
#include "tests/gtk/x_pencere.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

namespace tanzo {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* kKod = "8690000000012";

std::string oku(const fs::path& yol)
{
    std::ifstream giris(yol);
    std::stringstream metin;
    metin << giris.rdbuf();
    return metin.str();
}

// A command's exit status, its output discarded.
int calistir(const std::string& komut) { return std::system((komut + " > /dev/null 2>&1").c_str()); }

GdkPixbuf* ekranResmi()
{
    GdkWindow* kok = gdk_get_default_root_window();
    return gdk_pixbuf_get_from_window(kok, 0, 0, gdk_window_get_width(kok), gdk_window_get_height(kok));
}

// The share of pixels that differ between two pictures of the screen, every fourth one looked at.
double farkOrani(GdkPixbuf* a, GdkPixbuf* b)
{
    const int en = gdk_pixbuf_get_width(a), boy = gdk_pixbuf_get_height(a), kanal = gdk_pixbuf_get_n_channels(a);
    const int adim = gdk_pixbuf_get_rowstride(a);
    const guchar* pa = gdk_pixbuf_read_pixels(a);
    const guchar* pb = gdk_pixbuf_read_pixels(b);
    long farkli = 0, bakilan = 0;
    for (int y = 0; y < boy; y += 2)
        for (int x = 0; x < en; x += 2, ++bakilan)
            farkli += std::memcmp(pa + y * adim + x * kanal, pb + y * adim + x * kanal, 3) != 0;
    return bakilan ? static_cast<double>(farkli) / bakilan : 0;
}

// Both cores busy until the object goes, as on a shop PC that is still starting its services.
class Mesguliyet {
public:
    Mesguliyet()
    {
        for (int i = 0; i < 4; ++i)
            iscilar_.emplace_back([this] {
                volatile unsigned long n = 0;
                while (!dur_) n = n + 1;
            });
    }
    ~Mesguliyet()
    {
        dur_ = true;
        for (auto& isci : iscilar_) isci.join();
    }

private:
    std::atomic<bool> dur_{false};
    std::vector<std::thread> iscilar_;
};

class KioskOdak : public testing::Test {
protected:
    static void SetUpTestSuite() { platform::surecHazirla(); }

    void SetUp() override
    {
        kok_ = fs::temp_directory_path() / ("tanzo-kiosk-odak-" + std::to_string(::getpid()));
        fs::create_directories(kok_);
        platform::ortamAyarla("LOCALAPPDATA", kok_.string());
        fs::create_directories(fs::u8path(veriKlasoru()));
        nlohmann::json urun = {{"id", "u1"}, {"barkod", kKod}, {"ad", "Çay 1 kg"}, {"fiyat", 89.9}, {"eski", 0},
                               {"birim", "adet"}, {"miktar", 0}, {"mensei", ""}, {"raf", ""}, {"kategori", ""}};
        std::ofstream(fs::u8path(veriKlasoru()) / "urunler.json") << nlohmann::json::array({urun}).dump();
        // An installed copy exists, so the program opens at once instead of offering to install.
        const uygulama& kuvil = *yerelProgramBul("kuvil");
        fs::create_directories(fs::u8path(tekilKlasor(kuvil)));
        std::ofstream(fs::u8path(tekilKlasor(kuvil)) / fs::u8path(tekilDosya(kuvil))) << "";
    }

    void TearDown() override
    {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
        fs::remove_all(kok_);
    }

    fs::path kok_;
    GPid pid_ = 0;
};

TEST_F(KioskOdak, IlkOkutmaDokunmadanCevaplanir)
{
    {
        Mesguliyet mesgul;
        gchar* argv[] = {const_cast<gchar*>(TANZO_KUVIL), nullptr};
        ASSERT_TRUE(g_spawn_async(nullptr, argv, nullptr, G_SPAWN_DO_NOT_REAP_CHILD, nullptr, nullptr, &pid_, nullptr));
        // The window takes the keyboard by itself, and the scanner types the moment it has it.
        const test::XEkrani ekran;
        ASSERT_TRUE(ekran.acik());
        const test::XPencere pencere = ekran.programPenceresi(static_cast<unsigned long>(pid_), 60s);
        ASSERT_NE(pencere, 0u) << "the kiosk's window never came";
        bool etkin = false;
        for (auto son = std::chrono::steady_clock::now() + 30s; !etkin && std::chrono::steady_clock::now() < son;) {
            etkin = ekran.etkinMi(pencere);
            if (!etkin) std::this_thread::sleep_for(10ms);
        }
        ASSERT_TRUE(etkin) << "the kiosk's window never took the keyboard";
        ASSERT_EQ(calistir(std::string("xdotool type --delay 15 ") + kKod + " && xdotool key Return"), 0);
    }
    const fs::path istatistik = fs::u8path(veriKlasoru()) / "fiyat-istatistik.json";
    std::string kayit;
    for (auto son = std::chrono::steady_clock::now() + 30s; std::chrono::steady_clock::now() < son;) {
        kayit = oku(istatistik);
        if (kayit.find(kKod) != std::string::npos) break;
        std::this_thread::sleep_for(100ms);
    }
    ASSERT_FALSE(kayit.empty()) << "the scan was never served";
    const auto j = nlohmann::json::parse(kayit);
    EXPECT_EQ(j["o"][kKod], 1) << kayit;
    EXPECT_TRUE(j["y"].empty()) << "nothing was reported as not found: " << kayit;

    // Once the result has gone, the first screen is kept for a person to look at. The result
    // stays 8 s, longer on a busy machine: its going shows as a large part of the screen
    // changing (the price card) against a picture of it.
    std::this_thread::sleep_for(2s);
    GdkPixbuf* sonuc = ekranResmi();
    ASSERT_TRUE(sonuc);
    std::this_thread::sleep_for(6s);
    for (auto son = std::chrono::steady_clock::now() + 30s; std::chrono::steady_clock::now() < son;) {
        GdkPixbuf* simdi = ekranResmi();
        const double fark = simdi ? farkOrani(sonuc, simdi) : 0;
        if (simdi) g_object_unref(simdi);
        if (fark > 0.05) break;
        std::this_thread::sleep_for(250ms);
    }
    g_object_unref(sonuc);
    std::this_thread::sleep_for(1s);   // the first screen's entry has ended
    EXPECT_TRUE(test::ekraniKaydet("kiosk-ilk-ekran"));
}

}  // namespace
}  // namespace tanzo
