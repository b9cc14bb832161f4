// BEMRA and KUVIL as two processes, each its own real program window on one
// data folder, making seeded random edits of the shared product list at once.
// Afterwards every edit is either in the stored list or gave way by a rule of
// the merge that the test can name; anything else is an edit lost. The same
// on two "PCs": each program with its own home and data folder, the list in a
// folder both have set as their shared list folder, which may go away meanwhile.
#include "platform/dosya.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <sys/mount.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace tanzo {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Fields whose every value an edit writes is new; the price fields `eski` and
// `fiyatTarih` go with `fiyat`, and `basildi` is only ever set to the time of a print.
const char* const kIzlenenler[] = {"ad", "fiyat", "raf", "kategori", "adet"};

struct Duzenleme {
    std::string taraf;
    int eylem = 0;
    std::string tur;
    std::string barkod;
    json once;   // the product as the editing page held it; null when it had none
    json sonra;  // null for a deletion
    bool saklanmadi = false;
    long long t = 0;

    bool silme() const { return sonra.is_null(); }
    bool baski() const { return tur == "yazdir"; }
    // Label marks (printed, label count) only: they never keep a deleted product.
    bool isaret() const { return baski() || yazdiklari() == std::vector<std::string>{"adet"}; }
    // The tracked fields that this edit set to a new value.
    std::vector<std::string> yazdiklari() const
    {
        std::vector<std::string> alanlar;
        if (silme() || baski()) return alanlar;
        for (const char* a : kIzlenenler)
            if (sonra.contains(a) && (once.is_null() || !once.contains(a) || once[a] != sonra[a]))
                alanlar.emplace_back(a);
        return alanlar;
    }
    // The fields whose value shows that a page had seen this edit. A new
    // product's label count is the same 1 for every product and tells nothing.
    std::vector<std::string> izleri() const
    {
        auto alanlar = yazdiklari();
        if (once.is_null()) std::erase(alanlar, "adet");
        return alanlar;
    }
};

// What the merge rules allow the stored list to be, given every edit: for each
// product and tracked field, the values it held and which value each replaced.
class Kahin {
public:
    explicit Kahin(const json& baslangic)
    {
        for (const auto& u : baslangic)
            for (const char* a : kIzlenenler) agac_[{u["barkod"], a}].emplace(u[a].dump(), std::nullopt);
    }

    // Adds the edits in the order they were made; notes edits that put back a value they replaced.
    void ekle(const std::vector<Duzenleme>& duzenlemeler)
    {
        for (const auto& d : duzenlemeler) {
            for (const auto& a : d.yazdiklari()) {
                auto& degerler = agac_[{d.barkod, a}];
                const std::string deger = d.sonra[a].dump();
                const bool oncesiVar = !d.once.is_null() && d.once.contains(a);
                if (degerler.contains(deger)) {
                    if (oncesiVar && ataMi(d.barkod, a, deger, d.once[a].dump()))
                        kayiplar.push_back(ad(d) + " put back " + a + " " + deger + " over " + d.once[a].dump());
                    continue;
                }
                degerler.emplace(deger, oncesiVar ? std::optional(d.once[a].dump()) : std::nullopt);
            }
        }
    }

    // Whether `ata` is `deger` or a value that `deger` replaced, directly or not.
    bool ataMi(const std::string& barkod, const std::string& alan, const std::string& ata, std::string deger) const
    {
        const auto agac = agac_.find({barkod, alan});
        if (agac == agac_.end()) return false;
        for (int adim = 0; adim < 10000; ++adim) {
            if (deger == ata) return true;
            const auto i = agac->second.find(deger);
            if (i == agac->second.end() || !i->second) return false;
            deger = *i->second;
        }
        return false;
    }
    bool biliniyor(const std::string& barkod, const std::string& alan, const std::string& deger) const
    {
        const auto agac = agac_.find({barkod, alan});
        return agac != agac_.end() && agac->second.contains(deger);
    }

    // Whether the page that made `x` had seen `y` when it made it.
    bool gormustu(const Duzenleme& x, const Duzenleme& y) const
    {
        if (y.silme()) return x.once.is_null();
        if (x.once.is_null()) return false;
        if (y.baski()) return x.once.value("basildi", 0LL) >= y.sonra.value("basildi", 0LL);
        for (const auto& a : y.izleri()) {
            if (x.once.contains(a) && ataMi(x.barkod, a, y.sonra[a].dump(), x.once[a].dump())) return true;
        }
        return false;
    }

    // Whether the value `d` wrote in `alan` was replaced before the product
    // went: a later view holds a value that came after it, or one that won the
    // conflict with it (seen by its own side, a price of a later date, or the
    // viewing side's own value, kept when it merged).
    bool yerineBaskasiGecti(const Duzenleme& d, const std::string& alan, const std::vector<Duzenleme>& hepsi) const
    {
        const std::string benim = d.sonra[alan].dump();
        for (const auto& e : hepsi) {
            if (e.barkod != d.barkod || e.t <= d.t || e.once.is_null() || !e.once.contains(alan)) continue;
            const std::string gorulen = e.once[alan].dump();
            if (gorulen == benim || ataMi(d.barkod, alan, gorulen, benim)) continue;
            if (e.taraf == d.taraf || ataMi(d.barkod, alan, benim, gorulen)) return true;
            if (alan == "fiyat" && e.once.value("fiyatTarih", 0LL) > d.sonra.value("fiyatTarih", 0LL)) return true;
            if (kendiDegeriKaldi(d, alan, e.taraf, gorulen, hepsi)) return true;
        }
        return false;
    }

    // Both sides changed the field (or both added the product) without seeing
    // each other's value: the side that merges keeps its own and says so. A
    // view of that side holding a value on the line of its own edit shows that
    // the value of `d` gave way by that rule.
    bool kendiDegeriKaldi(const Duzenleme& d, const std::string& alan, const std::string& taraf,
                          const std::string& gorulen, const std::vector<Duzenleme>& hepsi) const
    {
        for (const auto& w : hepsi) {
            if (w.barkod != d.barkod || w.taraf != taraf || !w.sonra.contains(alan)) continue;
            const auto yazilan = w.yazdiklari();
            if (std::find(yazilan.begin(), yazilan.end(), alan) == yazilan.end()) continue;
            if (ataMi(d.barkod, alan, w.sonra[alan].dump(), gorulen)) return true;
        }
        return false;
    }

    static std::string ad(const Duzenleme& d)
    {
        return d.taraf + " #" + std::to_string(d.eylem) + " " + d.tur + " " + d.barkod;
    }

    std::vector<std::string> kayiplar;

private:
    std::map<std::pair<std::string, std::string>, std::map<std::string, std::optional<std::string>>> agac_;
};

struct Sonuc {
    std::vector<std::string> kayiplar;
    std::set<std::string> kayipKodlar;  // the products of the edits lost, for their history
    int catismalar = 0;
};

// Every edit against the stored list `son`, by the rules of the merge.
Sonuc denetle(const json& baslangic, std::vector<Duzenleme> duzenlemeler, const json& son)
{
    std::stable_sort(duzenlemeler.begin(), duzenlemeler.end(), [](const auto& a, const auto& b) { return a.t < b.t; });
    std::erase_if(duzenlemeler, [](const Duzenleme& d) { return d.saklanmadi; });
    Kahin kahin(baslangic);
    kahin.ekle(duzenlemeler);
    Sonuc s;
    s.kayiplar = kahin.kayiplar;
    auto kaybet = [&](const Duzenleme& d, const std::string& neden) {
        s.kayiplar.push_back(Kahin::ad(d) + ": " + neden);
        s.kayipKodlar.insert(d.barkod);
    };

    std::map<std::string, json> sonda;
    for (const auto& u : son) {
        const std::string kod = u.value("barkod", "");
        if (sonda.contains(kod)) s.kayiplar.push_back("two stored products with code " + kod);
        sonda[kod] = u;
    }
    auto silenler = [&](const std::string& kod) {
        std::vector<const Duzenleme*> v;
        for (const auto& d : duzenlemeler)
            if (d.barkod == kod && d.silme()) v.push_back(&d);
        return v;
    };

    for (const auto& d : duzenlemeler) {
        const auto u = sonda.find(d.barkod);
        if (d.silme()) {
            // Stays only when the other side changed it since, or it came again.
            if (u == sonda.end()) continue;
            bool aciklandi = false;
            for (const auto& e : duzenlemeler)
                if (&e != &d && e.barkod == d.barkod && !e.silme() && !e.isaret() && !kahin.gormustu(d, e))
                    aciklandi = true;
            if (!aciklandi) kaybet(d, "the deleted product is back with nothing new");
            continue;
        }
        if (u == sonda.end()) {
            // Gone: every value of this edit must have been before the eyes of a deletion.
            bool aciklandi = false;
            for (const auto* sil : silenler(d.barkod)) aciklandi |= d.isaret() || kahin.gormustu(*sil, d);
            bool gecildi = !aciklandi;
            for (const auto& a : d.izleri()) gecildi &= kahin.yerineBaskasiGecti(d, a, duzenlemeler);
            aciklandi |= gecildi && !d.izleri().empty();
            if (!aciklandi) kaybet(d, "the product was deleted by a side that had not seen this edit");
            continue;
        }
        // Deleted after this edit by a side that had seen it, and added again since.
        bool yeniden = false;
        for (const auto* sil : silenler(d.barkod))
            if (kahin.gormustu(*sil, d))
                for (const auto& e : duzenlemeler)
                    if (e.barkod == d.barkod && e.once.is_null() && !e.silme() && e.t >= sil->t) yeniden = true;
        if (yeniden) continue;
        const json& k = u->second;
        if (d.baski()) {
            // A print counts while the price is the one on its label.
            const bool ayniFiyat = k.value("fiyat", json()) == d.sonra["basilanFiyat"] &&
                                   k.value("eski", json()) == d.sonra["basilanEski"];
            if (ayniFiyat && k.value("basildi", 0LL) < d.sonra["basildi"].get<long long>())
                kaybet(d, "the print mark is gone while the price is the printed one");
            continue;
        }
        for (const auto& a : d.yazdiklari()) {
            const std::string benim = d.sonra[a].dump();
            const std::string kayitli = k.value(a, json()).dump();
            if (kayitli == benim || kahin.ataMi(d.barkod, a, benim, kayitli)) continue;
            if (!kahin.biliniyor(d.barkod, a, kayitli)) {
                kaybet(d, a + " is " + kayitli + ", which no edit wrote");
            } else if (kahin.ataMi(d.barkod, a, kayitli, benim)) {
                kaybet(d, a + " went back from " + benim + " to " + kayitli);
            } else if (a == "fiyat" && d.sonra.value("fiyatTarih", 0LL) > k.value("fiyatTarih", 0LL)) {
                kaybet(d, "a price of an earlier date won: " + kayitli + " over " + benim);
            }
        }
    }
    // A price is stored with the old price and the date of the edit that set it.
    for (const auto& [kod, k] : sonda) {
        for (const auto& d : duzenlemeler) {
            if (d.silme() || d.baski() || d.barkod != kod || d.sonra.value("fiyat", json()) != k.value("fiyat", json()))
                continue;
            if (d.sonra.value("eski", json()) != k.value("eski", json()) ||
                d.sonra.value("fiyatTarih", json()) != k.value("fiyatTarih", json()))
                kaybet(d, "the price is stored without its own old price or date");
            break;
        }
    }
    // Edits of one product by both sides, neither having seen the other.
    for (std::size_t i = 0; i < duzenlemeler.size(); ++i)
        for (std::size_t j = i + 1; j < duzenlemeler.size(); ++j) {
            const auto& x = duzenlemeler[i];
            const auto& y = duzenlemeler[j];
            if (x.taraf != y.taraf && x.barkod == y.barkod && !kahin.gormustu(x, y) && !kahin.gormustu(y, x))
                ++s.catismalar;
        }
    return s;
}

json urun(int i)
{
    const std::string n = std::to_string(i);
    return {{"id", "p" + n}, {"barkod", "P" + n}, {"ad", "Ürün " + n}, {"fiyat", 10 * i}, {"eski", 0},
            {"miktar", 0}, {"birim", "adet"}, {"mensei", ""}, {"raf", "A" + n}, {"kategori", "Gıda " + n},
            {"adet", 1}, {"eklendi", 1000}, {"fiyatTarih", 1000}, {"basildi", 2000}};
}

pid_t baslat(const std::vector<std::string>& argumanlar, const std::map<std::string, fs::path>& ortam)
{
    const pid_t pid = fork();
    if (pid != 0) return pid;
    for (const auto& [ad, deger] : ortam) ::setenv(ad.c_str(), deger.c_str(), 1);
    std::vector<char*> argv;
    for (const auto& a : argumanlar) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    std::_Exit(127);
}

// The exit status, or -1 when the process had to be stopped at the deadline.
int bekle(pid_t pid, std::chrono::steady_clock::time_point son)
{
    int durum = 0;
    while (::waitpid(pid, &durum, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > son) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &durum, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return WIFEXITED(durum) ? WEXITSTATUS(durum) : -1;
}

// The checker on histories small enough to follow: what the merge may do
// passes, and an edit that a deletion had not seen is lost.
TEST(IkiProgram, DenetciKuralaUyaniKayipSaymaz)
{
    const json bos = json::array();
    auto yeni = [](const std::string& harf, double fiyat, long long t) {
        return json{{"ad", harf + " ürün"}, {"fiyat", fiyat}, {"eski", 0}, {"fiyatTarih", t}, {"raf", "R" + harf},
                    {"kategori", "K" + harf}, {"adet", 1}, {"basildi", 0}};
    };
    const json kuvilin = yeni("K", 15.75, 100);
    const json bemranin = yeni("B", 13.25, 200);
    json yeniAdli = bemranin;
    yeniAdli["ad"] = "K ad";
    json bemraninAdi = bemranin;
    bemraninAdi["ad"] = "B2 ad";
    struct Durum {
        const char* ad;
        std::vector<Duzenleme> duzenlemeler;
        std::size_t kayip;
    };
    const Durum durumlar[] = {
        // Both added C1; BEMRA merged first, so its fields and its later price stand, and it deleted what it saw.
        {"twin added, merged, deleted",
         {{"kuvil", 1, "aktar", "C1", nullptr, kuvilin, false, 100},
          {"bemra", 1, "ekle", "C1", nullptr, bemranin, false, 200},
          {"bemra", 2, "sil", "C1", bemranin, nullptr, false, 300}},
         0},
        // Both renamed C1 at once; BEMRA merged second, so its name stands, and it deleted what it saw.
        {"renamed by both, merged, deleted",
         {{"bemra", 1, "ekle", "C1", nullptr, bemranin, false, 100},
          {"kuvil", 1, "aktar", "C1", bemranin, yeniAdli, false, 200},
          {"bemra", 2, "ad", "C1", bemranin, bemraninAdi, false, 201},
          {"bemra", 3, "sil", "C1", bemraninAdi, nullptr, false, 300}},
         0},
        // BEMRA deleted C1 as it had it before KUVIL's new name reached it.
        {"renamed, deleted unseen",
         {{"bemra", 1, "ekle", "C1", nullptr, bemranin, false, 100},
          {"kuvil", 1, "aktar", "C1", bemranin, yeniAdli, false, 200},
          {"bemra", 2, "sil", "C1", bemranin, nullptr, false, 300}},
         1},
    };
    for (const auto& d : durumlar) {
        const Sonuc s = denetle(bos, d.duzenlemeler, bos);
        EXPECT_EQ(s.kayiplar.size(), d.kayip) << d.ad << (s.kayiplar.empty() ? "" : ": " + s.kayiplar.front());
    }
}

// Where the programs keep their list: one data folder for both (one PC), or a
// home and data folder each with the list in a shared folder (two PCs).
struct Kurulum {
    fs::path kok;
    std::optional<fs::path> ortak;

    fs::path yerel(const std::string& taraf) const { return ortak ? kok / taraf : kok; }
    fs::path liste() const { return (ortak ? *ortak : kok / "TANZO" / "Veri") / "urunler.json"; }
};

const std::vector<std::string> kTaraflar = {"bemra", "kuvil"};

struct Kosu {
    unsigned tohum = 0;
    json baslangic;
    std::vector<Duzenleme> duzenlemeler;
    std::map<std::string, json> kayitlar;   // what each side reported
    json son;                               // the stored list at the end
    long long baslangicAni = 0;             // ms since 1970, when the edits began
};

long long simdiMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::system_clock::now().time_since_epoch()).count();
}

unsigned tohumAl()
{
    const char* verilen = std::getenv("TANZO_TOHUM");
    return verilen && *verilen ? static_cast<unsigned>(std::stoul(verilen)) : std::random_device{}();
}

// Both sides from 8 stored products, `adim` steps each (a scenario of the driver
// by `ek`); `arada(baslangicAni)` runs meanwhile in this process.
Kosu kos(const Kurulum& k, unsigned tohum, int adim, json ek = json::object(),
         const std::function<void(long long)>& arada = {})
{
    Kosu kosu;
    kosu.tohum = tohum;
    fs::create_directories(k.liste().parent_path());
    for (int i = 1; i <= 8; ++i) kosu.baslangic.push_back(urun(i));
    // TANZO_DOLGU products after them make the list long; the sides never touch them.
    json ilkListe = kosu.baslangic;
    const char* dolgu = std::getenv("TANZO_DOLGU");
    const int dolguSayisi = dolgu && *dolgu ? std::stoi(dolgu) : 0;
    for (int i = 1; i <= dolguSayisi; ++i) {
        json d = urun(i);
        d["id"] = "d" + std::to_string(i);
        d["barkod"] = "D" + std::to_string(i);
        ilkListe.push_back(std::move(d));
    }
    if (dolguSayisi) ek["dolgu"] = dolguSayisi;
    std::ofstream(k.liste()) << ilkListe.dump();
    if (k.ortak) ek["ortak"] = k.ortak->string();

    // Both start their edits at one moment, once both pages have had time to load.
    kosu.baslangicAni = simdiMs() + 4000;
    std::map<std::string, pid_t> surecler;
    for (const auto& taraf : kTaraflar) {
        const unsigned t = taraf == "bemra" ? tohum : tohum ^ 0x9e3779b9u;
        std::map<std::string, fs::path> ortam = {{"LOCALAPPDATA", k.yerel(taraf)}};
        if (k.ortak) ortam["HOME"] = k.yerel(taraf) / "ev";
        fs::create_directories(k.yerel(taraf));
        surecler[taraf] = baslat({TANZO_TARAF, taraf, std::to_string(t), std::to_string(adim),
                                  std::to_string(kosu.baslangicAni), (k.kok / (taraf + ".json")).string(), ek.dump()},
                                 ortam);
    }
    if (arada) arada(kosu.baslangicAni);
    // A long list's every save and merge takes its time.
    const auto son = std::chrono::steady_clock::now() + std::chrono::seconds(dolguSayisi ? 600 : 150);
    for (const auto& [taraf, pid] : surecler) {
        EXPECT_EQ(bekle(pid, son), 0) << taraf << " did not finish (seed " << tohum << ")";
        const auto metin = dosyaOku((k.kok / (taraf + ".json")).string());
        if (!metin.basarili()) continue;
        const json kayit = json::parse(metin.deger());
        for (const auto& g : kayit["duzenlemeler"])
            kosu.duzenlemeler.push_back({taraf, g["eylem"], g["tur"], g["barkod"], g["once"], g["sonra"],
                                         g.value("saklanmadi", false), g["t"]});
        kosu.kayitlar[taraf] = kayit;
    }
    const auto saklanan = dosyaOku(k.liste().string());
    kosu.son = saklanan.basarili() ? json::parse(saklanan.deger(), nullptr, false) : json();
    return kosu;
}

// A run of random edits: no edit lost, none refused, nothing amiss on either side,
// and no notice that a change was not stored or a list not read.
void hicbiriKaybolmaz(const Kosu& kosu)
{
    const unsigned tohum = kosu.tohum;
    std::map<std::string, int> eylemler, uyarilar;
    for (const auto& taraf : kTaraflar) {
        ASSERT_TRUE(kosu.kayitlar.contains(taraf)) << taraf << " left no record (seed " << tohum << ")";
        const json& kayit = kosu.kayitlar.at(taraf);
        EXPECT_EQ(kayit["aksaklar"], json::array()) << taraf << " (seed " << tohum << ")";
        std::set<int> yapilan;
        for (const auto& g : kayit["duzenlemeler"]) yapilan.insert(g["eylem"].get<int>());
        eylemler[taraf] = static_cast<int>(yapilan.size());
        for (const auto& b : kayit["bildirimler"]) {
            const std::string m = b["metin"];
            EXPECT_EQ(m.find("kaydedilemedi"), std::string::npos) << taraf << ": " << m;
            EXPECT_EQ(m.find("okunamadı"), std::string::npos) << taraf << ": " << m;
            ++uyarilar[taraf];
        }
    }
    ASSERT_TRUE(kosu.son.is_array()) << "the stored list does not parse";

    const Sonuc s = denetle(kosu.baslangic, kosu.duzenlemeler, kosu.son);
    int saklanmayan = 0;
    for (const auto& d : kosu.duzenlemeler) saklanmayan += d.saklanmadi;
    std::printf("seed %u: BEMRA %d edits, KUVIL %d edits (%zu product changes, %d not stored), "
                "%d conflicts, notices BEMRA %d KUVIL %d, %zu products stored, %zu lost\n",
                tohum, eylemler["bemra"], eylemler["kuvil"], kosu.duzenlemeler.size(), saklanmayan, s.catismalar,
                uyarilar["bemra"], uyarilar["kuvil"], kosu.son.size(), s.kayiplar.size());
    for (const auto& k : s.kayiplar) std::printf("  lost: %s\n", k.c_str());
    // What each side saw and wrote of a product with an edit lost, in the order made.
    for (const auto& kod : s.kayipKodlar) {
        std::printf("  history of %s:\n", kod.c_str());
        std::vector<const Duzenleme*> gecmis;
        for (const auto& d : kosu.duzenlemeler)
            if (d.barkod == kod) gecmis.push_back(&d);
        std::stable_sort(gecmis.begin(), gecmis.end(), [](const auto* a, const auto* b) { return a->t < b->t; });
        for (const auto* d : gecmis)
            std::printf("    %lld %s: %s -> %s\n", d->t, Kahin::ad(*d).c_str(), d->once.dump().c_str(),
                        d->sonra.dump().c_str());
    }
    EXPECT_EQ(s.kayiplar.size(), 0u) << "seed " << tohum << " (TANZO_TOHUM replays it)";
    EXPECT_EQ(saklanmayan, 0) << "the store refused a write";
    EXPECT_GT(s.catismalar, 0) << "the two programs never edited one product at once";
}

TEST(IkiProgram, RastgeleDuzenlemelerdeHicbiriKaybolmaz)
{
    const Kurulum k{fs::temp_directory_path() / ("tanzo-iki-program-" + std::to_string(::getpid())), std::nullopt};
    fs::remove_all(k.kok);
    hicbiriKaybolmaz(kos(k, tohumAl(), 60));
    if (!testing::Test::HasFailure()) fs::remove_all(k.kok);
}

class IkiBilgisayar : public testing::Test {
protected:
    void SetUp() override
    {
        kok_ = fs::temp_directory_path() / ("tanzo-iki-bilgisayar-" + std::to_string(::getpid()));
        fs::remove_all(kok_);
    }
    void TearDown() override
    {
        if (HasFailure()) return;
        fs::remove_all(kok_);
        fs::remove_all(paylasimdaOrtak());
    }
    Kurulum kurulum(const fs::path& ortak) const { return {kok_, ortak}; }
    // Where the runs that need no outage put the shared folder: under this
    // test's folder, or on a share mounted here (TANZO_ORTAK_PAYLASIM).
    fs::path paylasimdaOrtak() const
    {
        const char* paylasim = std::getenv("TANZO_ORTAK_PAYLASIM");
        return paylasim && *paylasim ? fs::path(paylasim) / kok_.filename() : kok_ / "ortak";
    }

    fs::path kok_;
};

// BEMRA's price reaches KUVIL's answer to a scan on the other PC within 5 s.
TEST_F(IkiBilgisayar, BemraninFiyatiKuvilinTaramasinaBesSaniyedeGelir)
{
    const Kosu kosu = kos(kurulum(paylasimdaOrtak()), tohumAl(), 0, {{"senaryo", "yayilma"}});
    ASSERT_EQ(kosu.kayitlar.size(), 2u);
    const json& saklanan = kosu.kayitlar.at("bemra")["saklananlar"];
    const json& gorulen = kosu.kayitlar.at("kuvil")["taramalar"];
    ASSERT_EQ(saklanan.size(), 5u);
    ASSERT_EQ(gorulen.size(), 5u);
    std::string sureler;
    for (std::size_t i = 0; i < saklanan.size(); ++i) {
        const long long gecen = gorulen[i]["t"].get<long long>() - saklanan[i]["t"].get<long long>();
        sureler += (i ? ", " : "") + std::to_string(gecen) + " ms";
        EXPECT_EQ(gorulen[i]["kod"], saklanan[i]["kod"]);
        EXPECT_EQ(gorulen[i]["fiyat"].get<std::string>().rfind(std::to_string(101 + i) + ",25", 0), 0u)
            << gorulen[i]["kod"] << " never showed its new price: " << gorulen[i]["fiyat"];
        EXPECT_LE(gecen, 5000) << gorulen[i]["kod"];
    }
    std::printf("stored by BEMRA to scanned at KUVIL: %s\n", sureler.c_str());
}

// The soak as on one PC, on the shared folder.
TEST_F(IkiBilgisayar, OrtakKlasordeRastgeleDuzenlemelerdeHicbiriKaybolmaz)
{
    const Kurulum k = kurulum(paylasimdaOrtak());
    const Kosu kosu = kos(k, tohumAl(), 60);
    hicbiriKaybolmaz(kosu);
    // Only the list is shared: what the kiosk counted stays on its PC.
    EXPECT_FALSE(fs::exists(*k.ortak / "fiyat-istatistik.json"));
    EXPECT_TRUE(fs::exists(k.yerel("kuvil") / "TANZO" / "Veri" / "fiyat-istatistik.json"));
}

// A way for the shared folder to go away and come back.
struct Kesinti {
    std::function<void()> gotur, getir;
};

// The shared folder goes away 8 s into the edits for 9 s: KUVIL answers every
// scan from the list in hand and marks it not current, BEMRA says so and shows
// its edits waiting, and once the folder is back the mark goes and every edit
// is stored, none lost.
void kesintideHicbiriKaybolmaz(const Kurulum& k, const Kesinti& kesinti)
{
    long long gitti = 0, geldi = 0;
    const Kosu kosu = kos(k, tohumAl(), 60, {{"izle", 8000 + 9000 + 10000}}, [&](long long baslangicAni) {
        std::this_thread::sleep_for(std::chrono::milliseconds(baslangicAni + 8000 - simdiMs()));
        gitti = simdiMs();
        kesinti.gotur();
        std::this_thread::sleep_for(std::chrono::seconds(9));
        kesinti.getir();
        geldi = simdiMs();
    });
    hicbiriKaybolmaz(kosu);
    ASSERT_EQ(kosu.kayitlar.size(), 2u);

    int uzaktayken = 0, isaretli = 0, sonra = 0;
    for (const auto& t : kosu.kayitlar.at("kuvil")["taramalar"]) {
        const long long an = t["t"];
        const std::string isaret = t["isaret"];
        if (an > gitti + 500 && an < geldi) {
            ++uzaktayken;
            EXPECT_NE(t["fiyat"], "") << t["kod"] << " was not answered while the folder was away";
            if (an > gitti + 5000) isaretli += isaret.starts_with("liste güncel değil · ");
        }
        if (an > geldi + 6000) {
            ++sonra;
            EXPECT_EQ(isaret, "") << "the mark stayed after the folder came back";
        }
    }
    EXPECT_GT(uzaktayken, 0) << "KUVIL scanned nothing while the folder was away";
    EXPECT_GT(isaretli, 0) << "KUVIL never marked its list not current";
    EXPECT_GT(sonra, 0) << "KUVIL scanned nothing after the folder came back";

    const json& bemra = kosu.kayitlar.at("bemra");
    int soyledi = 0, saklandi = 0, bekleyen = 0;
    for (const auto& b : bemra["bildirimler"]) {
        const std::string m = b["metin"];
        soyledi += m == "Ortak ürün listesi klasörüne ulaşılamıyor; değişiklikler bekliyor, klasöre ulaşılınca kaydedilecek.";
        saklandi += m == "Bekleyen değişiklikler ürün listesine kaydedildi.";
    }
    for (const auto& d : bemra["durumlar"]) {
        const std::string m = d["metin"];
        bekleyen += m.find("kaydedilmeyi bekliyor") != std::string::npos;
    }
    EXPECT_GT(soyledi, 0) << "BEMRA never said the shared list could not be reached";
    EXPECT_GT(bekleyen, 0) << "BEMRA never showed its edits waiting";
    EXPECT_GT(saklandi, 0) << "BEMRA never stored what waited";
}

TEST_F(IkiBilgisayar, OrtakKlasorunAdiDegisipGeriGelince)
{
    const fs::path ortak = kok_ / "ortak";
    kesintideHicbiriKaybolmaz(kurulum(ortak), {[&] { fs::rename(ortak, kok_ / "ortak.uzakta"); },
                                               [&] { fs::rename(kok_ / "ortak.uzakta", ortak); }});
}

TEST_F(IkiBilgisayar, OrtakKlasorunIzniKalkipGeriGelince)
{
    if (::geteuid() == 0) GTEST_SKIP() << "run as root, whom no permission bit refuses";
    const fs::path ortak = kok_ / "ortak";
    kesintideHicbiriKaybolmaz(kurulum(ortak), {[&] { fs::permissions(ortak, fs::perms::none); },
                                               [&] { fs::permissions(ortak, fs::perms::owner_all); }});
}

// The folder is on a file system of its own, mounted where the programs look
// (as a share is): unmounting it takes the folder away, mounting it again brings
// it back as it was, since the server's own mount of it stays.
TEST_F(IkiBilgisayar, OrtakKlasorunBaglantisiKalkipGeriGelince)
{
    const fs::path sunucu = kok_ / "sunucu";
    const fs::path ag = kok_ / "ag";
    fs::create_directories(sunucu);
    fs::create_directories(ag);
    if (::mount("tanzo-ortak", sunucu.c_str(), "tmpfs", 0, "size=64m") != 0)
        GTEST_SKIP() << "no tmpfs can be mounted here: " << std::strerror(errno);
    const bool bagli = ::mount(sunucu.c_str(), ag.c_str(), nullptr, MS_BIND, nullptr) == 0;
    if (bagli)
        kesintideHicbiriKaybolmaz(kurulum(ag / "Tanzo"),
                                  {[&] { ASSERT_EQ(::umount2(ag.c_str(), MNT_DETACH), 0) << std::strerror(errno); },
                                   [&] { ASSERT_EQ(::mount(sunucu.c_str(), ag.c_str(), nullptr, MS_BIND, nullptr), 0); }});
    ::umount2(ag.c_str(), MNT_DETACH);
    ::umount2(sunucu.c_str(), MNT_DETACH);
    ASSERT_TRUE(bagli) << std::strerror(errno);
}

}  // namespace
}  // namespace tanzo
