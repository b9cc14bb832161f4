// Runs first in every document of every program window: keeps the suite's own
// addresses in the window, sends the rest to the user's browser, and supplies
// zoom, browser keys and title reports that the locked-down web view lacks.
(function () {
  "use strict";

  window.TANZO_MASAUSTU = true;

  // Filled in by the build.
  var EV_ALANI = "@TANZO_EV_ALANI@".toLowerCase();
  var ZOOM_ANAHTARI = "tn.zoom";
  var ZOOM_EN_AZ = 0.67;
  var ZOOM_EN_COK = 1.75;
  var ZOOM_ADIMI = 0.1;

  // Bindings are looked up at call time: a window may lack some of them, and
  // the page must never see a failed call.
  function baglantiVarMi(ad) {
    return typeof window[ad] === "function";
  }

  function cagir(ad, arguman) {
    if (!baglantiVarMi(ad)) return;
    try {
      var sonuc = arguman === undefined ? window[ad]() : window[ad](arguman);
      if (sonuc && typeof sonuc.catch === "function") sonuc.catch(function () {});
    } catch (e) {
      // A broken binding must not break the page's event handling.
    }
  }

  function kabukMu() {
    return window.__msKabuk === true;
  }

  // Absolute address of h against this document, or null when it does not resolve.
  function mutlakAdres(h) {
    try {
      return new URL(h, document.baseURI);
    } catch (e) {
      return null;
    }
  }

  // Only the web addresses of the suite (and of this document's own host) stay
  // inside; an address that does not resolve counts as inside too.
  function icMi(adres) {
    if (adres === null) return true;
    if (adres.protocol === "mailto:" || adres.protocol === "tel:") return false;
    if (adres.protocol !== "http:" && adres.protocol !== "https:") return true;
    var sunucu = adres.hostname;
    if (EV_ALANI !== "" && (sunucu === EV_ALANI || sunucu.endsWith("." + EV_ALANI))) return true;
    return sunucu === location.hostname;
  }

  // Zoom factor: this document's own, seeded from the origin's storage.
  function zoomSinirla(v) {
    var yuvarlak = Math.round((v + Number.EPSILON) * 100) / 100;
    return Math.min(ZOOM_EN_COK, Math.max(ZOOM_EN_AZ, yuvarlak));
  }

  function kayitliZoom() {
    try {
      var v = parseFloat(window.localStorage.getItem(ZOOM_ANAHTARI));
      // A value that another script left out of range would make the page unusable.
      return isFinite(v) && v > 0 ? zoomSinirla(v) : 1;
    } catch (e) {
      return 1;
    }
  }

  var zoom = kayitliZoom();

  function zoomUygula() {
    var kok = document.documentElement;
    if (!kok || !kok.style) return;
    if (zoom === 1) kok.style.removeProperty("zoom");
    else kok.style.setProperty("zoom", String(zoom));
  }

  function zoomAyarla(v) {
    zoom = zoomSinirla(v);
    zoomUygula();
    try {
      window.localStorage.setItem(ZOOM_ANAHTARI, String(zoom));
    } catch (e) {
      // Not remembered; the factor still holds in this document.
    }
  }

  // An embedded frame has no bridge (it belongs to the top document), so it
  // hands the top document its two kinds of request, which the top checks
  // before acting: open outside, open here. Bindings stay the top's own.
  var CERCEVE_ISTEGI = "tanzo.cerceveIstegi";
  var cercevede = window.top !== window;

  function cerceveIstegi(istek, adres) {
    try {
      window.top.postMessage({ tur: CERCEVE_ISTEGI, istek: istek, adres: adres.href }, "*");
    } catch (e) {
      // A top document that cannot be reached takes no request.
    }
  }

  function disariAc(adres) {
    if (!cercevede) cagir("tnDisAc", adres.href);
    else if (adres.protocol === "http:" || adres.protocol === "https:") cerceveIstegi("disari", adres);
  }

  function buradaAc(adres) {
    if (!cercevede) location.assign(adres.href);
    else cerceveIstegi("burada", adres);
  }

  if (!cercevede) {
    window.addEventListener("message", function (olay) {
      var v = olay.data;
      var kaynak = olay.source;
      if (!v || typeof v !== "object" || v.tur !== CERCEVE_ISTEGI || typeof v.adres !== "string") return;
      if (v.istek !== "disari" && v.istek !== "burada") return;
      // Only frames of this window: not itself, not another window it opened.
      try {
        if (!kaynak || kaynak === window || kaynak.top !== window) return;
      } catch (e) {
        return;
      }
      var adres;
      try {
        adres = new URL(v.adres);
      } catch (e) {
        return;
      }
      if (adres.protocol !== "http:" && adres.protocol !== "https:") return;
      // The top's own rule decides: a frame cannot take the window to another site.
      if (icMi(adres)) location.assign(adres.href);
      else cagir("tnDisAc", adres.href);
    });
  }

  // Addresses whose documents only exist in this page (a print or PDF preview):
  // loading one here would throw away the page's unsaved work.
  function ayriPencereMi(adres) {
    return adres !== null && (adres.protocol === "about:" || adres.protocol === "blob:" || adres.protocol === "data:");
  }

  // Links.
  function tiklananBaglanti(olay) {
    var yol = olay.composedPath ? olay.composedPath() : [olay.target];
    for (var i = 0; i < yol.length; i++) {
      var oge = yol[i];
      if (oge && oge.nodeType === 1 && oge.localName === "a" && oge.hasAttribute("href")) return oge;
    }
    return null;
  }

  document.addEventListener("click", function (olay) {
    var baglanti = tiklananBaglanti(olay);
    if (!baglanti || baglanti.hasAttribute("download")) return;
    var href = baglanti.getAttribute("href");
    if (href === "" || href.charAt(0) === "#") return;
    var adres = mutlakAdres(href);
    if (!icMi(adres)) {
      olay.preventDefault();
      disariAc(adres);
      return;
    }
    if ((baglanti.getAttribute("target") || "").toLowerCase() === "_blank") {
      olay.preventDefault();
      if (adres !== null) buradaAc(adres);
    }
  }, true);

  // window.open keeps the suite in this window and sends other hosts outside.
  var sayfaninAcisi = window.open;
  window.open = function (adresMetni) {
    if (adresMetni === undefined || adresMetni === null || String(adresMetni) === "") {
      return sayfaninAcisi.apply(window, arguments);
    }
    var adres = mutlakAdres(String(adresMetni));
    if (ayriPencereMi(adres)) return sayfaninAcisi.apply(window, arguments);
    if (!icMi(adres)) {
      disariAc(adres);
      return null;
    }
    if (cercevede && adres !== null) {
      buradaAc(adres);
      return window.top;
    }
    // An address that does not resolve lets the browser raise its own error.
    location.assign(adres !== null ? adres.href : String(adresMetni));
    return window;
  };

  // Keys.
  function tusEylemi(olay) {
    var ctrl = olay.ctrlKey || olay.metaKey;
    var k = olay.key;
    if (k === "F5" || (ctrl && (k === "r" || k === "R"))) return function () { location.reload(); };
    if (k === "F11") return function () { cagir("tnTamEkran"); };
    if (olay.altKey && k === "ArrowLeft") return function () { history.back(); };
    if (olay.altKey && k === "ArrowRight") return function () { history.forward(); };
    if (!ctrl) return null;
    if (k === "p" || k === "P") return function () { window.print(); };
    if (k === "+" || k === "=") return function () { zoomAyarla(zoom + ZOOM_ADIMI); };
    if (k === "-") return function () { zoomAyarla(zoom - ZOOM_ADIMI); };
    if (k === "0") return function () { zoomAyarla(1); };
    if ((k === "m" || k === "M") && baglantiVarMi("tnKucult")) return function () { cagir("tnKucult"); };
    return null;
  }

  document.addEventListener("keydown", function (olay) {
    if (kabukMu() || olay.defaultPrevented) return;
    var eylem = tusEylemi(olay);
    if (!eylem) return;
    olay.preventDefault();
    eylem();
  }, true);

  window.addEventListener("wheel", function (olay) {
    if (!olay.ctrlKey || kabukMu()) return;
    olay.preventDefault();
    zoomAyarla(zoom + (olay.deltaY < 0 ? ZOOM_ADIMI : -ZOOM_ADIMI));
  }, { passive: false });

  // Title reports. Only the top document speaks for the window: an embedded
  // frame's title is not the page's.
  function basligiBildir() {
    if (window.top === window) cagir("tnBaslik", document.title || "");
  }

  function icerikHazir() {
    if (zoom !== 1) zoomUygula();
    basligiBildir();
    var baslikOgesi = document.querySelector("title");
    if (baslikOgesi && typeof MutationObserver === "function") {
      new MutationObserver(basligiBildir).observe(baslikOgesi, { childList: true, characterData: true, subtree: true });
    }
  }

  if (document.readyState === "loading") document.addEventListener("DOMContentLoaded", icerikHazir);
  else icerikHazir();
})();
