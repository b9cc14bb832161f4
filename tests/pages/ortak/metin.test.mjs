import { test } from "node:test";
import assert from "node:assert/strict";
import { ortakMetni, ortakYukle } from "../yardimci/ortak.mjs";

const { TN } = ortakYukle();

test("the joined library sets the shell flag first and can sit inside a script element", () => {
  const metin = ortakMetni();
  assert.match(metin, /^window\.__msKabuk = true;\n/);
  // The program splices it between <script> and </script>.
  assert.doesNotMatch(metin, /<\/script|<!--/i);
  const { window } = ortakYukle();
  assert.equal(window.__msKabuk, true);
});

test("sayi reads Turkish and English writing", () => {
  const tablo = [
    ["1.234,50", 1234.5],
    ["1,234.50", 1234.5],
    ["1,250", 1250],
    ["12,50", 12.5],
    ["1,5", 1.5],
    ["1.234", 1.234],
    [".250,50", 250.5],
    ["₺ 89,90 TL", 89.9],
    ["89,90tl", 89.9],
    ["89,90 Tl", 89.9],
    ["-1.234,50", -1234.5],
    ["-1,234.50", -1234.5],
    ["12 adet", 12],
    ["", 0],
    ["   ", 0],
    ["abc", 0],
    [7, 7],
    [-0.25, -0.25],
    [NaN, 0],
    [Infinity, 0],
    [-Infinity, 0],
    [null, 0],
    [undefined, 0],
    ["8,69E+12", 8690000000000],
    ["8.69e12", 8690000000000],
    ["1e999", 0],
    ["1.234.567,89", 1234567.89],
    ["1,234,567.89", 1234567.89],
    ["1,234,567", 1234567],
    ["12,345", 12345],
    ["12,3456", 12.3456],
    ["0,5", 0.5],
    [",5", 0.5],
    ["+3", 3],
    ["1 234,50", 1234.5],
    ["1\u00a0234,50 ₺", 1234.5],
    ["₺1.234,50", 1234.5],
    ["45.90", 45.9],
    // Several points group digits; a comma after points is the decimal comma.
    ["1.000.000", 1000000],
    ["12.345,6789", 12345.6789],
    ["1.234,5", 1234.5],
    ["5.000,-", 5000],
    ["1.5.2024", 152024],
    ["--5", 0],
    [true, 0],
  ];
  for (const [girdi, beklenen] of tablo) assert.equal(TN.sayi(girdi), beklenen, `sayi(${String(girdi)})`);
});

test("para writes Turkish money with two decimals", () => {
  const tablo = [
    [[1234.5], "₺1.234,50"],
    [["1234,5"], "₺1.234,50"],
    [["1234,5", true], "1.234,50"],
    [[undefined], "₺0,00"],
    [[0.5], "₺0,50"],
    [[12], "₺12,00"],
    [[-5], "₺-5,00"],
    [[-1234.567], "₺-1.234,57"],
    [[12.3456, true], "12,35"],
    [[0.125], "₺0,13"],
    [[-0.004], "₺0,00"],
    [[999.995], "₺1.000,00"],
    // Halves away from zero on the decimal value, though 1.005 × 100 is 100.4999…
    [[1.005], "₺1,01"],
    [[-1.005], "₺-1,01"],
    [[2.675, true], "2,68"],
    [[1.0049], "₺1,00"],
    [[-0.005], "₺-0,01"],
    [[1234567.891, 1], "1.234.567,89"],
    [["₺ 89,90 TL"], "₺89,90"],
    [["abc"], "₺0,00"],
    [[100, false], "₺100,00"],
    [[1e21, true], "1.000.000.000.000.000.000.000,00"],
  ];
  for (const [argumanlar, beklenen] of tablo) assert.equal(TN.para(...argumanlar), beklenen, `para(${argumanlar})`);
});

test("esc makes any value safe HTML text", () => {
  const tablo = [
    ['<img src=x onerror="alert(1)"> & \'b\'', "&lt;img src=x onerror=&quot;alert(1)&quot;&gt; &amp; &#39;b&#39;"],
    ["Ayçiçek & Zeytin <b>", "Ayçiçek &amp; Zeytin &lt;b&gt;"],
    ["&amp;", "&amp;amp;"],
    [null, ""],
    [undefined, ""],
    [0, "0"],
    [12.5, "12.5"],
    [false, "false"],
  ];
  for (const [girdi, beklenen] of tablo) assert.equal(TN.esc(girdi), beklenen);
});

test("kucuk lower-cases by Turkish rules", () => {
  const tablo = [
    ["İSTANBUL", "istanbul"],
    ["FIYAT", "fıyat"],
    ["FİYAT", "fiyat"],
    ["ÇĞÖŞÜ", "çğöşü"],
    ["Iğdır", "ığdır"],
    ["Ürün Adı", "ürün adı"],
    ["", ""],
    [null, ""],
    [0, ""],
    [12, "12"],
  ];
  for (const [girdi, beklenen] of tablo) assert.equal(TN.kucuk(girdi), beklenen);
});

test("aramaAnahtari folds Turkish letters and case, so typed plain letters find them", () => {
  const tablo = [
    ["Çay", "cay"],
    ["ŞEKER", "seker"],
    ["Dağ", "dag"],
    ["Işık", "isik"],
    ["İSPANAK", "ispanak"],
    ["Ispanak", "ispanak"],
    ["Köy Sütü", "koy sutu"],
    ["Kâğıt", "kagit"],
    ["Kas\u0327ar", "kasar"],
    ["Raf A-1 / 8690000000005", "raf a-1 / 8690000000005"],
    ["", ""],
    [null, ""],
  ];
  for (const [girdi, beklenen] of tablo) assert.equal(TN.aramaAnahtari(girdi), beklenen, girdi);
});

test("metin gives stored fields as text and bosluksuz takes the spaces out of a code", () => {
  const metinler = [
    [null, ""],
    [undefined, ""],
    [0, "0"],
    [12.5, "12.5"],
    [false, "false"],
    ["Çay ", "Çay "],
  ];
  for (const [girdi, beklenen] of metinler) assert.equal(TN.metin(girdi), beklenen);
  const kodlar = [
    [" 869 0000 00001 2\t", "8690000000012"],
    ["869\u00a0000\r\n", "869000"],
    ["   ", ""],
    ["ABC", "ABC"],
  ];
  for (const [girdi, beklenen] of kodlar) assert.equal(TN.bosluksuz(girdi), beklenen);
});

test("kimlik is the time in base 36 and five random characters, unique in a burst", () => {
  const once = Date.now();
  const kimlikler = Array.from({ length: 50000 }, () => TN.kimlik());
  const sonra = Date.now();
  for (const k of kimlikler.slice(0, 100)) {
    assert.match(k, /^[0-9a-z]+[0-9a-z]{5}$/);
    const ms = parseInt(k.slice(0, -5), 36);
    assert.ok(ms >= once && ms <= sonra, k);
  }
  assert.equal(new Set(kimlikler).size, kimlikler.length);
});
