// Every field has its room: on every template, for a regular and a discounted product with names
// of 1 to 60 characters, the drawn parts never overlap and never leave the label, the name stays
// legible (at least one line, never below its least size) and the price gives way before it.
import { test } from "node:test";
import assert from "node:assert/strict";
import { bemraAc, urun } from "./ortam.mjs";
import { parcalariOlc, yerlesimHatalari } from "./yerlesim.mjs";

const KOK = "Yıldız Yoğurt Süzme Çilekli İçecek Şişe Ğüşöç ".repeat(3);
const ADLAR = [1, 12, 25, 40, 60].map((n) => KOK.slice(0, n).trimEnd()).concat(["ÇİĞŞÜÖ".repeat(10)]);
const AYAR = { gIndirim: true, gBirim: true, gBarkod: true, gMensei: true, gRaf: true, gTarih: true, gMagaza: true, magaza: "Merkez Mağaza" };
const URUNLER = {
  regular: { fiyat: 1234.5, eski: 0 },
  discount: { fiyat: 1234.5, eski: 19999.99 },
};
const PX_MM = 96 / 25.4;

test("every template, regular and discounted, names of 1 to 60 characters: parts apart and inside", async () => {
  const oturum = await bemraAc([urun({ ad: "x" })]);
  const { page } = oturum;
  try {
    const sablonlar = await page.evaluate(() => BEMRA.SABLON.map((s) => [s.id, s.boy]));
    const hatalar = [];
    for (const [sablon, boy] of sablonlar) {
      for (const [tur, fiyatlar] of Object.entries(URUNLER)) {
        for (const ad of ADLAR) {
          const u = { ad, ...fiyatlar, barkod: "5901234123457", birim: "kg", miktar: 0.5, mensei: "Türkiye", raf: "A-12" };
          const olcu = await parcalariOlc(page, u, sablon, AYAR);
          const yer = `${sablon} ${tur} ${ad.length}:`;
          for (const h of yerlesimHatalari(olcu)) hatalar.push(`${yer} ${h}`);
          const adi = olcu.parcalar.ad;
          if (adi.boyut < Math.max(0.08 * boy, 2.2) * PX_MM - 0.05) hatalar.push(`${yer} name at ${adi.boyut} px`);
          if (adi.alt - adi.ust < adi.boyut * 1.12 - 0.5) hatalar.push(`${yer} name shows less than a line`);
          if (!olcu.parcalar.fiyat) hatalar.push(`${yer} no price`);
        }
      }
    }
    assert.deepEqual(hatalar, []);
  } finally {
    await oturum.kapat();
  }
});

test("a name too long for its room shrinks first, then keeps one line; the price shrinks only when the name has no line left", async () => {
  const oturum = await bemraAc([urun({ ad: "x" })]);
  const { page } = oturum;
  try {
    const ad = KOK.slice(0, 50);
    const boyutlar = async (sablon, bosluk) => {
      const u = { ad, barkod: "5901234123457", birim: "kg", miktar: 0.5, mensei: "T", raf: "A", ...URUNLER.regular };
      const { parcalar } = await parcalariOlc(page, u, sablon, { ...AYAR, bosluk });
      const { ad: a, fiyat } = parcalar;
      return { ad: a.boyut, satir: Math.round((a.alt - a.ust) / (a.boyut * 1.12)), fiyat: fiyat.boyut };
    };
    const yakin = (a, b) => Math.abs(a - b) < 0.1;
    // Roomy: the name keeps its size (0.12 h) and two lines.
    const genis = await boyutlar("a4-2x5", 2);
    assert.ok(yakin(genis.ad, 0.12 * 59.4 * PX_MM) && genis.satir === 2, JSON.stringify(genis));
    // Tight: the name is smaller, the price keeps its full 0.30 h.
    const dar = await boyutlar("a4-3x8", 2);
    assert.ok(dar.ad < 0.12 * 37.125 * PX_MM - 0.1 && dar.ad >= 0.08 * 37.125 * PX_MM - 0.05, JSON.stringify(dar));
    assert.ok(yakin(dar.fiyat, 0.3 * 37.125 * PX_MM), JSON.stringify(dar));
    // Tighter (the widest inner margin): the name is at its least size on one line, and the price
    // is what gives way.
    const enDar = await boyutlar("a4-3x8", 6);
    assert.ok(yakin(enDar.ad, 0.08 * 37.125 * PX_MM) && enDar.satir === 1, JSON.stringify(enDar));
    assert.ok(enDar.fiyat < 0.3 * 37.125 * PX_MM - 1, JSON.stringify(enDar));
  } finally {
    await oturum.kapat();
  }
});
