// Hostile text never makes the library throw, and what comes back keeps its shape.
import { test } from "node:test";
import assert from "node:assert/strict";
import { ortakYukle } from "../yardimci/ortak.mjs";
import { rastgele } from "./rastgele.mjs";

const { TN } = ortakYukle();
const BIRIMLER = ["adet", "g", "kg", "ml", "lt", "m"];
const TURLER = ["ean13", "ean8", "code128"];

const PARCALAR = [
  '"', '""', '"""', ";", ",", "\t", "\n", "\r", "\r\n", "\u2028", "\uFEFF", "\0", "\x01", "\x1b[31m", "\x7f",
  "\uD800", "\uDC00", "\uDBFF\uDFFF", "\uDFFF\uD800", "😀", "\u202E", "İ", "ı", "₺", "TL", "e+", "E+999", "1e", "-",
  "+", ".", ",5", "1.234,50", "1,234.50", "8,69E+12", "NaN", "Infinity", "0x1F", "<script>", "&amp;", "'", " ", "\u00a0",
  "Barkod", "Ürün adı", "Fiyat", "kg", "ML", "5901234123457", "12345670", "12", "999999999999999999999999",
];

function dusmanca(r) {
  let s = "";
  const n = r.tam(40);
  for (let i = 0; i < n; i++) {
    if (r() < 0.3) s += String.fromCharCode(r.tam(0x10000));
    else s += r.sec(PARCALAR);
  }
  return s;
}

function kayitDuzgun(k) {
  assert.deepEqual(Object.keys(k).sort(), ["ad", "barkod", "birim", "eski", "fiyat", "kategori", "mensei", "miktar", "raf"]);
  for (const alan of ["barkod", "ad", "mensei", "raf", "kategori"]) assert.equal(typeof k[alan], "string");
  for (const alan of ["fiyat", "eski", "miktar"]) assert.ok(Number.isFinite(k[alan]), alan);
  assert.ok(BIRIMLER.includes(k.birim));
  assert.doesNotMatch(k.barkod, /\s/);
  assert.ok(k.ad !== "" || k.barkod !== "");
  assert.equal(k.ad, k.ad.trim());
}

function barkodDuzgun(kod) {
  const r = TN.barkodCoz(kod);
  const svg = TN.barkodSvg(kod);
  if (r === null) {
    assert.equal(svg, "");
    return;
  }
  assert.match(r.bit, /^[01]+$/);
  assert.ok(TURLER.includes(r.tur));
  assert.match(r.yazi, /^[\x20-\x7e]+$/);
  assert.match(svg, /^<svg class="bk" [^<]*><path fill="#000" d="[^"<]*"\/>(<text [^<>]*>[^<>]*<\/text>)*<\/svg>$/);
}

test("random hostile text through urunleriCoz, sayi, para, barkodCoz and barkodSvg", () => {
  const r = rastgele(8690000000001);
  for (let i = 0; i < 400; i++) {
    const satirlar = Array.from({ length: r.tam(6) + 1 }, () => dusmanca(r));
    const metin = satirlar.join(r.sec(["\n", "\r\n", "\r", ""]));
    const kayitlar = TN.urunleriCoz(metin);
    assert.ok(Array.isArray(kayitlar));
    kayitlar.forEach(kayitDuzgun);
    // Whatever was read can be written and read again.
    assert.equal(TN.urunleriCoz(TN.csvYaz(kayitlar)).length, kayitlar.length);
    for (const s of satirlar) {
      assert.ok(Number.isFinite(TN.sayi(s)), JSON.stringify(s));
      assert.match(TN.para(s), /^₺-?\d{1,3}(\.\d{3})*,\d\d$/);
      assert.doesNotMatch(TN.esc(s), /[<>"']/);
      assert.equal(typeof TN.kucuk(s), "string");
      barkodDuzgun(s);
      barkodDuzgun(s.slice(0, 13));
      barkodDuzgun(s.replace(/\D/g, "").slice(0, r.sec([7, 8, 12, 13])));
    }
  }
});

test("huge lines and stray quotes", () => {
  const tablo = [
    "x;".repeat(500000),
    '"'.repeat(300001),
    "1;" + '"a'.repeat(100000),
    "\r".repeat(200000) + "1;a",
    "8690000000001;" + "Ş".repeat(2000000) + ";1,5",
    "\uD800;\uDC00;\uD800\n".repeat(50000),
  ];
  for (const metin of tablo) {
    const kayitlar = TN.urunleriCoz(metin);
    kayitlar.slice(0, 50).forEach(kayitDuzgun);
    assert.ok(Number.isFinite(TN.sayi(metin)));
    barkodDuzgun(metin);
  }
});

test("values that are not text", () => {
  const zehirli = {
    toString() {
      throw new Error("zehir");
    },
  };
  const degerler = [null, undefined, 0, -0, NaN, Infinity, 12.5, 10n ** 30n, true, {}, [], [1, 2], Symbol("s"), Object.create(null), zehirli, () => 1];
  for (const v of degerler) {
    assert.ok(Number.isFinite(TN.sayi(v)));
    assert.equal(typeof TN.para(v), "string");
    assert.equal(typeof TN.esc(v), "string");
    assert.equal(typeof TN.kucuk(v), "string");
    assert.ok(Array.isArray(TN.urunleriCoz(v)));
    assert.equal(typeof TN.birimFiyat({ fiyat: v, miktar: v, birim: v }), "string");
    barkodDuzgun(v);
  }
  assert.equal(typeof TN.csvYaz([null, 5, "x", { ad: 1, fiyat: "abc", miktar: [] }]), "string");
});
