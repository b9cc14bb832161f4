#include "tests/sunucu/http_gorunum.h"

#include "window/tam_ekran.h"

#include <nlohmann/json.hpp>

#include <cstdio>

namespace tanzo::sunucu {

namespace {

// The channel of this transport: each message is posted to the server, whose
// response is the call's answer in the one-text form, or empty. One request
// after the other: the server takes them in the order they connect, and a
// call's parts must come before the call.
const char* const kKanal = R"JS(function(teslim, metinden) {
  var zincir = Promise.resolve();
  return function(s) {
    var govde = String(s);
    zincir = zincir.then(function() {
      return fetch("/rpc", { method: "POST", body: govde })
        .then(function(r) { return r.text(); })
        .then(metinden);
    }).catch(function() {});
  };
})JS";

// A script element must not end early at a "</script" inside its text.
std::string betikOgesi(const std::string& betik)
{
    std::string guvenli;
    guvenli.reserve(betik.size());
    for (std::size_t i = 0; i < betik.size(); ++i) {
        if (betik.compare(i, 8, "</script") == 0 || betik.compare(i, 8, "</SCRIPT") == 0) {
            guvenli += "<\\/";
            i += 1;
            continue;
        }
        guvenli += betik[i];
    }
    return "<script>" + guvenli + "</script>\n";
}

}  // namespace

void HttpGorunum::Dispatch(std::function<void()> islev)
{
    std::lock_guard kilit(kuyrukKilidi_);
    kuyruk_.push_back(std::move(islev));
}

void HttpGorunum::kuyruguCalistir()
{
    for (;;) {
        std::vector<std::function<void()>> alinan;
        {
            std::lock_guard kilit(kuyrukKilidi_);
            alinan.swap(kuyruk_);
        }
        if (alinan.empty()) return;
        for (auto& islev : alinan) islev();
    }
}

void HttpGorunum::Eval(const std::string&)
{
    std::fprintf(stderr, "sayfa-sunucu: scripts evaluated by the host are not carried to the page\n");
}

std::optional<Yanit> HttpGorunum::mesajIsle(const std::string& metin)
{
    std::optional<Yanit> alinan;
    sayfaMesaji(metin, [&alinan](Yanit&& yanit) { alinan = std::move(yanit); });
    kuyruguCalistir();
    return alinan;
}

std::string HttpGorunum::sunulacakBelge(bool baglantilarla) const
{
    if (!baglantilarla) return belge_;
    std::string betikler = betikOgesi(BaglantiTablosu::kopru(kKanal));
    for (const std::string& b : baslangicBetikleri_) betikler += betikOgesi(b);
    // After the doctype, so the document keeps its standards mode.
    std::size_t yer = 0;
    if (belge_.size() > 9 && (belge_.compare(0, 9, "<!DOCTYPE") == 0 || belge_.compare(0, 9, "<!doctype") == 0)) {
        const auto son = belge_.find('>');
        if (son != std::string::npos) yer = son + 1;
    }
    return belge_.substr(0, yer) + "\n" + betikler + belge_.substr(yer);
}

std::string HttpGorunum::durumJson() const
{
    return nlohmann::json{{"kapandi", kapandi_}, {"baslik", baslik_}, {"tamEkran", tamEkranBayragi().load()}}.dump();
}

}  // namespace tanzo::sunucu
