#include "local/ortak_klasor.h"

#include "cekirdek/ayarlar.h"
#include "cekirdek/klasor.h"
#include "platform/dosya.h"
#include "platform/klasorler.h"
#include "platform/platform.h"
#include "window/kurallar.h"

#include <cctype>
#include <filesystem>

#include <nlohmann/json.hpp>

namespace tanzo {

namespace fs = std::filesystem;

namespace {

// Beside the per-user data sets, under a name no page can ask for (a data set's name has no dot).
std::string ayarYolu() { return yolBirlestir({veriKlasoru(), "ortak-klasor.ayar.json"}); }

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
    if (auto neden = ayarYaz(klasor)) return Hata{"ayar kaydedilemedi: " + neden->metin};
    return std::nullopt;
}

}  // namespace tanzo
