/*
 * Fills the carried page with the application's name, the reason for a failed load and the
 * address, each passed through htmlMetni first. The reason arrives as an enum value and becomes a
 * Turkish sentence on the way.
 */
#include "window/cevrimdisi.h"

#include "cekirdek/gomulu.h"
#include "cekirdek/sablon.h"

namespace tanzo {

std::string yuklemeHatasiMetni(YuklemeHatasi neden)
{
    switch (neden) {
    case YuklemeHatasi::BaglantiYok: return "İnternet bağlantısı yok";
    case YuklemeHatasi::AdBulunamadi: return "Sunucu bulunamadı";
    case YuklemeHatasi::Reddedildi: return "Sunucu bağlantıyı reddetti";
    case YuklemeHatasi::ZamanAsimi: return "Sunucu zamanında yanıt vermedi";
    case YuklemeHatasi::Kesildi: return "Sunucuyla bağlantı kesildi";
    }
    // Only a value without a case above gets here, so the text is never empty.
    return "Sayfa yüklenemedi";
}

std::string cevrimdisiSayfasi(std::string_view uygulamaAdi, std::string_view adres, YuklemeHatasi neden)
{
    return yerlestir(gomulu("sayfa/cevrimdisi.html").value_or(""),
                     {{"{{UYGULAMA}}", htmlMetni(uygulamaAdi)},
                      {"{{NEDEN}}", htmlMetni(yuklemeHatasiMetni(neden))},
                      {"{{ADRES}}", htmlMetni(adres)}});
}

}  // namespace tanzo
