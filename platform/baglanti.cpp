#include "platform/baglanti.h"

#include "cekirdek/utf8.h"

#include <charconv>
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

// The id of a message that begins as the page's calls do, {"id":<id>, ...
std::optional<long long> basindakiId(std::string_view metin)
{
    constexpr std::string_view kBas = "{\"id\":";
    if (!metin.starts_with(kBas)) return std::nullopt;
    metin.remove_prefix(kBas.size());
    long long id = 0;
    const auto [son, hata] = std::from_chars(metin.data(), metin.data() + metin.size(), id);
    if (hata != std::errc{} || son == metin.data() + metin.size() || (*son != ',' && *son != '}')) return std::nullopt;
    return id;
}

}  // namespace

namespace detail {

Cevap degerCevabi(const nlohmann::json& deger)
{
    try {
        // dump throws on a string that is not valid UTF-8; the call is then rejected with the
        // library's message.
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
    if (auto parcali = j.find("parcali"); parcali != j.end()) m.parcali = std::move(*parcali);
    return m;
}

std::string yanitBasligi(const Yanit& yanit)
{
    // A text answer to call 7 starts with "7 s\n". The content may hold line breaks itself, as the
    // bridge splits at the first one only.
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
    const auto gecersiz = [metin](const std::string& neden) -> std::optional<Cagri> {
        tani(neden);
        const auto id = basindakiId(metin);
        if (!id) return std::nullopt;
        Cagri c;
        c.id = *id;
        c.hata = Hata{"invalid RPC message: " + neden};
        return c;
    };
    if (metin.size() > kEnUzunMesaj) return gecersiz("longer than 16 MiB (long texts go in parts)");
    if (CagriParcalari::parcaMi(metin)) {
        std::optional<Hata> hata;
        {
            std::lock_guard kilit(kilit_);
            hata = parcalar_.ekle(metin);
        }
        if (hata) tani(hata->metin);
        return std::nullopt;
    }
    auto mesaj = rpcCoz(metin);
    if (!mesaj.basarili()) return gecersiz(mesaj.hata().metin);
    RpcMesaji& m = mesaj.deger();
    Cagri c;
    c.id = m.id;
    c.argumanlar = std::move(m.params);
    std::lock_guard kilit(kilit_);
    if (!m.parcali.is_null()) {
        if (auto hata = parcalar_.yerlestir(m.id, m.parcali, c.argumanlar)) {
            tani(hata->metin);
            c.hata = Hata{"invalid RPC message: " + hata->metin};
            return c;
        }
    }
    if (auto bulunan = islevler_.find(m.method); bulunan != islevler_.end()) {
        c.islev = bulunan->second.islev;
        c.arkaPlanda = bulunan->second.arkaPlanda;
    }
    return c;
}

Yanit BaglantiTablosu::calistir(const Cagri& cagri)
{
    if (cagri.hata) return Yanit{cagri.id, {Cevap::Tur::Hata, cagri.hata->metin}};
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
           "    var params = Array.prototype.slice.call(arguments);\n"
           "    // Long texts go in parts ahead of the call (see the page bridge).\n"
           "    if (!(window.external.parcali && window.external.parcali(seq, name, params)))\n"
           "      window.external.invoke(JSON.stringify({\n"
           "        id: seq, method: name, params: params\n"
           "      }));\n"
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
  var kanal = ()JS" + std::string(kanal) + R"JS()(teslim, metinden);
  // Messages leave in the order of their calls. A call's long texts go as parts
  // of PARCA units ahead of it (the host has a limit for one message), a few
  // parts per task so that the page keeps drawing; later calls wait behind them.
  var PARCA = )JS" + std::to_string(kParcaUzunlugu) + R"JS(;
  var bekleyen = [], akiyor = false, uyandirici = null;
  var akit = function() {
    var bitis = performance.now() + 8;
    while (bekleyen.length) {
      var m = bekleyen.shift();
      kanal(typeof m === "function" ? m() : m);
      if (bekleyen.length && performance.now() > bitis) {
        if (!uyandirici) { uyandirici = new MessageChannel(); uyandirici.port1.onmessage = akit; }
        uyandirici.port2.postMessage(0);
        return;
      }
    }
    akiyor = false;
  };
  var gonder = function(s) {
    if (akiyor) bekleyen.push(s);
    else kanal(s);
  };
  var parca = function(seq, arguman, sira, metin, bas, son) {
    return function() { return "p " + seq + " " + arguman + " " + sira + "\n" + metin.slice(bas, son); };
  };
  // A text given as its pieces (metinParcalari): it goes as parts without ever
  // being joined in the page, which would copy it whole in one task.
  var Parcalar = function(dizi) { this.dizi = dizi; };
  // False when no argument is long: the call then goes as one message.
  var parcali = function(seq, ad, params) {
    var zarf = null, sayilar = [], mesajlar = [];
    for (var i = 0; i < params.length; i++) {
      var p = params[i];
      var dizi = p instanceof Parcalar ? p.dizi : typeof p === "string" && p.length > PARCA ? [p] : null;
      if (!dizi) continue;
      zarf = zarf || params.slice();
      zarf[i] = null;
      var sira = 0;
      dizi.forEach(function(metin) {
        for (var bas = 0; bas < metin.length; sira++) {
          var son = Math.min(bas + PARCA, metin.length);
          // The two halves of a character pair stay together: each part is a text of its own to
          // the host. (Only a text that is cut is read here: reading a joined one copies it.)
          if (son < metin.length) {
            var c = metin.charCodeAt(son - 1);
            if (c >= 0xD800 && c <= 0xDBFF) son--;
          }
          mesajlar.push(parca(seq, i, sira, metin, bas, son));
          bas = son;
        }
      });
      sayilar.push([i, sira]);
    }
    if (!zarf) return false;
    mesajlar.push(JSON.stringify({ id: seq, method: ad, params: zarf, parcali: sayilar }));
    bekleyen.push.apply(bekleyen, mesajlar);
    if (!akiyor) { akiyor = true; akit(); }
    return true;
  };
  // The text that is the strings of `dizi` one after another, as a binding's argument; no
  // string may end in the first half of a character pair.
  var metinParcalari = function(dizi) { return new Parcalar(dizi); };
  try {
    if (window.external) {
      window.external.invoke = gonder;
      window.external.parcali = parcali;
      window.external.metinParcalari = metinParcalari;
    }
  } catch (e) {}
  if (!window.external || window.external.invoke !== gonder)
    Object.defineProperty(window, "external", {
      value: { invoke: gonder, parcali: parcali, metinParcalari: metinParcalari }, configurable: true, writable: true });
})();)JS";
}

}  // namespace tanzo
