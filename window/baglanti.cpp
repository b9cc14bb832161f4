#include "window/baglanti.h"

#include <cstdio>

namespace tanzo {

namespace {

// Diagnostics stay one line even for a message of many megabytes.
void tani(const std::string& neden)
{
    constexpr std::size_t enCok = 300;
    std::string satir = neden.size() > enCok ? neden.substr(0, enCok) + "..." : neden;
    for (char& c : satir)
        if (c == '\n' || c == '\r') c = ' ';
    std::fprintf(stderr, "invalid RPC message: %s\n", satir.c_str());
}

}  // namespace

namespace detail {

// Answers are written in ASCII: the web view then holds a script of one byte
// per character instead of two, which halves what a large answer costs it.
Cevap degerCevabi(const nlohmann::json& deger)
{
    try {
        return {false, deger.dump(-1, ' ', true)};
    } catch (const nlohmann::json::exception& e) {
        return {true, e.what()};
    }
}

namespace {

// The code point of the UTF-8 sequence at i and its length, or a length of 0
// when the bytes there are not a valid sequence.
std::pair<char32_t, std::size_t> utf8Oku(const std::string& s, std::size_t i)
{
    const auto bayt = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = bayt(i);
    std::size_t uzunluk = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
    if (uzunluk == 0 || c > 0xF4 || i + uzunluk > s.size()) return {0, 0};
    char32_t kod = c & (0x7F >> uzunluk);
    for (std::size_t k = 1; k < uzunluk; ++k) {
        if ((bayt(i + k) & 0xC0) != 0x80) return {0, 0};
        kod = (kod << 6) | (bayt(i + k) & 0x3F);
    }
    constexpr char32_t enKucuk[] = {0, 0, 0x80, 0x800, 0x10000};
    if (kod < enKucuk[uzunluk] || kod > 0x10FFFF || (kod >= 0xD800 && kod <= 0xDFFF)) return {0, 0};
    return {kod, uzunluk};
}

// The length of the bytes at i that one U+FFFD replaces: the longest start
// of a sequence that could still have become valid, at least one byte.
std::size_t bozukParcaBoyu(const std::string& s, std::size_t i)
{
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const std::size_t beklenen = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 1;
    if (beklenen == 1 || c > 0xF4) return 1;
    unsigned char alt = 0x80, ust = 0xBF;  // what the second byte may be
    if (c == 0xE0) alt = 0xA0;
    if (c == 0xED) ust = 0x9F;
    if (c == 0xF0) alt = 0x90;
    if (c == 0xF4) ust = 0x8F;
    std::size_t k = 1;
    for (; k < beklenen && i + k < s.size(); ++k) {
        const unsigned char b = static_cast<unsigned char>(s[i + k]);
        if (k == 1 ? (b < alt || b > ust) : (b & 0xC0) != 0x80) break;
    }
    return k;
}

void kacisYaz(std::string& cikis, char32_t kod)
{
    static const char onaltilik[] = "0123456789abcdef";
    cikis += "\\u";
    for (int kaydir = 12; kaydir >= 0; kaydir -= 4) cikis += onaltilik[(kod >> kaydir) & 0xF];
}

}  // namespace

// The same text as the JSON library's ASCII dump, written run by run: a data
// set is mostly plain ASCII, which is copied without looking at each byte twice.
// Bytes that are not UTF-8 become U+FFFD instead of failing the call: a data
// set read must give its text, not reject.
Cevap metinCevabi(const std::string& metin)
{
    std::string cikis;
    cikis.reserve(metin.size() + metin.size() / 8 + 2);
    cikis += '"';
    std::size_t parcaBasi = 0;
    for (std::size_t i = 0; i < metin.size();) {
        const unsigned char c = static_cast<unsigned char>(metin[i]);
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
            ++i;
            continue;
        }
        cikis.append(metin, parcaBasi, i - parcaBasi);
        if (c < 0x80) {
            switch (c) {
            case '"': cikis += "\\\""; break;
            case '\\': cikis += "\\\\"; break;
            case '\b': cikis += "\\b"; break;
            case '\t': cikis += "\\t"; break;
            case '\n': cikis += "\\n"; break;
            case '\f': cikis += "\\f"; break;
            case '\r': cikis += "\\r"; break;
            default: kacisYaz(cikis, c);
            }
            ++i;
        } else {
            const auto [kod, uzunluk] = utf8Oku(metin, i);
            if (uzunluk == 0) {
                // A file damaged or written in another encoding: the page still
                // gets its text, with the bytes it cannot read replaced.
                kacisYaz(cikis, 0xFFFD);
                i += bozukParcaBoyu(metin, i);
                parcaBasi = i;
                continue;
            }
            if (kod > 0xFFFF) {
                kacisYaz(cikis, 0xD800 + ((kod - 0x10000) >> 10));
                kacisYaz(cikis, 0xDC00 + ((kod - 0x10000) & 0x3FF));
            } else {
                kacisYaz(cikis, kod);
            }
            i += uzunluk;
        }
        parcaBasi = i;
    }
    cikis.append(metin, parcaBasi, std::string::npos);
    cikis += '"';
    return {false, std::move(cikis)};
}

}  // namespace detail

Sonuc<RpcMesaji> rpcCoz(std::string_view metin)
{
    nlohmann::json j = nlohmann::json::parse(metin, nullptr, false);
    if (j.is_discarded()) return Hata{"not valid JSON"};
    if (!j.is_object()) return Hata{"not a JSON object"};
    RpcMesaji m;
    auto id = j.find("id");
    if (id == j.end() || !id->is_number_integer()) return Hata{"\"id\" is not an integer"};
    m.id = id->get<long long>();
    auto method = j.find("method");
    if (method == j.end() || !method->is_string()) return Hata{"\"method\" is not a string"};
    m.method = method->get<std::string>();
    auto params = j.find("params");
    if (params == j.end() || params->is_null()) {
        m.params = nlohmann::json::array();
    } else if (params->is_array()) {
        m.params = std::move(*params);
    } else {
        return Hata{"\"params\" is not an array"};
    }
    return m;
}

std::string yanitBetigi(long long id, const Cevap& cevap)
{
    const std::string no = std::to_string(id);
    const std::string hataMetni =
        cevap.hata ? nlohmann::json(cevap.metin).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) : "";
    const std::string& deger = cevap.hata ? hataMetni : cevap.metin;
    // Answers can be data sets of many megabytes: one allocation, one copy.
    std::string betik;
    betik.reserve(deger.size() + 2 * no.size() + 48);
    betik.append("window._rpc[").append(no).append(cevap.hata ? "].reject(" : "].resolve(").append(deger);
    betik.append("); window._rpc[").append(no).append("] = undefined");
    return betik;
}

void BaglantiTablosu::ekle(const std::string& ad, Baglanti islev)
{
    std::lock_guard kilit(kilit_);
    islevler_[ad] = std::move(islev);
}

void BaglantiTablosu::temizle()
{
    std::map<std::string, Baglanti, std::less<>> birakilan;
    {
        std::lock_guard kilit(kilit_);
        birakilan.swap(islevler_);
    }
}

std::optional<std::string> BaglantiTablosu::isle(std::string_view metin)
{
    auto mesaj = rpcCoz(metin);
    if (!mesaj.basarili()) {
        tani(mesaj.hata().metin);
        return std::nullopt;
    }
    const RpcMesaji& m = mesaj.deger();
    Baglanti islev;
    {
        std::lock_guard kilit(kilit_);
        auto bulunan = islevler_.find(m.method);
        if (bulunan != islevler_.end()) islev = bulunan->second;
    }
    if (!islev) return yanitBetigi(m.id, {false, "null"});
    return yanitBetigi(m.id, islev(m.params));
}

std::string BaglantiTablosu::saplama(const std::string& ad)
{
    const std::string adJson = nlohmann::json(ad).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return "(function() { var name = " + adJson + ";\n"
           "  window._rpc = window._rpc || {nextSeq: 1};\n"
           "  window[name] = function() {\n"
           "    var RPC = window._rpc;\n"
           "    var seq = RPC.nextSeq++;\n"
           "    var promise = new Promise(function(resolve, reject) {\n"
           "      RPC[seq] = {resolve: resolve, reject: reject};\n"
           "    });\n"
           "    window.external.invoke(JSON.stringify({\n"
           "      id: seq, method: name, params: Array.prototype.slice.call(arguments)\n"
           "    }));\n"
           "    return promise;\n"
           "  };\n"
           "})();";
}

}  // namespace tanzo
