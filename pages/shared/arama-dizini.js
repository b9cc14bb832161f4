// Search over a product list by prepared keys: every product's search key
// (TN.urunAramaMetni) in one text, so that a keystroke is one scan of that
// text whatever the list holds, instead of a comparison per product.
(function (TN) {
  "use strict";

  // Between two keys; a match is counted only within one key, so a key that holds it too is no harm.
  const AYRAC = "\u0000";
  // Products keyed between two looks at the clock while the keys are made in slices.
  const ADIM = 2048;

  // The keys of `urunler` as one text, and where each product's key starts in it (one start more
  // at the end); yields its progress.
  function* hazirla(urunler) {
    const anahtarlar = new Array(urunler.length);
    for (let i = 0; i < urunler.length; i++) {
      anahtarlar[i] = TN.urunAramaMetni(urunler[i]);
      if (i % ADIM === ADIM - 1) yield i / urunler.length;
    }
    const baslar = new Int32Array(urunler.length + 1);
    let yer = 0;
    for (let i = 0; i < anahtarlar.length; i++) {
      baslar[i] = yer;
      yer += anahtarlar[i].length + AYRAC.length;
    }
    baslar[urunler.length] = yer;
    return { urunler, metin: anahtarlar.join(AYRAC), baslar };
  }

  // The products whose key holds `aranan` (a search key itself, not empty), in list order.
  function bul({ urunler, metin, baslar }, aranan) {
    const bulunan = [];
    let i = 0;
    let k = 0;
    for (;;) {
      const j = metin.indexOf(aranan, i);
      if (j < 0) return bulunan;
      // The last product from k on whose key starts at or before j.
      let alt = k;
      let ust = urunler.length;
      while (ust - alt > 1) {
        const orta = (alt + ust) >> 1;
        if (baslar[orta] <= j) alt = orta;
        else ust = orta;
      }
      if (j + aranan.length < baslar[alt + 1]) {
        bulunan.push(urunler[alt]);
        k = alt + 1;
        i = baslar[k];
      } else i = j + 1;
    }
  }

  /**
   * One list's search. bul(urunler, aranan): the products of `urunler` whose
   * key holds the search key `aranan`; the keys are made for that list the
   * first time, or taken from onceden. eskit(): the list or a product's name,
   * code, shelf or category changed since. onceden(urunler): makes the keys
   * in slices that leave the page's thread free, so that the next search
   * finds them made.
   */
  function aramaDizini() {
    let dizin = null;
    // Bumped by every change: keys made in slices before it are not taken.
    let kusak = 0;
    let hazirlanan = null;

    return {
      bul(urunler, aranan) {
        if (!dizin || dizin.urunler !== urunler) dizin = TN.sonaKadar(hazirla(urunler));
        return bul(dizin, aranan);
      },
      eskit() {
        dizin = null;
        kusak++;
      },
      onceden(urunler) {
        if ((dizin && dizin.urunler === urunler) || (hazirlanan && hazirlanan.urunler === urunler && hazirlanan.kusak === kusak)) return;
        const bu = { urunler, kusak };
        hazirlanan = bu;
        TN.dilimle(hazirla(urunler), undefined, () => hazirlanan === bu && bu.kusak === kusak).then((sonuc) => {
          if (hazirlanan === bu) hazirlanan = null;
          if (sonuc && bu.kusak === kusak && (!dizin || dizin.urunler !== urunler)) dizin = sonuc;
        });
      },
    };
  }

  TN.aramaDizini = aramaDizini;
})(window.TN);
