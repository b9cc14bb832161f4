#include "local/degisim_gunlugu.h"

#include "local/veri.h"
#include "platform/dosya.h"

#include <charconv>
#include <filesystem>
#include <system_error>

namespace tanzo {

namespace {

// What the bound counts of an entry: its changes, all of it but a header of a hundred bytes.
std::size_t girdiBoyu(const GunlukGirdisi& g) { return g.degisiklikler.size(); }

}  // namespace

// Each entry: "<before> <after> <fingerprint of the changes>\n<changes>\n".
std::vector<GunlukGirdisi> gunlukGirdileri(std::string_view metin)
{
    std::vector<GunlukGirdisi> girdiler;
    while (!metin.empty()) {
        const auto satirSonu = metin.find('\n');
        if (satirSonu == std::string_view::npos) break;
        const std::string_view baslik = metin.substr(0, satirSonu);
        const auto b1 = baslik.find(' '), b2 = baslik.rfind(' ');
        if (b1 == b2) break;
        // The changes' fingerprint begins with their length; the whole of it is checked below.
        const std::string_view ozet = baslik.substr(b2 + 1);
        std::size_t uzunluk = 0;
        if (std::from_chars(ozet.data(), ozet.data() + ozet.size(), uzunluk).ec != std::errc()) break;
        const std::string_view kalan = metin.substr(satirSonu + 1);
        if (kalan.size() <= uzunluk || kalan[uzunluk] != '\n') break;
        const std::string_view degisiklikler = kalan.substr(0, uzunluk);
        if (metinOzeti(degisiklikler) != ozet) break;
        girdiler.push_back({std::string(baslik.substr(0, b1)), std::string(baslik.substr(b1 + 1, b2 - b1 - 1)),
                            std::string(degisiklikler)});
        metin = kalan.substr(uzunluk + 1);
    }
    return girdiler;
}

std::string gunlukMetni(const std::vector<GunlukGirdisi>& girdiler)
{
    std::string metin;
    for (const auto& g : girdiler)
        metin.append(g.once).append(" ").append(g.sonra).append(" ").append(metinOzeti(g.degisiklikler)).append("\n")
            .append(g.degisiklikler).append("\n");
    return metin;
}

std::optional<std::vector<std::string>> degisimZinciri(const std::vector<GunlukGirdisi>& girdiler,
                                                        std::string_view gorulen, std::string_view simdiki)
{
    std::vector<std::string> zincir;
    if (gorulen == simdiki) return zincir;
    // From the last entry that starts where the reader is: the shortest chain.
    std::size_t i = girdiler.size();
    while (i > 0 && girdiler[i - 1].once != gorulen) --i;
    if (i == 0) return std::nullopt;
    std::string_view yer = gorulen;
    for (--i; i < girdiler.size() && girdiler[i].once == yer; ++i) {
        zincir.push_back(girdiler[i].degisiklikler);
        yer = girdiler[i].sonra;
        // The journal may already hold writes after the fingerprint the reader was told.
        if (yer == simdiki) return zincir;
    }
    return std::nullopt;
}

std::vector<GunlukGirdisi> gunlugeEklenmis(std::vector<GunlukGirdisi> girdiler, GunlukGirdisi yeni)
{
    if (girdiBoyu(yeni) > kGunlukBaytSiniri) return {};
    // A write that is not noted (one that failed to note, a text stored whole) leaves a gap: what came before it leads nowhere.
    if (!girdiler.empty() && girdiler.back().sonra != yeni.once) girdiler.clear();
    girdiler.push_back(std::move(yeni));
    std::size_t bayt = 0;
    for (const auto& g : girdiler) bayt += girdiBoyu(g);
    std::size_t atilan = 0;
    while (girdiler.size() - atilan > kGunlukGirdiSiniri || bayt > kGunlukBaytSiniri) bayt -= girdiBoyu(girdiler[atilan++]);
    girdiler.erase(girdiler.begin(), girdiler.begin() + static_cast<std::ptrdiff_t>(atilan));
    return girdiler;
}

std::string gunlukYolu(const std::string& liste) { return liste + ".degisimler"; }

void gunlugeYaz(const std::string& liste, GunlukGirdisi girdi)
{
    const std::string yol = gunlukYolu(liste);
    auto eski = dosyaOku(yol);
    const auto girdiler = gunlugeEklenmis(eski.basarili() ? gunlukGirdileri(eski.deger()) : std::vector<GunlukGirdisi>{},
                                          std::move(girdi));
    // Replaced in one step, so a reader meets the journal before or after, never a part.
    if (girdiler.empty() || atomikYaz(yol, gunlukMetni(girdiler))) gunluguKes(liste);
}

void gunluguKes(const std::string& liste)
{
    std::error_code hata;
    std::filesystem::remove(fsYol(gunlukYolu(liste)), hata);
    // One that stays after a failed removal lacks this write: its entries were all true changes of the
    // list, so a chain it still answers holds.
}

std::optional<std::vector<std::string>> gunluktenZincir(const std::string& liste, std::string_view gorulen,
                                                         std::string_view simdiki)
{
    if (gorulen == simdiki) return std::vector<std::string>{};
    const auto metin = dosyaOku(gunlukYolu(liste));
    if (!metin.basarili()) return std::nullopt;
    return degisimZinciri(gunlukGirdileri(metin.deger()), gorulen, simdiki);
}

}  // namespace tanzo
