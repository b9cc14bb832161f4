// One program window: web view, standard bindings, page integration script,
// placement memory; runs until the window closes.
#pragma once

#include "platform/webview.h"

#include <functional>
#include <string>

namespace tanzo {

struct PencereArgumanlari {
    std::string anahtar;         // catalogue key, or "baslatici"
    std::string adres;           // empty when the extra step sets the content
    std::string baslik;
    unsigned genislik = 0;
    unsigned yukseklik = 0;
    bool ilkGosterimdeBuyut = false;
    bool belgeGelinceGoster = false;   // see PencereSecenekleri
    // The caller's own bindings and content; may be empty.
    std::function<void(WebView&, Tutamac)> ekBaglantilar;
    // Run when the user closes the window; the page then ends the window itself,
    // or it closes after a short bound. Empty: the window closes at once.
    std::string kapanisBetigi;
};

// Opens the window and runs it until it closes.
void pencere(const PencereArgumanlari& argumanlar);

// The part of opening that concerns the page: the nine standard bindings, the
// page integration script, then the caller's extra step. Any WebView serves,
// so the page test server prepares its documents with the same code.
void pencereKur(WebView& gorunum, const PencereArgumanlari& argumanlar);

}  // namespace tanzo
