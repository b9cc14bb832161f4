// The data store's tests: each test gets a data folder and a profile folder of
// its own (through the environment the program reads them from), and a few
// plain file helpers that do not go through the store.
#pragma once

#include "cekirdek/klasor.h"
#include "platform/klasorler.h"
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tanzo::test {

inline std::filesystem::path yolu(const std::string& metin) { return std::filesystem::u8path(metin); }

inline std::string dosyaIcerigi(const std::string& yol)
{
    std::ifstream giris(yolu(yol), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(giris), {});
}

inline void dosyaKoy(const std::string& yol, std::string_view metin)
{
    std::ofstream(yolu(yol), std::ios::binary).write(metin.data(), static_cast<std::streamsize>(metin.size()));
}

inline std::set<std::string> klasordekiler(const std::string& klasor)
{
    std::set<std::string> adlar;
    std::error_code hata;
    for (const auto& girdi : std::filesystem::directory_iterator(yolu(klasor), hata)) {
        const auto ad = girdi.path().filename().u8string();
        adlar.emplace(ad.begin(), ad.end());
    }
    return adlar;
}

class VeriOrtami : public testing::Test {
protected:
    void SetUp() override
    {
        const auto ad = testing::UnitTest::GetInstance()->current_test_info()->name();
        // A run of its own too: other runs of the same tests may share the temporary folder.
        kok_ = std::filesystem::temp_directory_path() / ("tanzo-veri-" + std::string(ad) + "-" + std::to_string(std::random_device{}()));
        std::filesystem::remove_all(kok_);
        std::filesystem::create_directories(kok_);
        const auto kok = kok_.u8string();
        const std::string k(kok.begin(), kok.end());
        for (const char* ad : kOrtam) onceki_.push_back(platform::ortam(ad).value_or(""));
        platform::ortamAyarla("LOCALAPPDATA", yolBirlestir({k, "yerel"}));
        platform::ortamAyarla("HOME", yolBirlestir({k, "ev"}));
        platform::ortamAyarla("USERPROFILE", yolBirlestir({k, "ev"}));
        veri_ = veriKlasoru();
        disari_ = yolBirlestir({k, "ev", "Documents", "TANZO"});
    }
    void TearDown() override
    {
        for (std::size_t i = 0; i < std::size(kOrtam); ++i) platform::ortamAyarla(kOrtam[i], onceki_[i]);
        std::error_code hata;
        std::filesystem::remove_all(kok_, hata);
    }
    std::string dosya(const std::string& ad) const { return yolBirlestir({veri_, ad}); }
    // A folder of the test's own beside the data folder, made empty.
    std::string klasor(const std::string& ad) const
    {
        const auto kok = kok_.u8string();
        const std::string yol = yolBirlestir({std::string(kok.begin(), kok.end()), ad});
        std::filesystem::create_directories(yolu(yol));
        return yol;
    }

    static constexpr const char* kOrtam[] = {"LOCALAPPDATA", "HOME", "USERPROFILE"};
    std::vector<std::string> onceki_;
    std::filesystem::path kok_;
    std::string veri_;
    std::string disari_;
};

}  // namespace tanzo::test
