// urunleriCoz of a 100,000-row product list against Papa Parse and plain
// String.split of the same text, and csvYaz of 100,000 products. Prints medians
// and the ratios. Targets: urunleriCoz under 1 s and at most 1.5 times Papa
// Parse; csvYaz under 500 ms.
//   node bench/ortak/urunler.mjs
import Papa from "papaparse";
import { ortakAnaAlanda } from "../../tests/pages/yardimci/ortak.mjs";
import { listeMetni } from "./liste-metni.mjs";
import { olc, oranYaz, yaz } from "./olcum.mjs";

// In this realm, as a page runs it, so that Papa Parse and the library meet on equal terms.
const TN = ortakAnaAlanda();
const SATIR = 100000;

const metin = listeMetni(TN, SATIR);
console.log(`Metin: ${SATIR} satır, ${(Buffer.byteLength(metin) / 1e6).toFixed(1)} MB`);

// The baseline makes the same shape of result, a list of rows of cells, and keeps it.
let satirSayisi = 0;
const taban = olc(() => {
  satirSayisi = metin.split("\n").map((satir) => satir.split(";")).length;
});
// Papa Parse splits the same text by the same separator, quotes included.
let papaSatiri = 0;
const papa = olc(() => {
  papaSatiri = Papa.parse(metin, { delimiter: ";" }).data.length;
});
let kayitSayisi = 0;
const coz = olc(() => {
  kayitSayisi = TN.urunleriCoz(metin).length;
});
yaz(`taban: split ile ${satirSayisi} satır ve hücreleri`, taban);
yaz(`taban: Papa Parse ile ${papaSatiri} satır`, papa);
yaz(`urunleriCoz (${kayitSayisi} kayıt)`, coz, 1000);
oranYaz("oran urunleriCoz / Papa Parse", coz, papa, 1.5);
oranYaz("oran urunleriCoz / split", coz, taban);

const urunler = TN.urunleriCoz(metin).map((k, i) => ({ id: TN.kimlik(), ...k, adet: 1, eklendi: i, fiyatTarih: i }));
// Same-run yardstick for csvYaz: the same fields joined as they are, with no
// quoting and no number formatting.
const ALANLAR = ["barkod", "ad", "fiyat", "eski", "birim", "miktar", "mensei", "raf", "kategori"];
const yalinBirlesim = olc(() => urunler.map((u) => ALANLAR.map((a) => u[a]).join(";")).join("\r\n").length);
let uzunluk = 0;
const csv = olc(() => {
  uzunluk = TN.csvYaz(urunler).length;
});
yaz("taban: alanları olduğu gibi birleştirme", yalinBirlesim);
yaz(`csvYaz (${urunler.length} ürün, ${(uzunluk / 1e6).toFixed(1)} M karakter)`, csv, 500);
console.log(`${"oran csvYaz / taban".padEnd(44)} ${(csv.ms / yalinBirlesim.ms).toFixed(2).padStart(9)}     işlemci ${(csv.cpu / yalinBirlesim.cpu).toFixed(2).padStart(8)}`);
