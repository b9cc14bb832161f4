#include "platform/baglanti.h"

#include "platform/json_metni.h"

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

Cevap metinCevabi(const std::string& metin)
{
    return {false, asciiJsonMetni(metin)};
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
    // A binding that throws (out of memory, a library's own error) rejects its
    // call; nothing unwinds into the web view that delivered the message.
    try {
        return yanitBetigi(m.id, islev(m.params));
    } catch (const std::exception& e) {
        return yanitBetigi(m.id, {true, e.what()});
    } catch (...) {
        return yanitBetigi(m.id, {true, "binding failed"});
    }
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
