#include "local/ortak_klasor.h"

#include "local/veri_metni.h"

#include "cekirdek/ayarlar.h"
#include "cekirdek/klasor.h"
#include "platform/dosya.h"
#include "platform/klasorler.h"
#include "platform/platform.h"
#include "window/kurallar.h"

#include <chrono>
#include <cctype>
#include <filesystem>
#include <mutex>

#include <nlohmann/json.hpp>

namespace tanzo {

namespace fs = std::filesystem;

namespace {

// Both beside the per-user data sets, under names no page can ask for (a data set's name has no dot).
std::string ayarYolu() { return yolBirlestir({veriKlasoru(), "ortak-klasor.ayar.json"}); }
std::string kopyaYolu() { return yolBirlestir({veriKlasoru(), "ortak-urunler.kopya.json"}); }

std::optional<Hata> ayarYaz(const std::string& klasor)
{
    return atomikYaz(ayarYolu(), nlohmann::json{{"klasor", klasor}}.dump());
}

// A file and its name in the folder: written, put in place by the store's own
// replace, read back and removed, as each save of the list does there.
bool yazmaDenemesi(const std::string& klasor)
{
    const std::string deneme = geciciAd(yolBirlestir({klasor, ".tanzo-deneme"}));
    const std::string gecici = geciciAd(deneme);
    bool oldu = !dosyaYazimi(gecici, deneme) && !platform::atomikDegistir(gecici, deneme);
    if (oldu) {
        const auto okunan = dosyaOku(deneme);
        oldu = okunan.basarili() && okunan.deger() == deneme;
    }
    std::error_code hata;
    fs::remove(fsYol(gecici), hata);
    const bool kaldirildi = fs::remove(fsYol(deneme), hata);
    return oldu && kaldirildi;
}

// What this process knows of the copy it wrote: its text's fingerprint and how the file looked then.
struct KopyaBilgisi {
    std::string yol;
    std::string ozet;
    std::uintmax_t boyut = 0;
    fs::file_time_type zaman;
};
std::mutex kopyaKilidi;
std::optional<KopyaBilgisi> bilinenKopya;

bool kopyaAyni(const KopyaBilgisi& bilinen, const std::string& ozet)
{
    if (bilinen.yol != kopyaYolu() || bilinen.ozet != ozet) return false;
    std::error_code hata;
    const auto boyut = fs::file_size(fsYol(bilinen.yol), hata);
    const auto zaman = hata ? fs::file_time_type() : fs::last_write_time(fsYol(bilinen.yol), hata);
    return !hata && boyut == bilinen.boyut && zaman == bilinen.zaman;
}

// The copy is current as of now: only its time changes.
void kopyaZamaniniYenile(KopyaBilgisi& bilinen)
{
    std::error_code hata;
    fs::last_write_time(fsYol(bilinen.yol), fs::file_time_type::clock::now(), hata);
    if (!hata) bilinen.zaman = fs::last_write_time(fsYol(bilinen.yol), hata);
}

bool ayracMi(char c) { return c == '/' || c == ayar::ayrac; }

// An absolute path by the system's rule: "/..." here, "C:\..." or a network
// path "\\server\share..." on Windows (which the standard library's path does not take for one).
bool tamYolMu(std::string_view yol)
{
    if (ayar::ayrac == '/') return yol.starts_with('/');
    const bool surucu = yol.size() >= 3 && std::isalpha(static_cast<unsigned char>(yol[0])) && yol[1] == ':' && ayracMi(yol[2]);
    const bool ag = yol.size() >= 3 && ayracMi(yol[0]) && ayracMi(yol[1]) && !ayracMi(yol[2]);
    return surucu || ag;
}

}  // namespace

std::string ortakKlasor()
{
    const auto metin = dosyaOku(ayarYolu());
    if (!metin.basarili()) return "";
    const auto ayar = nlohmann::json::parse(metin.deger(), nullptr, false);
    if (!ayar.is_object() || !ayar.contains("klasor") || !ayar["klasor"].is_string()) return "";
    return ayar["klasor"].get<std::string>();
}

bool klasorUlasilir(const std::string& klasor)
{
    std::error_code hata;
    if (!fs::is_directory(fsYol(klasor), hata)) return false;
    fs::directory_iterator liste(fsYol(klasor), hata);
    return !hata;
}

std::optional<Hata> ortakKlasorDenetle(std::string_view yol)
{
    const std::string klasor(yol);
    if (klasor.empty()) return std::nullopt;
    if (!tamYolMu(klasor)) return Hata{"klasör yolu tam değil: " + klasor};
    std::error_code hata;
    const auto durum = fs::status(fsYol(klasor), hata);
    if (hata && hata != std::errc::no_such_file_or_directory) return Hata{"klasör okunamıyor: " + klasor};
    if (!fs::exists(durum)) return Hata{"klasör bulunamadı: " + klasor};
    if (!fs::is_directory(durum)) return Hata{"bu bir klasör değil: " + klasor};
    if (!klasorUlasilir(klasor)) return Hata{"klasör okunamıyor: " + klasor};
    if (!yazmaDenemesi(klasor)) return Hata{"klasöre yazılamıyor: " + klasor};
    return std::nullopt;
}

std::optional<Hata> ortakKlasorKoy(std::string_view yol)
{
    const std::string kirpik(bosluklariKirp(yol));
    const std::string klasor = kirpik.empty() ? "" : yolBirlestir({kirpik});
    if (auto neden = ortakKlasorDenetle(klasor)) return neden;
    const std::string onceki = ortakKlasor();
    const VeriOkumasi kullanicininki = kullaniciVerisiAc("urunler");
    if (auto neden = ayarYaz(klasor)) return Hata{"ayar kaydedilemedi: " + neden->metin};
    if (klasor.empty() || kullanicininki.metin.empty()) return std::nullopt;
    // The first PC to set the folder shares its list; a list there (or mended there from its
    // generations) stays, and so does one that another PC stores meanwhile.
    if (veriAc("urunler").durum != VeriOkumasi::Durum::yok) return std::nullopt;
    const auto paylasildi = veriKaydet("urunler", kullanicininki.metin, metinOzeti(""));
    if (paylasildi.basarili()) return std::nullopt;
    ayarYaz(onceki);
    return Hata{"klasöre yazılamıyor: " + klasor + " (" + paylasildi.hata().metin + ")"};
}

std::string veriSetiKlasoru(std::string_view ad)
{
    if (ad == "urunler")
        if (std::string klasor = ortakKlasor(); !klasor.empty()) return klasor;
    return veriKlasoru();
}

bool ortakMi(std::string_view ad) { return ad == "urunler" && !ortakKlasor().empty(); }

std::optional<Hata> ortakUlasilamiyorsa(std::string_view ad)
{
    if (ad != "urunler") return std::nullopt;
    const std::string klasor = ortakKlasor();
    if (klasor.empty() || klasorUlasilir(klasor)) return std::nullopt;
    return Hata{std::string(kOrtakKlasorUlasilamiyor)};
}

VeriOkumasi ortakKopyaOkumasi()
{
    VeriOkumasi okuma{.durum = VeriOkumasi::Durum::ulasilamadi};
    auto bayt = dosyaOku(kopyaYolu());
    auto metin = bayt.basarili() ? veriMetni("urunler", std::move(bayt.deger())) : std::nullopt;
    std::error_code hata;
    const auto zaman = fs::last_write_time(fsYol(kopyaYolu()), hata);
    if (!metin || hata) return okuma;
    okuma.metin = std::move(*metin);
    okuma.kopyaZamani = std::chrono::time_point_cast<std::chrono::system_clock::duration>(std::chrono::file_clock::to_sys(zaman));
    return okuma;
}

void ortakKopyayiTazele(std::string_view metin)
{
    const std::lock_guard tut(kopyaKilidi);
    const std::string ozet = metinOzeti(metin);
    // A list read again unchanged is not written again: a long one is many megabytes.
    if (bilinenKopya && kopyaAyni(*bilinenKopya, ozet)) {
        kopyaZamaniniYenile(*bilinenKopya);
        return;
    }
    bilinenKopya.reset();
    const std::string yol = kopyaYolu();
    if (atomikYaz(yol, metin)) return;
    std::error_code hata;
    KopyaBilgisi bilgi{yol, ozet, fs::file_size(fsYol(yol), hata), {}};
    if (!hata) bilgi.zaman = fs::last_write_time(fsYol(yol), hata);
    if (!hata && bilgi.boyut == metin.size()) bilinenKopya = bilgi;
}

void ortakKopyaGuncel(const std::string& ozet)
{
    const std::lock_guard tut(kopyaKilidi);
    if (bilinenKopya && kopyaAyni(*bilinenKopya, ozet)) kopyaZamaniniYenile(*bilinenKopya);
}

}  // namespace tanzo
