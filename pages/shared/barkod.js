// Retail barcodes: EAN-13, EAN-8 and Code 128 (sets B and C), as module
// patterns and as SVG drawings sized in modules or at a given module width.
(function (TN) {
  "use strict";

  const { esc } = TN;

  // EAN digit sets: L as published; R is L inverted, G is R reversed.
  const EAN_L = ["0001101", "0011001", "0010011", "0111101", "0100011", "0110001", "0101111", "0111011", "0110111", "0001011"];
  const EAN_R = EAN_L.map((k) => k.replace(/./g, (b) => (b === "1" ? "0" : "1")));
  const EAN_G = EAN_R.map((k) => k.split("").reverse().join(""));
  // Parity of digits 2 to 7 of an EAN-13, chosen by its first digit.
  const EAN13_PARITE = ["LLLLLL", "LLGLGG", "LLGGLG", "LLGGGL", "LGLLGG", "LGGLLG", "LGGGLL", "LGLGLG", "LGLGGL", "LGGLGL"];

  // Code 128 bar/space widths of the values 0 to 106 (106 is the stop).
  const C128_GENISLIK = (
    "212222 222122 222221 121223 121322 131222 122213 122312 132212 221213 " +
    "221312 231212 112232 122132 122231 113222 123122 123221 223211 221132 " +
    "221231 213212 223112 312131 311222 321122 321221 312212 322112 322211 " +
    "212123 212321 232121 111323 131123 131321 112313 132113 132311 211313 " +
    "231113 231311 112133 112331 132131 113123 113321 133121 313121 211331 " +
    "231131 213113 213311 213131 311123 311321 331121 312113 312311 332111 " +
    "314111 221411 431111 111224 111422 121124 121421 141122 141221 112214 " +
    "112412 122114 122411 142112 142211 241211 221114 413111 241112 134111 " +
    "111242 121142 121241 114212 124112 124211 411212 421112 421211 212141 " +
    "214121 412121 111143 111341 131141 114113 114311 411113 411311 113141 " +
    "114131 311141 411131 211412 211214 211232 2331112"
  ).split(" ");
  // Widths to modules, dark first.
  const C128_DESEN = C128_GENISLIK.map((g) =>
    g.split("").map((w, i) => (i % 2 === 0 ? "1" : "0").repeat(Number(w))).join(""),
  );
  const BASLA_B = 104, BASLA_C = 105, DUR = 106;

  const RAKAMLAR = /^\d+$/;
  const YAZILABILIR = /^[\x20-\x7e]+$/;

  function eanKontrol(d) {
    const t = TN.metin(d);
    let toplam = 0;
    let agirlik = 3;
    for (let i = t.length - 1; i >= 0; i--) {
      const rakam = t.charCodeAt(i) - 48;
      if (rakam >= 0 && rakam <= 9) toplam += rakam * agirlik;
      agirlik = 4 - agirlik;
    }
    return (10 - (toplam % 10)) % 10;
  }

  // Appends the check digit to a payload of `yuk` digits; null unless the
  // result is a code of yuk + 1 digits with a right check digit.
  function eanTamamla(t, yuk) {
    const kod = t.length === yuk ? t + eanKontrol(t) : t;
    if (kod.length !== yuk + 1 || !RAKAMLAR.test(kod)) return null;
    return eanKontrol(kod.slice(0, yuk)) === Number(kod[yuk]) ? kod : null;
  }

  function ean13(t) {
    const kod = eanTamamla(t, 12);
    if (!kod) return null;
    const parite = EAN13_PARITE[Number(kod[0])];
    let bit = "101";
    for (let i = 1; i <= 6; i++) bit += (parite[i - 1] === "L" ? EAN_L : EAN_G)[Number(kod[i])];
    bit += "01010";
    for (let i = 7; i <= 12; i++) bit += EAN_R[Number(kod[i])];
    return { bit: bit + "101", yazi: kod, tur: "ean13" };
  }

  function ean8(t) {
    const kod = eanTamamla(t, 7);
    if (!kod) return null;
    let bit = "101";
    for (let i = 0; i < 4; i++) bit += EAN_L[Number(kod[i])];
    bit += "01010";
    for (let i = 4; i < 8; i++) bit += EAN_R[Number(kod[i])];
    return { bit: bit + "101", yazi: kod, tur: "ean8" };
  }

  // The check digit that an 8- or 13-digit code ends with wrongly should be
  // (a mistyped EAN); null for a right one and for any other code.
  function yanlisKontrolHanesi(k) {
    const t = TN.metin(k).trim();
    if ((t.length !== 8 && t.length !== 13) || !RAKAMLAR.test(t)) return null;
    const dogru = eanKontrol(t.slice(0, -1));
    return dogru === Number(t[t.length - 1]) ? null : dogru;
  }

  function code128(t) {
    if (!YAZILABILIR.test(t)) return null;
    const degerler = [];
    if (t.length >= 4 && t.length % 2 === 0 && RAKAMLAR.test(t)) {
      degerler.push(BASLA_C);
      for (let i = 0; i < t.length; i += 2) degerler.push(Number(t.slice(i, i + 2)));
    } else {
      degerler.push(BASLA_B);
      for (let i = 0; i < t.length; i++) degerler.push(t.charCodeAt(i) - 32);
    }
    let toplam = degerler[0];
    for (let i = 1; i < degerler.length; i++) toplam += degerler[i] * i;
    degerler.push(toplam % 103, DUR);
    return { bit: degerler.map((v) => C128_DESEN[v]).join(""), yazi: t, tur: "code128" };
  }

  function barkodCoz(k) {
    let t;
    try {
      t = k == null ? "" : String(k).trim();
    } catch (_) {
      return null;
    }
    const rakamli = RAKAMLAR.test(t);
    if (t.length === 13 || (t.length === 12 && rakamli)) return ean13(t) || code128(t);
    if ((t.length === 7 || t.length === 8) && rakamli) return ean8(t) || code128(t);
    return code128(t);
  }

  const SESSIZ = 9;
  const YAZI_PAYI = 12; // below the bars: the text's room
  const KORUMA_PAYI = 5; // how much longer the EAN guard bars are

  // Module ranges whose runs are the long guard bars of EAN.
  function korumaMi(tur, bas, uzunluk) {
    if (tur === "code128") return false;
    const orta = tur === "ean13" ? 45 : 31;
    return bas <= 2 || (bas >= orta && bas <= orta + 4) || bas >= uzunluk - 3;
  }

  // The drawing's width in modules, quiet zones included, of an encoding result of barkodCoz.
  function barkodEni(sonuc) {
    return sonuc.bit.length + SESSIZ * 2;
  }

  const sayi = (n) => String(Math.round(n * 10000) / 10000);

  // Without `olcu` the drawing is sized in modules and takes any box the page gives it. With
  // `olcu` ({ modul, boy, incelt } in millimetres) it is drawn at that module width and at most
  // that height, modules square and the bars as long as whole modules allow: a printer then puts
  // every bar on the same whole number of dots. `incelt` takes that much off each bar's width,
  // half on each side, so that a bar a hair off the printer's dots does not take one more.
  function barkodSvg(k, metinli, olcu) {
    const sonuc = barkodCoz(k);
    if (!sonuc) return "";
    const { bit, yazi, tur } = sonuc;
    const genislik = bit.length + SESSIZ * 2;
    const yaziVar = metinli !== false;
    const yukseklik = olcu ? Math.floor(olcu.boy / olcu.modul + 1e-9) : yaziVar ? 58 : 51;
    const barBoyu = yukseklik - (yaziVar ? YAZI_PAYI : KORUMA_PAYI);
    const kenar = olcu?.incelt ? olcu.incelt / olcu.modul / 2 : 0;
    let yol = "";
    for (let i = 0; i < bit.length; ) {
      if (bit[i] !== "1") {
        i++;
        continue;
      }
      let son = i;
      while (son < bit.length && bit[son] === "1") son++;
      const boy = korumaMi(tur, i, bit.length) ? barBoyu + KORUMA_PAYI : barBoyu;
      const en = son - i - 2 * kenar;
      yol += "M" + sayi(SESSIZ + i + kenar) + " 0h" + sayi(en) + "v" + boy + "h-" + sayi(en) + "z";
      i = son;
    }
    let yazilar = "";
    if (yaziVar) {
      const ortak = ' y="' + (barBoyu + 10) + '" font-family="monospace"';
      if (tur === "ean13") {
        const ayrik = ortak + ' font-size="9.5" letter-spacing="1.6" text-anchor="middle"';
        yazilar =
          '<text x="4"' + ortak + ' font-size="9.5" text-anchor="start">' + yazi[0] + "</text>" +
          '<text x="33"' + ayrik + ">" + yazi.slice(1, 7) + "</text>" +
          '<text x="79"' + ayrik + ">" + yazi.slice(7) + "</text>";
      } else {
        yazilar = '<text x="' + genislik / 2 + '"' + ortak + ' font-size="9" text-anchor="middle">' + esc(yazi) + "</text>";
      }
    }
    const boyut = olcu
      ? ' width="' + sayi(genislik * olcu.modul) + 'mm" height="' + sayi(yukseklik * olcu.modul) + 'mm"'
      : "";
    return (
      '<svg class="bk" xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ' + genislik + " " + yukseklik + '"' + boyut +
      ' preserveAspectRatio="none"><path fill="#000" d="' + yol + '"/>' + yazilar + "</svg>"
    );
  }

  TN.eanKontrol = eanKontrol;
  TN.barkodCoz = barkodCoz;
  TN.yanlisKontrolHanesi = yanlisKontrolHanesi;
  TN.barkodSvg = barkodSvg;
  TN.barkodEni = barkodEni;
})(window.TN);
