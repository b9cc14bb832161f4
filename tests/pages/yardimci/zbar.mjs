// Reads barcodes in images with zbarimg (zbar-tools), one process for them all.
import { spawnSync } from "node:child_process";

export const ZBAR_TURU = { ean13: "EAN-13", ean8: "EAN-8", code128: "CODE-128" };

// By default only the symbologies that labels print are read, as a shop's scanner is set up for
// them. The 1-bit rendering dithers coloured areas (red prices and bands) at random — the same
// PDF rendered twice differs in thousands of dots — and ZBar's Interleaved 2 of 5, which has no
// check digit, now and then reads a short code out of that noise. That no text or drawing of a
// label reads as a code of any kind is shown on grey renderings, which have no such noise, with
// `hepsi`: every symbology ZBar knows.
const SEMBOLOJILER = ["-Sdisable", ...Object.keys(ZBAR_TURU).map((tur) => `-S${tur}.enable`)];

// Image path → the symbols found in it, as "TYPE:data" in the order zbar reports them. zbarimg
// exits 4 when an image holds nothing readable; that image then has none.
export function okunanlar(resimler, { hepsi = false } = {}) {
  const { stdout } = spawnSync("zbarimg", ["-q", "--xml", ...(hepsi ? [] : SEMBOLOJILER), ...resimler], { encoding: "utf8" });
  const sonuc = new Map(resimler.map((r) => [r, []]));
  for (const [, href, icerik] of stdout.matchAll(/<source href='([^']*)'>([\s\S]*?)<\/source>/g)) {
    for (const [, tur, veri] of icerik.matchAll(/<symbol type='([^']+)'[^>]*><data><!\[CDATA\[([\s\S]*?)\]\]><\/data>/g)) {
      sonuc.get(href).push(`${tur}:${veri}`);
    }
  }
  return sonuc;
}
