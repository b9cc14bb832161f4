// Products by code, in the forms a scanner or a product list may give one:
// as stored, with the check digit that a 7- or 12-digit EAN code lacks, and a
// 12-digit UPC-A code with or without the leading zero of its EAN-13 form.
(function (TN) {
  "use strict";

  const { barkodCoz, metin } = TN;

  // Only a 7- or 12-digit code (which gains its check digit) or one with
  // surrounding white space (which loses it) changes; skipping the rest keeps
  // large lists quick.
  function tamBicim(kod) {
    if (kod.length !== 7 && kod.length !== 12 && kod === kod.trim()) return kod;
    const cozum = barkodCoz(kod);
    return cozum ? cozum.yazi : kod;
  }

  // A product's own code is always its own, and of two products with one
  // code the later one wins; another form of a code only fills a free place.
  function kodEkle(dizin, urun) {
    const kod = metin(urun && urun.barkod);
    if (kod === "") return;
    dizin.set(kod, urun);
    const tam = tamBicim(kod);
    if (tam !== kod && !dizin.has(tam)) dizin.set(tam, urun);
  }

  // A long list's index is kept by a TN.AnahtarTablosu: it holds a code for each product.
  function kodDizini(urunler) {
    const dizin = new TN.AnahtarTablosu();
    for (const urun of Array.isArray(urunler) ? urunler : []) kodEkle(dizin, urun);
    return dizin;
  }

  // The index of `urunler` after a change of a few of its products: the codes
  // of `degisenler` (each product whose code changed, as it was and as it is)
  // are placed again as kodDizini would place them, the others stay, so a
  // change costs a walk over the list's codes, not a new index.
  function kodlariYenile(dizin, urunler, degisenler) {
    const kodlar = new Set();
    for (const u of degisenler) {
      const kod = metin(u && u.barkod);
      if (kod !== "") kodlar.add(kod).add(tamBicim(kod));
    }
    if (kodlar.size === 0) return;
    for (const kod of kodlar) dizin.delete(kod);
    for (const urun of urunler) {
      const kod = metin(urun && urun.barkod);
      if (kod === "") continue;
      if (kodlar.has(kod)) dizin.set(kod, urun);
      const tam = tamBicim(kod);
      if (tam !== kod && kodlar.has(tam) && !dizin.has(tam)) dizin.set(tam, urun);
    }
  }

  function bicimleriyle(dizin, kod) {
    return (
      dizin.get(kod) ??
      (kod.length === 12 ? dizin.get("0" + kod) : undefined) ??
      (kod.length === 13 && kod[0] === "0" ? dizin.get(kod.slice(1)) : undefined)
    );
  }

  // The product of a scanned or imported code, or undefined.
  function kodBul(dizin, kod) {
    const k = metin(kod);
    if (k === "") return undefined;
    const urun = bicimleriyle(dizin, k);
    if (urun) return urun;
    const tam = tamBicim(k);
    return tam === k ? undefined : bicimleriyle(dizin, tam);
  }

  // What every stored form of a code holds (see kodBul): a 13-digit code
  // without its first and last digit, a 12- or 8-digit one without its last.
  function kodCekirdegi(kod) {
    const k = metin(kod).trim();
    if (k.length === 13) return k.slice(1, 12);
    return k.length === 12 || k.length === 8 ? k.slice(0, -1) : k;
  }

  TN.kodDizini = kodDizini;
  TN.kodCekirdegi = kodCekirdegi;
  TN.kodEkle = kodEkle;
  TN.kodlariYenile = kodlariYenile;
  TN.kodBul = kodBul;
})(window.TN);
