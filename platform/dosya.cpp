#include "platform/dosya.h"

#include "cekirdek/klasor.h"
#include "platform/platform.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <system_error>

namespace tanzo {

namespace fs = std::filesystem;

namespace {

Hata islemHatasi(std::string_view islem, const std::string& yol, const std::error_code& neden)
{
    return Hata{std::string(islem) + " " + yol + ": " + neden.message()};
}

std::error_code sonHata() { return {errno ? errno : EIO, std::generic_category()}; }

}  // namespace

fs::path fsYol(std::string_view yol) { return fs::path(std::u8string(yol.begin(), yol.end())); }

bool dirVar(const std::string& yol)
{
    std::error_code hata;
    return fs::is_directory(fsYol(yol), hata);
}

bool fileVar(const std::string& yol)
{
    std::error_code hata;
    const auto durum = fs::status(fsYol(yol), hata);
    return !hata && fs::exists(durum) && !fs::is_directory(durum);
}

std::optional<Hata> klasorYap(const std::string& yol)
{
    std::error_code hata;
    fs::create_directories(fsYol(yol), hata);
    if (hata) return islemHatasi("mkdir", yol, hata);
    return std::nullopt;
}

Sonuc<std::string> dosyaOku(const std::string& yol)
{
    std::error_code hata;
    if (!fs::is_regular_file(fsYol(yol), hata))
        return islemHatasi("open", yol, hata ? hata : std::make_error_code(std::errc::no_such_file_or_directory));
    errno = 0;
    std::ifstream girdi(fsYol(yol), std::ios::binary);
    if (!girdi) return islemHatasi("open", yol, sonHata());
    // The size of the file that is open, not of whatever the name means by now.
    girdi.seekg(0, std::ios::end);
    const std::streamoff boyut = girdi.tellg();
    if (boyut < 0) return islemHatasi("read", yol, sonHata());
    girdi.seekg(0);
    std::string icerik(static_cast<std::size_t>(boyut), '\0');
    if (!girdi.read(icerik.data(), boyut)) return islemHatasi("read", yol, sonHata());
    return icerik;
}

std::optional<Hata> dosyaYaz(const std::string& yol, std::string_view icerik)
{
    errno = 0;
    std::ofstream cikti(fsYol(yol), std::ios::binary | std::ios::trunc);
    if (!cikti) return islemHatasi("open", yol, sonHata());
    cikti.write(icerik.data(), static_cast<std::streamsize>(icerik.size()));
    cikti.close();
    if (!cikti) return islemHatasi("write", yol, sonHata());
    return std::nullopt;
}

std::string geciciAd(const std::string& yol)
{
    static std::atomic<std::uint64_t> sayac{0};
    std::random_device rastgele;  // drawn per name, so forked processes differ too
    const auto zaman = std::chrono::steady_clock::now().time_since_epoch().count();
    const std::uint64_t damga = (std::uint64_t{rastgele()} << 32 | rastgele()) ^ static_cast<std::uint64_t>(zaman);
    char ek[48];
    std::snprintf(ek, sizeof ek, "%016llx-%llu", static_cast<unsigned long long>(damga),
                  static_cast<unsigned long long>(++sayac));
    return yol + ".tmp-" + ek;
}

std::optional<Hata> atomikYaz(const std::string& yol, std::string_view icerik)
{
    if (const std::string klasor = ustKlasor(yol); !klasor.empty())
        if (auto hata = klasorYap(klasor)) return hata;
    const std::string gecici = geciciAd(yol);
    std::error_code yoksay;
    if (auto hata = dosyaYaz(gecici, icerik)) {
        fs::remove(fsYol(gecici), yoksay);
        return hata;
    }
    if (!platform::atomikDegistir(gecici, yol)) {
        fs::remove(fsYol(gecici), yoksay);
        return Hata{"rename " + gecici + " " + yol + ": failed"};
    }
    return std::nullopt;
}

}  // namespace tanzo
