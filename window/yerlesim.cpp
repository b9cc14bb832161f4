/*
 * Keeps a window's placement as a JSON array of five integers and brings it back. The watcher
 * ticks, queries the placement, turns it into a record and writes the text when it differs from
 * the last one written. Restoring runs the other way: the file is read, its text is checked, the
 * rectangle is tested against the monitors and only then applied to the window.
 */
#include "window/yerlesim.h"

#include "cekirdek/klasor.h"
#include "platform/dosya.h"
#include "platform/klasorler.h"
#include "platform/platform.h"
#include "window/tam_ekran.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <condition_variable>
#include <limits>
#include <mutex>

namespace tanzo {

std::string yerlesimDosyasi(std::string_view anahtar)
{
    return yolBirlestir({veriKlasoru(), "pencere-" + std::string(anahtar) + ".json"});
}

std::optional<YerlesimKaydi> kayitOlustur(const yerlesim& yer)
{
    if (yer.ShowCmd == kGosterKucuk) return std::nullopt;
    // Every state other than maximised is stored as 1; the minimised one has already left.
    const std::int32_t durum = yer.ShowCmd == kGosterBuyuk ? 3 : 1;
    return YerlesimKaydi{durum, yer.L, yer.T, yer.R, yer.B};
}

std::string kayitYaz(const YerlesimKaydi& kayit) { return nlohmann::json(kayit).dump(); }

std::optional<YerlesimKaydi> kayitOku(std::string_view metin)
{
    const auto j = nlohmann::json::parse(metin, nullptr, false);
    if (j.is_discarded() || !j.is_array() || j.size() != 5) return std::nullopt;
    YerlesimKaydi kayit{};
    for (std::size_t i = 0; i < 5; ++i) {
        const auto& sayi = j[i];
        std::int64_t deger = 0;
        if (sayi.is_number_unsigned()) {
            // Checked before the cast: 18446744073709551615 would turn into -1 and pass the range
            // test below.
            if (sayi.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<std::int32_t>::max())) return std::nullopt;
            deger = static_cast<std::int64_t>(sayi.get<std::uint64_t>());
        } else if (sayi.is_number_integer()) {
            deger = sayi.get<std::int64_t>();
        } else {
            return std::nullopt;
        }
        if (deger < std::numeric_limits<std::int32_t>::min() || deger > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
        kayit[i] = static_cast<std::int32_t>(deger);
    }
    // Differences in 64 bits: a stored rectangle may span the whole 32-bit range.
    if (std::int64_t(kayit[3]) - kayit[1] < 500 || std::int64_t(kayit[4]) - kayit[2] < 350) return std::nullopt;
    // [1, 100, 100, 600, 450] is just large enough, 500 by 350. The state is not checked here;
    // kayittanYerlesim takes anything but 3 as normal.
    return kayit;
}

yerlesim kayittanYerlesim(const YerlesimKaydi& kayit)
{
    yerlesim yer;
    yer.Length = 44;
    yer.Flags = 0;
    yer.ShowCmd = kayit[0] == 3 ? kGosterBuyuk : kGosterNormal;
    yer.L = kayit[1];
    yer.T = kayit[2];
    yer.R = kayit[3];
    yer.B = kayit[4];
    return yer;
}

std::function<bool(Tutamac)> yerlesimYukle(std::string anahtar)
{
    return [anahtar = std::move(anahtar)](Tutamac pencere) {
        // The file is read when the function is called, not when it is made. A missing, damaged or
        // off-monitor record gives false before a placement is set.
        const auto metin = dosyaOku(yerlesimDosyasi(anahtar));
        if (!metin.basarili()) return false;
        const auto kayit = kayitOku(metin.deger());
        if (!kayit) return false;
        if (!platform::monitordeMi((*kayit)[1], (*kayit)[2], (*kayit)[3], (*kayit)[4])) return false;
        return platform::yerlesimAyarla(pencere, kayittanYerlesim(*kayit));
    };
}

void yerlesimKaydet(std::string_view anahtar, Tutamac pencere, std::string& sonYazilan)
{
    // Full screen is skipped so that the file keeps the placement from before it.
    if (!platform::pencereVarMi(pencere) || tamEkranBayragi().load()) return;
    yerlesim yer;
    if (!platform::yerlesimAl(pencere, yer)) return;
    const auto kayit = kayitOlustur(yer);
    if (!kayit) return;
    std::string metin = kayitYaz(*kayit);
    if (metin == sonYazilan) return;
    // A file rewritten in place could be read half-written by a window opening now.
    if (atomikYaz(yerlesimDosyasi(anahtar), metin)) return;
    // Updated only after a write that succeeded, so a failed one is tried again at the next tick.
    sonYazilan = std::move(metin);
}

void yerlesimIzle(std::string anahtar, Tutamac pencere, std::stop_token dur, std::chrono::milliseconds aralik)
{
    std::mutex kilit;
    std::condition_variable_any uyandir;
    std::string sonYazilan;
    auto sonraki = std::chrono::steady_clock::now() + aralik;
    std::unique_lock bekle(kilit);
    for (;;) {
        // The predicate is always false, so only the deadline or the stop signal ends the wait;
        // the mutex guards no data.
        uyandir.wait_until(bekle, dur, sonraki, [] { return false; });
        if (dur.stop_requested()) return;
        yerlesimKaydet(anahtar, pencere, sonYazilan);
        // Like a ticker, a late tick is not made up for.
        sonraki = std::max(sonraki + aralik, std::chrono::steady_clock::now());
    }
}

}  // namespace tanzo
