// A temporary user profile for installation tests: LOCALAPPDATA points into a
// fresh folder, and the installation's outside world is recorded instead of run.
#pragma once

#include "cekirdek/klasor.h"
#include "install/ortam.h"
#include "platform/klasorler.h"
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace tanzo::test {

namespace fs = std::filesystem;

// Goes through u8string so that the result is UTF-8 on each platform; on Windows string() would
// use the narrow code page and could lose the Turkish letters.
inline std::string metin(const fs::path& yol)
{
    const std::u8string u = yol.u8string();
    return {u.begin(), u.end()};
}

// The inverse of metin: the bytes are taken as UTF-8, whatever the platform's narrow encoding is.
inline fs::path yol(const std::string& metin) { return fs::path(std::u8string(metin.begin(), metin.end())); }

// A file that cannot be opened reads as an empty string, so comparing with non-empty content also
// proves that the file exists.
inline std::string oku(const fs::path& dosya)
{
    std::ifstream girdi(dosya, std::ios::binary);
    return {std::istreambuf_iterator<char>(girdi), std::istreambuf_iterator<char>()};
}

// Makes the parent folders first and replaces earlier content. The stream is a temporary, so the
// file is closed and complete when the statement ends.
inline void yaz(const fs::path& dosya, const std::string& icerik)
{
    fs::create_directories(dosya.parent_path());
    std::ofstream(dosya, std::ios::binary) << icerik;
}

class KurulumProfili : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The random number keeps test processes that run side by side out of each other's
        // folders.
        kok = fs::temp_directory_path() / ("tanzo-kurulum-" + std::to_string(std::random_device{}()));
        fs::create_directories(kok);
        // Must be read before the next line overwrites it; TearDown puts it back.
        eskiYerel = platform::ortam("LOCALAPPDATA");
        platform::ortamAyarla("LOCALAPPDATA", metin(kok / "Local"));
        // Spaces and letters outside ASCII are part of the test: the copy has to cope with such a
        // path.
        calisan = kok / "İndirilenler" / "TANZO kurulum.exe";
        yaz(calisan, calisanIcerigi);

        ortam.calisan = metin(calisan);
        ortam.baslatKlasoru = metin(kok / "Menü" / "TANZO");
        ortam.masaustu = metin(kok / "Masaüstü");
        // Returns whatever kisayolHatasi holds at the time of the call, so a test sets it before
        // installing to make this step fail.
        ortam.kisayollarYap = [this](const std::vector<platform::Kisayol>& plan) {
            planlar.push_back(plan);
            return kisayolHatasi;
        };
        ortam.kaydiYaz = [this](const platform::KaldirmaKaydi& kayit) {
            kayitlar.push_back(kayit);
            return std::optional<Hata>{};
        };
        ortam.kaydiSil = [this](const std::string& ad) {
            silinenKayitlar.push_back(ad);
            sira.push_back("kaydiSil");
        };
        // Records the request and deletes nothing, so the folder is still on disk after a removal.
        ortam.klasoruSonraSil = [this](const std::string& klasor) {
            sonraSilinenler.push_back(klasor);
            sira.push_back("klasoruSonraSil");
        };
        ortam.mesaj = [this](const std::string& baslik, const std::string& metin) {
            mesajlar.push_back({baslik, metin});
            sira.push_back("mesaj");
        };
        ortam.soru = [this](const std::string& baslik, const std::string& metin) {
            sorular.push_back({baslik, metin});
            return soruYaniti;
        };
    }

    void TearDown() override
    {
        platform::ortamAyarla("LOCALAPPDATA", eskiYerel.value_or(""));
        // With an error code, a file that cannot be deleted does not throw out of the cleanup.
        std::error_code yoksay;
        fs::remove_all(kok, yoksay);
    }

    fs::path kurulum() const { return yol(kurulumKlasoru()); }

    struct Kutu {
        std::string baslik, metin;
    };

    // The length is given because of the zero byte: 2 letters, 2 control bytes and 14 characters
    // make 18. Without it the string would end after "MZ", and a copy cut at the zero would go
    // unnoticed.
    const std::string calisanIcerigi = std::string("MZ\0\x01 kurulum testi", 18);
    fs::path kok;
    fs::path calisan;
    std::optional<std::string> eskiYerel;
    KurulumOrtami ortam;

    std::optional<Hata> kisayolHatasi;
    bool soruYaniti = true;
    std::vector<std::vector<platform::Kisayol>> planlar;
    std::vector<platform::KaldirmaKaydi> kayitlar;
    std::vector<std::string> silinenKayitlar;
    std::vector<std::string> sonraSilinenler;
    std::vector<Kutu> mesajlar;
    std::vector<Kutu> sorular;
    std::vector<std::string> sira;   // the removal's outside steps in the order they were taken
};

}  // namespace tanzo::test
