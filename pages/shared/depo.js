// Data sets and exports: through the host's bindings inside the program,
// through local storage and downloads in an ordinary browser.
(function (TN) {
  "use strict";

  const GECIKME_MS = 350;
  // Decided once: the host installs its bindings before any page script runs.
  const yerelMi = typeof window.tnVeri === "function";

  // A binding that throws instead of rejecting still gives a promise.
  function cagir(ad, ...argumanlar) {
    return new Promise((coz) => coz(window[ad](...argumanlar)));
  }

  function jsonCoz(metin) {
    if (typeof metin !== "string" || metin === "") return null;
    try {
      return JSON.parse(metin);
    } catch (_) {
      return null;
    }
  }

  function yerelDepo() {
    try {
      return window.localStorage || null;
    } catch (_) {
      return null;
    }
  }

  function oku(ad) {
    if (yerelMi) return cagir("tnVeri", ad).then(jsonCoz);
    const depo = yerelDepo();
    let metin = null;
    try {
      metin = depo ? depo.getItem("tn." + ad) : null;
    } catch (_) {
      metin = null;
    }
    return Promise.resolve(jsonCoz(metin));
  }

  // Serialised only now, so a delayed write stores the object as it is when the timer fires.
  function yazAdimi(ad, veri) {
    let metin;
    try {
      metin = JSON.stringify(veri);
    } catch (_) {
      metin = undefined;
    }
    // Nothing storable (a cycle, undefined): keep what is stored rather than erase it.
    if (typeof metin !== "string") return Promise.resolve(false);
    if (yerelMi) {
      return cagir("tnVeriYaz", ad, metin).then(
        (sonuc) => sonuc === true,
        () => false,
      );
    }
    try {
      const depo = yerelDepo();
      if (depo) depo.setItem("tn." + ad, metin);
    } catch (_) {
      // A full or forbidden storage is not the page's to handle.
    }
    return Promise.resolve(true);
  }

  const bekleyenler = new Map();

  function bekleyeniBirak(ad) {
    const bekleyen = bekleyenler.get(ad);
    if (!bekleyen) return;
    clearTimeout(bekleyen.zamanlayici);
    bekleyenler.delete(ad);
  }

  function yaz(ad, veri, hemen) {
    bekleyeniBirak(ad);
    if (hemen) return yazAdimi(ad, veri);
    const bekleyen = { veri };
    bekleyen.zamanlayici = setTimeout(() => {
      bekleyenler.delete(ad);
      yazAdimi(ad, veri);
    }, GECIKME_MS);
    bekleyenler.set(ad, bekleyen);
    return Promise.resolve(true);
  }

  // A change made just before the window closes or the page goes away is
  // written now instead of being lost with its timer.
  function bekleyenleriYaz() {
    for (const [ad, bekleyen] of Array.from(bekleyenler)) {
      bekleyeniBirak(ad);
      yazAdimi(ad, bekleyen.veri);
    }
  }

  if (typeof window.addEventListener === "function") {
    window.addEventListener("pagehide", bekleyenleriYaz);
    window.addEventListener("visibilitychange", () => {
      if (window.document && window.document.visibilityState === "hidden") bekleyenleriYaz();
    });
  }

  function indir(ad, icerik) {
    const belge = window.document;
    const dosya = new window.Blob(["\uFEFF", icerik == null ? "" : String(icerik)], { type: "text/csv" });
    const adres = window.URL.createObjectURL(dosya);
    const baglanti = belge.createElement("a");
    baglanti.href = adres;
    baglanti.download = ad;
    baglanti.style.display = "none";
    (belge.body || belge.documentElement).appendChild(baglanti);
    baglanti.click();
    baglanti.remove();
    // Revoking at once can cancel the download in some browsers.
    setTimeout(() => window.URL.revokeObjectURL(adres), 60000);
  }

  function disaKaydet(ad, icerik) {
    if (typeof window.tnDisaKaydet === "function") {
      return cagir("tnDisaKaydet", ad, icerik).then(
        (yol) => (typeof yol === "string" ? yol : ""),
        () => "",
      );
    }
    try {
      indir(ad, icerik);
    } catch (_) {
      return Promise.resolve("");
    }
    return Promise.resolve(ad);
  }

  TN.yerelMi = yerelMi;
  TN.oku = oku;
  TN.yaz = yaz;
  TN.disaKaydet = disaKaydet;
})(window.TN);
