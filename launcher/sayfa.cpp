/*
 * Builds the launcher page by filling an embedded HTML template. The catalogue becomes script-safe
 * JSON, the icons become an object literal of Base64 data URLs, and baslaticiSayfasi puts both in
 * place of their markers together with the version and the platform's installation texts.
 */
#include "launcher/sayfa.h"

#include "cekirdek/ayarlar.h"
#include "cekirdek/gomulu.h"
#include "platform/kurulum.h"

#include <nlohmann/json.hpp>

namespace tanzo {

std::string katalogMetni(std::span<const uygulama> tablo)
{
    // Members in their documented order, which a sorted object would lose.
    nlohmann::ordered_json satirlar = nlohmann::ordered_json::array();
    for (const uygulama& u : tablo)
        satirlar.push_back({{"anahtar", u.Anahtar}, {"ad", u.Ad}, {"aciklama", u.Aciklama}, {"adres", u.Adres},
                            {"grup", u.Grup}});
    // dump leaves non-ASCII characters as UTF-8 bytes, which the loop below relies on, and throws
    // if a text is not valid UTF-8.
    const std::string json = satirlar.dump();
    // These characters stand only inside JSON strings, so escaping them everywhere keeps the JSON
    // and stops a name from closing the script element or ending a script line.
    std::string metin;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (c == '<') metin += "\\u003c";
        else if (c == '>') metin += "\\u003e";
        else if (c == '&') metin += "\\u0026";
        else if (c == '\xE2' && i + 2 < json.size() && json[i + 1] == '\x80' && (json[i + 2] == '\xA8' || json[i + 2] == '\xA9')) {
            // U+2028 and U+2029 are the bytes E2 80 A8 and E2 80 A9; older JavaScript ends a line
            // at them even inside a string.
            metin += json[i + 2] == '\xA8' ? "\\u2028" : "\\u2029";
            // With the loop's own step this passes all three bytes.
            i += 2;
        } else {
            metin += c;
        }
    }
    return metin;
}

// Base64 is a few lines; no library on both platforms carries it.
std::string base64(std::string_view veri)
{
    static constexpr char harfler[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string metin;
    // Each started group of three bytes gives four characters: 4 bytes make (4 + 2) / 3 * 4 = 8.
    metin.reserve((veri.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < veri.size(); i += 3) {
        const std::size_t kalan = veri.size() - i;
        // Without the unsigned cast, bytes from 0x80 up could turn negative and spoil the other
        // bits of the group.
        const unsigned b0 = static_cast<unsigned char>(veri[i]);
        const unsigned b1 = kalan > 1 ? static_cast<unsigned char>(veri[i + 1]) : 0;
        const unsigned b2 = kalan > 2 ? static_cast<unsigned char>(veri[i + 2]) : 0;
        // "Ma" gives 0x4D6100, whose six-bit parts 19, 22 and 4 read "TWE"; the missing third byte
        // becomes "=".
        const unsigned uclu = b0 << 16 | b1 << 8 | b2;
        metin += harfler[uclu >> 18 & 63];
        metin += harfler[uclu >> 12 & 63];
        metin += kalan > 1 ? harfler[uclu >> 6 & 63] : '=';
        metin += kalan > 2 ? harfler[uclu & 63] : '=';
    }
    return metin;
}

std::string simgeMetni(std::span<const uygulama> tablo, const DosyaBul& dosya)
{
    std::string metin = "{";
    for (const uygulama& u : tablo) {
        if (metin.size() > 1) metin += ',';
        const auto png = dosya("simge/" + u.Anahtar + ".png");
        // An entry without an icon keeps its key, with no data after the comma.
        metin += nlohmann::json(u.Anahtar).dump() + ":\"data:image/png;base64," + (png ? base64(*png) : "") + "\"";
    }
    return metin + "}";
}

std::string baslaticiSayfasi()
{
    const auto sablon = gomulu("sayfa/baslatici.html");
    // The platform texts pass through htmlMetni; the catalogue goes in unchanged, since HTML
    // escapes would not be decoded inside a script.
    return yerlestir(sablon.value_or(""), {{"{{UYGULAMALAR}}", katalogMetni(webUygulamalari())},
                                           {"{{SIMGELER}}", simgeMetni(webUygulamalari(), gomulu)},
                                           {"{{SURUM}}", ayar::surum},
                                           {"{{MENUDE_KISAYOLLAR}}", htmlMetni(platform::kurulumYerleri().menudeKisayollarVar)},
                                           {"{{KURUNCA}}", htmlMetni(platform::kurulumYerleri().kurunca)}});
}

}  // namespace tanzo
