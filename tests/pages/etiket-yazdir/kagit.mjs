// Real paper for the print-screen tests: BEMRA's print area printed to PDF by Chromium under the
// page's own page rule, pages rasterised as a printer does (poppler-utils) and barcodes read back
// with zbarimg (zbar-tools).
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { okunanlar } from "../yardimci/zbar.mjs";
import {
  basildiCevapla, baskiSayisi, baskiyiYakala, bemraAc, kaynakSec, ozet, yazdirmaEkraninaGit,
} from "./ortam.mjs";

// BEMRA with the list, on its print screen with every product chosen and the print dialog caught.
export async function baskiyaHazir(urunler) {
  const oturum = await bemraAc(urunler);
  const { page } = oturum;
  await yazdirmaEkraninaGit(page);
  await baskiyiYakala(page);
  await kaynakSec(page, "Tümü");
  return oturum;
}

// Types the print's shift and scale of the template shown.
export async function kaydirmaGir(page, { x, y, olcek }) {
  await page.fill("#y-kx", String(x));
  await page.fill("#y-ky", String(y));
  await page.fill("#y-olcek", String(olcek));
}

// Prints with the template into `pdf` and answers the question after printing with no; the
// page stays on the print screen. `dugme` prints the calibration page instead of the labels.
export async function pdfeBas(page, sablon, pdf, { atla, dugme = "#y-yazdir" } = {}) {
  const onceki = await baskiSayisi(page);
  await page.selectOption("#y-sablon", sablon);
  if (atla) await page.fill("#y-atla", String(atla));
  await page.click(dugme);
  await page.waitForFunction((n) => window.__baskiSayisi === n + 1, onceki);
  const sayfaSayisi = Number((await ozet(page)).match(/(\d+) sayfa$/)[1]);
  await page.emulateMedia({ media: "print" });
  const ekranda = await page.evaluate(() => {
    const gorunen = (secici) => getComputedStyle(document.querySelector(secici)).display !== "none";
    return {
      yan: gorunen(".yan"),
      ana: gorunen(".ana"),
      bildirim: gorunen("#bildirim"),
      soru: gorunen("#dlg-basildi"),
      alan: gorunen("#baski-alani"),
      kirilmalar: Array.from(document.querySelectorAll("#baski-alani .sayfa"), (s) => getComputedStyle(s).breakAfter),
    };
  });
  await page.pdf({ path: pdf, preferCSSPageSize: true });
  await page.emulateMedia({ media: "screen" });
  if (dugme === "#y-yazdir") await basildiCevapla(page, "Hayır");
  return { sayfaSayisi, ekranda };
}

// Where each word `kelime` stands, in mm from its page's top left corner, page by page, row by
// row, left to right.
export function kelimeYerleri(pdf, kelime) {
  const xhtml = execFileSync("pdftotext", ["-bbox", pdf, "-"], { encoding: "utf8" });
  const yerler = [];
  let sayfa = 0;
  for (const m of xhtml.matchAll(/<page |<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>([^<]*)<\/word>/g)) {
    if (!m[1]) sayfa += 1;
    else if (m[3] === kelime) yerler.push({ sayfa, sol: (Number(m[1]) * 25.4) / 72, ust: (Number(m[2]) * 25.4) / 72 });
  }
  return yerler.sort((a, b) => a.sayfa - b.sayfa || Math.round(a.ust) - Math.round(b.ust) || a.sol - b.sol);
}

// A page in grey at `dpi`: its width, height and one byte per dot (0 black).
export function griTara(pdf, sayfa, dpi, hedef) {
  execFileSync("pdftoppm", ["-f", String(sayfa), "-l", String(sayfa), "-r", String(dpi), "-gray", "-singlefile", pdf, hedef]);
  const veri = readFileSync(hedef + ".pgm");
  const baslik = veri.toString("latin1", 0, 64).match(/^P5\s+(\d+)\s+(\d+)\s+\d+\s/);
  const [en, boy, bas] = [Number(baslik[1]), Number(baslik[2]), baslik[0].length];
  return { en, boy, nokta: (x, y) => veri[bas + y * en + x] };
}

// Page sizes in millimetres.
export function sayfaBoyutlari(pdf) {
  const bilgi = execFileSync("pdfinfo", ["-f", "1", "-l", "999", pdf], { encoding: "utf8" });
  return Array.from(bilgi.matchAll(/^Page\s+\d+ size:\s+([\d.]+) x ([\d.]+) pts/gm), (m) =>
    [Number(m[1]), Number(m[2])].map((pt) => (pt * 25.4) / 72),
  );
}

// One area of a page (mm from its top left corner; the whole page without `alan`) at `dpi`, as a
// printer puts it on paper: 1 bit per dot, no anti-aliasing; with `gri`, in smooth grey as a
// screen shows it. Gives the PNG's path.
export function taraBicimle(pdf, sayfa, dpi, hedef, alan, { gri = false } = {}) {
  const kirp = alan
    ? ["-x", alan.sol, "-y", alan.ust, "-W", alan.en, "-H", alan.boy].map((v) => (typeof v === "number" ? String(Math.round((v * dpi) / 25.4)) : v))
    : [];
  execFileSync("pdftoppm", [
    "-f", String(sayfa), "-l", String(sayfa), "-r", String(dpi), ...(gri ? ["-gray"] : ["-mono", "-aa", "no", "-aaVector", "no"]),
    ...kirp, "-png", "-singlefile", pdf, hedef,
  ]);
  return hedef + ".png";
}

// The text that the same area of the page carries.
export function alandakiYazi(pdf, sayfa, alan) {
  const dpi = 72;
  const px = (mm) => String(Math.round((mm * dpi) / 25.4));
  return execFileSync("pdftotext", [
    "-f", String(sayfa), "-l", String(sayfa), "-r", String(dpi),
    "-x", px(alan.sol), "-y", px(alan.ust), "-W", px(alan.en), "-H", px(alan.boy), pdf, "-",
  ], { encoding: "utf8" });
}

// Codes found in each image, as "TYPE:code", sorted; `hepsi` reads every symbology (zbar.mjs).
export function barkodlariOku(resimler, secenek) {
  const okunan = okunanlar(resimler, secenek);
  return resimler.map((r) => okunan.get(r).sort());
}

export const sayfaResimleri = (pdf, klasor, ad, dpi, sayfaSayisi, secenek) =>
  Array.from({ length: sayfaSayisi }, (_, i) => taraBicimle(pdf, i + 1, dpi, join(klasor, `${ad}-${i + 1}`), undefined, secenek));
