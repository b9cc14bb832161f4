// Search over a product list by prepared keys: every product's search key
// (TN.urunAramaMetni) in one text, so that a keystroke is one scan of that
// text whatever the list holds, instead of a comparison per product.
(function (TN) {
  "use strict";

  // Between two keys; a match is counted only within one key, so a key that holds it too is no harm.
  const AYRAC = "\u0000";
  // Products keyed between two looks at the clock while the keys are made in slices.
  const ADIM = 2048;
  // The most changed products whose keys are looked at again in one go; more are keyed anew in slices.
  const EN_COK_BAKILAN = 1000;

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

  // Whether the products of `kimlikler` (a set of ids) have the keys the text holds for them, in a
  // list that kept its length (a product added or removed moves every key after it).
  function anahtarlarAyni({ urunler, metin, baslar }, kimlikler) {
    if (kimlikler.size > EN_COK_BAKILAN || urunler.length !== baslar.length - 1) return false;
    for (let i = 0; i < urunler.length; i++) {
      const u = urunler[i];
      if (kimlikler.has(u.id) && TN.urunAramaMetni(u) !== metin.slice(baslar[i], baslar[i + 1] - AYRAC.length)) return false;
    }
    return true;
  }

  /**
   * One list's search. bul(urunler, aranan): the products of `urunler` whose
   * key holds the search key `aranan`; the keys are made for that list the
   * first time, or taken from onceden. eskit(kimlikler): the list or a product's name,
   * code, shelf or category changed since; with `kimlikler` (a set of ids),
   * only those products changed, in place, and the keys are made again only
   * where theirs did (a price or a count changes none). onceden(urunler): makes the keys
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
      eskit(kimlikler = null) {
        if (kimlikler && dizin && anahtarlarAyni(dizin, kimlikler)) return;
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
