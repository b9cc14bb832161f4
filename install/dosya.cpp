/*
 * Wraps file-system and stream calls so that failures come back as Hata values naming the
 * operation, the path and the system's reason. Path texts are UTF-8 throughout and turn into
 * file-system paths only in fsYol. The self-copy is built from the other steps: read the
 * executable, write it under a temporary name, set its permissions, then rename it into place.
 */
#include "install/dosya.h"

#include "app/harf.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

namespace tanzo {

namespace fs = std::filesystem;

namespace {

Hata islemHatasi(std::string_view islem, const std::string& yol, const std::error_code& neden)
{
    return Hata{std::string(islem) + " " + yol + ": " + neden.message()};
}

// Streams carry no error code of their own, so errno is consulted, with EIO standing in when it
// was left at 0. Callers clear errno first, or an older failure could be reported.
std::error_code sonHata() { return {errno ? errno : EIO, std::generic_category()}; }

std::optional<Hata> oku(const std::string& yol, std::string& icerik)
{
    errno = 0;
    std::ifstream girdi(fsYol(yol), std::ios::binary);
    if (!girdi) return islemHatasi("open", yol, sonHata());
    icerik.assign(std::istreambuf_iterator<char>(girdi), std::istreambuf_iterator<char>());
    if (girdi.bad()) return islemHatasi("read", yol, sonHata());
    return std::nullopt;
}

}  // namespace

// Going through u8string marks the bytes as UTF-8; a plain char string would be read in the system
// code page on Windows and spoil Turkish letters.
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
    // A folder that already exists is no error, so an installation can be repeated.
    fs::create_directories(fsYol(yol), hata);
    if (hata) return islemHatasi("mkdir", yol, hata);
    return std::nullopt;
}

std::optional<Hata> dosyaYaz(const std::string& yol, std::string_view icerik)
{
    errno = 0;
    std::ofstream cikti(fsYol(yol), std::ios::binary | std::ios::trunc);
    if (!cikti) return islemHatasi("open", yol, sonHata());
    cikti.write(icerik.data(), static_cast<std::streamsize>(icerik.size()));
    // Closing flushes the buffer, so a failure such as a full disk shows in the stream state only
    // after this; the check must follow it.
    cikti.close();
    if (!cikti) return islemHatasi("write", yol, sonHata());
    return std::nullopt;
}

std::optional<Hata> kendiniKopyala(const std::string& calisan, const std::string& hedef)
{
    if (harfDuyarsizEsit(calisan, hedef)) return std::nullopt;
    std::string icerik;
    if (auto hata = oku(calisan, icerik)) return hata;
    // The temporary name lies in the target's own folder, so the rename need not cross file
    // systems.
    const std::string yeni = hedef + ".yeni";
    if (auto hata = dosyaYaz(yeni, icerik)) return hata;
    // The copy must start from its shortcuts where the system asks for it.
    std::error_code neden;
    fs::permissions(fsYol(yeni), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec, neden);
    if (neden) return islemHatasi("chmod", yeni, neden);
    // On a first installation there is nothing to remove. The rename overwrites neden, so its
    // outcome alone decides the result.
    fs::remove(fsYol(hedef), neden);
    fs::rename(fsYol(yeni), fsYol(hedef), neden);
    if (neden) return Hata{"rename " + yeni + " " + hedef + ": " + neden.message()};
    return std::nullopt;
}

}  // namespace tanzo
