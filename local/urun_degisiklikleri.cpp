#include "local/urun_degisiklikleri.h"

#include "local/json_ogeleri.h"
#include "local/veri_metni.h"

#include <nlohmann/json.hpp>

#include <unordered_map>
#include <unordered_set>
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

// What the changes look for in the stored list: the ids they change, delete,
// add or place after, and the codes they add. Only those records are indexed:
// a price edit of a list of many thousands looks for one.
struct Arananlar {
    std::unordered_set<std::string> kimlikler, kodlar;
};

Arananlar arananlar(const std::vector<Degisiklik>& degisiklikler)
{
    Arananlar a;
    for (const auto& d : degisiklikler) {
        for (const std::string* id : {&d.id, &d.onceki, &d.yeni.id})
            if (!id->empty()) a.kimlikler.insert(*id);
        if (!d.yeni.barkod.empty()) a.kodlar.insert(d.yeni.barkod);
    }
    return a;
}

// The stored list as its records' texts: a record is built only when a change
// touches it, and the others go back as they were read.
class Liste {
public:
    // `kodlariSay`: the codes are counted (for changes made on another list).
    Liste(const std::vector<std::string_view>& ogeler, std::size_t uzunluk, const Arananlar& aranan, bool kodlariSay)
        : uzunluk_(uzunluk), kodlariSay_(kodlariSay)
    {
        // Never grown after: the index names the ids where they stand.
        kayitlar_.reserve(ogeler.size());
        for (const auto oge : ogeler) {
            Kayit& k = kayitlar_.emplace_back();
            k.metin = oge;
            auto [id, barkod] = kimlikOku(oge);
            if (aranan.kimlikler.contains(id)) {
                k.id = std::move(id);
                yerler_.emplace(k.id, kayitlar_.size() - 1);
            }
            if (kodlariSay_ && aranan.kodlar.contains(barkod)) {
                k.barkod = std::move(barkod);
                ++kodlar_[k.barkod];
            }
        }
    }

    // The record of that id (one the changes name) in the list, built; null when none, or when deleted.
    // A record that the JSON library cannot build is not changed: nothing is stored.
    json* bul(const std::string& id)
    {
        const auto i = yerler_.find(id);
        if (i == yerler_.end() || kayitlar_[i->second].silindi) return nullptr;
        Kayit& k = kayitlar_[i->second];
        if (!k.kurulan) k.kurulan = jsonKur(k.metin);
        if (k.kurulan->is_discarded()) kurulamayan_ = true;
        return k.kurulan->is_discarded() ? nullptr : &*k.kurulan;
    }
    bool kimlikVar(const std::string& id) const
    {
        const auto i = yerler_.find(id);
        return (i != yerler_.end() && !kayitlar_[i->second].silindi) || eklenenKimlikler_.contains(id);
    }
    // Counted only for changes made on another list.
    bool kodVar(const std::string& kod) const
    {
        const auto i = kodlar_.find(kod);
        return i != kodlar_.end() && i->second > 0;
    }

    // Deleted records keep their places until `sonuc`, so the places of the others hold.
    void sil(const std::string& id)
    {
        Kayit& k = kayitlar_[yerler_.at(id)];
        k.silindi = true;
        if (kodlariSay_ && !k.barkod.empty()) --kodlar_[k.barkod];
    }

    // New records wait beside the one they follow ("" for the first place), as their texts.
    void ekle(const std::string& onceki, std::string_view metin, const Kimlik& kimlik)
    {
        if (kodlariSay_ && !kimlik.barkod.empty()) ++kodlar_[kimlik.barkod];
        eklenenBoyu_ += metin.size() + 1;
        eklenenler_[onceki].push_back({metin, kimlik.id});
        eklenenKimlikler_.insert(kimlik.id);
    }

    // The list's text; nothing when a record a change touched could not be built.
    std::optional<std::string> sonuc()
    {
        if (kurulamayan_) return std::nullopt;
        std::string liste = "[";
        liste.reserve(uzunluk_ + eklenenBoyu_ + 2);
        const auto koy = [&](std::string_view kayit) {
            if (liste.size() > 1) liste += ',';
            liste += kayit;
        };
        // After a record come the new ones that follow it, each followed by its
        // own followers (an import is one long chain: no recursion).
        const auto ardindakiler = [&](const std::string& id) {
            std::vector<std::pair<std::vector<Eklenen>*, std::size_t>> yigin;
            if (const auto ilk = eklenenler_.find(id); ilk != eklenenler_.end()) yigin.emplace_back(&ilk->second, 0);
            while (!yigin.empty()) {
                auto& [kayitlar, sira] = yigin.back();
                if (sira == kayitlar->size()) {
                    yigin.pop_back();
                    continue;
                }
                Eklenen& kayit = (*kayitlar)[sira++];
                // A stored record without an id, or with one met before, leads
                // to followers again: those placed already stay where they are.
                if (kayit.yerlesti) continue;
                kayit.yerlesti = true;
                koy(kayit.metin);
                if (const auto i = eklenenler_.find(kayit.id); i != eklenenler_.end()) yigin.emplace_back(&i->second, 0);
            }
        };
        ardindakiler("");
        // Only a record that a new one follows has its id here.
        for (const auto& k : kayitlar_) {
            if (k.silindi || k.metin == "null") continue;
            if (k.kurulan) koy(k.kurulan->dump(-1, ' ', false, json::error_handler_t::replace));
            else koy(k.metin);
            if (const std::string id = k.kurulan ? kimligi(*k.kurulan) : k.id; !id.empty()) ardindakiler(id);
        }
        // Those whose predecessor is gone go to the end.
        for (const auto& [_, kayitlar] : eklenenler_)
            for (const auto& k : kayitlar)
                if (!k.yerlesti) koy(k.metin);
        liste += ']';
        return liste;
    }

private:
    struct Kayit {
        std::string_view metin;       // as stored
        std::string id, barkod;       // as stored, where the changes name them
        std::optional<json> kurulan;  // built, once a change touched it
        bool silindi = false;
    };
    struct Eklenen {
        std::string_view metin;
        std::string id;
        bool yerlesti = false;
    };
    std::size_t uzunluk_;
    bool kodlariSay_;
    std::vector<Kayit> kayitlar_;
    std::unordered_map<std::string_view, std::size_t> yerler_;
    bool kurulamayan_ = false;
    std::unordered_map<std::string, int> kodlar_;
    std::unordered_map<std::string, std::vector<Eklenen>> eklenenler_;
    std::unordered_set<std::string> eklenenKimlikler_;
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
        const Kimlik& kimlik = d.yeni;
        if (kimlik.id.empty() || liste.kimlikVar(kimlik.id) || (!gorulen && !kimlik.barkod.empty() && liste.kodVar(kimlik.barkod)))
            return false;
        liste.ekle(d.onceki, d.kayit, kimlik);
        return true;
    }
    return false;
}

}  // namespace

std::optional<std::string> degisiklikleriUygula(std::string_view listeMetni, std::string_view degisiklikMetni, bool gorulen)
{
    // Lone halves of character pairs as the replacement character in both, so
    // that the values compared and the texts kept agree.
    const auto kayitliYerine = yarimKarakterleriDegistir(listeMetni);
    const auto gelenYerine = yarimKarakterleriDegistir(degisiklikMetni);
    const auto kayitlar = diziOgeleri(kayitliYerine ? *kayitliYerine : listeMetni);
    const auto gelenler = diziOgeleri(gelenYerine ? *gelenYerine : degisiklikMetni);
    if (!kayitlar || !gelenler) return std::nullopt;
    const auto hepsi = degisiklikler(*gelenler);
    Liste liste(*kayitlar, listeMetni.size(), arananlar(hepsi), !gorulen);
    for (const auto& d : hepsi)
        if (!uygula(liste, d, gorulen)) return std::nullopt;
    return liste.sonuc();
}

}  // namespace tanzo
