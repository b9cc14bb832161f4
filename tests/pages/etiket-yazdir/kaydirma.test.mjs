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
