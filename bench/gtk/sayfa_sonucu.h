// A benchmark's page in a child program: what it measures on the page's thread,
// and its figures handed to the driver as one line of JSON.
#pragma once

#include "bench/gtk/cocuk_olcumu.h"
#include "platform/webview.h"

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

namespace tanzo::olcum {

// `gorevGozcusu()` watches the page's thread until its `bitti` is set; its
// `enUzun` is the longest task meanwhile (the longest gap in a chain of
// zero-delay timers). Injected before the benchmark's own script.
inline constexpr const char* kGorevGozcusu = R"JS(
window.gorevGozcusu = function () {
  var g = { enUzun: 0, bitti: false }, son = performance.now();
  (function tik() {
    var t = performance.now();
    g.enUzun = Math.max(g.enUzun, t - son);
    son = t;
    if (!g.bitti) setTimeout(tik, 0);
  })();
  return g;
};
)JS";

// The page's `olcumBitti(text)`: the text as one line on standard output, then the child ends.
inline void sonucuBagla(WebView& g)
{
    g.Bind("olcumBitti", [](std::string sonuc) {
        sonuc += "\n";
        if (write(STDOUT_FILENO, sonuc.data(), sonuc.size()) != static_cast<ssize_t>(sonuc.size())) _exit(3);
        _exit(0);
    });
    g.Init(kGorevGozcusu);
}

// Starts "kendisi argumanlar..." with LOCALAPPDATA=yerel and answers the JSON
// object its page reported; nothing when it reported none.
inline std::optional<nlohmann::json> cocukSonucu(const char* kendisi, const std::vector<std::string>& argumanlar,
                                                 const std::string& yerel)
{
    const auto cocuk = cocukBaslat(kendisi, argumanlar, yerel);
    if (cocuk.pid < 0) return std::nullopt;
    std::string gelen;
    for (char c; read(cocuk.cikis, &c, 1) == 1 && c != '\n';) gelen += c;
    cocukBitir(cocuk);
    auto sonuc = nlohmann::json::parse(gelen, nullptr, false);
    if (!sonuc.is_object()) return std::nullopt;
    return sonuc;
}

}  // namespace tanzo::olcum
