// Speed of the data store against the plainest safe file handling, measured
// in the same run: writing a temporary file, flushing it and renaming it into
// place; reading a file whole. Prints medians, MB/s and the ratio.
#include "cekirdek/klasor.h"
#include "local/veri.h"
#include "platform/klasorler.h"
#include "platform/platform.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace tanzo;

double sure(const std::function<void()>& is)
{
    const auto bas = std::chrono::steady_clock::now();
    is();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - bas).count();
}

double ortanca(std::vector<double> olcumler)
{
    std::sort(olcumler.begin(), olcumler.end());
    return olcumler[olcumler.size() / 2];
}

void tabanYaz(const std::string& yol, const std::string& metin)
{
    const std::string gecici = yol + ".taban";
    std::ofstream(fs::u8path(gecici), std::ios::binary | std::ios::trunc)
        .write(metin.data(), static_cast<std::streamsize>(metin.size()));
    platform::atomikDegistir(gecici, yol);
}

std::string tabanOku(const std::string& yol)
{
    std::ifstream giris(fs::u8path(yol), std::ios::binary | std::ios::ate);
    std::string metin(static_cast<std::size_t>(giris.tellg()), '\0');
    giris.seekg(0);
    giris.read(metin.data(), static_cast<std::streamsize>(metin.size()));
    return metin;
}

// Alternates store and baseline so that both see the same disk and cache.
void karsilastir(const char* ad, double mib, int tekrar, const std::function<void()>& depo,
                 const std::function<void()>& taban)
{
    std::vector<double> d, t;
    for (int i = 0; i < tekrar; ++i) {
        d.push_back(sure(depo));
        t.push_back(sure(taban));
    }
    const double dm = ortanca(d), tm = ortanca(t);
    const double mb = mib * 1.048576;
    std::printf("%-8s %5.0f MiB: %9.2f ms %8.1f MB/s | baseline %9.2f ms %8.1f MB/s | ratio %.2f (target <= 1.30)\n",
                ad, mib, dm, mb / (dm / 1000), tm, mb / (tm / 1000), dm / tm);
}

}  // namespace

int main()
{
    const fs::path kok = fs::temp_directory_path() / "tanzo-olc-veri";
    fs::remove_all(kok);
    const auto k = kok.u8string();
    platform::ortamAyarla("LOCALAPPDATA", std::string(k.begin(), k.end()));
    const std::string taban = yolBirlestir({veriKlasoru(), "taban.json"});
    fs::create_directories(fs::u8path(veriKlasoru()));

    for (const auto [mib, tekrar] : {std::pair{1.0, 41}, std::pair{40.0, 9}}) {
        std::string metin(static_cast<std::size_t>(mib * 1024 * 1024), 'x');
        for (std::size_t i = 0; i < metin.size(); i += 97) metin[i] = static_cast<char>('a' + i % 26);
        metin.front() = metin.back() = '"';  // a JSON text, as the pages store
        veriYaz("olcum", metin);
        tabanYaz(taban, metin);
        karsilastir("veriYaz", mib, tekrar, [&] { veriYaz("olcum", metin); }, [&] { tabanYaz(taban, metin); });
        std::size_t toplam = 0;  // keeps the reads from being optimised away
        karsilastir("veriOku", mib, tekrar, [&] { toplam += veriOku("olcum").size(); },
                    [&] { toplam += tabanOku(taban).size(); });
        if (toplam != 2 * static_cast<std::size_t>(tekrar) * metin.size()) std::printf("read sizes differ!\n");
    }
    fs::remove_all(kok);
}
