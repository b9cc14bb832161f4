// Reads barcodes in images with zbarimg (zbar-tools), one process for them all.
import { spawnSync } from "node:child_process";

export const ZBAR_TURU = { ean13: "EAN-13", ean8: "EAN-8", code128: "CODE-128" };

// Image path → the symbols found in it, as "TYPE:data" in the order zbar reports them. zbarimg
// exits 4 when an image holds nothing readable; that image then has none.
export function okunanlar(resimler) {
  const { stdout } = spawnSync("zbarimg", ["-q", "--xml", ...resimler], { encoding: "utf8" });
  const sonuc = new Map(resimler.map((r) => [r, []]));
  for (const [, href, icerik] of stdout.matchAll(/<source href='([^']*)'>([\s\S]*?)<\/source>/g)) {
    for (const [, tur, veri] of icerik.matchAll(/<symbol type='([^']+)'[^>]*><data><!\[CDATA\[([\s\S]*?)\]\]><\/data>/g)) {
      sonuc.get(href).push(`${tur}:${veri}`);
    }
  }
  return sonuc;
}
