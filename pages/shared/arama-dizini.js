// Search over a product list by prepared keys: every product's search key
// (TN.urunAramaMetni) in a few long texts, so that a keystroke is a scan of
// them whatever the list holds, instead of a comparison per product.
(function (TN) {
  "use strict";

  // Between two keys; a match is counted only within one key, so a key that holds it too is no harm.
  const AYRAC = "\u0000";
  // Products keyed between two looks at the clock while the keys are made in slices, and the
  // products whose keys make one text.
  const ADIM = 2048;
  // The most changed products whose keys are looked at again in one go; more are keyed anew in slices.
  const EN_COK_BAKILAN = 1000;

  // The fields a key is made of.
  const ALANLAR = ["ad", "barkod", "raf", "kategori"];

  // The text itself, made again of one byte per character where every character fits one: the
  // engine keeps a text made of two-byte parts (a name's "ş", folded away in its key) in two bytes
  // a character, and one that String.fromCharCode makes of such characters in one. At 200,000
  // products the keys take 11 MB instead of 23.
  const KOPYA = 8192;
  const kodlar = new Uint16Array(KOPYA);
  function tekBaytli(metin) {
    const parcalar = [];
    for (let bas = 0; bas < metin.length; bas += KOPYA) {
      const n = Math.min(KOPYA, metin.length - bas);
      for (let i = 0; i < n; i++) {
        const c = metin.charCodeAt(bas + i);
        if (c > 0xff) return metin;
        kodlar[i] = c;
      }
      parcalar.push(String.fromCharCode.apply(null, kodlar.subarray(0, n)));
    }
    return parcalar.join("");
  }

  // The key of the product at `i` in the keys `dizin`.
  function anahtari({ parcalar, baslar }, i) {
    const parca = parcalar[Math.floor(i / ADIM)];
    const son = i + 1 < parca.ilk + ADIM && i + 1 < baslar.length ? baslar[i + 1] - AYRAC.length : parca.metin.length;
    return parca.metin.slice(baslar[i], son);
  }

  // The keys of `urunler`: those of each ADIM products in one text (`parcalar`, each with the
  // place of its first product), where each product's key starts in its text, and the products
  // and their fields as keyed; yields its progress. A product that `onceki` (keys made before)
  // keyed with the same fields takes its key from there: after a change of a few products, the
  // others cost a few comparisons, not a new key. Each step's keys are joined at once and let
  // go: kept to the end, 200,000 of them outlived the engine's quick collections, and their
  // memory stayed until a full one.
  function* hazirla(urunler, onceki = null) {
    const eskiYerler = new Map();
    if (onceki) {
      for (let i = 0; i < onceki.nesneler.length; i++) {
        eskiYerler.set(onceki.nesneler[i], i);
        if (i % ADIM === ADIM - 1) yield 0;
      }
    }
    const n = urunler.length;
    const nesneler = urunler.slice();
    const alanlar = ALANLAR.map(() => new Array(n));
    const baslar = new Int32Array(n);
    const parcalar = [];
    let anahtarlar = [];
    let yer = 0;
    for (let i = 0; i < n; i++) {
      const u = nesneler[i];
      const j = eskiYerler.get(u);
      const anahtar =
        j !== undefined && ALANLAR.every((alan, a) => onceki.alanlar[a][j] === u[alan]) ? anahtari(onceki, j) : TN.urunAramaMetni(u);
      for (let a = 0; a < ALANLAR.length; a++) alanlar[a][i] = u[ALANLAR[a]];
      baslar[i] = yer;
      yer += anahtar.length + AYRAC.length;
      anahtarlar.push(anahtar);
      if (anahtarlar.length === ADIM || i === n - 1) {
        parcalar.push({ ilk: i + 1 - anahtarlar.length, metin: tekBaytli(anahtarlar.join(AYRAC)) });
        anahtarlar = [];
        yer = 0;
        yield i / n;
      }
    }
    return { urunler, nesneler, alanlar, parcalar, baslar };
  }

  // The products whose key holds `aranan` (a search key itself, not empty), in list order.
  function bul({ urunler, parcalar, baslar }, aranan) {
    const bulunan = [];
    for (const { ilk, metin } of parcalar) {
      const son = Math.min(ilk + ADIM, baslar.length);
      let i = 0;
      let k = ilk;
      for (;;) {
        const j = metin.indexOf(aranan, i);
        if (j < 0) break;
        // The last product from k on whose key starts at or before j.
        let alt = k;
        let ust = son;
        while (ust - alt > 1) {
          const orta = (alt + ust) >> 1;
          if (baslar[orta] <= j) alt = orta;
          else ust = orta;
        }
        const bitis = alt + 1 < son ? baslar[alt + 1] - AYRAC.length : metin.length;
        if (j + aranan.length <= bitis) {
          bulunan.push(urunler[alt]);
          k = alt + 1;
          if (k === son) break;
          i = baslar[k];
        } else i = j + 1;
      }
    }
    return bulunan;
  }

  // Whether the products of `kimlikler` (a set of ids) have the keys `dizin` holds for them, in a
  // list that kept its length (a product added or removed moves every key after it).
  function anahtarlarAyni(dizin, kimlikler) {
    const { urunler, baslar } = dizin;
    if (kimlikler.size > EN_COK_BAKILAN || urunler.length !== baslar.length) return false;
    for (let i = 0; i < urunler.length; i++) {
      const u = urunler[i];
      if (kimlikler.has(u.id) && TN.urunAramaMetni(u) !== anahtari(dizin, i)) return false;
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
    // The keys made last, current or not: new keys take from them what has not changed.
    let son = null;
    // Bumped by every change: keys made in slices before it are not taken.
    let kusak = 0;
    let hazirlanan = null;
    const al = (sonuc) => (dizin = son = sonuc);

    return {
      bul(urunler, aranan) {
        if (!dizin || dizin.urunler !== urunler) al(TN.sonaKadar(hazirla(urunler, son)));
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
        TN.dilimle(hazirla(urunler, son), undefined, () => hazirlanan === bu && bu.kusak === kusak).then((sonuc) => {
          if (hazirlanan === bu) hazirlanan = null;
          if (sonuc && bu.kusak === kusak && (!dizin || dizin.urunler !== urunler)) al(sonuc);
        });
      },
    };
  }

  TN.aramaDizini = aramaDizini;
})(window.TN);
