/*
 * Converts in two calls, one that measures and one that fills a string of exactly that size.
 * Lengths are passed explicitly, so no terminator is counted and an embedded NUL survives, except
 * in u16, which turns such text away before converting.
 */
#include "platform/win32/metin.h"

#include <windows.h>

namespace tanzo::platform {

std::wstring genis(std::string_view metin)
{
    // The system call rejects a length of 0, so empty text is answered here.
    if (metin.empty()) return {};
    const int n = MultiByteToWideChar(CP_UTF8, 0, metin.data(), static_cast<int>(metin.size()), nullptr, 0);
    std::wstring sonuc(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, metin.data(), static_cast<int>(metin.size()), sonuc.data(), n);
    return sonuc;
}

std::string dar(std::wstring_view metin)
{
    if (metin.empty()) return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, metin.data(), static_cast<int>(metin.size()), nullptr, 0,
                                      nullptr, nullptr);
    std::string sonuc(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, metin.data(), static_cast<int>(metin.size()), sonuc.data(), n, nullptr,
                        nullptr);
    return sonuc;
}

std::optional<std::wstring> u16(std::string_view metin)
{
    if (metin.find('\0') != std::string_view::npos) return std::nullopt;
    return genis(metin);
}

std::string sistemHatasi(unsigned long kod)
{
    wchar_t* tampon = nullptr;
    // The system allocates the buffer and stores its address in tampon, hence the cast and the
    // LocalFree below. Inserts such as %1 stay as text because no arguments are passed.
    const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                       FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, kod, 0, reinterpret_cast<wchar_t*>(&tampon), 0, nullptr);
    std::wstring metin = n ? std::wstring(tampon, n) : L"";
    LocalFree(tampon);
    while (!metin.empty() && (metin.back() == L'\n' || metin.back() == L'\r' || metin.back() == L' '))
        metin.pop_back();
    // A code without a system text ends up here.
    if (metin.empty()) return "Win32 error " + std::to_string(kod);
    return dar(metin);
}

}  // namespace tanzo::platform
