// Products by code, in the forms a scanner or a product list may give one:
// as stored, with the check digit that a 7- or 12-digit EAN code lacks, and a
// 12-digit UPC-A code with or without the leading zero of its EAN-13 form.
(function (TN) {
  "use strict";

  const { barkodCoz } = TN;

  const metin = (v) => (v == null ? "" : String(v));

  // Only a 7- or 12-digit code (which gains its check digit) or one with
  // surrounding white space (which loses it) changes; skipping the rest keeps
  // large lists quick.
  function tamBicim(kod) {
    if (kod.length !== 7 && kod.length !== 12 && kod === kod.trim()) return kod;
    const cozum = barkodCoz(kod);
    return cozum ? cozum.yazi : kod;
  }

  // A product's own code takes its place from a product that is there only by
  // another form of its code; otherwise the first product of a code keeps it.
  function kodEkle(dizin, urun) {
    const kod = metin(urun && urun.barkod);
    if (kod === "") return;
    const sahibi = dizin.get(kod);
    if (!sahibi || metin(sahibi.barkod) !== kod) dizin.set(kod, urun);
    const tam = tamBicim(kod);
    if (tam !== kod && !dizin.has(tam)) dizin.set(tam, urun);
  }

  function kodDizini(urunler) {
    const dizin = new Map();
    for (const urun of Array.isArray(urunler) ? urunler : []) kodEkle(dizin, urun);
    return dizin;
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

  TN.kodDizini = kodDizini;
  TN.kodEkle = kodEkle;
  TN.kodBul = kodBul;
})(window.TN);
