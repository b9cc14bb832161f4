#include "platform/baglanti.h"

#include "cekirdek/utf8.h"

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

Cevap degerCevabi(const nlohmann::json& deger)
{
    try {
        return {Cevap::Tur::Json, deger.dump()};
    } catch (const nlohmann::json::exception& e) {
        return {Cevap::Tur::Hata, e.what()};
    }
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

std::string yanitBasligi(const Yanit& yanit)
{
    return std::to_string(yanit.id) + ' ' + static_cast<char>(yanit.cevap.tur) + '\n';
}

void BaglantiTablosu::ekle(const std::string& ad, Baglanti islev, bool arkaPlanda)
{
    std::lock_guard kilit(kilit_);
    islevler_[ad] = {std::move(islev), arkaPlanda};
}

void BaglantiTablosu::temizle()
{
    std::map<std::string, Kayit, std::less<>> birakilan;
    {
        std::lock_guard kilit(kilit_);
        birakilan.swap(islevler_);
    }
}

std::optional<Cagri> BaglantiTablosu::cagri(std::string_view metin)
{
    auto mesaj = rpcCoz(metin);
    if (!mesaj.basarili()) {
        tani(mesaj.hata().metin);
        return std::nullopt;
    }
    RpcMesaji& m = mesaj.deger();
    Cagri c{m.id, {}, std::move(m.params)};
    std::lock_guard kilit(kilit_);
    if (auto bulunan = islevler_.find(m.method); bulunan != islevler_.end()) {
        c.islev = bulunan->second.islev;
        c.arkaPlanda = bulunan->second.arkaPlanda;
    }
    return c;
}

Yanit BaglantiTablosu::calistir(const Cagri& cagri)
{
    if (!cagri.islev) return Yanit{cagri.id, {Cevap::Tur::Json, "null"}};
    // A binding that throws (out of memory, a library's own error) rejects its
    // call; nothing unwinds into the web view that delivered the message.
    Yanit yanit{cagri.id, {}};
    try {
        yanit.cevap = cagri.islev(cagri.argumanlar);
    } catch (const std::exception& e) {
        yanit.cevap = {Cevap::Tur::Hata, e.what()};
    } catch (...) {
        yanit.cevap = {Cevap::Tur::Hata, "binding failed"};
    }
    // Texts and error messages may hold bytes of another encoding.
    if (yanit.cevap.tur != Cevap::Tur::Json) utf8Onar(yanit.cevap.icerik);
    return yanit;
}

std::optional<Yanit> BaglantiTablosu::isle(std::string_view metin)
{
    auto c = cagri(metin);
    if (!c) return std::nullopt;
    return calistir(*c);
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

std::string BaglantiTablosu::kopru(std::string_view kanal)
{
    // An answer settles only a pending call of the document whose bridge
    // received it; whatever a document that has gone receives is dropped.
    return R"JS((function() {
  var belge = document;
  var teslim = function(id, tur, icerik) {
    var rpc = window._rpc;
    if (window.document !== belge || !rpc || typeof id !== "number") return;
    var bekleyen = rpc[id];
    if (!bekleyen || typeof bekleyen.resolve !== "function") return;
    rpc[id] = undefined;
    if (tur === "e") bekleyen.reject(icerik);
    else bekleyen.resolve(tur === "s" ? icerik : JSON.parse(icerik));
  };
  var metinden = function(m) {
    var satir = typeof m === "string" ? m.indexOf("\n") : -1;
    if (satir < 0) return;
    var bas = m.slice(0, satir).split(" ");
    teslim(Number(bas[0]), bas[1], m.slice(satir + 1));
  };
  var gonder = ()JS" + std::string(kanal) + R"JS()(teslim, metinden);
  try { if (window.external) window.external.invoke = gonder; } catch (e) {}
  if (!window.external || window.external.invoke !== gonder)
    Object.defineProperty(window, "external", { value: { invoke: gonder }, configurable: true, writable: true });
})();)JS";
}

}  // namespace tanzo
