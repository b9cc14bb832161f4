// The data store when processes die mid-write, write at the same time, or run
// out of room: a data set always reads back as one whole text that was written.
#include "cekirdek/klasor.h"
#include "local/veri.h"
#include "platform/klasorler.h"
#include "platform/platform.h"
#include "tests/linux/cocukta.h"
#include "tests/yardimci/kosullu_sayac.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <thread>

namespace tanzo {
namespace {

namespace fs = std::filesystem;

// Text number `n` of writer `yazar`, a list as the pages store: sizes vary from
// a few bytes to 256 KiB, and the text itself says which one it is, so any mix or cut shows.
std::string metin(char yazar, unsigned n)
{
    const std::size_t boyut = (n * 7919u) % (256u * 1024u);
    return "[{\"yazar\":\"" + std::string(1, yazar) + "\",\"n\":" + std::to_string(n) + ",\"d\":\"" +
           std::string(boyut, static_cast<char>('a' + n % 26)) + "\"}]";
}

// Whether the text is exactly one that writer `yazar` wrote.
bool yazilanMetinMi(const std::string& okunan, char yazar)
{
    const std::string bas = "[{\"yazar\":\"" + std::string(1, yazar) + "\",\"n\":";
    if (!okunan.starts_with(bas)) return false;
    unsigned n = 0;
    const char* ilk = okunan.data() + bas.size();
    if (std::from_chars(ilk, okunan.data() + okunan.size(), n).ec != std::errc{}) return false;
    return okunan == metin(yazar, n);
}

// Runs `is` in a child process; its result is the child's exit status.
template <class F>
pid_t cocukta(F is)
{
    const pid_t pid = fork();
    if (pid == 0) _exit(is());
    return pid;
}

int cikisDurumu(pid_t pid)
{
    int durum = 0;
    waitpid(pid, &durum, 0);
    return WIFEXITED(durum) ? WEXITSTATUS(durum) : 128 + WTERMSIG(durum);
}

class Kesinti : public testing::Test {
protected:
    void SetUp() override
    {
        kok_ = fs::temp_directory_path() / ("tanzo-kesinti-" + std::to_string(getpid()));
        fs::remove_all(kok_);
        platform::ortamAyarla("LOCALAPPDATA", kok_.string());
        veri_ = veriKlasoru();
    }
    void TearDown() override { fs::remove_all(kok_); }

    fs::path kok_;
    std::string veri_;
};

TEST_F(Kesinti, OldurulenYaziciYarimMetinBirakmaz)
{
    ASSERT_TRUE(veriYaz("urunler", metin('a', 0)));
    std::mt19937 rastgele(12345);
    std::uniform_int_distribution<int> bekleme(0, 15000);  // microseconds
    unsigned baslangic = 1;
    for (int tur = 0; tur < 200; ++tur) {
        const pid_t yazici = cocukta([baslangic] {
            for (unsigned n = baslangic;; ++n) veriYaz("urunler", metin('a', n));
            return 0;
        });
        ASSERT_GT(yazici, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(bekleme(rastgele)));
        kill(yazici, SIGKILL);
        ASSERT_EQ(cikisDurumu(yazici), 128 + SIGKILL);
        baslangic += 1000;

        const std::string okunan = veriOku("urunler");
        ASSERT_TRUE(yazilanMetinMi(okunan, 'a')) << "turn " << tur << ": " << okunan.size() << " bytes: "
                                                  << okunan.substr(0, 40);
        ASSERT_TRUE(fs::exists(veri_ + "/urunler.json")) << "turn " << tur << ": the data-set file was missing";
        ASSERT_EQ(veriOzeti("urunler"), metinOzeti(okunan)) << "turn " << tur << ": the fingerprint of another text";
        for (const auto& girdi : fs::directory_iterator(veri_))
            ASSERT_EQ(girdi.path().filename().string().find(".tmp"), std::string::npos)
                << "turn " << tur << ": the killed write's " << girdi.path().filename() << " outlived the next read";
        if (fs::exists(veri_ + "/urunler.json.bak")) {
            std::ifstream yedek(veri_ + "/urunler.json.bak", std::ios::binary);
            const std::string yedekMetni{std::istreambuf_iterator<char>(yedek), {}};
            ASSERT_TRUE(yazilanMetinMi(yedekMetni, 'a')) << "turn " << tur << ": damaged backup";
        }
    }
}

// A list whose prices a writer of changes sets one after another: its write i
// sets record i % kKayit's price to i, so the list after k writes is known.
// Over a MiB, so that each write goes over the file of the save before the last (see kusaklar.h).
constexpr int kKayit = 3000;

nlohmann::json fiyatListesi(int yazilan)
{
    auto liste = nlohmann::json::array();
    for (int j = 0; j < kKayit; ++j) {
        const int son = yazilan > j ? j + (yazilan - 1 - j) / kKayit * kKayit : -1;
        liste.push_back({{"id", "u" + std::to_string(j)}, {"ad", "Ürün " + std::to_string(j) + std::string(400, 'x')}, {"fiyat", son}});
    }
    return liste;
}

// How many writes the stored list holds; -1 when it is none of the lists they make.
int yazilanSayisi(const std::string& metin)
{
    const auto liste = nlohmann::json::parse(metin, nullptr, false);
    if (!liste.is_array() || liste.size() != kKayit) return -1;
    int yazilan = 0;
    for (const auto& u : liste) yazilan = std::max(yazilan, u.value("fiyat", -1) + 1);
    return liste == fiyatListesi(yazilan) ? yazilan : -1;
}

// A writer of changes killed at any moment, the list it keeps for its next
// change among them, leaves the list, its fingerprint, its generation and its
// journal as one of its writes made them.
TEST_F(Kesinti, OldurulenDegisiklikYazicisi)
{
    ASSERT_TRUE(veriYaz("urunler", fiyatListesi(0).dump()));
    const std::string bas = veriOzeti("urunler");
    std::mt19937 rastgele(2027);
    std::uniform_int_distribution<int> bekleme(0, 150000);  // microseconds
    int yazilan = 0;
    for (int tur = 0; tur < 80; ++tur) {
        const pid_t yazici = cocukta([] {
            std::string ozet = veriOzeti("urunler");
            for (int i = yazilanSayisi(veriOku("urunler"));; ++i) {
                const nlohmann::json degis = {{{"tur", "degis"}, {"id", "u" + std::to_string(i % kKayit)},
                                               {"alanlar", {{"fiyat", {{"once", i < kKayit ? -1 : i - kKayit}, {"sonra", i}}}}}}};
                const auto d = veriDegistir("urunler", degis.dump(), ozet);
                if (!d.basarili() || !d.deger().yazildi || d.deger().disaridan) return 2;
                ozet = d.deger().ozet;
            }
        });
        ASSERT_GT(yazici, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(bekleme(rastgele)));
        kill(yazici, SIGKILL);
        ASSERT_EQ(cikisDurumu(yazici), 128 + SIGKILL) << "turn " << tur << ": a change did not go in";

        const std::string okunan = veriOku("urunler");
        yazilan = yazilanSayisi(okunan);
        ASSERT_GE(yazilan, 0) << "turn " << tur << ": " << okunan.size() << " bytes: " << okunan.substr(0, 60);
        ASSERT_EQ(veriOzeti("urunler"), metinOzeti(okunan)) << "turn " << tur << ": the fingerprint of another text";
        for (const char* kusak : {"/urunler.json.bak", "/urunler.json.bos"}) {
            std::ifstream dosya(veri_ + kusak, std::ios::binary);
            if (dosya) ASSERT_GE(yazilanSayisi(std::string(std::istreambuf_iterator<char>(dosya), {})), 0) << "turn " << tur << ": " << kusak;
        }
        // The journal answers the writes since the first list, or nothing (a write killed before its entry).
        if (const auto zincir = veriDegisimleri("urunler", bas))
            ASSERT_EQ(zincir->degisiklikler.size(), static_cast<std::size_t>(yazilan)) << "turn " << tur;
        for (const auto& girdi : fs::directory_iterator(veri_))
            ASSERT_EQ(girdi.path().filename().string().find(".tmp"), std::string::npos) << "turn " << tur;
    }
    EXPECT_GT(yazilan, 100) << "the writers were killed before they changed much";
}

// Two writers of changes on one list, each pricing its own half: the list each
// keeps for its next change is never taken for one the other has written over.
TEST_F(Kesinti, IkiDegisiklikYazicisi)
{
    constexpr int kYari = 100, kYazma = 300;
    auto liste = nlohmann::json::array();
    for (int j = 0; j < 2 * kYari; ++j) liste.push_back({{"id", "u" + std::to_string(j)}, {"fiyat", -1}});
    ASSERT_TRUE(veriYaz("urunler", liste.dump()));
    auto yazici = [](int taraf) {
        return cocukta([taraf] {
            std::string ozet = veriOzeti("urunler");
            for (int i = 0; i < kYazma; ++i) {
                const nlohmann::json degis = {{{"tur", "degis"}, {"id", "u" + std::to_string(2 * (i % kYari) + taraf)},
                                               {"alanlar", {{"fiyat", {{"once", i < kYari ? -1 : i - kYari}, {"sonra", i}}}}}}};
                const auto d = veriDegistir("urunler", degis.dump(), ozet);
                if (!d.basarili() || !d.deger().yazildi) return 1;
                ozet = d.deger().ozet;
            }
            return 0;
        });
    };
    const pid_t a = yazici(0), b = yazici(1);
    EXPECT_EQ(cikisDurumu(a), 0);
    EXPECT_EQ(cikisDurumu(b), 0);
    for (int j = 0; j < 2 * kYari; ++j) liste[j]["fiyat"] = kYazma - kYari + j / 2;
    EXPECT_EQ(nlohmann::json::parse(veriOku("urunler")), liste) << "a change was lost";
}

TEST_F(Kesinti, IkiYaziciAyniAnda)
{
    ASSERT_TRUE(veriYaz("urunler", metin('a', 0)));
    constexpr unsigned kYazma = 300;
    auto yazici = [](char ad) {
        return cocukta([ad] {
            int basarisiz = 0;
            for (unsigned n = 1; n <= kYazma; ++n) basarisiz += !veriYaz("urunler", metin(ad, n));
            return basarisiz;
        });
    };
    const pid_t a = yazici('a');
    const pid_t b = yazici('b');

    int okuma = 0;
    bool yazicilarSuruyor = true;
    while (yazicilarSuruyor) {
        const std::string okunan = veriOku("urunler");
        ASSERT_TRUE(yazilanMetinMi(okunan, 'a') || yazilanMetinMi(okunan, 'b'))
            << "read " << okuma << ": " << okunan.size() << " bytes: " << okunan.substr(0, 40);
        ++okuma;
        yazicilarSuruyor = waitpid(a, nullptr, WNOHANG) == 0 || waitpid(b, nullptr, WNOHANG) == 0;
    }
    EXPECT_GT(okuma, 50);
    const std::string son = veriOku("urunler");
    EXPECT_TRUE(son == metin('a', kYazma) || son == metin('b', kYazma)) << "the last write wins";
}

TEST_F(Kesinti, IkiYazicininHerYazmasiBasarili)
{
    auto yazici = [](char ad) {
        return cocukta([ad] {
            int basarisiz = 0;
            for (unsigned n = 1; n <= 200; ++n) basarisiz += !veriYaz("ayar", metin(ad, n));
            return basarisiz;
        });
    };
    const pid_t a = yazici('a');
    const pid_t b = yazici('b');
    EXPECT_EQ(cikisDurumu(a), 0) << "failed writes of the first writer";
    EXPECT_EQ(cikisDurumu(b), 0) << "failed writes of the second writer";
    std::set<std::string> kalanlar;
    for (const auto& girdi : fs::directory_iterator(veri_)) kalanlar.insert(girdi.path().filename().string());
    EXPECT_EQ(kalanlar, (std::set<std::string>{"ayar.json", "ayar.json.bak", "ayar.json.kilit", "ayar.json.ozet", "yedek"}))
        << "only the data-set file, its generations, its noted fingerprint and its lock remain";
}

// Two processes count in one data set, each reading it and storing the next
// number only over what it read, and reading again when refused: every step counts.
TEST_F(Kesinti, KosulluYazicilarBirbirininUstuneYazmaz)
{
    ASSERT_TRUE(veriYaz("sayac", test::sayim(0)));
    constexpr int kAdim = 200;
    auto sayici = [] { return cocukta([] { return test::kosulluSay(kAdim) ? 0 : 1; }); };
    const pid_t a = sayici();
    const pid_t b = sayici();
    EXPECT_EQ(cikisDurumu(a), 0);
    EXPECT_EQ(cikisDurumu(b), 0);
    EXPECT_EQ(veriOku("sayac"), test::sayim(2 * kAdim));
}

TEST_F(Kesinti, DiskDolunceEskiMetinKalir)
{
    ASSERT_TRUE(veriYaz("urunler", "[\"eski\"]"));
    ASSERT_TRUE(veriYaz("urunler", "[\"onceki\"]"));
    // The child may write files of at most 1000 bytes: the temporary file cannot take the text.
    const pid_t cocuk = cocukta([] {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit sinir{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &sinir);
        return veriYaz("urunler", "[\"" + std::string(5000, 'x') + "\"]") ? 1 : 0;
    });
    EXPECT_EQ(cikisDurumu(cocuk), 0) << "the write reported success";
    EXPECT_EQ(veriOku("urunler"), "[\"onceki\"]");
    std::ifstream yedek(veri_ + "/urunler.json.bak");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(yedek), {}), "[\"eski\"]");
    EXPECT_EQ(std::distance(fs::directory_iterator(veri_), fs::directory_iterator{}), 5)
        << "the failed write left its temporary file";
}

// A file system that is really full: a small tmpfs over the data folder, in
// a user and mount namespace of the child's own, so no privilege is needed.
TEST_F(Kesinti, DiskDoluysaBoyleSoylenir)
{
    fs::create_directories(veri_);
    const std::string veri = veri_;
    const pid_t cocuk = cocukta([&veri] {
        if (!test::kendiBaglamaAlani() || mount("tanzo", veri.c_str(), "tmpfs", 0, "size=64k") != 0) return 77;
        if (!veriYaz("urunler", "[\"eski\"]")) return 1;
        // Whatever room is left is taken by another file.
        std::ofstream dolgu(veri + "/dolgu", std::ios::binary);
        const std::string blok(1024, 'x');
        while (dolgu.write(blok.data(), blok.size())) dolgu.flush();
        const auto sonuc = veriKaydet("urunler", "[\"" + std::string(8192, 'y') + "\"]");
        if (sonuc.basarili() || sonuc.hata().metin != "diskte yer kalmadı") return 2;
        if (veriOku("urunler") != "[\"eski\"]") return 3;
        for (const auto& girdi : fs::directory_iterator(veri))
            if (girdi.path().filename().string().find(".tmp") != std::string::npos) return 4;
        return 0;
    });
    const int durum = cikisDurumu(cocuk);
    if (durum == 77) GTEST_SKIP() << "no user namespace or tmpfs for an unprivileged process here";
    EXPECT_EQ(durum, 0) << "1: the first write failed; 2: the full disk was not named; 3: the old text was lost; "
                           "4: a temporary file was left";
}

TEST_F(Kesinti, KlasorVeDosyaKipleri)
{
    const mode_t eski = umask(077);  // the modes must not depend on the user's mask
    const bool yazildi = veriYaz("urunler", "[1]") && veriYaz("urunler", "[2]");
    umask(eski);
    ASSERT_TRUE(yazildi);
    auto kip = [](const std::string& yol) {
        struct stat bilgi{};
        stat(yol.c_str(), &bilgi);
        return bilgi.st_mode & 07777;
    };
    EXPECT_EQ(kip(kok_.string() + "/TANZO"), 0755u);
    EXPECT_EQ(kip(veri_), 0755u);
    EXPECT_EQ(kip(veri_ + "/urunler.json"), 0644u);
    EXPECT_EQ(kip(veri_ + "/urunler.json.bak"), 0644u);
}

}  // namespace
}  // namespace tanzo
