/*
 * Keeps the fixed tables of web applications and local programs and answers lookups in them by
 * key. Callers get spans and pointers into static arrays, so they own nothing and must not free
 * what they receive. The same key ties an entry to its title and its icon: a new application needs
 * its key in the icon list too, and a row in the title table when its title should differ from its
 * name.
 */
#include "cekirdek/katalog.h"

#include "cekirdek/ayarlar.h"

#include <array>
#include <map>

namespace tanzo {

namespace {

// The key becomes the subdomain. The "tanzo" entry is spelled out instead, as its panel lies under
// a path of the bare domain.
std::string altAlanAdresi(std::string_view anahtar)
{
    return "https://" + std::string(anahtar) + "." + ayar::evAlani + "/";
}

const std::array<uygulama, 11>& webTablosu()
{
    // Built on the first call and kept from then on. The array size must follow the list: a larger
    // size would leave entries with empty keys at the end.
    static const std::array<uygulama, 11> tablo{{
        {"rovek", "ROVEK", "Ön muhasebe, stok, e-Fatura ve kasa", altAlanAdresi("rovek"), "İşletme"},
        {"posna", "POSNA", "Hızlı satış noktası, kasa ve adisyon", altAlanAdresi("posna"), "İşletme"},
        {"musta", "MUSTA", "Müşteri ilişkileri, teklif ve fırsat takibi", altAlanAdresi("musta"), "İşletme"},
        {"perko", "PERKO", "Personel, izin, puantaj ve bordro", altAlanAdresi("perko"), "İşletme"},
        {"filom", "FILOM", "Araç filosu, yakıt, bakım ve sigorta", altAlanAdresi("filom"), "İşletme"},
        {"bayim", "BAYIM", "Bayi portalı, sipariş ve cari mutabakat", altAlanAdresi("bayim"), "İşletme"},
        {"pazyo", "PAZYO", "Pazaryeri entegrasyonu, ürün ve sipariş aktarımı", altAlanAdresi("pazyo"), "İşletme"},
        {"depon", "DEPON", "Depo, sevkiyat ve stok sayımı", altAlanAdresi("depon"), "İşletme"},
        {"randa", "RANDA", "Randevu, rezervasyon ve hatırlatma", altAlanAdresi("randa"), "Hizmet"},
        {"yardo", "YARDO", "Destek talepleri ve canlı yardım", altAlanAdresi("yardo"), "Hizmet"},
        {"tanzo", "TANZO Yönetim", "Ekosistem yönetim paneli", std::string("https://") + ayar::evAlani + "/admin",
         "Yönetim"},
    }};
    return tablo;
}

const std::array<uygulama, 2> yerelTablo{{
    {"bemra", "BEMRA", "Raf etiketi, barkod ve fiyat etiketi", "", "Program"},
    {"kuvil", "KUVIL Kiosk", "Mağaza içi fiyat gör ekranı", "", "Program"},
}};

// "rovek" and "tanzo" have no row, so baslik falls back to their names, "ROVEK" and "TANZO
// Yönetim", while "posna" gives "POSNA Satış" instead of "POSNA".
const std::map<std::string_view, std::string_view> baslikTablosu{
    {"posna", "POSNA Satış"},   {"musta", "MUSTA Müşteri"}, {"perko", "PERKO Personel"},
    {"filom", "FILOM Filo"},    {"bayim", "BAYIM Bayi"},    {"pazyo", "PAZYO Pazaryeri"},
    {"depon", "DEPON Depo"},    {"randa", "RANDA Randevu"}, {"yardo", "YARDO"},
    {"bemra", "BEMRA"},         {"kuvil", "KUVIL Kiosk"},
};

// The result points into the table itself and is null for an unknown key, so callers test it
// before use.
const uygulama* bul(std::span<const uygulama> tablo, std::string_view anahtar)
{
    for (const uygulama& u : tablo)
        if (u.Anahtar == anahtar) return &u;
    return nullptr;
}

}  // namespace

std::span<const uygulama> webUygulamalari() { return webTablosu(); }
std::span<const uygulama> yerelProgramlar() { return yerelTablo; }

const uygulama* webUygulamasiBul(std::string_view anahtar) { return bul(webUygulamalari(), anahtar); }
const uygulama* yerelProgramBul(std::string_view anahtar) { return bul(yerelProgramlar(), anahtar); }

std::string baslik(const uygulama& giris)
{
    auto bulunan = baslikTablosu.find(giris.Anahtar);
    return bulunan != baslikTablosu.end() ? std::string(bulunan->second) : giris.Ad;
}

std::span<const std::string_view> simgeAnahtarlari()
{
    // The eleven web keys and the two local ones. The suite's installation writes its icon files
    // from this list, so a key left out gets none there.
    static const std::array<std::string_view, 13> anahtarlar{"rovek", "posna", "musta", "perko", "filom",
                                                             "bayim", "pazyo", "depon", "randa", "yardo",
                                                             "tanzo", "bemra", "kuvil"};
    return anahtarlar;
}

}  // namespace tanzo
