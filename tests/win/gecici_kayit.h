// A registry value of the current user set for a test and put back as it was afterwards.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <utility>

namespace tanzo::test {

// The private constructor opens or creates the key under HKEY_CURRENT_USER, keeps the value's old
// type and bytes, then writes the new value; both public constructors only turn their argument
// into bytes for it. The destructor writes the kept bytes back, or deletes the value if there was
// none, and removes the key if the object had created it.
class GeciciKayit {
public:
    // The size counts the terminating null, which string values in the registry include: L"ab"
    // gives (2 + 1) * 2 = 6 bytes.
    GeciciKayit(std::wstring anahtar, std::wstring ad, DWORD tur, const std::wstring& deger)
        : GeciciKayit(std::move(anahtar), std::move(ad), tur, deger.c_str(),
                      static_cast<DWORD>((deger.size() + 1) * sizeof(wchar_t)))
    {
    }
    GeciciKayit(std::wstring anahtar, std::wstring ad, DWORD deger)
        : GeciciKayit(std::move(anahtar), std::move(ad), REG_DWORD, &deger, sizeof deger)
    {
    }
    ~GeciciKayit()
    {
        if (eski_)
            RegSetValueExW(h_, ad_.c_str(), 0, eskiTur_, reinterpret_cast<const BYTE*>(eski_->data()),
                           static_cast<DWORD>(eski_->size()));
        else
            RegDeleteValueW(h_, ad_.c_str());
        RegCloseKey(h_);
        if (anahtarYeni_) RegDeleteKeyW(HKEY_CURRENT_USER, anahtar_.c_str());
    }
    GeciciKayit(const GeciciKayit&) = delete;
    GeciciKayit& operator=(const GeciciKayit&) = delete;

private:
    GeciciKayit(std::wstring anahtar, std::wstring ad, DWORD tur, const void* veri, DWORD boyut)
        : anahtar_(std::move(anahtar)), ad_(std::move(ad))
    {
        DWORD yeni = 0;
        RegCreateKeyExW(HKEY_CURRENT_USER, anahtar_.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &h_, &yeni);
        anahtarYeni_ = yeni == REG_CREATED_NEW_KEY;
        DWORD boy = 0;
        // Without a buffer this call only yields type and size. eski_ stays unset when the value
        // does not exist, which the destructor tells apart from a value of zero bytes.
        if (RegQueryValueExW(h_, ad_.c_str(), nullptr, &eskiTur_, nullptr, &boy) == ERROR_SUCCESS) {
            eski_.emplace(boy, '\0');
            RegQueryValueExW(h_, ad_.c_str(), nullptr, &eskiTur_, reinterpret_cast<BYTE*>(eski_->data()), &boy);
        }
        RegSetValueExW(h_, ad_.c_str(), 0, tur, static_cast<const BYTE*>(veri), boyut);
    }

    std::wstring anahtar_, ad_;
    HKEY h_ = nullptr;
    bool anahtarYeni_ = false;
    DWORD eskiTur_ = 0;
    std::optional<std::string> eski_;
};

}  // namespace tanzo::test
