import { test } from "node:test";
import assert from "node:assert/strict";
import { ortakYukle, yerli } from "../yardimci/ortak.mjs";

const { TN } = ortakYukle();

// Module strings from the published tables, written out by hand.
const C128 = { startB: "11010010000", startC: "11010011100", stop: "1100011101011" };

test("eanKontrol: the GS1 modulo-10 check digit", () => {
  const tablo = [
    ["590123412345", 7],
    ["400638133393", 1],
    ["869000000000", 5],
    ["501234567890", 0],
    ["1234567", 0],
    ["9638507", 4],
    ["5512345", 7],
    ["000000000000", 0],
  ];
  for (const [yuk, beklenen] of tablo) assert.equal(TN.eanKontrol(yuk), beklenen, yuk);
});

test("barkodCoz chooses the symbology by length, digits and check digit", () => {
  const tablo = [
    ["590123412345", "ean13", "5901234123457", 95],
    ["5901234123457", "ean13", "5901234123457", 95],
    [5901234123457, "ean13", "5901234123457", 95],
    ["5901234123458", "code128", "5901234123458", 178],
    ["590123412345A", "code128", "590123412345A", 178],
    ["1234567", "ean8", "12345670", 67],
    ["  12345670  ", "ean8", "12345670", 67],
    ["96385074", "ean8", "96385074", 67],
    ["12345678", "code128", "12345678", 79],
    ["ABCDEFG", "code128", "ABCDEFG", 112],
    ["4321", "code128", "4321", 57],
    ["432", "code128", "432", 68],
    ["43210", "code128", "43210", 90],
    ["12345678901", "code128", "12345678901", 156],
    ["ABC", "code128", "ABC", 68],
    ["a b~", "code128", "a b~", 79],
  ];
  for (const [kod, tur, yazi, uzunluk] of tablo) {
    const r = yerli(TN.barkodCoz(kod));
    assert.deepEqual([r.tur, r.yazi, r.bit.length], [tur, yazi, uzunluk], String(kod));
    assert.match(r.bit, /^[01]+$/);
  }
  for (const kod of ["", "   ", null, undefined, "Şeker", "12ş4", "tab\there", "\u00a0"]) {
    assert.equal(TN.barkodCoz(kod), null, JSON.stringify(kod));
    assert.equal(TN.barkodSvg(kod), "");
  }
});

test("module patterns of known codes", () => {
  const tablo = [
    // Start, guards and the L/G/R sets with the parity of the leading 5 (LGGLLG).
    ["5901234123457", "101" + "0001011" + "0100111" + "0110011" + "0010011" + "0111101" + "0011101" + "01010" +
      "1100110" + "1101100" + "1000010" + "1011100" + "1001110" + "1000100" + "101"],
    ["12345670", "101" + "0011001" + "0010011" + "0111101" + "0100011" + "01010" + "1001110" + "1010000" + "1000100" + "1110010" + "101"],
    // Start B, A(33), B(34), C(35), check 1, stop.
    ["ABC", C128.startB + "10100011000" + "10001011000" + "10001000110" + "11001101100" + C128.stop],
    // Start C, 43, 21, check 87, stop.
    ["4321", C128.startC + "10110001110" + "11011100100" + "11110010100" + C128.stop],
  ];
  for (const [kod, bit] of tablo) assert.equal(TN.barkodCoz(kod).bit, bit, kod);
  // Start C, 12, 34, 56, 78, check 47 (133121), stop.
  const c = TN.barkodCoz("12345678").bit;
  assert.equal(c.slice(0, 11), C128.startC);
  assert.equal(c.slice(55, 66), "10001110110");
  assert.ok(c.endsWith(C128.stop));
  assert.ok(TN.barkodCoz("432").bit.startsWith(C128.startB));
  assert.ok(TN.barkodCoz("5901234123458").bit.startsWith(C128.startB));
});

// Bars of a drawing as [first module, width, height], quiet zone taken off.
function barlar(svg) {
  const d = /<path fill="#000" d="([^"]*)"\/>/.exec(svg)[1];
  return Array.from(d.matchAll(/M(\d+) 0h(\d+)v(\d+)h-(\d+)z/g), (m) => {
    assert.equal(m[2], m[4]);
    return [Number(m[1]) - 9, Number(m[2]), Number(m[3])];
  });
}

function bitlerden(bars, uzunluk) {
  const bit = Array(uzunluk).fill("0");
  for (const [x, w] of bars) bit.fill("1", x, x + w);
  return bit.join("");
}

test("drawings: one path of the dark runs, long EAN guard bars, sizes in modules", () => {
  const tablo = [
    ["5901234123457", 113, [0, 2, 46, 48, 92, 94]],
    ["12345670", 85, [0, 2, 32, 34, 64, 66]],
    ["ABC", 86, []],
    ["4321", 75, []],
  ];
  for (const [kod, genislik, uzunlar] of tablo) {
    const { bit } = TN.barkodCoz(kod);
    const svg = TN.barkodSvg(kod);
    assert.match(svg, new RegExp(`^<svg class="bk" xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${genislik} 58" preserveAspectRatio="none">`));
    assert.ok(svg.endsWith("</svg>"));
    const b = barlar(svg);
    assert.equal(bitlerden(b, bit.length), bit, kod);
    assert.deepEqual(b.filter(([, , h]) => h === 51).map(([x]) => x), uzunlar, kod);
    assert.ok(b.every(([, , h]) => h === 46 || h === 51));
    assert.match(TN.barkodSvg(kod, false), new RegExp(`viewBox="0 0 ${genislik} 51"`));
    assert.doesNotMatch(TN.barkodSvg(kod, false), /<text/);
    assert.match(TN.barkodSvg(kod, 0), /<text/, "only false leaves the text out");
  }
});

test("drawings at a module width: square modules, bars as long as the height allows", () => {
  // code, text, module and height in mm, then width and height attributes, modules high, bar, guard
  const tablo = [
    ["5901234123457", true, 0.25, 8, "28.25mm", "8mm", 32, 20, 25],
    ["5901234123457", false, 0.3, 7.1, "33.9mm", "6.9mm", 23, 18, 23],
    ["ABC", true, 0.254, 9, "21.844mm", "8.89mm", 35, 23, 23],
  ];
  for (const [kod, metinli, modul, boy, en, yukseklik, moduller, bar, koruma] of tablo) {
    const svg = TN.barkodSvg(kod, metinli, { modul, boy });
    const genislik = TN.barkodEni(TN.barkodCoz(kod));
    assert.match(svg, new RegExp(`viewBox="0 0 ${genislik} ${moduller}" width="${en}" height="${yukseklik}"`), kod);
    const b = barlar(svg);
    assert.equal(bitlerden(b, TN.barkodCoz(kod).bit.length), TN.barkodCoz(kod).bit, kod);
    assert.equal(Math.min(...b.map(([, , h]) => h)), bar, kod);
    assert.equal(Math.max(...b.map(([, , h]) => h)), koruma, kod);
    assert.equal(/<text [^>]*y="(\d+)"/.exec(svg)?.[1], metinli ? String(bar + 10) : undefined, kod);
  }
});

test("narrowed bars keep their centres: each loses the same width, half on each side", () => {
  // code, module and narrowing in mm, then the narrowing in modules
  const tablo = [
    ["12345670", 0.25, 0.03125, 0.125],
    ["TNZ-7", 0.5, 0.05, 0.1],
  ];
  for (const [kod, modul, incelt, kayip] of tablo) {
    const tam = barlar(TN.barkodSvg(kod, false, { modul, boy: 8 }));
    const d = /<path fill="#000" d="([^"]*)"\/>/.exec(TN.barkodSvg(kod, false, { modul, boy: 8, incelt }))[1];
    const ince = Array.from(d.matchAll(/M([\d.]+) 0h([\d.]+)v(\d+)h-([\d.]+)z/g), (m) => m.slice(1, 4).map(Number));
    assert.equal(ince.length, tam.length, kod);
    ince.forEach(([x, w, h], i) => {
      const [tx, tw, th] = tam[i];
      assert.ok(Math.abs(x - (tx + 9 + kayip / 2)) < 1e-4 && Math.abs(w - (tw - kayip)) < 1e-4 && h === th, `${kod} bar ${i}: ${x} ${w}`);
    });
  }
});

test("the human-readable text under the bars", () => {
  const metinler = (svg) => Array.from(svg.matchAll(/<text ([^>]*)>([^<]*)<\/text>/g), (m) => [m[1], m[2]]);
  assert.deepEqual(metinler(TN.barkodSvg("590123412345")), [
    ['x="4" y="56" font-family="monospace" font-size="9.5" text-anchor="start"', "5"],
    ['x="33" y="56" font-family="monospace" font-size="9.5" letter-spacing="1.6" text-anchor="middle"', "901234"],
    ['x="79" y="56" font-family="monospace" font-size="9.5" letter-spacing="1.6" text-anchor="middle"', "123457"],
  ]);
  assert.deepEqual(metinler(TN.barkodSvg("1234567")), [
    ['x="42.5" y="56" font-family="monospace" font-size="9" text-anchor="middle"', "12345670"],
  ]);
  assert.deepEqual(metinler(TN.barkodSvg(" <A&\"B'> ")), [
    ['x="65" y="56" font-family="monospace" font-size="9" text-anchor="middle"', "&lt;A&amp;&quot;B&#39;&gt;"],
  ]);
});
