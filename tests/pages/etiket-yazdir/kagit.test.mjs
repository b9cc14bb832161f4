// Real paper: the printed pages go to PDF through Chromium under the page's own page rule; the
// PDF's pages must have the template's size and count, and the barcodes on a 300 dpi rendering
// must decode to the products' codes.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { barkodlariOku, baskiyaHazir, pdfeBas, sayfaBoyutlari, sayfaResimleri } from "./kagit.mjs";
import { urun } from "./ortam.mjs";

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
  assert.deepEqual(barkodlariOku(sayfaResimleri(pdf, klasor, "a4", 300, sayfaSayisi)), [
    okunan(["5901234123457", "12345670", "TNZ-2024"]),
    okunan(["TNZ-2024"]),
  ]);
});

test("t-58x40 prints every label on a 58 × 40 mm page of its own", async () => {
  const pdf = join(klasor, "termal.pdf");
  const { sayfaSayisi } = await pdfeBas(oturum.page, "t-58x40", pdf);
  assert.equal(sayfaSayisi, 4);
  const boyutlar = sayfaBoyutlari(pdf);
  assert.equal(boyutlar.length, sayfaSayisi);
  boyutlarUyar(boyutlar, 58, 40);
  assert.deepEqual(
    barkodlariOku(sayfaResimleri(pdf, klasor, "termal", 300, sayfaSayisi)),
    ["5901234123457", "12345670", "TNZ-2024", "TNZ-2024"].map((k) => okunan([k])),
  );
});
