#include "local/json_ogeleri.h"

#include "local/veri_metni.h"

namespace tanzo {

namespace {

bool boslukMu(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

const char* atla(const char* p, const char* son)
{
    while (p != son && boslukMu(*p)) ++p;
    return p;
}

// Just past the string whose opening quote is at `p`.
const char* dizgiSonu(const char* p, const char* son)
{
    for (++p; p != son; ++p) {
        if (*p == '"') return p + 1;
        if (*p == '\\' && ++p == son) break;
    }
    return son;
}

// Just past the value that begins at `p`; brackets inside strings do not count.
const char* degerSonu(const char* p, const char* son)
{
    if (p == son) return son;
    if (*p == '"') return dizgiSonu(p, son);
    if (*p != '{' && *p != '[') {
        while (p != son && *p != ',' && *p != ']' && *p != '}' && !boslukMu(*p)) ++p;
        return p;
    }
    for (std::size_t derinlik = 0; p != son;) {
        const char c = *p;
        if (c == '"') {
            p = dizgiSonu(p, son);
            continue;
        }
        ++p;
        if (c == '{' || c == '[') ++derinlik;
        else if ((c == '}' || c == ']') && --derinlik == 0) return p;
    }
    return son;
}

// The members of the array or object opening at `p`, each handed to `oge` as
// where it begins (its name, in an object), where its value begins and ends.
// A text that breaks the grammar ends the walk, so it always ends.
template <class Oge>
void ogeler(const char* p, const char* son, Oge&& oge)
{
    const bool nesne = *p == '{';
    const char kapanis = nesne ? '}' : ']';
    for (p = atla(p + 1, son); p != son && *p != kapanis;) {
        const char* bas = p;
        if (nesne) {
            if (*p != '"') return;
            p = atla(dizgiSonu(p, son), son);
            if (p == son || *p != ':') return;
            p = atla(p + 1, son);
        }
        const char* degerBasi = p;
        p = degerSonu(p, son);
        if (p == degerBasi) return;
        oge(bas, degerBasi, p);
        p = atla(p, son);
        if (p == son || *p != ',') return;
        p = atla(p + 1, son);
    }
}

}  // namespace

std::optional<std::vector<std::string_view>> diziOgeleri(std::string_view metin)
{
    const char* son = metin.data() + metin.size();
    const char* p = atla(metin.data(), son);
    if (p == son || *p != '[') return std::nullopt;
    std::vector<std::string_view> liste;
    ogeler(p, son, [&](const char*, const char* bas, const char* bitis) { liste.emplace_back(bas, bitis - bas); });
    return liste;
}

std::size_t diziParcasiSonu(std::string_view dizi, std::size_t bas, std::size_t enAzOge, std::size_t enAzBayt)
{
    const char* const ilk = dizi.data();
    const char* const son = ilk + dizi.size();
    const char* p = ilk + bas;
    for (std::size_t oge = 0;; ++p) {
        p = atla(degerSonu(atla(p, son), son), son);
        const auto yer = static_cast<std::size_t>(p - ilk);
        if (p == son || *p != ',' || (++oge >= enAzOge && yer - bas >= enAzBayt)) return yer;
    }
}

void nesneUyeleri(std::string_view nesne, const std::function<void(std::string_view ad, std::string_view deger)>& uye)
{
    const char* son = nesne.data() + nesne.size();
    const char* p = atla(nesne.data(), son);
    if (p == son || *p != '{') return;
    ogeler(p, son, [&](const char* bas, const char* degerBasi, const char* bitis) {
        const std::string_view ad(bas, dizgiSonu(bas, son) - bas);
        const std::string_view deger(degerBasi, bitis - degerBasi);
        // Names are plain but for an escape now and then.
        if (ad.find('\\') == std::string_view::npos) uye(ad.substr(1, ad.size() - 2), deger);
        else if (const auto cozulen = dizgiDegeri(ad)) uye(*cozulen, deger);
    });
}

std::optional<std::string> dizgiDegeri(std::string_view deger)
{
    if (deger.size() < 2 || deger.front() != '"' || deger.back() != '"') return std::nullopt;
    if (deger.find('\\') == std::string_view::npos) return std::string(deger.substr(1, deger.size() - 2));
    const auto cozulen = jsonKur(deger);
    if (!cozulen.is_string()) return std::nullopt;
    return cozulen.get<std::string>();
}

nlohmann::ordered_json jsonKur(std::string_view metin)
{
    // The library refuses a lone half of a character pair, which the pages write
    // (a pasted name can hold one); the store reads it as the replacement character.
    auto deger = nlohmann::ordered_json::parse(metin, nullptr, false);
    if (!deger.is_discarded()) return deger;
    const auto degismis = yarimKarakterleriDegistir(metin);
    return degismis ? nlohmann::ordered_json::parse(*degismis, nullptr, false) : deger;
}

}  // namespace tanzo
