// Drawings that a real scanner reads: the SVGs are rendered to PNG with
// librsvg (rsvg-convert) and decoded with ZBar (zbarimg).
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { ortakYukle } from "../yardimci/ortak.mjs";
import { ZBAR_TURU, okunanlar } from "../yardimci/zbar.mjs";

const { TN } = ortakYukle();
const PIKSEL = 2;
const ARALIK = 40;

// Starting a process is slow here, so all drawings of one kind go into one
// page, one under the other, and each page is rendered and decoded once.
function sayfa(svgler) {
  let y = ARALIK;
  let enGenis = 0;
  const parcalar = svgler.map((svg) => {
    const [, g, h] = /viewBox="0 0 (\S+) (\S+)"/.exec(svg).map(Number);
    const yer = `<svg x="${ARALIK}" y="${y}" width="${g * PIKSEL}" height="${h * PIKSEL}" `;
    y += h * PIKSEL + ARALIK;
    enGenis = Math.max(enGenis, g * PIKSEL);
    return svg.replace("<svg ", yer);
  });
  const genislik = enGenis + 2 * ARALIK;
  return (
    `<svg xmlns="http://www.w3.org/2000/svg" width="${genislik}" height="${y}">` +
    `<rect width="${genislik}" height="${y}" fill="#fff"/>${parcalar.join("")}</svg>`
  );
}

test("zbarimg reads every drawing back as the code", () => {
  let ciftler = "";
  for (let i = 0; i < 100; i++) ciftler += String(i).padStart(2, "0");
  // Every character of set B; the space inside, since codes are trimmed.
  let ascii = "";
  for (let c = 33; c < 127; c++) ascii += String.fromCharCode(c) + (c === 80 ? " " : "");
  const kodlar = [
    // One EAN-13 per leading digit: every parity row.
    ...Array.from({ length: 10 }, (_, i) => `${i}${String(12345678901 + i * 7919).padStart(11, "0")}`),
    "5901234123457",
    "8690000000001",
    "1234567",
    "96385074",
    "00000000",
    "5901234123458",
    "12345678",
    "4321",
    "432",
    "ABC-abc 123",
    ciftler,
    ascii,
    "A",
    "<A&\"B'>",
  ];
  const beklenen = kodlar.map((kod) => {
    const { yazi, tur } = TN.barkodCoz(kod);
    return `${ZBAR_TURU[tur]}:${yazi}`;
  });
  const klasor = mkdtempSync(join(tmpdir(), "tn-barkod-"));
  try {
    const pngler = [true, false].map((metinli) => {
      const svgYolu = join(klasor, `metinli-${metinli}.svg`);
      const pngYolu = join(klasor, `metinli-${metinli}.png`);
      writeFileSync(svgYolu, sayfa(kodlar.map((kod) => TN.barkodSvg(kod, metinli))));
      execFileSync("rsvg-convert", ["-o", pngYolu, svgYolu]);
      return pngYolu;
    });
    const okunan = okunanlar(pngler);
    for (const png of pngler) assert.deepEqual(okunan.get(png).sort(), beklenen.slice().sort(), png);
  } finally {
    rmSync(klasor, { recursive: true, force: true });
  }
});
