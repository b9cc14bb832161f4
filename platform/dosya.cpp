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
#include <thread>

namespace tanzo {

namespace fs = std::filesystem;

namespace {

// A stream may fail without setting errno; a code of 0 would read as success, so EIO stands in.
std::error_code sonHata() { return {errno ? errno : EIO, std::generic_category()}; }

// Gives null for a cause without a text of its own; dosyaHatasi then shows the system's text
// alone.
const char* kullaniciMetni(const std::error_code& neden)
{
    using std::errc;
    // Windows refuses so a file that a running program holds open.
    if (neden == errc::permission_denied || neden == errc::operation_not_permitted ||
        neden == errc::read_only_file_system)
        return "Erişim engellendi (dosya açık olabilir): ";
    if (neden == errc::device_or_resource_busy || neden == errc::text_file_busy) return "Dosya kullanımda: ";
    if (neden == errc::no_space_on_device) return "Diskte yer kalmadı: ";
    if (neden == errc::no_such_file_or_directory) return "Bulunamadı: ";
    return nullptr;
}

}  // namespace

Hata dosyaHatasi(std::string_view islem, const std::string& yol, const std::error_code& neden)
{
    std::string sistemMetni = std::string(islem) + " " + yol + ": " + neden.message();
    const char* metin = kullaniciMetni(neden);
    if (!metin) return Hata{std::move(sistemMetni)};
    // A full disk while writing a.txt gives "Diskte yer kalmadı: a.txt (write a.txt: ...)".
    return Hata{metin + yol + " (" + sistemMetni + ")"};
}

// The char8_t string makes the path read the bytes as UTF-8; from plain char, Windows would use
// its code page.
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
    // A folder that already exists is no error here.
    fs::create_directories(fsYol(yol), hata);
    if (hata) return dosyaHatasi("mkdir", yol, hata);
    return std::nullopt;
}

Sonuc<std::string> dosyaOku(const std::string& yol)
{
    std::string icerik;
    if (auto neden = platform::dosyaIcerigi(yol, icerik)) return dosyaHatasi("read", yol, neden);
    return icerik;
}

Sonuc<DosyaBasi> dosyaBasiOku(const std::string& yol, std::size_t enCok)
{
    DosyaBasi bas;
    if (auto neden = platform::dosyaIcerigi(yol, bas.bayt, enCok, bas.boyut)) return dosyaHatasi("read", yol, neden);
    return bas;
}

namespace {

// `uzerine`: into the file there, over its bytes, cut at the end of the new ones.
std::error_code yaz(const std::string& yol, std::span<const std::string_view> parcalar, const char*& islem,
                    bool uzerine = false)
{
    errno = 0;
    islem = "open";
    std::ofstream cikti(fsYol(yol), std::ios::binary | (uzerine ? std::ios::in : std::ios::trunc));
    if (!cikti) return sonHata();
    islem = "write";
    std::uintmax_t boyut = 0;
    for (const auto parca : parcalar) {
        cikti.write(parca.data(), static_cast<std::streamsize>(parca.size()));
        boyut += parca.size();
    }
    cikti.close();
    if (!cikti) return sonHata();
    std::error_code hata;
    if (uzerine) fs::resize_file(fsYol(yol), boyut, hata);
    return hata;
}

}  // namespace

std::error_code dosyaYazimi(const std::string& yol, std::span<const std::string_view> parcalar)
{
    const char* islem = "";
    return yaz(yol, parcalar, islem);
}

std::error_code dosyaYazimi(const std::string& yol, std::string_view icerik) { return dosyaYazimi(yol, {&icerik, 1}); }

std::error_code dosyaUzerineYazimi(const std::string& yol, std::span<const std::string_view> parcalar)
{
    const char* islem = "";
    return yaz(yol, parcalar, islem, true);
}

std::optional<Hata> dosyaYaz(const std::string& yol, std::string_view icerik)
{
    const char* islem = "";
    if (auto neden = yaz(yol, {&icerik, 1}, islem)) return dosyaHatasi(islem, yol, neden);
    return std::nullopt;
}

std::string geciciAd(const std::string& yol)
{
    static std::atomic<std::uint64_t> sayac{0};
    std::random_device rastgele;  // drawn per name, so forked processes differ too
    const auto zaman = std::chrono::steady_clock::now().time_since_epoch().count();
    // Two 32-bit draws fill the upper and lower half before the clock is mixed in. The counter
    // added below keeps names within one process apart even if two stamps were equal.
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
    // The name only extends the target's, so both lie in one folder and the replacement need not
    // cross file systems.
    const std::string gecici = geciciAd(yol);
    std::error_code yoksay;
    if (auto hata = dosyaYaz(gecici, icerik)) {
        // The removal's own outcome goes to yoksay, leaving the write error as the one reported.
        fs::remove(fsYol(gecici), yoksay);
        return hata;
    }
    if (auto neden = platform::atomikDegistir(gecici, yol)) {
        fs::remove(fsYol(gecici), yoksay);
        return dosyaHatasi("rename " + gecici, yol, neden);
    }
    return std::nullopt;
}

bool birSaniyeDene(const std::function<bool()>& dene)
{
    for (int deneme = 0;; ++deneme) {
        if (dene()) return true;
        // Tested after the attempt and before the wait: eleven attempts, ten waits, and no pause
        // after the last failure.
        if (deneme == 10) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

bool yolSil(const std::string& yol)
{
    return birSaniyeDene([&] {
        std::error_code neden;
        fs::remove_all(fsYol(yol), neden);
        // Success is judged by what is left, not by what was removed, so a path that was never
        // there counts as removed.
        return !fs::exists(fsYol(yol), neden);
    });
}

}  // namespace tanzo
