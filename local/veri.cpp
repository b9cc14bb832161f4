#include "local/veri.h"

#include "cekirdek/harf.h"
#include "cekirdek/klasor.h"
#include "platform/dosya.h"
#include "platform/klasorler.h"
#include "platform/platform.h"
#include "cekirdek/utf8.h"
#include "window/kurallar.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <regex>

namespace tanzo {

namespace fs = std::filesystem;

namespace {

// The text as a page received it: answers reach pages with bad bytes repaired.
std::string sayfaninGordugu(std::string metin)
{
    utf8Onar(metin);
    return metin;
}

const std::regex kVeriAdiDeseni("^[a-z0-9-]{1,40}$");

// A temporary file older than this was left by a write that was stopped.
constexpr auto kArtikYasi = std::chrono::hours(1);

std::string metni(const fs::path& yol)
{
    const std::u8string u8 = yol.u8string();
    return std::string(u8.begin(), u8.end());
}

// Creates the folder and its missing parents, each with mode 0755.
void klasorOlustur(const fs::path& klasor)
{
    std::error_code hata;
    if (klasor.empty() || fs::is_directory(klasor, hata)) return;
    if (klasor.has_parent_path() && klasor.parent_path() != klasor) klasorOlustur(klasor.parent_path());
    if (fs::create_directory(klasor, hata)) fs::permissions(klasor, fs::perms(0755), hata);
}

// Writes the whole file with mode 0644; false when any byte did not arrive.
bool veriDosyasiYaz(const std::string& yol, std::string_view metin)
{
    if (dosyaYaz(yol, metin)) return false;
    std::error_code hata;
    fs::permissions(fsYol(yol), fs::perms(0644), hata);
    return true;
}

// Removes temporary files of this data set that a stopped write left behind.
void artiklariSil(const std::string& yol)
{
    const fs::path hedef = fsYol(yol);
    const std::string onEk = metni(hedef.filename()) + ".tmp";
    const auto sinir = fs::file_time_type::clock::now() - kArtikYasi;
    std::error_code hata;
    for (fs::directory_iterator i(hedef.parent_path(), hata), son; !hata && i != son; i.increment(hata)) {
        const std::string ad = metni(i->path().filename());
        std::error_code h;
        if (ad.starts_with(onEk) && i->is_regular_file(h) && i->last_write_time(h) < sinir) fs::remove(i->path(), h);
    }
}

// Keeps the current text as the backup without moving the data-set file away,
// so the data-set file is in place at every moment of a write.
void yedekle(const std::string& yol)
{
    std::error_code hata;
    if (!fs::exists(fsYol(yol), hata)) return;
    const std::string bag = geciciAd(yol);
    fs::create_hard_link(fsYol(yol), fsYol(bag), hata);
    if (hata) {
        hata.clear();  // file systems without links get a copy
        fs::copy_file(fsYol(yol), fsYol(bag), hata);
    }
    // The backup is not flushed: a power cut that loses it loses no current text.
    if (!hata) fs::rename(fsYol(bag), fsYol(yol + ".bak"), hata);
    // A rename between two names of one file keeps both: another writer may
    // have made the same backup a moment ago.
    fs::remove(fsYol(bag), hata);
}

bool ayracMi(char c) { return c == '\\' || c == '/'; }

bool asciiHarfMi(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Length of a leading "C:" or "\\server\share".
std::size_t onEkUzunlugu(std::string_view ad)
{
    if (ad.size() >= 2 && ad[1] == ':' && asciiHarfMi(ad[0])) return 2;
    if (ad.size() < 5 || !ayracMi(ad[0]) || !ayracMi(ad[1]) || ayracMi(ad[2]) || ad[2] == '.') return 0;
    std::size_t n = 3;
    while (n < ad.size() && !ayracMi(ad[n])) ++n;  // server
    if (n + 1 >= ad.size() || ayracMi(ad[n + 1]) || ad[n + 1] == '.') return 0;
    ++n;
    while (n < ad.size() && !ayracMi(ad[n])) ++n;  // share
    return n;
}

// The last path element as Windows names it.
std::string sonParca(std::string_view ad)
{
    if (ad.empty()) return ".";
    while (!ad.empty() && ayracMi(ad.back())) ad.remove_suffix(1);
    ad.remove_prefix(onEkUzunlugu(ad));
    if (const auto ayrac = ad.find_last_of("\\/"); ayrac != std::string_view::npos) ad.remove_prefix(ayrac + 1);
    if (ad.empty()) return "\\";
    return std::string(ad);
}

}  // namespace

Sonuc<std::string> veriYolu(std::string_view ad)
{
    if (!std::regex_match(ad.begin(), ad.end(), kVeriAdiDeseni)) return Hata{"geçersiz ad"};
    return yolBirlestir({veriKlasoru(), std::string(ad) + ".json"});
}

std::string veriOku(std::string_view ad)
{
    const auto yol = veriYolu(ad);
    if (!yol.basarili()) return "";
    if (auto metin = dosyaOku(yol.deger()); metin.basarili()) return std::move(metin.deger());
    // A write of an earlier version that stopped between its two renames left
    // only the backup: it is the last whole text.
    std::error_code hata;
    if (fs::status(fsYol(yol.deger()), hata).type() == fs::file_type::not_found) {
        auto yedek = dosyaOku(yol.deger() + ".bak");
        return yedek.basarili() ? std::move(yedek.deger()) : std::string();
    }
    return "";
}

std::string metinOzeti(std::string_view metin)
{
    std::uint32_t a = 0x811c9dc5u, b = 0x9747b28cu;
    for (const unsigned char bayt : metin) {
        a = (a ^ bayt) * 0x01000193u;
        b = (b ^ bayt) * 0x5bd1e995u;
    }
    char ozet[48];
    std::snprintf(ozet, sizeof ozet, "%zu:%x:%x", metin.size(), static_cast<unsigned>(a), static_cast<unsigned>(b));
    return ozet;
}

bool veriYaz(std::string_view ad, std::string_view metin, std::optional<std::string_view> oncekiOzeti)
{
    const auto yol = veriYolu(ad);
    if (!yol.basarili() || metin.size() > kVeriSiniri) return false;
    const std::string& hedef = yol.deger();
    klasorOlustur(fsYol(hedef).parent_path());
    artiklariSil(hedef);

    const std::string gecici = geciciAd(hedef);
    std::error_code hata;
    if (!veriDosyasiYaz(gecici, metin)) {
        fs::remove(fsYol(gecici), hata);
        return false;
    }
    // Writes that ask for the text they merged into take turns, so that none
    // is overtaken between its check and its replace.
    std::shared_ptr<void> kilit;
    if (oncekiOzeti) kilit = platform::kilitle(hedef + ".kilit");
    if (oncekiOzeti && (!kilit || metinOzeti(sayfaninGordugu(veriOku(ad))) != *oncekiOzeti)) {
        fs::remove(fsYol(gecici), hata);
        return false;
    }
    yedekle(hedef);
    if (platform::atomikDegistir(gecici, hedef)) {
        fs::remove(fsYol(gecici), hata);
        return false;
    }
    return true;
}

std::string disaAktarimKlasoru()
{
    const std::string profil = platform::profilKlasoru();
    if (profil.empty()) return "";
    return yolBirlestir({profil, "Documents", "TANZO"});
}

std::optional<std::string> disaAktarimAdi(std::string_view istenen)
{
    std::string ad = sonParca(bosluklariKirp(istenen));
    if (ad == ".") return std::nullopt;
    for (unsigned char c : ad)
        // Control characters are refused too: Windows does not allow them in
        // names, and a NUL would cut the name short.
        if (c < 0x20 || std::string_view("\\/:*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos)
            return std::nullopt;
    return ad;
}

std::string disaKaydet(std::string_view istenen, std::string_view metin,
                       const std::function<void(const std::string&)>& goster)
{
    const auto ad = disaAktarimAdi(istenen);
    const std::string klasor = disaAktarimKlasoru();
    if (!ad || klasor.empty()) return "";
    klasorOlustur(fsYol(klasor));
    const std::string hedef = yolBirlestir({klasor, *ad});
    // Spreadsheet programs read a CSV file as UTF-8 only after a byte-order mark.
    const std::string_view bom = kucukHarf(*ad).ends_with(".csv") ? "\xEF\xBB\xBF" : "";
    if (!veriDosyasiYaz(hedef, std::string(bom).append(metin))) return "";
    goster(hedef);
    return hedef;
}

std::string disaKaydet(std::string_view istenen, std::string_view metin)
{
    return disaKaydet(istenen, metin, platform::dosyaGoster);
}

}  // namespace tanzo
