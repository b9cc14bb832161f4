// The shared folder against what the system really refuses: its check on
// folders that cannot be listed or written (permission bits, with root's power
// over them dropped in the child when the tests run as root, and a read-only
// mount), and the list while its folder's permission is taken away or its file
// system is unmounted, and once it is back.
#include "local/ortak_klasor.h"
#include "tests/linux/cocukta.h"
#include "tests/yardimci/veri_ortami.h"

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>

#include <filesystem>
#include <sstream>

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


// One line per step of a child: how the list read, and what a write answered.
std::string okumaYazisi(const VeriOkumasi& okuma)
{
    static constexpr const char* kDurumlar[] = {"yok", "okundu", "onarildi", "okunamadi", "ulasilamadi"};
    return std::string(kDurumlar[static_cast<int>(okuma.durum)]) + " " + okuma.metin + (okuma.kopyaZamani ? " (kopya)" : "");
}

std::string yazmaYazisi(const Sonuc<bool>& sonuc)
{
    return sonuc.basarili() ? (sonuc.deger() ? "yazıldı" : "yazılmadı") : sonuc.hata().metin;
}

// The list stored, its folder taken away by `kes` and given back by `bagla`:
// the copy answers meanwhile and every write is refused; then both go on there.
std::string kesintiAdimlari(const std::string& klasor, const std::function<bool()>& kes, const std::function<bool()>& bagla)
{
    std::ostringstream adimlar;
    if (ortakKlasorKoy(klasor)) return "ayar reddedildi";
    adimlar << yazmaYazisi(veriKaydet("urunler", "[1]")) << "\n";
    if (!kes()) return "kesilemedi";
    adimlar << okumaYazisi(veriAc("urunler")) << "\n";
    adimlar << yazmaYazisi(veriKaydet("urunler", "[2]", metinOzeti("[1]"))) << "\n";
    const auto degisim = veriDegistir("urunler", "[]", metinOzeti("[1]"));
    adimlar << (degisim.basarili() ? "değişti" : degisim.hata().metin) << "\n";
    adimlar << "özet '" << veriOzeti("urunler") << "'\n";
    if (!bagla()) return "bağlanamadı";
    adimlar << yazmaYazisi(veriKaydet("urunler", "[2]", metinOzeti("[1]"))) << "\n";
    adimlar << okumaYazisi(veriAc("urunler"));
    return adimlar.str();
}

const std::string kKesintiBeklenen = "yazıldı\n"
                                     "ulasilamadi [1] (kopya)\n"
                                     "ortak ürün listesi klasörüne ulaşılamıyor\n"
                                     "ortak ürün listesi klasörüne ulaşılamıyor\n"
                                     "özet ''\n"
                                     "yazıldı\n"
                                     "okundu [2]";

using OrtakKlasorKesilir = test::VeriOrtami;

TEST_F(OrtakKlasorKesilir, IzniKaldirilir)
{
    const std::string kasa = klasor("kasa");
    const std::string sonuc = test::cocukta([&] {
        if (!test::izinlerBaglar()) return std::string("<yetkiler bırakılamadı>");
        return kesintiAdimlari(kasa, [&] { return chmod(kasa.c_str(), 0) == 0; },
                               [&] { return chmod(kasa.c_str(), 0755) == 0; });
    });
    chmod(kasa.c_str(), 0755);
    EXPECT_EQ(sonuc, kKesintiBeklenen);
}

// A file system mounted where the setting points, unmounted and mounted again
// (a tmpfs kept meanwhile in another place, as a share keeps its files on its server).
TEST_F(OrtakKlasorKesilir, BaglamaAyrilir)
{
    const std::string baglama = klasor("ag"), saklama = klasor("sunucu");
    const std::string kasa = baglama + "/Tanzo";
    const std::string sonuc = test::cocukta([&] {
        if (!test::kendiBaglamaAlani() || mount("tanzo", saklama.c_str(), "tmpfs", 0, "size=1m") != 0)
            return std::string("<atla>");
        auto bagla = [&] { return mount(saklama.c_str(), baglama.c_str(), nullptr, MS_BIND, nullptr) == 0; };
        if (!bagla() || !std::filesystem::create_directory(kasa)) return std::string("<atla>");
        std::string adimlar = kesintiAdimlari(kasa, [&] { return umount(baglama.c_str()) == 0; }, bagla);
        adimlar += "\n" + test::dosyaIcerigi(saklama + "/Tanzo/urunler.json");
        return adimlar;
    });
    if (sonuc == "<atla>") GTEST_SKIP() << "no user and mount namespace for a tmpfs here";
    EXPECT_EQ(sonuc, kKesintiBeklenen + "\n[2]");
    EXPECT_TRUE(test::klasordekiler(baglama).empty()) << "the store made the folder where the mount was";
}

}  // namespace
}  // namespace tanzo
