// Files on Windows: reading without locking others out, and the atomic replace
// behind the data store. Two programs share one product list, so a reader must
// never be the reason the other program's save fails.
#include "platform/platform.h"
#include "platform/win32/metin.h"
#include "platform/win32/surec.h"

#include <windows.h>

#include <algorithm>

namespace tanzo::platform {

namespace {

std::error_code sonHata() { return {static_cast<int>(GetLastError()), std::system_category()}; }

UniqueHandle ac(const std::wstring& yol, DWORD erisim, DWORD paylasim)
{
    HANDLE h = CreateFileW(yol.c_str(), erisim, paylasim, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    return UniqueHandle(h == INVALID_HANDLE_VALUE ? nullptr : h);
}

// A program that opened the file without letting others delete it (an older
// copy of ours, a virus scanner, a text editor) holds it only for a moment.
bool birAzSonraDene(DWORD hata)
{
    return hata == ERROR_ACCESS_DENIED || hata == ERROR_SHARING_VIOLATION || hata == ERROR_LOCK_VIOLATION;
}

}  // namespace

std::error_code dosyaIcerigi(const std::string& yol, std::string& icerik, std::size_t enCok, std::uint64_t& boyut)
{
    const auto genis = u16(yol);
    if (!genis) return std::make_error_code(std::errc::invalid_argument);
    const UniqueHandle dosya = ac(*genis, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
    if (!dosya) return sonHata();
    BY_HANDLE_FILE_INFORMATION bilgi{};
    if (!GetFileInformationByHandle(dosya.get(), &bilgi)) return sonHata();
    if (bilgi.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return std::make_error_code(std::errc::is_a_directory);
    boyut = (static_cast<std::uint64_t>(bilgi.nFileSizeHigh) << 32) | bilgi.nFileSizeLow;
    icerik.assign(static_cast<std::size_t>(std::min<std::uint64_t>(boyut, enCok)), '\0');
    std::size_t okunan = 0;
    while (okunan < icerik.size()) {
        const DWORD istenen = static_cast<DWORD>(std::min<std::size_t>(icerik.size() - okunan, 1u << 30));
        DWORD gelen = 0;
        if (!ReadFile(dosya.get(), icerik.data() + okunan, istenen, &gelen, nullptr)) return sonHata();
        if (gelen == 0) break;   // the file shrank meanwhile
        okunan += gelen;
    }
    icerik.resize(okunan);
    return {};
}

std::error_code yerDegistir(const std::string&, const std::string&)
{
    return std::make_error_code(std::errc::function_not_supported);
}

std::optional<DosyaBilgisi> dosyaBilgisi(const std::string& yol)
{
    const auto genis = u16(yol);
    if (!genis) return std::nullopt;
    // The library's file times are whole seconds; the system's are tenths of a microsecond.
    const UniqueHandle dosya = ac(*genis, FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
    BY_HANDLE_FILE_INFORMATION b{};
    if (!dosya || !GetFileInformationByHandle(dosya.get(), &b) || (b.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return std::nullopt;
    const auto birlestir = [](DWORD ust, DWORD alt) { return (static_cast<std::uint64_t>(ust) << 32) | alt; };
    return DosyaBilgisi{.aygit = b.dwVolumeSerialNumber,
                        .kimlik = birlestir(b.nFileIndexHigh, b.nFileIndexLow),
                        .boyut = birlestir(b.nFileSizeHigh, b.nFileSizeLow),
                        .yazilma = static_cast<std::int64_t>(birlestir(b.ftLastWriteTime.dwHighDateTime, b.ftLastWriteTime.dwLowDateTime)),
                        .degisme = 0};
}

std::error_code atomikDegistir(const std::string& kaynak, const std::string& hedef)
{
    const auto genisKaynak = u16(kaynak);
    const auto genisHedef = u16(hedef);
    if (!genisKaynak || !genisHedef) return std::make_error_code(std::errc::invalid_argument);
    {
        // The data reaches the disk before the name changes, so a crash leaves
        // either the old file or the whole new one.
        const UniqueHandle dosya = ac(*genisKaynak, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE);
        if (!dosya) return sonHata();
        if (!FlushFileBuffers(dosya.get())) return sonHata();
    }
    for (int deneme = 0;; ++deneme) {
        if (MoveFileExW(genisKaynak->c_str(), genisHedef->c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return {};
        const DWORD hata = GetLastError();
        if (!birAzSonraDene(hata) || deneme == 20) return {static_cast<int>(hata), std::system_category()};
        Sleep(50);
    }
}

std::shared_ptr<void> kilitle(const std::string& yol)
{
    const auto genis = u16(yol);
    if (!genis) return nullptr;
    const DWORD paylasim = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    // The link itself, never its target: a planted link must not lead the lock to a file elsewhere.
    const DWORD bayraklar = FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT;
    HANDLE h = CreateFileW(genis->c_str(), GENERIC_READ | GENERIC_WRITE, paylasim, nullptr, OPEN_ALWAYS, bayraklar, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        h = CreateFileW(genis->c_str(), GENERIC_READ, paylasim, nullptr, OPEN_EXISTING, bayraklar, nullptr);
    if (h == INVALID_HANDLE_VALUE) return nullptr;
    struct Kilit {
        UniqueHandle dosya;
        bool tutuluyor = false;
        ~Kilit()
        {
            OVERLAPPED yer{};
            if (tutuluyor) UnlockFileEx(dosya.get(), 0, 1, 0, &yer);
        }
    };
    auto kilit = std::make_shared<Kilit>();
    kilit->dosya.reset(h);
    OVERLAPPED yer{};
    if (!LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &yer)) return nullptr;
    kilit->tutuluyor = true;
    return kilit;
}

}  // namespace tanzo::platform
