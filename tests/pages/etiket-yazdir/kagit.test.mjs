// Real paper: the printed pages go to PDF through Chromium under the page's own page rule; the
// PDF's pages must have the template's size and count, and the barcodes on a 300 dpi rendering
// must decode to the products' codes.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import {
  barkodlariOku, baskiyaHazir, griTara, kaydirmaGir, kelimeYerleri, pdfeBas, sayfaBoyutlari, sayfaResimleri,
} from "./kagit.mjs";
import { bekle, hepsiCizili, urun } from "./ortam.mjs";

const URUNLER = [
  urun({ ad: "Süt", fiyat: 1234.5, barkod: "5901234123457" }),
  urun({ ad: "Çay", fiyat: 80, eski: 100, barkod: "12345670" }),
  urun({ ad: "Kalem", fiyat: 12.5, barkod: "TNZ-2024", adet: 2 }),
];
const BEKLENEN = { "5901234123457": "EAN-13", "12345670": "EAN-8", "TNZ-2024": "CODE-128" };

let klasor;
let oturum;
before(async () => {
  klasor = mkdtempSync(join(tmpdir(), "etiket-kagit-"));
  oturum = await baskiyaHazir(URUNLER);
});
after(async () => {
  await oturum?.kapat();
  rmSync(klasor, { recursive: true, force: true });
});

const okunan = (kodlar) => kodlar.map((k) => BEKLENEN[k] + ":" + k).sort();

// Nothing else on the pages reads as a code of any kind: grey renderings, free of the 1-bit
// dither's noise, read with every symbology ZBar knows give the labels' codes alone.
function yalnizKodlarOkunur(pdf, ad, sayfaSayisi, beklenen) {
  for (const dpi of [203, 300]) {
    const resimler = sayfaResimleri(pdf, klasor, `${ad}-gri-${dpi}`, dpi, sayfaSayisi, { gri: true });
    assert.deepEqual(barkodlariOku(resimler, { hepsi: true }), beklenen, `${dpi} dpi, every symbology`);
  }
}

function boyutlarUyar(boyutlar, en, boy) {
  for (const [e, b] of boyutlar) {
    assert.ok(Math.abs(e - en) <= 0.5 && Math.abs(b - boy) <= 0.5, `page of ${e.toFixed(2)} × ${b.toFixed(2)} mm`);
  }
}

test("a4-3x8 prints on A4 pages, one per sheet, with readable EAN-13, EAN-8 and Code 128", async () => {
  const pdf = join(klasor, "a4.pdf");
  const { sayfaSayisi, ekranda } = await pdfeBas(oturum.page, "a4-3x8", pdf, { atla: 21 });
  assert.equal(sayfaSayisi, 2);
  assert.deepEqual(ekranda, { yan: false, ana: false, bildirim: false, soru: false, alan: true, kirilmalar: ["page", "auto"] });
  const boyutlar = sayfaBoyutlari(pdf);
  assert.equal(boyutlar.length, sayfaSayisi);
  boyutlarUyar(boyutlar, 210, 297);
  const kodlar = [okunan(["5901234123457", "12345670", "TNZ-2024"]), okunan(["TNZ-2024"])];
  assert.deepEqual(barkodlariOku(sayfaResimleri(pdf, klasor, "a4", 300, sayfaSayisi)), kodlar);
  yalnizKodlarOkunur(pdf, "a4", sayfaSayisi, kodlar);
});

test("t-58x40 prints every label on a 58 × 40 mm page of its own", async () => {
  const pdf = join(klasor, "termal.pdf");
  const { sayfaSayisi } = await pdfeBas(oturum.page, "t-58x40", pdf);
  assert.equal(sayfaSayisi, 4);
  const boyutlar = sayfaBoyutlari(pdf);
  assert.equal(boyutlar.length, sayfaSayisi);
  boyutlarUyar(boyutlar, 58, 40);
  const kodlar = ["5901234123457", "12345670", "TNZ-2024", "TNZ-2024"].map((k) => okunan([k]));
  assert.deepEqual(barkodlariOku(sayfaResimleri(pdf, klasor, "termal", 300, sayfaSayisi)), kodlar);
  yalnizKodlarOkunur(pdf, "termal", sayfaSayisi, kodlar);
});

test("a shift and a 97 % scale move the printed labels from the page's corner, the preview stays, codes still read", async () => {
  const { page } = oturum;
  const duz = join(klasor, "duz.pdf");
  await pdfeBas(page, "a4-3x8", duz, { atla: 21 });
  const onizleme = await hepsiCizili(page);
  const kay = { x: 2.5, y: -1.5, olcek: 97 };
  await kaydirmaGir(page, kay);
  assert.deepEqual(await hepsiCizili(page), onizleme, "the preview shows the labels where the sheet has them");
  const kaymis = join(klasor, "kaymis.pdf");
  const { sayfaSayisi } = await pdfeBas(page, "a4-3x8", kaymis, { atla: 21 });
  boyutlarUyar(sayfaBoyutlari(kaymis), 210, 297);
  for (const ad of ["Süt", "Çay", "Kalem"]) {
    const once = kelimeYerleri(duz, ad);
    const sonra = kelimeYerleri(kaymis, ad);
    assert.equal(sonra.length, once.length, ad);
    assert.ok(once.length > 0, ad);
    once.forEach((o, i) => {
      const s = sonra[i];
      assert.equal(s.sayfa, o.sayfa);
      assert.ok(Math.abs(s.sol - (kay.x + 0.97 * o.sol)) <= 0.3, `${ad} at ${s.sol.toFixed(2)} mm from the left, was ${o.sol.toFixed(2)}`);
      assert.ok(Math.abs(s.ust - (kay.y + 0.97 * o.ust)) <= 0.3, `${ad} at ${s.ust.toFixed(2)} mm from the top, was ${o.ust.toFixed(2)}`);
    });
  }
  // The bars stay on whole dots of the printer under the shift and the scale.
  for (const dpi of [203, 300]) {
    assert.deepEqual(barkodlariOku(sayfaResimleri(kaymis, klasor, "kaymis-" + dpi, dpi, sayfaSayisi)), [
      okunan(["5901234123457", "12345670", "TNZ-2024"]),
      okunan(["TNZ-2024"]),
    ], `${dpi} dpi`);
  }

  // Kept per template: another template starts neutral, and the first keeps its own.
  await page.selectOption("#y-sablon", "t-58x40");
  const alanlar = () => page.evaluate(() => ["y-kx", "y-ky", "y-olcek"].map((id) => document.getElementById(id).value));
  assert.deepEqual(await alanlar(), ["0", "0", "100"]);
  await kaydirmaGir(page, { x: -1, y: 0.5, olcek: 97 });
  const termal = join(klasor, "termal-kaymis.pdf");
  const termalBaski = await pdfeBas(page, "t-58x40", termal);
  for (const dpi of [203, 300]) {
    assert.deepEqual(
      barkodlariOku(sayfaResimleri(termal, klasor, "termal-kaymis-" + dpi, dpi, termalBaski.sayfaSayisi)),
      ["5901234123457", "12345670", "TNZ-2024", "TNZ-2024"].map((k) => okunan([k])),
      `${dpi} dpi`,
    );
  }
  await page.selectOption("#y-sablon", "a4-3x8");
  assert.deepEqual(await alanlar(), ["2.5", "-1.5", "97"]);
  const kayitli = await bekle(async () => JSON.parse((await oturum.oku("etiket-ayar")) || "{}").kaydirma, (k) => k?.["t-58x40"]);
  assert.deepEqual(kayitli, { "a4-3x8": { x: 2.5, y: -1.5, olcek: 97 }, "t-58x40": { x: -1, y: 0.5, olcek: 97 } });
  await kaydirmaGir(page, { x: 0, y: 0, olcek: 100 });
});

test("the calibration page draws its frame 10 mm inside the paper, moved by the shift and scale, and says how to read it", async () => {
  const { page } = oturum;
  const mm = (px, dpi) => (px * 25.4) / dpi;
  // template, shift and scale; where the frame's left, right and top edges must come on paper
  const tablo = [
    ["a4-3x8", { x: 0, y: 0, olcek: 100 }, [10, 200, 10]],
    ["a4-3x8", { x: 2, y: -1, olcek: 97 }, [2 + 9.7, 2 + 194, -1 + 9.7]],
    ["t-40x30", { x: 0.5, y: 0, olcek: 100 }, [3.5, 37.5, 3]],
  ];
  for (const [sablon, kay, [sol, sag, ust]] of tablo) {
    await page.selectOption("#y-sablon", sablon);
    await kaydirmaGir(page, kay);
    const pdf = join(klasor, `kalibrasyon-${sablon}-${kay.x}.pdf`);
    await pdfeBas(page, sablon, pdf, { dugme: "#y-kalibrasyon" });
    const [[en, boy]] = sayfaBoyutlari(pdf);
    assert.equal(sayfaBoyutlari(pdf).length, 1);
    const dpi = 300;
    const r = griTara(pdf, 1, dpi, join(klasor, `kalibrasyon-${sablon}-${kay.x}`));
    const satir = Math.round(r.boy / 2) + 3;
    const sutun = Math.round(r.en / 4);
    let x0 = 0;
    while (x0 < r.en && r.nokta(x0, satir) > 128) x0 += 1;
    let x1 = r.en - 1;
    while (x1 > 0 && r.nokta(x1, satir) > 128) x1 -= 1;
    let y0 = 0;
    while (y0 < r.boy && r.nokta(sutun, y0) > 128) y0 += 1;
    const pay = 0.3;
    assert.ok(Math.abs(mm(x0, dpi) - sol) <= pay, `${sablon}: frame's left edge ${mm(x0, dpi).toFixed(2)} mm, not ${sol}`);
    assert.ok(Math.abs(mm(x1, dpi) - sag) <= pay, `${sablon}: frame's right edge ${mm(x1, dpi).toFixed(2)} mm, not ${sag}`);
    assert.ok(Math.abs(mm(y0, dpi) - ust) <= pay, `${sablon}: frame's top edge ${mm(y0, dpi).toFixed(2)} mm, not ${ust}`);
    assert.ok(Math.abs(en - (sablon === "a4-3x8" ? 210 : 40)) < 0.5 && boy > 0);
  }
  const yazi = execFileSync("pdftotext", ["-layout", join(klasor, "kalibrasyon-a4-3x8-2.pdf"), "-"], { encoding: "utf8" }).replace(/\s+/g, " ");
  for (const parca of ["her kenarından 10 mm içeride", "arası 190 mm", "Kaydırma X", "Ölçek", "X 2 mm · Y -1 mm · Ölçek %97"]) {
    assert.ok(yazi.includes(parca), `the page says "${parca}": ${yazi}`);
  }
  await kaydirmaGir(page, { x: 0, y: 0, olcek: 100 });
});
