/*
 * Keeps a list's text together with views of its records that point into that same text, so each
 * path settles the text first and makes the views after.
 */
#include "local/saklanan_liste.h"

#include "local/json_ogeleri.h"
#include "local/veri_metni.h"

namespace tanzo {

namespace {

// Up to this many replacements are made in place; more (an import) make the text anew in one pass.
constexpr std::size_t kYerindeEkSiniri = 8;

}  // namespace

std::shared_ptr<SaklananListe> SaklananListe::kur(std::string metin, const std::vector<KayitYeri>& yerler, OzetDurumu ozet)
{
    auto liste = std::make_shared<SaklananListe>(SaklananListe{std::move(metin), {}, std::move(ozet)});
    // The views are made only now, because moving a short string can change where its characters
    // lie.
    liste->yerlesti(yerler);
    return liste;
}

std::shared_ptr<SaklananListe> SaklananListe::okunandan(std::string& metin, OzetDurumu ozet)
{
    if (yarimKarakterleriDegistir(metin)) return nullptr;
    auto liste = std::make_shared<SaklananListe>(SaklananListe{std::move(metin), {}, std::move(ozet)});
    auto kayitlar = diziOgeleri(liste->metin);
    if (!kayitlar) {
        metin = std::move(liste->metin);
        return nullptr;
    }
    liste->kayitlar = std::move(*kayitlar);
    return liste;
}

void SaklananListe::degistir(const ListeDegisimi& degisim, OzetDurumu yeniOzet)
{
    if (degisim.ekler.size() <= kYerindeEkSiniri) ekleriUygula(metin, degisim.ekler);
    else metin = ekliMetin(metin, degisim.ekler);
    // The old views may point at freed or shifted bytes by now; the places given are offsets in
    // the changed text.
    yerlesti(degisim.kayitlar);
    ozet = std::move(yeniOzet);
}

void SaklananListe::yerlesti(const std::vector<KayitYeri>& yerler)
{
    kayitlar.clear();
    kayitlar.reserve(yerler.size());
    // In "[{},{}]" the places {1, 2} and {4, 2} give the two records.
    for (const auto& yer : yerler) kayitlar.emplace_back(metin.data() + yer.bas, yer.uzunluk);
}

}  // namespace tanzo
