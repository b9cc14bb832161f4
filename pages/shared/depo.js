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

  function yerelMetin(depo, ad) {
    try {
      return (depo && depo.getItem("tn." + ad)) || "";
    } catch (_) {
      return "";
    }
  }

  // The stored text; "" when there is none.
  function okuMetin(ad) {
    if (yerelMi) return cagir("tnVeri", ad).then((metin) => (typeof metin === "string" ? metin : ""));
    return Promise.resolve(yerelMetin(yerelDepo(), ad));
  }

  const oku = (ad) => okuMetin(ad).then(jsonCoz);

  // The stored value and how it was read: { durum, deger, ozet, saklanan,
  // yedekZamani }, durum one of "yok", "okundu", "onarildi" (the file was
  // damaged and kept as `saklanan`; `deger` is the generation stored at
  // `yedekZamani`, ms since 1970, or absent when none was good) and "okunamadi"
  // (not read; nothing may be stored over it), and for the product list
  // "ulasilamadi" (its shared folder cannot be reached: `deger` is the host's
  // copy of the last good read, made at `kopyaZamani`, absent when it has
  // none); `deger` is the stored JSON
  // value, undefined when the text is empty (null when a browser's text is no
  // JSON); `ozet` is the text's fingerprint. The host places the value inside
  // its answer, so that a list of many megabytes is parsed once. In a browser
  // a text is simply "okundu".
  // With `ilk`, the program answers a long list in parts: at most `ilk`
  // records in `deger`, `kalan` true when more follow (then `oran`, the share
  // handed over, and no `ozet`: see kalani).
  function ac(ad, ilk = 0) {
    if (!yerelMi) {
      const metin = yerelMetin(yerelDepo(), ad);
      return Promise.resolve({ durum: metin ? "okundu" : "yok", deger: metin ? jsonCoz(metin) : undefined, ozet: metinOzeti(metin) });
    }
    return cagir("tnVeriAc", ad, ...(ilk > 0 ? [ilk] : [])).then((okuma) => ({
      durum: TN.metin(okuma && okuma.durum) || "okunamadi",
      deger: okuma ? okuma.deger : undefined,
      ozet: TN.metin(okuma && okuma.ozet),
      saklanan: TN.metin(okuma && okuma.saklanan),
      yedekZamani: okuma && Number.isFinite(okuma.yedekZamani) ? okuma.yedekZamani : null,
      kopyaZamani: okuma && Number.isFinite(okuma.kopyaZamani) ? okuma.kopyaZamani : null,
      ...parcaDurumu(okuma),
    }));
  }

  // The records of the rest of a list read in parts, not yet handed over,
  // whose text holds one of `parcalar`; null once none is left.
  function kalandaBul(parcalar) {
    return cagir("tnKalandaBul", parcalar).then((kayitlar) => (Array.isArray(kayitlar) ? kayitlar : null));
  }

  const parcaDurumu = (cevap) => ({ kalan: !!(cevap && cevap.kalan), oran: cevap && Number.isFinite(cevap.oran) ? cevap.oran : 1 });

  // The next part, of at least `bayt` bytes, of the list that the last read in
  // parts left: { deger (its records), kalan, oran, ozet (of the whole text,
  // with the last part) }. Rejects when no read left one.
  function kalani(bayt) {
    return cagir("tnVeriKalani", bayt).then((parca) => ({
      deger: Array.isArray(parca && parca.deger) ? parca.deger : [],
      ozet: TN.metin(parca && parca.ozet),
      ...parcaDurumu(parca),
    }));
  }

  // The parts of that rest in order, as kalani answers them, the ask for the
  // next one already sent while one is taken in: the host and the window's
  // thread make a part ready while the page parses the one before, which
  // halves the time the rest takes. The ask past the last part is refused by
  // the host, and that refusal is no fault.
  async function* kalanParcalari(bayt) {
    let sonraki = kalani(bayt);
    for (;;) {
      const parca = sonraki;
      sonraki = kalani(bayt);
      sonraki.catch(() => {});
      const gelen = await parca;
      yield gelen;
      if (!gelen.kalan) return;
    }
  }

  // The fingerprint of the stored text, as `ac` would answer it; "" when the
  // stored text is damaged or unreadable. Cheap while the data set is unchanged.
  function ozet(ad) {
    if (!yerelMi) return Promise.resolve(metinOzeti(yerelMetin(yerelDepo(), ad)));
    return cagir("tnVeriOzeti", ad).then(TN.metin);
  }

  // The data set's earlier texts that the program keeps (generations), newest
  // first: [{ zaman (ms since 1970), metin }]. A browser keeps none.
  function kusaklar(ad) {
    if (typeof window.tnKusaklar !== "function") return Promise.resolve([]);
    return cagir("tnKusaklar", ad).then((liste) =>
      (Array.isArray(liste) ? liste : [])
        .filter((k) => k && Number.isFinite(k.zaman) && typeof k.metin === "string")
        .map((k) => ({ zaman: k.zaman, metin: k.metin })),
    );
  }

  // A text's fingerprint as the host computes it: its UTF-8 length and two
  // polynomial digests of its bytes modulo 2^31-1, whose bases below 2^22 keep
  // every step exact in a double. A write names the text it merged into by it,
  // so the text does not travel to the host a second time.
  function metinOzeti(metin) {
    const baytlar = new TextEncoder().encode(metin);
    const asal = 0x7fffffff;
    let a = 0;
    let b = 0;
    for (let i = 0; i < baytlar.length; i++) {
      a = (a * 0x2f3a1b + baytlar[i]) % asal;
      b = (b * 0x1b873d + baytlar[i]) % asal;
    }
    return baytlar.length + ":" + a.toString(16) + ":" + b.toString(16);
  }

  // Why the last write of each name failed, as the host put it (a full disk); "" when it gave none.
  const nedenler = new Map();
  const yazmaNedeni = (ad) => nedenler.get(ad) || "";

  // Serialised only now, so a delayed write stores the object as it is when the timer fires.
  // With `oncekiOzeti`, stores only while the stored text is still the one of that fingerprint.
  async function yazAdimi(ad, veri, oncekiOzeti) {
    nedenler.delete(ad);
    let metin;
    try {
      // A long list (the product list stored whole) in slices, as pieces for the host.
      const uzunListe = yerelMi && Array.isArray(veri) && veri.length > JSON_ADIMI;
      metin = uzunListe ? parcaliMetin(await TN.dilimle(jsonParcaAdimlari(veri))) : JSON.stringify(veri);
    } catch (_) {
      metin = undefined;
    }
    // Nothing storable (a cycle, undefined): keep what is stored rather than erase it.
    if (metin === undefined) return false;
    if (yerelMi) {
      const argumanlar = oncekiOzeti === undefined ? [ad, metin] : [ad, metin, oncekiOzeti];
      return cagir("tnVeriYaz", ...argumanlar).then(
        (sonuc) => sonuc === true,
        (neden) => {
          nedenler.set(ad, TN.metin(neden));
          return false;
        },
      );
    }
    try {
      const depo = yerelDepo();
      if (oncekiOzeti !== undefined && metinOzeti(yerelMetin(depo, ad)) !== oncekiOzeti) return false;
      if (depo) depo.setItem("tn." + ad, metin);
    } catch (_) {
      // A full or forbidden storage is not the page's to handle.
    }
    return true;
  }

  // How many elements of a long array go into one step of its JSON text, and
  // about how long (in UTF-16 units) each piece of that text grows.
  const JSON_ADIMI = 256;
  const PARCA = 1 << 20;

  // The JSON text of the array `dizi`, as JSON.stringify writes it, made in
  // steps (see TN.dilimle) and answered as pieces to be read one after
  // another: the changes of an import run to many megabytes, and joining
  // them would copy them whole in one task.
  function* jsonParcaAdimlari(dizi) {
    const parcalar = [];
    let parca = "[";
    for (let i = 0; i < dizi.length; i += JSON_ADIMI) {
      const adim = JSON.stringify(dizi.slice(i, i + JSON_ADIMI)).slice(1, -1);
      if (parca.length + adim.length > PARCA && parca !== "[") {
        parcalar.push(parca);
        parca = "";
      }
      parca += (i ? "," : "") + adim;
      yield i / dizi.length;
    }
    parcalar.push(parca + "]");
    return parcalar;
  }

  // A text in pieces as an argument of a binding: the page bridge sends it
  // piece by piece. Without it, the pieces are joined.
  function parcaliMetin(parcalar) {
    const kopru = window.external;
    return kopru && typeof kopru.metinParcalari === "function" ? kopru.metinParcalari(parcalar) : parcalar.join("");
  }

  // Whether the host stores a list of records from the changes a page made.
  const degisiklikYazar = yerelMi && typeof window.tnVeriDegistir === "function";

  // Stores the changes of a list of records (see TN.urunFarki) made on the text
  // of fingerprint `gorulenOzet`: { yazildi, ozet (of the list now stored),
  // disaridan (it held changes not seen) }; yazildi false when the stored list
  // no longer fits the changes (read it and make them again). False when the
  // host refused (its cause in yazmaNedeni).
  async function veriDegistir(ad, degisiklikler, gorulenOzet) {
    nedenler.delete(ad);
    // As a text: the host keeps the fields of a new record in their order.
    const parcalar = await TN.dilimle(jsonParcaAdimlari(degisiklikler));
    return cagir("tnVeriDegistir", ad, parcaliMetin(parcalar), gorulenOzet).then(
      (cevap) => ({ yazildi: !!(cevap && cevap.yazildi), ozet: TN.metin(cevap && cevap.ozet), disaridan: !!(cevap && cevap.disaridan) }),
      (neden) => {
        nedenler.set(ad, TN.metin(neden));
        return false;
      },
    );
  }

  // The changes stored since the text of fingerprint `ozet`: { ozet (of the
  // text stored now), degisimler (each write's list of changes as it was
  // applied, oldest first, see veriDegistir) }; null when they are not known
  // and the list must be read whole, as in a browser.
  function degisimler(ad, ozet) {
    if (typeof window.tnVeriDegisimleri !== "function") return Promise.resolve(null);
    return cagir("tnVeriDegisimleri", ad, ozet).then((cevap) =>
      cevap && typeof cevap.ozet === "string" && Array.isArray(cevap.degisimler) && cevap.degisimler.every(Array.isArray)
        ? cevap
        : null,
    );
  }

  // What a failed delayed write reports; the names are those the pages store.
  const VERI_ADLARI = {
    urunler: "Ürün listesi",
    "etiket-ayar": "Etiket ayarları",
    "fiyat-ayar": "Kiosk ayarları",
    "fiyat-istatistik": "Okutma sayıları",
  };
  // ": <cause>" after "kaydedilemedi" when the host named one.
  const nedenle = (neden) => (neden ? ": " + neden : "");
  const kayitHatasi = (ad) => (neden) =>
    (VERI_ADLARI[ad] || "Veriler") + " kaydedilemedi" + nedenle(neden) + "; son değişiklikler saklanmadı.";

  // One delayed write per name, with the step and notice of its last request;
  // every write under way is known, so that closing the window can wait for them.
  const gecikenler = new Map();
  const suruyor = new Set();

  function izle(is) {
    suruyor.add(is);
    const bitti = () => suruyor.delete(is);
    is.then(bitti, bitti);
    return is;
  }

  const bekle = (ms) => new Promise((coz) => setTimeout(coz, ms));

  // A delayed write is nobody's promise: it gets one more try, then the user is told.
  async function dene(ad, adim, hata) {
    if (await adim()) return true;
    await bekle(GECIKME_MS);
    if (await adim()) return true;
    TN.bildir(hata(yazmaNedeni(ad)), "h");
    return false;
  }

  // Runs `adim` (a step answering whether it stored) 350 ms after the last
  // request for this name; `hata(neden)` gives the notice when it fails twice.
  function ertele(ad, adim, hata) {
    let geciken = gecikenler.get(ad);
    if (!geciken) {
      geciken = { yaz: TN.sonra(() => izle(dene(ad, geciken.adim, geciken.hata)), GECIKME_MS) };
      gecikenler.set(ad, geciken);
    }
    geciken.adim = adim;
    geciken.hata = hata;
    geciken.yaz();
  }

  // Runs `adim` now (its first part before this returns), in place of the
  // delayed write waiting for this name.
  function hemenYaz(ad, adim) {
    gecikenler.get(ad)?.yaz.birak();
    return izle(new Promise((coz) => coz(adim())));
  }

  function yaz(ad, veri, hemen, oncekiOzeti) {
    const adim = () => yazAdimi(ad, veri, oncekiOzeti);
    if (hemen) return hemenYaz(ad, adim);
    ertele(ad, adim, kayitHatasi(ad));
    return Promise.resolve(true);
  }

  // Carries out the waiting writes now and settles once no write is under way.
  async function bekleyenleriYaz() {
    for (const geciken of gecikenler.values()) geciken.yaz.simdi();
    while (suruyor.size) await Promise.allSettled(Array.from(suruyor));
  }

  if (typeof window.addEventListener === "function") {
    window.addEventListener("pagehide", bekleyenleriYaz);
    window.addEventListener("visibilitychange", () => {
      if (window.document && window.document.visibilityState === "hidden") bekleyenleriYaz();
    });
  }

  function indir(ad, icerik) {
    const belge = window.document;
    const dosya = new window.Blob(["\uFEFF", TN.metin(icerik)], { type: "text/csv" });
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
  TN.okuMetin = okuMetin;
  TN.ac = ac;
  TN.kalanParcalari = kalanParcalari;
  TN.kalandaBul = kalandaBul;
  TN.ozet = ozet;
  TN.degisiklikYazar = degisiklikYazar;
  TN.veriDegistir = veriDegistir;
  TN.degisimler = degisimler;
  TN.kusaklar = kusaklar;
  TN.jsonCoz = jsonCoz;
  TN.metinOzeti = metinOzeti;
  TN.yaz = yaz;
  TN.disaKaydet = disaKaydet;
  TN.ertele = ertele;
  TN.hemenYaz = hemenYaz;
  TN.yazmaNedeni = yazmaNedeni;
  TN.nedenle = nedenle;
  TN.bekleyenleriYaz = bekleyenleriYaz;
})(window.TN);
