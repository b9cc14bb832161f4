// Real paper: the printed pages go to PDF through Chromium under the page's own page rule; the
// PDF's pages must have the template's size and count, and the barcodes on a 300 dpi rendering
// must decode to the products' codes (poppler-utils and zbar-tools).
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync, spawnSync } from "node:child_process";
import { mkdtempSync, readdirSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { baskiyiYakala, bemraAc, kaynakSec, ozet, urun, yazdirmaEkraninaGit } from "./ortam.mjs";

const URUNLER = [
  urun({ ad: "Süt", fiyat: 1234.5, barkod: "5901234123457" }),
  urun({ ad: "Çay", fiyat: 80, eski: 100, barkod: "12345670" }),
  urun({ ad: "Kalem", fiyat: 12.5, barkod: "TNZ-2024", adet: 2 }),
];
const BEKLENEN = { "5901234123457": "EAN-13", "12345670": "EAN-8", "TNZ-2024": "CODE-128" };

let klasor;
before(() => {
  klasor = mkdtempSync(join(tmpdir(), "etiket-kagit-"));
});
after(() => rmSync(klasor, { recursive: true, force: true }));

function sayfaBoyutlari(pdf) {
  const bilgi = execFileSync("pdfinfo", ["-f", "1", "-l", "999", pdf], { encoding: "utf8" });
  return Array.from(bilgi.matchAll(/^Page\s+\d+ size:\s+([\d.]+) x ([\d.]+) pts/gm), (m) =>
    [Number(m[1]), Number(m[2])].map((pt) => (pt * 25.4) / 72),
  );
}

// Codes found on each page, as "TYPE:code", sorted.
function barkodlar(pdf, ad) {
  execFileSync("pdftoppm", ["-r", "300", "-png", pdf, join(klasor, ad)]);
  const resimler = readdirSync(klasor).filter((f) => f.startsWith(ad + "-") && f.endsWith(".png")).sort();
  return resimler.map((r) => {
    const sonuc = spawnSync("zbarimg", ["-q", join(klasor, r)], { encoding: "utf8" });
    return sonuc.stdout.split("\n").filter(Boolean).sort();
  });
}

const okunan = (kodlar) => kodlar.map((k) => BEKLENEN[k] + ":" + k).sort();

async function pdfeBas(sablon, atla) {
  const oturum = await bemraAc(URUNLER);
  const { page } = oturum;
  try {
    await yazdirmaEkraninaGit(page);
    await baskiyiYakala(page);
    await kaynakSec(page, "Tümü");
    await page.selectOption("#y-sablon", sablon);
    if (atla) await page.fill("#y-atla", String(atla));
    await page.click("#y-yazdir");
    await page.waitForFunction(() => window.__baskiSayisi === 1);
    const sayfaSayisi = Number((await ozet(page)).match(/(\d+) sayfa$/)[1]);
    await page.emulateMedia({ media: "print" });
    const ekranda = await page.evaluate(() => {
      const gorunen = (secici) => getComputedStyle(document.querySelector(secici)).display !== "none";
      return {
        yan: gorunen(".yan"),
        ana: gorunen(".ana"),
        bildirim: gorunen("#bildirim"),
        alan: gorunen("#baski-alani"),
        kirilmalar: Array.from(document.querySelectorAll("#baski-alani .sayfa"), (s) => getComputedStyle(s).breakAfter),
      };
    });
    const pdf = join(klasor, sablon + ".pdf");
    await page.pdf({ path: pdf, preferCSSPageSize: true });
    return { pdf, sayfaSayisi, ekranda };
  } finally {
    await oturum.kapat();
  }
}

function boyutlarUyar(boyutlar, en, boy) {
  for (const [e, b] of boyutlar) {
    assert.ok(Math.abs(e - en) <= 0.5 && Math.abs(b - boy) <= 0.5, `page of ${e.toFixed(2)} × ${b.toFixed(2)} mm`);
  }
}

test("a4-3x8 prints on A4 pages, one per sheet, with readable EAN-13, EAN-8 and Code 128", async () => {
  const { pdf, sayfaSayisi, ekranda } = await pdfeBas("a4-3x8", 21);
  assert.equal(sayfaSayisi, 2);
  assert.deepEqual(ekranda, { yan: false, ana: false, bildirim: false, alan: true, kirilmalar: ["page", "auto"] });
  const boyutlar = sayfaBoyutlari(pdf);
  assert.equal(boyutlar.length, sayfaSayisi);
  boyutlarUyar(boyutlar, 210, 297);
  assert.deepEqual(barkodlar(pdf, "a4"), [
    okunan(["5901234123457", "12345670", "TNZ-2024"]),
    okunan(["TNZ-2024"]),
  ]);
});

test("t-58x40 prints every label on a 58 × 40 mm page of its own", async () => {
  const { pdf, sayfaSayisi } = await pdfeBas("t-58x40", 0);
  assert.equal(sayfaSayisi, 4);
  const boyutlar = sayfaBoyutlari(pdf);
  assert.equal(boyutlar.length, sayfaSayisi);
  boyutlarUyar(boyutlar, 58, 40);
  assert.deepEqual(
    barkodlar(pdf, "termal"),
    ["5901234123457", "12345670", "TNZ-2024", "TNZ-2024"].map((k) => okunan([k])),
  );
});
