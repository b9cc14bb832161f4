#include "local/saklanan_liste.h"

#include "local/json_ogeleri.h"
#include "local/veri_metni.h"

namespace tanzo {

namespace {

// Up to this many replacements are made in place; more (an import) make the text anew in one pass.
constexpr std::size_t kYerindeEkSiniri = 8;

}  // namespace

std::shared_ptr<SaklananListe> SaklananListe::kur(std::string& metin, OzetDurumu ozet)
{
    if (yarimKarakterleriDegistir(metin)) return nullptr;
    // Room for the changes to come, so that a record grown by a digit moves no text to a new place.
    metin.reserve(metin.size() + metin.size() / 64 + 4096);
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
    kayitlar.clear();
    for (const auto& yer : degisim.kayitlar) kayitlar.emplace_back(metin.data() + yer.bas, yer.uzunluk);
    ozet = std::move(yeniOzet);
}

}  // namespace tanzo
