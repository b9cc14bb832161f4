// The drawing of one label in Node: which module width a barcode gets and where it goes, which
// parts a label has room for. The Chromium tests in etiket.test.mjs measure the drawn result.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { describe, test } from "node:test";
import vm from "node:vm";
import { ortakYukle } from "../yardimci/ortak.mjs";

const { window } = ortakYukle({ BEMRA: { ayar: {} } });
vm.runInContext(readFileSync(new URL("../../../pages/label/sablon.js", import.meta.url), "utf8"), window, { filename: "sablon.js" });
const { BEMRA } = window;

const AYAR = { gBarkod: true, gBirim: true, gIndirim: true, bosluk: 2 };
const urun = (ek) => ({ barkod: "", ad: "Çay", fiyat: 5, eski: 0, birim: "adet", miktar: 0, ...ek });
const ciz = (u, sablon, ayar = {}) => BEMRA.etiketCiz(u, BEMRA.sablonBul(sablon), { ...AYAR, ...ayar }, false);

// Where the barcode went and how wide it is drawn, in mm.
function barkod(html) {
  const m = html.match(/<div class="etk-bk( etk-bk-yazi)?"(?: style="width:([\d.]+)mm)?/);
  if (!m) return null;
  if (m[1]) return "yazi";
  const yanda = /<div class="etk-sag"[^>]*>(<div class="etk-eski">[^<]*<\/div>)?<div class="etk-bk/.test(html);
  return { en: Number(m[2]), yer: html.includes('class="etk etk-raf') ? "raf" : yanda ? "yan" : "alt" };
}

describe("label drawing", () => {
  test("a barcode gets the widest module of whole dots that its share allows, never less than a scanner reads", () => {
    const nokta = { 300: 25.4 / 300, 203: 25.4 / 203 };
    // template, code, dots per module, modules, where
    const tablo = [
      ["a4-3x8", "96385074", 5, 85, "yan"],
      ["a4-2x5", "5901234123457", 5, 113, "yan"],
      ["a4-3x8", "5901234123457", 5, 113, "alt"],
      ["a4-3x8", "TNZ-2024-A7B", 3, 185, "alt"],
      ["t-58x40", "5901234123457", 2, 113, "yan"],
      ["t-40x30", "5901234123457", 2, 113, "alt"],
      ["t-100x50", "96385074", 3, 85, "yan"],
      ["t-100x50", "5901234123457", 2, 113, "yan"],
      ["a4-2x5", "TNZ-7", 4, 108, "yan"],
      ["a4-3x7", "TNZ-7", 3, 108, "yan"],
      ["a4-raf", "96385074", 6, 85, "raf"],
      ["a4-raf", "TNZ-7", 5, 108, "raf"],
    ];
    for (const [sablon, kod, k, moduller, yer] of tablo) {
      const dpi = BEMRA.sablonBul(sablon).dpi;
      const b = barkod(ciz(urun({ barkod: kod }), sablon));
      assert.equal(b?.yer, yer, `${sablon} ${kod}`);
      assert.ok(Math.abs(b.en - k * nokta[dpi] * moduller) < 1e-3, `${sablon} ${kod}: ${b.en} mm`);
    }
  });

  test("where a label's barcode stands: against the right inner margin, or the left one on a strip; none when written out", () => {
    const nokta = { 300: 25.4 / 300, 203: 25.4 / 203 };
    // template, code, inner margin, then dots per module, modules, from the right (or null)
    const tablo = [
      ["a4-3x8", "96385074", 2, 5, 85, true],
      ["t-40x30", "5901234123457", 3, 2, 113, true],
      ["a4-raf", "TNZ-7", 1.5, 5, 108, false],
      ["t-40x30", "TNZ-2024-A7B", 2, null],
      ["a4-3x8", "", 2, null],
    ];
    for (const [sablon, kod, bosluk, k, moduller, sagda] of tablo) {
      const s = BEMRA.sablonBul(sablon);
      const yer = BEMRA.barkodYeri(urun({ barkod: kod }), s, { ...AYAR, bosluk });
      if (k === null) {
        assert.equal(yer, null, `${sablon} ${kod}`);
        continue;
      }
      const en = k * nokta[s.dpi] * moduller;
      assert.ok(Math.abs(yer.en - en) < 1e-9 && yer.sagda === sagda, `${sablon} ${kod}`);
      assert.ok(Math.abs(yer.sol - (sagda ? s.en - bosluk - en : bosluk)) < 1e-9, `${sablon} ${kod}: ${yer.sol}`);
    }
  });

  test("thermal labels' bars are a quarter dot narrower, sheets' as wide as their modules", () => {
    const barlar = (html) => Array.from(html.matchAll(/M([\d.]+) 0h([\d.]+)v/g), (m) => Number(m[2]));
    // 12345670 starts with the guard bar of one module; a module is 2 dots on t-58x40, 5 on a4-3x8.
    assert.equal(barlar(ciz(urun({ barkod: "12345670" }), "t-58x40"))[0], 1 - 0.25 / 2);
    assert.equal(barlar(ciz(urun({ barkod: "12345670" }), "a4-3x8"))[0], 1);
  });

  test("a code too wide for the label is written out; no code or no barcode setting draws none", () => {
    const tablo = [
      ["t-40x30", urun({ barkod: "TNZ-2024-A7B" }), {}, "yazi", true],
      ["a4-raf", urun({ barkod: "TNZ-2024-A7B-UZUN-KOD" }), {}, "yazi", true],
      ["a4-3x8", urun({ barkod: "5901234123457" }), { gBarkod: false }, null, false],
      ["a4-3x8", urun({ barkod: "" }), {}, null, false],
      ["a4-3x8", urun({ barkod: "Çay" }), {}, null, false],
    ];
    for (const [sablon, u, ayar, beklenen, sigmaz] of tablo) {
      assert.equal(barkod(ciz(u, sablon, ayar)), beklenen, `${sablon} ${u.barkod}`);
      window.BEMRA.ayar = { ...AYAR, ...ayar, sablon };
      assert.equal(BEMRA.barkodSigmiyor(u), sigmaz, `${sablon} ${u.barkod}`);
    }
  });

  test("discounts, unit prices and footers appear where the label has room for them", () => {
    const indirimli = urun({ fiyat: 80, eski: 100, birim: "g", miktar: 500, raf: "A3" });
    const html = ciz(indirimli, "a4-2x5", { gRaf: true });
    assert.match(html, /etk-indirimli/);
    assert.match(html, /İNDİRİM %20/);
    assert.match(html, /<div class="etk-eski">₺100,00<\/div>/);
    assert.match(html, /<div class="etk-birim">₺160,00 \/ kg<\/div>/);
    assert.match(html, /<span>Raf A3<\/span>/);
    // A label lower than 28 mm has no room for a footer; a shelf strip never has one.
    const alcak = { ...BEMRA.sablonBul("a4-4x10"), boy: 27.9 };
    assert.doesNotMatch(BEMRA.etiketCiz(indirimli, alcak, { ...AYAR, gRaf: true }, false), /etk-alt/);
    assert.match(BEMRA.etiketCiz(indirimli, { ...alcak, boy: 28 }, { ...AYAR, gRaf: true }, false), /etk-alt/);
    assert.doesNotMatch(ciz(indirimli, "a4-raf", { gRaf: true }), /etk-alt/);
    assert.doesNotMatch(ciz(indirimli, "a4-2x5", { gIndirim: false }), /etk-eski|İNDİRİM/);
    assert.doesNotMatch(ciz(indirimli, "a4-2x5", { gBirim: false }), /etk-birim/);
  });

  test("the parts of a label in their order: markup that the label's style sheet lays out", () => {
    // Tags with their classes, "#" for a text, the barcode drawing as one <svg/>.
    const iskelet = (html) => html.replace(/<svg[^]*?<\/svg>/g, "<svg/>").split(/(<[^>]+>)/).filter(Boolean)
      .map((p) => (p.startsWith("<") ? p.replace(/ style="[^"]*"/, "") : "#")).join("");
    const u = urun({ barkod: "96385074", fiyat: 80, eski: 100, birim: "g", miktar: 500, raf: "A3" });
    const ayar = { gRaf: true, gCer: true };
    const tablo = [
      [ciz(u, "a4-2x5", ayar), '<div class="etk etk-standart etk-indirimli"><div class="etk-serit"><span class="etk-rozet">#</span></div>' +
        '<div class="etk-ad">#</div><div class="etk-satir"><div class="etk-sol"><div class="etk-fiyat">#<span class="etk-kurus">#</span></div>' +
        '<div class="etk-birim">#</div></div><div class="etk-sag"><div class="etk-eski">#</div><div class="etk-bk"><svg/></div></div></div>' +
        '<div class="etk-alt"><span>#</span></div></div>'],
      [BEMRA.etiketCiz(u, BEMRA.sablonBul("a4-3x8"), { ...AYAR, gCer: true, gIndirim: false, gBirim: false }, true), '<div class="etk etk-standart"><div class="etk-ad">#</div><div class="etk-satir"><div class="etk-sol">' +
        '<div class="etk-fiyat">#<span class="etk-kurus">#</span></div></div><div class="etk-sag"><div class="etk-bk"><svg/></div></div></div>' +
        '<div class="etk-kesim"></div></div>'],
      [ciz(urun({ barkod: "5901234123457" }), "a4-3x8", ayar), '<div class="etk etk-standart"><div class="etk-ad">#</div><div class="etk-satir">' +
        '<div class="etk-sol"><div class="etk-fiyat">#<span class="etk-kurus">#</span></div></div></div><div class="etk-bk"><svg/></div></div>'],
      [ciz({ ...u, eski: 0, barkod: "TNZ-2024-A7B-UZUN-KOD" }, "a4-raf", ayar), '<div class="etk etk-raf"><div class="etk-govde"><div class="etk-ad">#</div>' +
        '<div class="etk-bk etk-bk-yazi">#</div></div><div class="etk-fiyatlar"><div class="etk-eski"></div><div class="etk-fiyat">#' +
        '<span class="etk-kurus">#</span></div><div class="etk-birim">#</div></div></div>'],
    ];
    for (const [html, beklenen] of tablo) assert.equal(iskelet(html), beklenen);
  });

  test("a price too wide for its column is drawn smaller; the label is as large as its template", () => {
    const boyut = (html) => Number(html.match(/class="etk-fiyat" style="font-size:([\d.]+)mm"/)?.[1] ?? 0);
    assert.equal(boyut(ciz(urun({ fiyat: 5 }), "a4-3x8")), 0);
    const buyuk = boyut(ciz(urun({ fiyat: 1234567.5 }), "a4-3x8"));
    assert.ok(buyuk > 0 && buyuk < 0.3 * 37.125, String(buyuk));
    assert.match(ciz(urun({}), "t-58x40"), /^<div class="etk etk-standart" style="width:58mm;height:40mm;--h:40mm;--m:2mm;/);
    assert.match(ciz(urun({}), "yok", { bosluk: 9, renk: "red" }), /width:70mm;height:37.125mm;--h:37.125mm;--m:6mm;--renk:#e11d2e/);
  });
});
