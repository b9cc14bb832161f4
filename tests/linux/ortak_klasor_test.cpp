// The shared folder's check against folders the system really refuses to list
// or to write: permission bits (with root's power over them dropped in the
// child when the tests run as root) and a read-only mount.
#include "local/ortak_klasor.h"
#include "tests/linux/cocukta.h"
#include "tests/yardimci/veri_ortami.h"

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>

#include <filesystem>

namespace tanzo {
namespace {

using OrtakKlasorReddi = test::VeriOrtami;

std::string neden(const std::optional<Hata>& hata) { return hata ? hata->metin : "<kabul>"; }

TEST_F(OrtakKlasorReddi, IzinsizKlasorler)
{
    const std::string okunamaz = klasor("okunamaz"), yazilamaz = klasor("yazilamaz"), kapali = klasor("kapali");
    const std::string kapalininIci = klasor("kapali/ic");
    chmod(okunamaz.c_str(), 0300);
    chmod(yazilamaz.c_str(), 0500);
    chmod(kapali.c_str(), 0600);  // its folders cannot be reached through it
    const struct {
        std::string yol, beklenen;
    } tablo[] = {
        {okunamaz, "klasör okunamıyor: " + okunamaz},
        {yazilamaz, "klasöre yazılamıyor: " + yazilamaz},
        {kapalininIci, "klasör okunamıyor: " + kapalininIci},
    };
    for (const auto& satir : tablo) {
        const std::string sonuc = test::cocukta([&] {
            if (!test::izinlerBaglar()) return std::string("<yetkiler bırakılamadı>");
            return neden(ortakKlasorKoy(satir.yol)) + " | " + ortakKlasor();
        });
        EXPECT_EQ(sonuc, satir.beklenen + " | ") << "refused, and nothing set";
    }
    chmod(kapali.c_str(), 0755);
    chmod(yazilamaz.c_str(), 0755);
    EXPECT_TRUE(test::klasordekiler(yazilamaz).empty());
}

TEST_F(OrtakKlasorReddi, SaltOkunurBaglama)
{
    const std::string kasa = klasor("kasa");
    const std::string sonuc = test::cocukta([&] {
        if (!test::kendiBaglamaAlani()) return std::string("<atla>");
        if (mount(kasa.c_str(), kasa.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
            mount(nullptr, kasa.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
            return std::string("<atla>");
        return neden(ortakKlasorDenetle(kasa));
    });
    if (sonuc == "<atla>") GTEST_SKIP() << "no user and mount namespace for a read-only bind mount here";
    EXPECT_EQ(sonuc, "klasöre yazılamıyor: " + kasa);
}

}  // namespace
}  // namespace tanzo
