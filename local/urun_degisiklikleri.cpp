#include "local/urun_degisiklikleri.h"

#include <string>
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

std::string barkodu(const json& kayit)
{
    const json* kod = alani(kayit, "barkod");
    return kod && kod->is_string() ? kod->get<std::string>() : std::string();
}

class Liste {
public:
    explicit Liste(json kayitlar) : kayitlar_(std::move(kayitlar))
    {
        for (auto& k : kayitlar_) {
            if (const auto id = kimligi(k); !id.empty()) yerler_.emplace(id, &k);
            if (const auto kod = barkodu(k); !kod.empty()) ++kodlar_[kod];
        }
    }

    // The record of that id in the list; null when none, or when deleted.
    json* bul(const std::string& id)
    {
        const auto i = yerler_.find(id);
        return i == yerler_.end() || i->second->is_null() ? nullptr : i->second;
    }
    bool kimlikVar(const std::string& id) { return bul(id) || eklenenKimlikler_.contains(id); }
    bool kodVar(const std::string& kod) const
    {
        const auto i = kodlar_.find(kod);
        return i != kodlar_.end() && i->second > 0;
    }

    // Deleted records stand as null until `sonuc`, so the places of the others hold.
    void sil(json& kayit)
    {
        if (const auto kod = barkodu(kayit); !kod.empty()) --kodlar_[kod];
        kayit = nullptr;
    }

    // New records wait beside the one they follow ("" for the first place).
    void ekle(const std::string& onceki, json kayit)
    {
        eklenenKimlikler_.insert(kimligi(kayit));
        if (const auto kod = barkodu(kayit); !kod.empty()) ++kodlar_[kod];
        eklenenler_[onceki].push_back(std::move(kayit));
    }

    json sonuc()
    {
        json liste = json::array();
        // After a record come the new ones that follow it, each followed by its
        // own followers (an import is one long chain: no recursion).
        auto ardindakiler = [&](const std::string& id) {
            std::vector<std::pair<std::vector<json>*, std::size_t>> yigin;
            const auto ilk = eklenenler_.find(id);
            if (ilk != eklenenler_.end()) yigin.emplace_back(&ilk->second, 0);
            while (!yigin.empty()) {
                auto& [kayitlar, sira] = yigin.back();
                if (sira == kayitlar->size()) {
                    yigin.pop_back();
                    continue;
                }
                json& kayit = (*kayitlar)[sira++];
                // A stored record without an id, or with one met before, leads
                // to followers again: those placed already stay where they are.
                if (kayit.is_null()) continue;
                const std::string yeni = kimligi(kayit);
                liste.push_back(std::move(kayit));
                kayit = nullptr;
                if (const auto i = eklenenler_.find(yeni); i != eklenenler_.end()) yigin.emplace_back(&i->second, 0);
            }
        };
        ardindakiler("");
        for (auto& k : kayitlar_) {
            if (k.is_null()) continue;
            const std::string id = kimligi(k);
            liste.push_back(std::move(k));
            ardindakiler(id);
        }
        // Those whose predecessor is gone go to the end.
        for (auto& [_, kayitlar] : eklenenler_)
            for (auto& k : kayitlar)
                if (!k.is_null()) liste.push_back(std::move(k));
        return liste;
    }

private:
    json kayitlar_;
    std::unordered_map<std::string, json*> yerler_;
    std::unordered_map<std::string, int> kodlar_;
    std::unordered_map<std::string, std::vector<json>> eklenenler_;
    std::unordered_set<std::string> eklenenKimlikler_;
};

}  // namespace

std::optional<json> degisiklikleriUygula(json kayitlar, json degisiklikler, bool gorulen)
{
    if (!kayitlar.is_array() || !degisiklikler.is_array()) return std::nullopt;
    Liste liste(std::move(kayitlar));
    for (auto& d : degisiklikler) {
        if (!d.is_object()) return std::nullopt;
        const std::string tur = d.value("tur", "");
        if (tur == "sil") {
            json* kayit = liste.bul(d.value("id", ""));
            if (!kayit) continue;  // gone already
            if (icerik(*kayit) != icerik(d.value("once", json()))) return std::nullopt;
            liste.sil(*kayit);
        } else if (tur == "degis") {
            json* kayit = liste.bul(d.value("id", ""));
            const json alanlar = d.value("alanlar", json());
            if (!kayit || !alanlar.is_object()) return std::nullopt;
            for (const auto& [alan, deger] : alanlar.items())
                if (!deger.is_object() || (!tutuyor(*kayit, alan, deger, "once") && !tutuyor(*kayit, alan, deger, "sonra")))
                    return std::nullopt;
            for (const auto& [alan, deger] : alanlar.items()) {
                if (const json* sonra = alani(deger, "sonra")) (*kayit)[alan] = *sonra;
                else kayit->erase(alan);
            }
        } else if (tur == "ekle") {
            // Taken, not copied: an import adds a whole list.
            const auto k = d.find("kayit");
            json kayit = k == d.end() ? json() : std::move(*k);
            const std::string id = kimligi(kayit);
            const std::string kod = barkodu(kayit);
            if (id.empty() || liste.kimlikVar(id) || (!gorulen && !kod.empty() && liste.kodVar(kod))) return std::nullopt;
            const json onceki = d.value("onceki", json());
            liste.ekle(onceki.is_string() ? onceki.get<std::string>() : "", std::move(kayit));
        } else {
            return std::nullopt;
        }
    }
    return liste.sonuc();
}

}  // namespace tanzo
