// barkodSvg of 10,000 mixed codes: EAN-13, EAN-8, Code 128 sets B and C.
//   node bench/ortak/barkod.mjs
import { ortakYukle } from "../../tests/pages/yardimci/ortak.mjs";
import { olc, yaz } from "./olcum.mjs";

const { TN } = ortakYukle();
const ADET = 10000;

const kodlar = Array.from({ length: ADET }, (_, i) => {
  switch (i % 5) {
    case 0:
      return "869" + String(i * 7919).padStart(9, "0"); // EAN-13, check digit added
    case 1: {
      const yuk = "590" + String(i).padStart(9, "0");
      return yuk + TN.eanKontrol(yuk); // EAN-13 as stored
    }
    case 2:
      return String(1000000 + i).slice(0, 7); // EAN-8
    case 3:
      return "RAF-" + i + "-Ç".slice(0, 1) + "X"; // Code 128 B
    default:
      return String(10000000 + i) + "12"; // Code 128 C
  }
});
const turler = {};
for (const k of kodlar) {
  const t = TN.barkodCoz(k).tur;
  turler[t] = (turler[t] || 0) + 1;
}
console.log(`Kodlar: ${JSON.stringify(turler)}`);

let karakter = 0;
const sure = olc(() => {
  karakter = 0;
  for (const k of kodlar) karakter += TN.barkodSvg(k).length;
});
yaz(`barkodSvg (${ADET} kod, ${(karakter / 1e6).toFixed(1)} M karakter)`, sure, 250);
