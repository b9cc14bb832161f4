#include "local/kusaklar.h"

#include "cekirdek/klasor.h"
#include "platform/dosya.h"
#include "platform/platform.h"

#include <algorithm>
#include <ctime>
#include <filesystem>

namespace tanzo {

namespace fs = std::filesystem;

namespace {

std::string metni(const fs::path& yol)
{
    const std::u8string u8 = yol.u8string();
    return std::string(u8.begin(), u8.end());
}

// The local date (and time) in a form that sorts as it runs.
std::string zamanYazisi(Zaman zaman, bool saatle)
{
    const std::time_t t = std::chrono::system_clock::to_time_t(zaman);
    const std::tm* yerel = std::localtime(&t);
    char yazi[32] = "";
    if (yerel) std::strftime(yazi, sizeof yazi, saatle ? "%Y-%m-%d-%H%M%S" : "%Y-%m-%d", yerel);
    return yazi;
}

std::string yedekKlasoru(const std::string& yol) { return yolBirlestir({ustKlasor(yol), "yedek"}); }

// The daily generations' names begin so; a dot cannot occur in a data-set name.
std::string gunlukOnEki(const std::string& yol) { return metni(fsYol(yol).filename()) + "."; }

// Gives `kaynak`'s content a second name in one step: a link where the file
// system has them, else a copy.
bool ikinciAd(const std::string& kaynak, const std::string& hedef)
{
    const std::string gecici = geciciAd(hedef);
    std::error_code hata;
    fs::create_hard_link(fsYol(kaynak), fsYol(gecici), hata);
    if (hata) {
        hata.clear();
        fs::copy_file(fsYol(kaynak), fsYol(gecici), hata);
    }
    if (!hata) fs::rename(fsYol(gecici), fsYol(hedef), hata);
    // A rename between two names of one file keeps both: another writer may
    // have made the same generation a moment ago.
    std::error_code yoksay;
    fs::remove(fsYol(gecici), yoksay);
    return !hata;
}

std::vector<std::string> gunlukler(const std::string& yol)
{
    std::vector<std::string> adlar;
    const std::string onEk = gunlukOnEki(yol);
    std::error_code hata;
    for (fs::directory_iterator i(fsYol(yedekKlasoru(yol)), hata), son; !hata && i != son; i.increment(hata)) {
        const std::string ad = metni(i->path().filename());
        std::error_code h;
        if (ad.starts_with(onEk) && ad.find(".tmp-") == std::string::npos && i->is_regular_file(h))
            adlar.push_back(metni(i->path()));
    }
    std::sort(adlar.begin(), adlar.end());
    return adlar;
}

// Texts from this long on leave their file as the spare once no generation names it.
constexpr std::uintmax_t kBosSiniri = 1u << 20;

// `yol`'s content named the previous save `bak` in one step, the file `bak`
// named before kept as the spare where it is long and nothing else names it;
// false when the system has no such step or there was no previous save.
bool yedekDegistir(const std::string& yol, const std::string& bak)
{
    const std::string gecici = geciciAd(bak);
    std::error_code hata, yoksay;
    fs::create_hard_link(fsYol(yol), fsYol(gecici), hata);
    if (hata) return false;
    if (platform::yerDegistir(gecici, bak)) {
        fs::remove(fsYol(gecici), yoksay);
        return false;
    }
    // `gecici` names the previous save of before.
    if (fs::hard_link_count(fsYol(gecici), hata) == 1 && fs::file_size(fsYol(gecici), hata) >= kBosSiniri && !hata)
        fs::rename(fsYol(gecici), fsYol(bosYolu(yol)), hata);
    fs::remove(fsYol(gecici), yoksay);
    return true;
}

}  // namespace

std::string bosYolu(const std::string& yol) { return yol + ".bos"; }

void kusakSakla(const std::string& yol, Zaman simdi)
{
    if (!yedekDegistir(yol, yol + ".bak")) ikinciAd(yol, yol + ".bak");
    const std::string gunluk = yolBirlestir({yedekKlasoru(yol), gunlukOnEki(yol) + zamanYazisi(simdi, false)});
    // Only the generations' own folder is made: the list's folder may be a
    // share that went away meanwhile, which must not come back here as an empty one.
    std::error_code hata;
    if (fileVar(gunluk) || (!fs::create_directory(fsYol(yedekKlasoru(yol)), hata) && hata)) return;
    ikinciAd(yol, gunluk);
}

std::vector<Kusak> kusaklar(const std::string& yol)
{
    std::vector<Kusak> liste;
    auto ekle = [&](const std::string& aday) {
        std::error_code hata;
        const auto zaman = fs::last_write_time(fsYol(aday), hata);
        if (!hata && fileVar(aday))
            liste.push_back({aday, std::chrono::time_point_cast<Zaman::duration>(std::chrono::file_clock::to_sys(zaman))});
    };
    ekle(yol + ".bak");
    for (const auto& gunluk : gunlukler(yol)) ekle(gunluk);
    std::stable_sort(liste.begin(), liste.end(), [](const Kusak& a, const Kusak& b) { return a.zaman > b.zaman; });
    return liste;
}

void kusaklariTemizle(const std::string& yol)
{
    const auto adlar = gunlukler(yol);
    for (std::size_t i = 0; i + kGunlukKusakSayisi < adlar.size(); ++i) {
        std::error_code hata;
        fs::remove(fsYol(adlar[i]), hata);
    }
}

std::optional<std::string> bozukSakla(const std::string& yol, Zaman simdi)
{
    const std::string ad = yol + ".bozuk-" + zamanYazisi(simdi, true);
    for (int n = 1; n < 100; ++n) {
        const std::string aday = n == 1 ? ad : ad + "-" + std::to_string(n);
        std::error_code hata;
        // Never over something kept before.
        if (fs::exists(fs::symlink_status(fsYol(aday), hata))) continue;
        fs::rename(fsYol(yol), fsYol(aday), hata);
        if (hata) return std::nullopt;
        return aday;
    }
    return std::nullopt;
}

}  // namespace tanzo
