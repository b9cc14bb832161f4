// Labels that scan on every template, on laser and thermal printers: each template prints one PDF
// holding four codes on regular labels and four on discounted ones (an old price above the
// barcode, a band along the top); every label is rasterised to 1 bit without anti-aliasing at 203
// and 300 dpi and read with zbarimg. A code that cannot be drawn readably within the label is
// written out as text instead, and its product carries the "!" marker in the product table.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { alandakiYazi, barkodlariOku, baskiyaHazir, kaydirmaGir, pdfeBas, taraBicimle } from "./kagit.mjs";
import { urun, yazdirmaEkraninaGit } from "./ortam.mjs";

// Code, type, on discount. The discounted labels' codes have the same lengths as the regular ones.
const KODLAR = [
  ["5901234123457", "EAN-13", false],
  ["96385074", "EAN-8", false],
  ["5901234123458", "CODE-128", false], // 13 digits with a wrong check digit
  ["TNZ-2024-A7B", "CODE-128", false],
  ["4006381333931", "EAN-13", true],
  ["40123455", "EAN-8", true],
  ["4006381333932", "CODE-128", true],
  ["TNZ-2025-B8C", "CODE-128", true],
];
const URUNLER = KODLAR.map(([barkod, , indirimli], i) =>
  urun({ ad: "Ürün " + i, fiyat: indirimli ? 9.5 : 12.5, eski: indirimli ? 12.5 : 0, barkod }),
);

// The codes that do not fit a template's labels with the default inner margin of 2 mm, quiet
// zones included: modules of at least 2 dots at 203 dpi (0.250 mm) on thermal labels; on sheets 3
// dots at 300 dpi (0.254 mm) for Code 128 and 5 (0.423 mm) for EAN.
const SIGMAYAN = {
  "a4-3x8": [],
  "a4-3x7": [],
  "a4-4x10": ["5901234123458", "4006381333932"],
  "a4-2x5": [],
  "a4-raf": [],
  "t-58x40": [],
  "t-50x30": ["5901234123458", "TNZ-2024-A7B", "4006381333932", "TNZ-2025-B8C"],
  "t-40x30": ["5901234123458", "TNZ-2024-A7B", "4006381333932", "TNZ-2025-B8C"],
  "t-100x50": [],
};
const COZUNURLUKLER = [203, 300];
// The print's shift and scale: none, and a printer that feeds a little off and prints small.
const KAYDIRMALAR = [{ x: 0, y: 0, olcek: 100 }, { x: 1, y: -1, olcek: 97 }];


// The product table's markers, the labels' places and the preview's barcode sizes beside those
// of the print area, read on the page after printing.
async function sayfadanOku(page) {
  const bilgi = await page.evaluate(() => {
    const s = BEMRA.sablonBul(BEMRA.ayar.sablon);
    const boyutlar = (secici) => Array.from(document.querySelectorAll(secici + " .etk-bk svg"), (b) => b.getAttribute("width"));
    return { s, onizleme: boyutlar("#y-onizleme"), baski: boyutlar("#baski-alani") };
  });
  await page.click('.yan .git[data-ekran="urunler"]');
  bilgi.isaretler = await page.$$eval("#urun-satirlari tr[data-id]", (satirlar) =>
    Object.fromEntries(satirlar.map((tr) => [tr.cells[1].textContent.replace("!", "").trim(), tr.querySelector(".isaret")?.title ?? null])),
  );
  await yazdirmaEkraninaGit(page);
  return bilgi;
}

// Place j of the print: its page (from 1) and its rectangle on the paper in mm, moved from the
// page's corner by the shift and scale `k` and cut at the paper's edges.
function etiketYeri(s, j, k) {
  const yer = s.sutun * s.satir;
  const i = j % yer;
  const o = k.olcek / 100;
  const sol = k.x + o * (s.sol + (i % s.sutun) * s.en);
  const ust = k.y + o * (s.ust + Math.floor(i / s.sutun) * s.boy);
  const [x0, y0] = [Math.max(0, sol), Math.max(0, ust)];
  const [x1, y1] = [Math.min(s.sayfaEn, sol + o * s.en), Math.min(s.sayfaBoy, ust + o * s.boy)];
  return { sayfa: Math.floor(j / yer) + 1, alan: { sol: x0, ust: y0, en: x1 - x0, boy: y1 - y0 } };
}

describe("barcodes on paper", () => {
  let klasor;
  let oturum;
  before(async () => {
    klasor = mkdtempSync(join(tmpdir(), "etiket-okunurluk-"));
    oturum = await baskiyaHazir(URUNLER);
  });
  after(async () => {
    await oturum?.kapat();
    rmSync(klasor, { recursive: true, force: true });
  });

  for (const [sablon, sigmayan] of Object.entries(SIGMAYAN)) {
    for (const kay of KAYDIRMALAR) {
      const ad = `${sablon}-${kay.x}-${kay.y}-${kay.olcek}`;
      test(`${sablon}, shift ${kay.x} / ${kay.y} mm at ${kay.olcek} %: every barcode, on regular and discounted labels, reads back at 203 and 300 dpi, or is written out and marked`, async () => {
        const pdf = join(klasor, ad + ".pdf");
        await oturum.page.selectOption("#y-sablon", sablon);
        await kaydirmaGir(oturum.page, kay);
        await pdfeBas(oturum.page, sablon, pdf);
        const bilgi = await sayfadanOku(oturum.page);
        // The preview draws the labels of the pages in view; those are drawn as on paper.
        assert.ok(bilgi.onizleme.length > 0);
        assert.deepEqual(bilgi.onizleme, bilgi.baski.slice(0, bilgi.onizleme.length), "the preview draws the barcodes at their printed size");

        const resimler = [];
        const gercek = [];
        const beklenen = [];
        KODLAR.forEach(([kod, tur], j) => {
          const { sayfa, alan } = etiketYeri(bilgi.s, j, kay);
          const etiket = { kod, okunan: {} };
          for (const dpi of COZUNURLUKLER) {
            const resim = taraBicimle(pdf, sayfa, dpi, join(klasor, `${ad}-${j}-${dpi}`), alan);
            resimler.push([etiket, dpi, resim]);
          }
          const yaziyla = sigmayan.includes(kod);
          etiket.isaret = bilgi.isaretler[kod] !== null;
          if (yaziyla) etiket.yazili = alandakiYazi(pdf, sayfa, alan).replace(/\s+/g, "").includes(kod);
          gercek.push(etiket);
          beklenen.push({
            kod,
            okunan: Object.fromEntries(COZUNURLUKLER.map((dpi) => [dpi, yaziyla ? [] : [`${tur}:${kod}`]])),
            isaret: yaziyla,
            ...(yaziyla ? { yazili: true } : {}),
          });
        });
        const okunan = barkodlariOku(resimler.map(([, , r]) => r));
        resimler.forEach(([etiket, dpi], i) => (etiket.okunan[dpi] = okunan[i]));
        assert.deepEqual(gercek, beklenen);
      });
    }
  }
});
