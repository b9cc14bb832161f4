// The print's shift and scale per template in Node: what a typed or stored value becomes, where it
// is kept, and the transform it gives. The Chromium tests in kagit.test.mjs print with them.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { test } from "node:test";
import vm from "node:vm";
import { ortakYukle } from "../yardimci/ortak.mjs";

const { window } = ortakYukle({ BEMRA: {} });
vm.runInContext(readFileSync(new URL("../../../pages/label/kaydirma.js", import.meta.url), "utf8"), window, { filename: "kaydirma.js" });
const { kaydirma } = window.BEMRA;
const duz = (v) => JSON.parse(JSON.stringify(v));

test("typed and stored values are kept within their range, on their step, unreadable ones neutral", () => {
  const tablo = [
    [{ x: "1,5", y: "-2", olcek: "97" }, { x: 1.5, y: -2, olcek: 97 }],
    [{ x: 0.74, y: 0.76, olcek: 99.96 }, { x: 0.5, y: 1, olcek: 100 }],
    [{ x: -12, y: 25, olcek: 80 }, { x: -10, y: 10, olcek: 95 }],
    [{ x: 3, y: 0, olcek: 110 }, { x: 3, y: 0, olcek: 105 }],
    [{ x: "abc", y: null, olcek: "" }, { x: 0, y: 0, olcek: 100 }],
    [{ x: "-0,2", olcek: "102,34" }, { x: 0, y: 0, olcek: 102.3 }],
  ];
  for (const [girdi, beklenen] of tablo) assert.deepEqual(duz(kaydirma.duzelt(girdi)), beklenen, JSON.stringify(girdi));
});

test("each template keeps its own values in the settings; others and unknown fields stay", () => {
  const ayar = { sablon: "a4-3x8", kaydirma: { "t-40x30": { x: 1, y: 1, olcek: 98 }, eski: 5 } };
  kaydirma.kaydirmayiYaz(ayar, "a4-3x8", { x: "2,5", y: "-1", olcek: "97" });
  assert.deepEqual(duz(ayar.kaydirma), {
    "t-40x30": { x: 1, y: 1, olcek: 98 }, eski: 5, "a4-3x8": { x: 2.5, y: -1, olcek: 97 },
  });
  assert.deepEqual(duz(kaydirma.sablonunKaydirmasi(ayar, "t-40x30")), { x: 1, y: 1, olcek: 98 });
  assert.deepEqual(duz(kaydirma.sablonunKaydirmasi(ayar, "a4-2x5")), { x: 0, y: 0, olcek: 100 });
  for (const bozuk of [null, [], "x", { "a4-3x8": "x" }, { "a4-3x8": { x: 40, olcek: 1 } }]) {
    const k = kaydirma.sablonunKaydirmasi({ kaydirma: bozuk }, "a4-3x8");
    assert.ok(k.x >= -10 && k.x <= 10 && k.olcek >= 95 && k.olcek <= 105, JSON.stringify(bozuk));
  }
});

test("the transform moves from the page's corner and is left out when it changes nothing", () => {
  assert.equal(kaydirma.donusum({ x: 0, y: 0, olcek: 100 }), "");
  assert.equal(kaydirma.donusum({ x: 1.5, y: -2, olcek: 97 }), "translate(1.5mm,-2mm) scale(0.97)");
  assert.equal(kaydirma.donusum({ x: 0, y: 0.5, olcek: 100 }), "translate(0mm,0.5mm) scale(1)");
});

test("no value, a minus zero and settings of the wrong kind give exactly the neutral or clamped values", () => {
  assert.deepEqual({ ...kaydirma.duzelt(undefined) }, { x: 0, y: 0, olcek: 100 });
  assert.ok(Object.is(kaydirma.duzelt({ x: "-0,2", y: -0.1 }).x, 0) && Object.is(kaydirma.duzelt({ y: -0.1 }).y, 0), "no minus zero");
  const dizi = [];
  dizi["a4-3x8"] = { x: 5 };
  const tablo = [
    [null, { x: 0, y: 0, olcek: 100 }],
    ["x", { x: 0, y: 0, olcek: 100 }],
    [dizi, { x: 0, y: 0, olcek: 100 }],
    [{ "a4-3x8": "x" }, { x: 0, y: 0, olcek: 100 }],
    [{ "a4-3x8": { x: 40, olcek: 1 } }, { x: 10, y: 0, olcek: 95 }],
  ];
  for (const [bozuk, beklenen] of tablo) {
    assert.deepEqual({ ...kaydirma.sablonunKaydirmasi({ kaydirma: bozuk }, "a4-3x8") }, beklenen, JSON.stringify(bozuk));
    const ayar = { kaydirma: bozuk };
    kaydirma.kaydirmayiYaz(ayar, "t-40x30", { x: 1 });
    const kalan = bozuk && typeof bozuk === "object" && !Array.isArray(bozuk) ? bozuk : {};
    assert.deepEqual(duz(ayar.kaydirma), { ...kalan, "t-40x30": { x: 1, y: 0, olcek: 100 } }, JSON.stringify(bozuk));
  }
  assert.equal(kaydirma.donusum({ x: 0, y: 0, olcek: 97 }), "translate(0mm,0mm) scale(0.97)");
  assert.equal(kaydirma.donusum({ x: -1, y: 0, olcek: 100 }), "translate(-1mm,0mm) scale(1)");
});

test("the calibration page: a frame and crosses at known places on the template's paper, and how to read it", () => {
  const sablonlar = {
    "a4-3x8": { ad: "A4 · 3×8", sayfaEn: 210, sayfaBoy: 297 },
    "t-40x30": { ad: "Termal <40×30>", sayfaEn: 40, sayfaBoy: 30 },
  };
  const tablo = [
    ["a4-3x8", { x: 1.5, y: -2, olcek: 97 }, 10, 4, "translate(1.5mm,-2mm) scale(0.97)", "3.20",
      ["10 mm içeride", "artıların ortaları arası 190 mm", "üst ve alttakiler arası 277 mm", "Soldaki uzaklık 10 mm’den",
        "Şimdiki ayar: X 1,5 mm · Y -2 mm · Ölçek %97"]],
    ["t-40x30", { x: 0, y: 0, olcek: 100 }, 3, 3, "none", "1.65",
      ["Kalibrasyon · Termal &lt;40×30&gt;", "3 mm içeride", "arası 34 mm", "arası 24 mm", "Şimdiki ayar: X 0 mm · Y 0 mm · Ölçek %100"]],
  ];
  for (const [id, k, kenar, kol, donusum, yazi, metinler] of tablo) {
    const s = sablonlar[id];
    const html = kaydirma.kalibrasyonHtml(s, k);
    const [W, H] = [s.sayfaEn, s.sayfaBoy];
    assert.match(html, new RegExp(`^<div class="sayfa kalibrasyon" style="width:${W}mm;height:${H}mm">`), id);
    assert.ok(html.includes(`<div class="sayfa-kay" style="transform:${donusum}">`), id);
    assert.ok(html.includes(`width="${W}mm" height="${H}mm" viewBox="0 0 ${W} ${H}"`), id);
    assert.ok(html.includes(`<rect x="${kenar}" y="${kenar}" width="${W - 2 * kenar}" height="${H - 2 * kenar}"`), id);
    const arti = (x, y) => `M${x - kol} ${y}H${x + kol}M${x} ${y - kol}V${y + kol}`;
    const yol = [[kenar, kenar], [W - kenar, kenar], [kenar, H - kenar], [W - kenar, H - kenar], [W / 2, H / 2]].map(([x, y]) => arti(x, y)).join("");
    assert.ok(html.includes(`<path d="${yol}"`), id);
    assert.ok(html.includes(`left:${kenar + kol + 1}mm;right:${kenar + kol + 1}mm;top:${kenar + 1}mm;font-size:${yazi}mm`), id);
    for (const m of metinler) assert.ok(html.includes(m), `${id}: ${m}`);
  }
});
