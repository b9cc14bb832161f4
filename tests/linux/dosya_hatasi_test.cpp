// File errors as the user reads them: the common causes in Turkish naming the
// file, with the system's own text after them. Real devices and folders.
#include "platform/dosya.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

namespace tanzo {
namespace {

namespace fs = std::filesystem;

TEST(DosyaHatasi, YayginNedenlerTurkceVeSistemMetniyle)
{
    const fs::path kok = fs::temp_directory_path() / ("tanzo-dosya-hatasi-" + std::to_string(getpid()));
    fs::create_directories(kok / "klasor");
    const std::string yok = (kok / "yok.json").string();
    const std::string klasor = (kok / "klasor").string();

    const auto dolu = dosyaYaz("/dev/full", "MZ");   // a full disk, as the system reports one
    ASSERT_TRUE(dolu);
    EXPECT_EQ(dolu->metin, "Diskte yer kalmadı: /dev/full (write /dev/full: No space left on device)");

    const auto eksik = dosyaOku(yok);
    ASSERT_FALSE(eksik.basarili());
    EXPECT_EQ(eksik.hata().metin, "Bulunamadı: " + yok + " (read " + yok + ": No such file or directory)");

    // Causes without a short Turkish text keep the system's text alone.
    const auto klasorOku = dosyaOku(klasor);
    ASSERT_FALSE(klasorOku.basarili());
    EXPECT_EQ(klasorOku.hata().metin, "read " + klasor + ": Is a directory");

    // Replacing onto a folder fails whole: the new content does not linger beside it.
    const auto yerine = atomikYaz(klasor, "[]");
    ASSERT_TRUE(yerine);
    EXPECT_TRUE(yerine->metin.find(klasor + ": Is a directory") != std::string::npos) << yerine->metin;
    EXPECT_EQ(std::distance(fs::directory_iterator(kok), fs::directory_iterator()), 1);

    fs::remove_all(kok);
}

}  // namespace
}  // namespace tanzo
