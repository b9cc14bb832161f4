/*
 * Fills templates by copying them character by character and swapping in values where a
 * placeholder begins. Values go in exactly as given, so text meant for markup has to pass through
 * htmlMetni first, and only once, or its ampersands are escaped again.
 */
#include "cekirdek/sablon.h"

namespace tanzo {

std::string yerlestir(std::string_view sablon, const std::vector<std::pair<std::string_view, std::string>>& degerler)
{
    std::string metin;
    std::size_t i = 0;
    while (i < sablon.size()) {
        bool bulundu = false;
        // The first match in list order wins: with "AB" listed before "ABC", the text "ABC" yields
        // the value of "AB" and then "C", so longer placeholders go first. Placeholders must not
        // be empty, since i advances by their length.
        for (const auto& [yer, deger] : degerler) {
            if (sablon.substr(i).starts_with(yer)) {
                metin += deger;
                i += yer.size();
                bulundu = true;
                break;
            }
        }
        if (!bulundu) metin += sablon[i++];
    }
    return metin;
}

std::string htmlMetni(std::string_view metin)
{
    std::string sonuc;
    sonuc.reserve(metin.size());
    for (const char c : metin) {
        switch (c) {
        case '&': sonuc += "&amp;"; break;
        case '<': sonuc += "&lt;"; break;
        case '>': sonuc += "&gt;"; break;
        case '"': sonuc += "&quot;"; break;
        case '\'': sonuc += "&#39;"; break;
        default: sonuc += c;
        }
    }
    return sonuc;
}

}  // namespace tanzo
