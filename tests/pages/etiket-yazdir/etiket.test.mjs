// Drawing one label: price, discount, unit price, barcode, footer and the two layouts, in
// Chromium on the real BEMRA document.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { PX_MM, bemraAc, etiketCiz, urun } from "./ortam.mjs";

const KIRMIZI = "rgb(225, 29, 46)";
const YESIL = "rgb(21, 128, 61)";
const SIYAH = "rgb(0, 0, 0)";

const yakin = (gercek, beklenen, pay, mesaj) =>
  assert.ok(Math.abs(gercek - beklenen) <= pay, `${mesaj ?? ""} ${gercek} ≉ ${beklenen} (±${pay})`);

describe("one label", () => {
  let oturum;
  let page;
  before(async () => {
    oturum = await bemraAc([], { saat: true });
    page = oturum.page;
    await page.clock.setFixedTime(new Date(2025, 2, 5, 10, 0, 0));
  });
  after(() => oturum?.kapat());

  test("the price is split at the comma: lira large, kuruş at half size and raised", async () => {
    const e = await etiketCiz(page, urun({ fiyat: 1234.5 }), "a4-3x8");
    assert.equal(e.fiyat.lira, "1.234");
    assert.equal(e.fiyat.kurus, ",50 ₺");
    yakin(e.fiyat.kurusBoyut, e.fiyat.boyut / 2, 0.1, "kuruş size");
    assert.ok(e.fiyat.liraAlt - e.fiyat.kurusAlt > 0.2 * e.fiyat.boyut, "kuruş sits above the lira's baseline");

    const kisa = await etiketCiz(page, urun({ fiyat: 5 }), "a4-3x8");
    assert.equal(kisa.fiyat.lira + kisa.fiyat.kurus, "5,00 ₺");
    yakin(kisa.fiyat.boyut, 0.3 * 37.125 * PX_MM, 0.2, "price size is 0.30 h");
    yakin(kisa.ad.boyut, 0.12 * 37.125 * PX_MM, 0.2, "name size is 0.12 h");
    assert.equal(kisa.fiyat.renk, SIYAH);
  });

  test("a price too wide for its column shrinks instead of running into the barcode", async () => {
    const u = urun({ fiyat: 1234.5, barkod: "5901234123457" });
    const dar = await etiketCiz(page, u, "t-58x40");
    assert.ok(dar.fiyat.kutu.sag <= dar.barkod.kutu.sol, `price ends at ${dar.fiyat.kutu.sag}, barcode starts at ${dar.barkod.kutu.sol}`);
    assert.ok(dar.fiyat.boyut < 0.3 * 40 * PX_MM);
    const barkodsuz = await etiketCiz(page, u, "t-58x40", { gBarkod: false });
    yakin(barkodsuz.fiyat.boyut, 0.3 * 40 * PX_MM, 0.2, "with the whole width the price keeps its size");
  });

  test("a product on discount: band, badge, accent price and struck old price", async () => {
    const u = urun({ fiyat: 80, eski: 100, barkod: "5901234123457" });
    const e = await etiketCiz(page, u, "a4-3x8", { bosluk: 2 });
    assert.equal(e.serit.zemin, KIRMIZI);
    yakin(e.serit.kutu.boy, 0.1 * e.boy, 0.5, "band thickness");
    assert.deepEqual([e.serit.kutu.sol, e.serit.kutu.ust], [0, 0]);
    yakin(e.serit.kutu.sag, e.en, 0.5, "band spans the label");
    assert.equal(e.rozet.metin, "İNDİRİM %20");
    assert.equal(e.rozet.renk, "rgb(255, 255, 255)");
    yakin(e.rozet.kutu.sag, e.en - 2 * PX_MM, 0.5, "badge inset by the inner margin");
    assert.ok(e.rozet.kutu.ust >= 0 && e.rozet.kutu.alt <= e.serit.kutu.alt + 0.5, "badge inside the band");
    assert.equal(e.fiyat.renk, KIRMIZI);
    assert.equal(e.eski.metin, "₺100,00");
    assert.equal(e.eski.cizgi, "line-through");
    assert.equal(e.eski.cizgiRengi, KIRMIZI);
    assert.ok(e.eski.kutu.alt <= e.barkod.kutu.ust + 0.5, "old price above the barcode");
    assert.ok(e.ad.kutu.ust >= e.serit.kutu.alt - 0.5, "the band does not cover the name");

    const yesil = await etiketCiz(page, u, "a4-3x8", { renk: "#15803d" });
    assert.deepEqual([yesil.serit.zemin, yesil.fiyat.renk, yesil.eski.cizgiRengi], [YESIL, YESIL, YESIL]);

    const kapali = await etiketCiz(page, u, "a4-3x8", { gIndirim: false });
    assert.deepEqual([kapali.serit, kapali.rozet, kapali.eski], [null, null, null]);
    assert.equal(kapali.fiyat.renk, SIYAH);
  });

  test("a colour that is not a plain hex colour falls back to the default red", async () => {
    const e = await etiketCiz(page, urun({ fiyat: 80, eski: 100 }), "a4-3x8", { renk: "red;background:url(x)" });
    assert.equal(e.serit.zemin, KIRMIZI);
    assert.ok(!e.html.includes("url("));
  });

  test("the unit price follows gBirim and the product's quantity", async () => {
    const u = urun({ fiyat: 45, miktar: 500, birim: "g" });
    assert.equal((await etiketCiz(page, u, "a4-3x8")).birim.metin, "₺90,00 / kg");
    assert.equal((await etiketCiz(page, u, "a4-3x8", { gBirim: false })).birim, null);
    assert.equal((await etiketCiz(page, urun({ fiyat: 45, birim: "adet" }), "a4-3x8")).birim, null);
  });

  test("barcode: modules of whole printer dots, beside the price, under it, or written out", async () => {
    const nokta = { a4: 25.4 / 300, termal: 25.4 / 203 };
    // template, code, module width in mm, drawing width in modules, where it goes
    const tablo = [
      ["a4-3x8", "96385074", 5 * nokta.a4, 85, "yan"],
      ["a4-2x5", "5901234123457", 5 * nokta.a4, 113, "yan"],
      ["a4-3x8", "5901234123457", 5 * nokta.a4, 113, "alt"],
      ["t-58x40", "5901234123457", 2 * nokta.termal, 113, "yan"],
      ["t-40x30", "96385074", 2 * nokta.termal, 85, "yan"],
      ["a4-3x8", "TNZ-2024-A7B", 3 * nokta.a4, 185, "alt"],
      ["t-40x30", "5901234123457", 2 * nokta.termal, 113, "alt"],
      ["t-40x30", "TNZ-2024-A7B", null, null, "yazi"],
      // Room for more than the narrowest module: the widest of whole dots that fits is taken.
      ["t-100x50", "96385074", 3 * nokta.termal, 85, "yan"],
      ["t-100x50", "5901234123457", 2 * nokta.termal, 113, "yan"],
      ["a4-2x5", "TNZ-7", 4 * nokta.a4, 108, "yan"],
    ];
    for (const [sablon, barkod, modul, moduller, yer] of tablo) {
      const ad = `${sablon} ${barkod}`;
      const e = await etiketCiz(page, urun({ fiyat: 5, barkod }), sablon, { bosluk: 2 });
      const icSag = e.en - 2 * PX_MM;
      if (yer === "yazi") {
        assert.deepEqual([e.barkod.metin, e.barkod.svg, e.barkod.yazili], [barkod, false, true], ad);
        assert.ok(e.barkod.kutu.ust >= e.satirKutusu.alt - 0.5 && e.barkod.kutu.sag <= icSag + 0.5, ad + " under the row");
        continue;
      }
      assert.match(e.barkod.genislik, /^[\d.]+mm$/, ad);
      yakin(parseFloat(e.barkod.genislik), moduller * modul, 1e-4, ad + " width in mm");
      yakin(e.barkod.kutu.en, moduller * modul * PX_MM, 0.1, ad + " drawn width");
      yakin(e.barkod.kutu.sag, icSag, modul * PX_MM, ad + " at the inner right edge");
      const boy = 0.24 * e.boy;
      assert.ok(e.barkod.kutu.boy <= boy + 0.1 && e.barkod.kutu.boy > boy - modul * PX_MM - 0.1, ad + " height " + e.barkod.kutu.boy);
      if (yer === "yan") {
        assert.ok(e.fiyat.kutu.sag <= e.barkod.kutu.sol, ad + " price left of the barcode");
        yakin(e.barkod.kutu.alt, e.fiyat.kutu.alt, 1.5, ad + " aligned at the bottom");
        assert.ok(e.sag.kutu.en >= 0.42 * (e.en - 4 * PX_MM) - 0.5, ad + " column at least 42 %");
      } else {
        assert.ok(e.barkod.kutu.ust >= e.satirKutusu.alt - 0.5, ad + " under the price row");
      }
      assert.ok(!e.altbilgiKutusu || e.altbilgiKutusu.ust >= e.barkod.kutu.alt - 0.5, ad + " footer below");
    }

    assert.equal((await etiketCiz(page, urun({ barkod: "5901234123457" }), "a4-3x8", { gBarkod: false })).barkod, null);
    // A code no symbology can carry gives no barcode area at all.
    assert.equal((await etiketCiz(page, urun({ barkod: "ÇAY" }), "a4-3x8")).barkod, null);
  });

  test("without a barcode the price row ends with the old price at the right", async () => {
    const e = await etiketCiz(page, urun({ fiyat: 80, eski: 100 }), "a4-3x8", { bosluk: 2 });
    assert.equal(e.barkod, null);
    assert.equal(e.sag.metin, "₺100,00");
    yakin(e.eski.kutu.sag, e.en - 2 * PX_MM, 0.6, "old price at the inner right edge");
    assert.equal((await etiketCiz(page, urun({ fiyat: 80 }), "a4-3x8")).sag, null);
  });

  test("an inner margin of 0 puts name, price and badge against the edges", async () => {
    const e = await etiketCiz(page, urun({ ad: "Kenar", fiyat: 80, eski: 100 }), "a4-3x8", { bosluk: 0 });
    yakin(e.ad.kutu.sol, 0, 0.5, "name at the left edge");
    yakin(e.rozet.kutu.sag, e.serit.kutu.sag, 0.5, "badge at the band's right end");
    yakin(e.eski.kutu.sag, e.en, 0.5, "old price at the right edge");
    yakin(e.fiyat.kutu.alt, e.boy - e.altbilgiKutusu.boy - 0.02 * e.en, 2, "price row near the bottom");
  });

  test("a long name is cut after two lines", async () => {
    const ad = "Çok uzun bir ürün adı ki üç satıra taşsın diye yazıldı ve daha da uzatıldı bakalım nereye kadar";
    const e = await etiketCiz(page, urun({ ad }), "a4-3x8");
    assert.equal(e.ad.metin, ad);
    assert.ok(e.ad.kaydirma > e.ad.gorunen, "the rest of the name is hidden");
    yakin(e.ad.gorunen, 2 * 1.12 * e.ad.boyut, 1, "two lines");
    assert.ok(e.ad.kutu.boy <= 0.27 * e.boy + 0.5);
  });

  test("every text is escaped", async () => {
    const u = urun({
      ad: '<img src=x onerror="window.__kotu=1">Süt & Bal', raf: "<b>A1</b>", mensei: "\"Köy\" 'Ev'",
      barkod: '"><svg/onload=window.__kotu=2>', // too long for a barcode here: written out
    });
    const e = await etiketCiz(page, u, "a4-3x8", { magaza: "<i>Yıldız</i> & Co", gRaf: true, gMensei: true });
    assert.equal(e.ad.metin, u.ad);
    assert.equal(e.barkod.metin, u.barkod);
    assert.deepEqual(e.altbilgi, ["<i>Yıldız</i> & Co", "Raf <b>A1</b>", "Menşe: \"Köy\" 'Ev'", "05.03.2025"]);
    assert.ok(!/<(img|b|i|svg)[ >/]/.test(e.html), "no markup from the data");
    assert.equal(await page.evaluate(() => window.__kotu), undefined);
  });

  test("footer items in order, each only when set and not empty", async () => {
    const tam = urun({ raf: "A-12", mensei: "Türkiye" });
    const hepsi = { magaza: "Yıldız Market", gMagaza: true, gRaf: true, gMensei: true, gTarih: true };
    const durumlar = [
      [tam, hepsi, ["Yıldız Market", "Raf A-12", "Menşe: Türkiye", "05.03.2025"]],
      [tam, { ...hepsi, magaza: "" }, ["Raf A-12", "Menşe: Türkiye", "05.03.2025"]],
      [urun(), hepsi, ["Yıldız Market", "05.03.2025"]],
      [tam, { gMagaza: false, gRaf: false, gMensei: false, gTarih: true }, ["05.03.2025"]],
      [tam, { gMagaza: false, gRaf: false, gMensei: false, gTarih: false }, null],
    ];
    for (const [u, ayar, beklenen] of durumlar) {
      assert.deepEqual((await etiketCiz(page, u, "a4-3x8", ayar)).altbilgi, beklenen, JSON.stringify(ayar));
    }
  });

  test("barcode digits from 33 mm, footer from 28 mm, never on the shelf strip", async () => {
    const u = urun({ barkod: "5901234123457", raf: "B2" });
    const ayar = { magaza: "Market", gMagaza: true, gRaf: true, gMensei: true, gTarih: true };
    const tablo = [
      ["a4-3x8", true, true],
      ["a4-3x7", true, true],
      ["a4-2x5", true, true],
      ["t-58x40", true, true],
      ["t-100x50", true, true],
      ["a4-4x10", false, true],
      ["t-50x30", false, true],
      ["t-40x30", false, true],
      ["a4-raf", false, false],
    ];
    for (const [sablon, rakamli, altbilgili] of tablo) {
      const e = await etiketCiz(page, u, sablon, ayar);
      assert.equal(e.barkod.rakamli, rakamli, sablon + " digits");
      assert.equal(e.altbilgi !== null, altbilgili, sablon + " footer");
    }
  });

  test("shelf strip: name and a 0.3 h barcode at the left, prices at the right", async () => {
    const u = urun({ ad: "Raf ürünü", fiyat: 80, eski: 100, barkod: "12345670", miktar: 1, birim: "kg" });
    const e = await etiketCiz(page, u, "a4-raf", { bosluk: 2, gMagaza: true, magaza: "Market", gTarih: true });
    const m = 2 * PX_MM;
    assert.equal(e.altbilgi, null);
    assert.ok(e.barkod.kutu.boy <= 0.3 * e.boy + 0.1 && e.barkod.kutu.boy > 0.3 * e.boy - 1.1, "strip barcode height");
    yakin(e.barkod.kutu.alt, e.boy - m, 1.1, "barcode at the bottom");
    assert.ok(e.barkod.kutu.sag < e.fiyat.kutu.sol, "barcode left of the prices");
    yakin(e.fiyat.kutu.sag, e.en - m, 1, "price at the right");
    assert.ok(e.eski.kutu.alt <= e.fiyat.kutu.ust + 1 && e.fiyat.kutu.alt <= e.birim.kutu.ust + 1, "old price, price, unit price from top to bottom");
    assert.equal(e.serit.zemin, KIRMIZI);
    assert.equal(e.rozet.metin, "İNDİRİM %20");
  });
});
