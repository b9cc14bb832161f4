// The file module's questions and removal, against the platform's own file system.
#include "platform/dosya.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <utility>

namespace tanzo {
namespace {

namespace fs = std::filesystem;

// Exercises the file questions, the removal and the retry helper on a real directory tree, and the
// wording of file errors without one. The fixture builds a small tree under the temporary folder
// for each test and removes it afterwards; tests name entries relative to it and yol turns them
// into the UTF-8 paths that the module takes. Names with Turkish letters are used on purpose,
// since they show whether paths survive the conversion.
class Dosya : public testing::Test {
protected:
    void SetUp() override
    {
        const auto ad = testing::UnitTest::GetInstance()->current_test_info()->name();
        // The test's own name is part of the folder, so tests of this fixture do not share a tree.
        kok_ = fs::temp_directory_path() / ("tanzo-dosya-" + std::string(ad));
        // Leftovers of an aborted run would falsify the answers, so they go before the tree is
        // built.
        fs::remove_all(kok_);
        fs::create_directories(kok_ / fsYol("klasör/iç"));
        std::ofstream(kok_ / "dosya.txt") << "x";
        std::ofstream(kok_ / fsYol("klasör/iç/derin.txt")) << "y";
    }
    void TearDown() override { fs::remove_all(kok_); }

    std::string yol(const std::string& ad) const
    {
        // u8string yields char8_t text in C++20; copying it element by element gives the same
        // bytes as a std::string.
        const auto metin = (kok_ / fsYol(ad)).u8string();
        return {metin.begin(), metin.end()};
    }

    fs::path kok_;
};

TEST_F(Dosya, DosyaMiKlasorMu)
{
    struct Satir {
        std::string ad;
        bool dosya, klasor;
    };
    // The last row goes through a file as if it were a folder; both questions answer false instead
    // of failing.
    const Satir tablo[] = {
        {"dosya.txt", true, false},
        {"klasör", false, true},
        {"klasör/iç", false, true},
        {"klasör/iç/derin.txt", true, false},
        {"yok.txt", false, false},
        {"dosya.txt/altı", false, false},
    };
    for (const auto& [ad, dosya, klasor] : tablo) {
        EXPECT_EQ(fileVar(yol(ad)), dosya) << ad;
        EXPECT_EQ(dirVar(yol(ad)), klasor) << ad;
    }
}

TEST_F(Dosya, DosyayiVeKlasoruSiler)
{
    // The folder still has content, so removal must be recursive. A path that does not exist
    // counts as removed and returns true.
    for (const char* ad : {"dosya.txt", "klasör", "yok.txt"}) {
        EXPECT_TRUE(yolSil(yol(ad))) << ad;
        EXPECT_FALSE(fs::exists(kok_ / fsYol(ad))) << ad;
    }
    EXPECT_TRUE(fs::is_directory(kok_));
}

// A removal refused for a moment (Windows while another program holds the file) succeeds on a
// later attempt; one refused for good gives up after about a second.
TEST_F(Dosya, ReddedilenAdimiBirSaniyeDener)
{
    // The step is repeated until it returns true and not once more, so the count equals the
    // successful attempt; 11 is the last one that can succeed.
    for (int basarili : {1, 2, 5, 11}) {
        int deneme = 0;
        EXPECT_TRUE(birSaniyeDene([&] { return ++deneme == basarili; })) << basarili;
        EXPECT_EQ(deneme, basarili);
    }
    int deneme = 0;
    // This step would succeed at attempt 12, which is not reached.
    EXPECT_FALSE(birSaniyeDene([&] { return ++deneme > 11; }));
    EXPECT_EQ(deneme, 11);
}

// What the user reads: the common causes as short Turkish naming the file, then the system's text.
TEST(DosyaHatasi, NedenlerinKullaniciMetni)
{
    using std::errc;
    const std::pair<errc, std::string> tablo[] = {
        {errc::permission_denied, "Erişim engellendi (dosya açık olabilir): "},
        {errc::operation_not_permitted, "Erişim engellendi (dosya açık olabilir): "},
        {errc::read_only_file_system, "Erişim engellendi (dosya açık olabilir): "},
        {errc::device_or_resource_busy, "Dosya kullanımda: "},
        {errc::text_file_busy, "Dosya kullanımda: "},
        {errc::no_space_on_device, "Diskte yer kalmadı: "},
        {errc::no_such_file_or_directory, "Bulunamadı: "},
    };
    // The path appears twice: after the Turkish cause and again in the brackets, beside the
    // operation and the system's text.
    for (const auto& [neden, onEk] : tablo) {
        const auto kod = std::make_error_code(neden);
        EXPECT_EQ(dosyaHatasi("write", "C:/veri/urunler.json", kod).metin,
                  onEk + "C:/veri/urunler.json (write C:/veri/urunler.json: " + kod.message() + ")")
            << kod.message();
    }
    // A cause outside the table gets no Turkish prefix, just operation, path and system text.
    const auto baska = std::make_error_code(errc::invalid_argument);
    EXPECT_EQ(dosyaHatasi("rename a", "b", baska).metin, "rename a b: " + baska.message());
}

}  // namespace
}  // namespace tanzo
