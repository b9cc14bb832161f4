/*
 * Counts references, names objects and reports which are still held. Each Canli enters a list that
 * it never leaves, so sonKayit can go through it at the end, and its memory must therefore outlive
 * the last Release.
 */
#include "tests/win/sahte/nesne.h"

#include <map>

namespace sahte {

namespace {

std::vector<const Canli*>& tumNesneler()
{
    static std::vector<const Canli*> liste;
    return liste;
}

std::map<std::string, int>& turSayilari()
{
    static std::map<std::string, int> sayilar;
    return sayilar;
}

}  // namespace

// Numbers run separately for each type: the first two deferrals are erteleme#1 and erteleme#2.
Canli::Canli(const char* tur) : ad_(std::string(tur) + "#" + std::to_string(++turSayilari()[tur]))
{
    tumNesneler().push_back(this);
}

ULONG Canli::ekle()
{
    if (!giris("AddRef")) return 0;
    return ++sayac_;
}

ULONG Canli::birak()
{
    if (!giris("Release")) return 0;
    if (--sayac_ == 0) {
        // Set before bitti runs, so calls that come back meanwhile are refused.
        olu_ = true;
        kaydet({{"olay", "birakildi"}, {"nesne", ad_}});
        bitti();
    }
    return sayac_;
}

bool Canli::giris(const char* islem) const
{
    iplikDenetle(islem);
    if (olu_) kaydet({{"olay", "olumdenSonra"}, {"nesne", ad_}, {"islem", islem}});
    return !olu_;
}

HRESULT Canli::yok(const char* islem) const
{
    if (!giris(islem)) return E_UNEXPECTED;
    kaydet({{"olay", "uygulanmadi"}, {"islem", islem}});
    return E_NOTIMPL;
}

void sonKayit()
{
    nlohmann::json canli = nlohmann::json::array();
    for (const Canli* n : tumNesneler())
        if (!n->birakildiMi()) canli.push_back(n->ad());
    kaydet({{"olay", "son"}, {"canli", canli}});
}

}  // namespace sahte
