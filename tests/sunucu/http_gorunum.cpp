#include "tests/sunucu/http_gorunum.h"

#include "window/tam_ekran.h"

#include <nlohmann/json.hpp>

namespace tanzo::sunucu {

namespace {

// The bridge of this transport: each call is posted to the server, whose
// answer is the reply script that the web view host would have evaluated.
const char* const kKopru = R"JS((function() {
  var gonder = function(s) {
    fetch("/rpc", { method: "POST", body: String(s) })
      .then(function(r) { return r.text(); })
      .then(function(betik) { if (betik) (0, eval)(betik); });
  };
  try { if (window.external) window.external.invoke = gonder; } catch (e) {}
  if (!window.external || window.external.invoke !== gonder)
    Object.defineProperty(window, "external", { value: { invoke: gonder }, configurable: true, writable: true });
})();)JS";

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

std::string HttpGorunum::mesajIsle(const std::string& metin)
{
    sayfaMesaji(metin);
    kuyruguCalistir();
    return betikleriAl();
}

std::string HttpGorunum::betikleriAl()
{
    std::string hepsi;
    if (bekleyenBetikler_.size() == 1) hepsi = std::move(bekleyenBetikler_.front());
    else
        for (const std::string& b : bekleyenBetikler_) hepsi.append(b).append(";\n");
    bekleyenBetikler_.clear();
    return hepsi;
}

std::string HttpGorunum::sunulacakBelge(bool baglantilarla) const
{
    if (!baglantilarla) return belge_;
    std::string betikler = betikOgesi(kKopru);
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
