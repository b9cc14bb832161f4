#include "local/urun_degisiklikleri.h"

#include "local/json_ogeleri.h"
#include "local/metin_ekleri.h"
#include "local/veri_metni.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tanzo {

using json = nlohmann::ordered_json;

namespace {

// The record's content apart from its label marks (set only by the label
// program): a change of them alone keeps no deleted record.
json icerik(json kayit)
{
    if (!kayit.is_object()) return json();
    kayit.erase("basildi");
    kayit.erase("adet");
    return kayit;
}

const json* alani(const json& kayit, const std::string& alan)
{
    const auto i = kayit.find(alan);
    return i == kayit.end() ? nullptr : &*i;
}

// Whether the field holds the value `deger` describes: its "<ad>" member, or none.
bool tutuyor(const json& kayit, const std::string& alan, const json& deger, const char* ad)
{
    const json* simdi = alani(kayit, alan);
    const json* beklenen = alani(deger, ad);
    if (!simdi || !beklenen) return !simdi && !beklenen;
    return *simdi == *beklenen;
}

std::string kimligi(const json& kayit)
{
    const json* id = kayit.is_object() ? alani(kayit, "id") : nullptr;
    return id && id->is_string() ? id->get<std::string>() : std::string();
}

// The text of a string member; "" when it is none (a name given twice holds
// its last value, as the JSON library and the pages read it).
std::string dizgisi(std::string_view deger) { return dizgiDegeri(deger).value_or(""); }

// A record's id and code, read from its text.
struct Kimlik {
    std::string id, barkod;
};

Kimlik kimlikOku(std::string_view kayit)
{
    Kimlik k;
    nesneUyeleri(kayit, [&](std::string_view ad, std::string_view deger) {
        if (ad == "id") k.id = dizgisi(deger);
        else if (ad == "barkod") k.barkod = dizgisi(deger);
    });
    return k;
}

// One change as its text holds it; its values are built only where applied.
struct Degisiklik {
    std::string tur, id, onceki;
    std::string_view once, alanlar, kayit;
    Kimlik yeni;  // of the new record
};

std::vector<Degisiklik> degisiklikler(const std::vector<std::string_view>& ogeler)
{
    std::vector<Degisiklik> liste;
    liste.reserve(ogeler.size());
    for (const auto oge : ogeler) {
        Degisiklik& d = liste.emplace_back();
        nesneUyeleri(oge, [&](std::string_view ad, std::string_view deger) {
            if (ad == "tur") d.tur = dizgisi(deger);
            else if (ad == "id") d.id = dizgisi(deger);
            else if (ad == "onceki") d.onceki = dizgisi(deger);
            else if (ad == "once") d.once = deger;
            else if (ad == "alanlar") d.alanlar = deger;
            else if (ad == "kayit") d.kayit = deger;
        });
        if (d.kayit.starts_with('{')) d.yeni = kimlikOku(d.kayit);
    }
    return liste;
}

// The stored list as its records' texts: a record is built only when a change
// touches it, and the others go back as they were read. Only the ids and codes
// that the changes name are looked up (a price edit of a list of many
// thousands names one); those names are the changes' own, which outlive the list.
class Liste {
public:
    // `kodlariSay`: the codes are counted (for changes made on another list).
    Liste(const std::vector<std::string_view>& ogeler, std::size_t uzunluk, const std::vector<Degisiklik>& degisiklikler,
          bool kodlariSay)
        : uzunluk_(uzunluk)
    {
        adlar_.reserve(degisiklikler.size() * 2 + 1);
        for (const auto& d : degisiklikler) {
            for (const std::string* id : {&d.id, &d.yeni.id})
                if (!id->empty()) adlar_.try_emplace(*id);
            adlar_.try_emplace(d.onceki);
            if (kodlariSay && !d.yeni.barkod.empty()) kodlar_.try_emplace(d.yeni.barkod, 0);
        }
        const auto aranan = arananlar();
        kayitlar_.reserve(ogeler.size());
        for (const auto oge : ogeler) {
            Kayit& k = kayitlar_.emplace_back();
            k.metin = oge;
            if (aranan && !belkiAdli(oge, *aranan)) continue;
            const auto [id, barkod] = kimlikOku(oge);
            if (const auto a = id.empty() ? adlar_.end() : adlar_.find(id); a != adlar_.end()) {
                k.ad = &a->second;
                if (a->second.kayit == kYok) a->second.kayit = kayitlar_.size() - 1;
            }
            if (const auto kod = kodlar_.find(barkod); kod != kodlar_.end()) {
                k.kodSayisi = &kod->second;
                ++kod->second;
            }
        }
    }

    // The record of that id (one the changes name) in the list, built; null when none, or when deleted.
    // A record that the JSON library cannot build is not changed: nothing is stored.
    json* bul(std::string_view id)
    {
        const auto a = adlar_.find(id);
        if (a == adlar_.end() || a->second.kayit == kYok || kayitlar_[a->second.kayit].silindi) return nullptr;
        Kayit& k = kayitlar_[a->second.kayit];
        if (!k.kurulan) k.kurulan = jsonKur(k.metin);
        if (k.kurulan->is_discarded()) kurulamayan_ = true;
        return k.kurulan->is_discarded() ? nullptr : &*k.kurulan;
    }
    bool kimlikVar(std::string_view id) const
    {
        const auto a = adlar_.find(id);
        return a != adlar_.end() &&
               ((a->second.kayit != kYok && !kayitlar_[a->second.kayit].silindi) || a->second.eklendi);
    }
    // Counted only for changes made on another list.
    bool kodVar(std::string_view kod) const
    {
        const auto i = kodlar_.find(kod);
        return i != kodlar_.end() && i->second > 0;
    }

    // Deleted records keep their places until `sonuc`, so the places of the others hold.
    void sil(std::string_view id)
    {
        Kayit& k = kayitlar_[adlar_.at(id).kayit];
        k.silindi = true;
        if (k.kodSayisi) --*k.kodSayisi;
    }

    // A new record, as its text, waits beside the one it follows ("" for the
    // first place), after those that follow it already.
    void ekle(const Degisiklik& d)
    {
        if (const auto kod = kodlar_.find(d.yeni.barkod); kod != kodlar_.end()) ++kod->second;
        eklenenBoyu_ += d.kayit.size() + 1;
        const std::size_t sira = eklenenler_.size();
        eklenenler_.push_back({d.kayit, &adlar_.at(d.yeni.id)});
        eklenenler_.back().ad->eklendi = true;
        Ad& onceki = adlar_.at(d.onceki);
        if (onceki.sonTakipci == kYok) onceki.ilkTakipci = sira;
        else eklenenler_[onceki.sonTakipci].sonraki = sira;
        onceki.sonTakipci = sira;
    }

    // About the length of the list's text.
    std::size_t boyu() const { return uzunluk_ + eklenenBoyu_ + 2; }

    // Writes the list's text to `yazici` (`yaz(piece)`, `uzunluk()`), and each
    // record's place in it to `yerler` when given; false when a record a change
    // touched could not be built.
    template <class Yazici>
    bool sonuc(Yazici& yazici, std::vector<KayitYeri>* yerler)
    {
        if (kurulamayan_) return false;
        bool ilk = true;
        const auto koy = [&](std::string_view kayit) {
            if (!ilk) yazici.yaz(",");
            ilk = false;
            if (yerler) yerler->push_back({yazici.uzunluk(), kayit.size()});
            yazici.yaz(kayit);
        };
        yazici.yaz("[");
        // After a record come the new ones that follow it, each followed by its
        // own followers (an import is one long chain: no recursion).
        const auto ardindakiler = [&](const Ad* ad) {
            std::vector<std::size_t> yigin;  // at each depth, the next follower to place
            if (ad) yigin.push_back(ad->ilkTakipci);
            while (!yigin.empty()) {
                if (yigin.back() == kYok) {
                    yigin.pop_back();
                    continue;
                }
                Eklenen& kayit = eklenenler_[yigin.back()];
                yigin.back() = kayit.sonraki;
                // A stored record without an id, or with one met before, leads
                // to followers again: those placed already stay where they are.
                if (kayit.yerlesti) continue;
                kayit.yerlesti = true;
                koy(kayit.metin);
                yigin.push_back(kayit.ad->ilkTakipci);
            }
        };
        const auto adi = [&](std::string_view id) -> const Ad* {
            const auto a = adlar_.find(id);
            return a == adlar_.end() ? nullptr : &a->second;
        };
        ardindakiler(adi(""));
        for (const auto& k : kayitlar_) {
            if (k.silindi || k.metin == "null") continue;
            if (!k.kurulan) {
                koy(k.metin);
                ardindakiler(k.ad);
                continue;
            }
            koy(k.kurulan->dump(-1, ' ', false, json::error_handler_t::replace));
            if (const std::string id = kimligi(*k.kurulan); !id.empty()) ardindakiler(adi(id));
        }
        // Those whose predecessor is gone go to the end, in the order they came.
        for (const auto& k : eklenenler_)
            if (!k.yerlesti) koy(k.metin);
        yazici.yaz("]");
        return true;
    }

private:
    static constexpr std::size_t kYok = static_cast<std::size_t>(-1);
    // Up to this many ids and codes named, a record's text is searched for them before it is read.
    static constexpr std::size_t kEnCokAranan = 8;

    // The ids and codes the records are looked at for, where they are few (a price edit names
    // one); nothing when each record has to be read.
    std::optional<std::vector<std::string_view>> arananlar() const
    {
        std::vector<std::string_view> aranan;
        for (const auto& [ad, _] : adlar_)
            if (!ad.empty()) aranan.push_back(ad);
        for (const auto& [kod, _] : kodlar_)
            if (!kod.empty()) aranan.push_back(kod);
        if (aranan.size() > kEnCokAranan) return std::nullopt;
        return aranan;
    }

    // Whether a record can hold one of those: its text holds one as it is, or an escape that could spell one.
    static bool belkiAdli(std::string_view kayit, const std::vector<std::string_view>& aranan)
    {
        return kayit.find('\\') != std::string_view::npos ||
               std::any_of(aranan.begin(), aranan.end(), [&](std::string_view a) { return kayit.find(a) != std::string_view::npos; });
    }

    // What is known of an id that the changes name.
    struct Ad {
        std::size_t kayit = kYok;  // the first stored record of that id
        bool eklendi = false;      // a new record has it
        std::size_t ilkTakipci = kYok, sonTakipci = kYok;  // the new records after it
    };
    struct Kayit {
        std::string_view metin;       // as stored
        Ad* ad = nullptr;             // of its id, where the changes name it
        int* kodSayisi = nullptr;     // of its code, where counted
        std::optional<json> kurulan;  // built, once a change touched it
        bool silindi = false;
    };
    struct Eklenen {
        std::string_view metin;
        Ad* ad;
        std::size_t sonraki = kYok;  // the next new record after the same one
        bool yerlesti = false;
    };
    std::size_t uzunluk_;
    std::unordered_map<std::string_view, Ad> adlar_;
    std::unordered_map<std::string_view, int> kodlar_;
    std::vector<Kayit> kayitlar_;
    std::vector<Eklenen> eklenenler_;
    bool kurulamayan_ = false;
    std::size_t eklenenBoyu_ = 0;
};

// Applies one change; false when it does not fit.
bool uygula(Liste& liste, const Degisiklik& d, bool gorulen)
{
    if (d.tur == "sil") {
        const json* kayit = liste.bul(d.id);
        if (!kayit) return true;  // gone already
        if (icerik(*kayit) != icerik(jsonKur(d.once))) return false;
        liste.sil(d.id);
        return true;
    }
    if (d.tur == "degis") {
        json* kayit = liste.bul(d.id);
        const json alanlar = jsonKur(d.alanlar);
        if (!kayit || !alanlar.is_object()) return false;
        for (const auto& [alan, deger] : alanlar.items())
            if (!deger.is_object() || (!tutuyor(*kayit, alan, deger, "once") && !tutuyor(*kayit, alan, deger, "sonra")))
                return false;
        for (const auto& [alan, deger] : alanlar.items()) {
            if (const json* sonra = alani(deger, "sonra")) (*kayit)[alan] = *sonra;
            else kayit->erase(alan);
        }
        return true;
    }
    if (d.tur == "ekle") {
        // Read, not built: an import adds a whole list.
        if (d.yeni.id.empty() || liste.kimlikVar(d.yeni.id) || (!gorulen && !d.yeni.barkod.empty() && liste.kodVar(d.yeni.barkod)))
            return false;
        liste.ekle(d);
        return true;
    }
    return false;
}

// Applies the changes of `degisiklikMetni` to the records `kayitlar` of a
// list's text of `uzunluk` bytes and hands the list to `bitir`; nothing when a
// change does not fit.
template <class Bitir>
auto uygulanmis(const std::vector<std::string_view>& kayitlar, std::size_t uzunluk, std::string_view degisiklikMetni,
                bool gorulen, Bitir&& bitir) -> decltype(bitir(std::declval<Liste&>()))
{
    const auto gelenYerine = yarimKarakterleriDegistir(degisiklikMetni);
    const auto gelenler = diziOgeleri(gelenYerine ? *gelenYerine : degisiklikMetni);
    if (!gelenler) return std::nullopt;
    const auto hepsi = degisiklikler(*gelenler);
    Liste liste(kayitlar, uzunluk, hepsi, !gorulen);
    for (const auto& d : hepsi)
        if (!uygula(liste, d, gorulen)) return std::nullopt;
    return bitir(liste);
}

// Appends the pieces to a text.
struct MetinYazici {
    std::string& metin;
    void yaz(std::string_view parca) { metin.append(parca); }
    std::size_t uzunluk() const { return metin.size(); }
};

}  // namespace

std::optional<std::string> degisiklikleriUygula(std::string_view listeMetni, std::string_view degisiklikMetni, bool gorulen,
                                               std::vector<KayitYeri>* yerler)
{
    // Lone halves of character pairs as the replacement character in both, so
    // that the values compared and the texts kept agree.
    const auto kayitliYerine = yarimKarakterleriDegistir(listeMetni);
    const auto kayitlar = diziOgeleri(kayitliYerine ? *kayitliYerine : listeMetni);
    if (!kayitlar) return std::nullopt;
    return uygulanmis(*kayitlar, listeMetni.size(), degisiklikMetni, gorulen, [&](Liste& liste) -> std::optional<std::string> {
        std::string metin;
        // With room for changes to come made in the text itself (see SaklananListe).
        metin.reserve(liste.boyu() + liste.boyu() / 64 + 4096);
        MetinYazici yazici{metin};
        if (yerler) yerler->reserve(kayitlar->size() + 16);
        if (!liste.sonuc(yazici, yerler)) return std::nullopt;
        return metin;
    });
}

std::optional<ListeDegisimi> degisiklikleriUygula(std::string_view liste, const std::vector<std::string_view>& kayitlar,
                                                  std::string_view degisiklikMetni, bool gorulen)
{
    return uygulanmis(kayitlar, liste.size(), degisiklikMetni, gorulen, [&](Liste& l) -> std::optional<ListeDegisimi> {
        ListeDegisimi degisim;
        degisim.kayitlar.reserve(kayitlar.size() + 16);
        EkYazici yazici(liste);
        if (!l.sonuc(yazici, &degisim.kayitlar)) return std::nullopt;
        degisim.ekler = yazici.bitir();
        return degisim;
    });
}

}  // namespace tanzo
