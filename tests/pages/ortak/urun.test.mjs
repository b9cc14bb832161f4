import { test } from "node:test";
import assert from "node:assert/strict";
import { ortakYukle } from "../yardimci/ortak.mjs";

const { TN } = ortakYukle();

test("a product is on discount only when its old price is above a positive price", () => {
  // [product, on discount, percentage shown]
  const tablo = [
    [{ fiyat: 80, eski: 100 }, true, 20],
    [{ fiyat: "89,90", eski: "119,90" }, true, 25],
    [{ fiyat: 7, eski: 8 }, true, 13], // 12.5 rounds up
    [{ fiyat: 0.01, eski: 1000 }, true, 100],
    [{ fiyat: 100, eski: 100 }, false],
    [{ fiyat: 120, eski: 100 }, false],
    [{ fiyat: 0, eski: 100 }, false],
    [{ fiyat: -5, eski: 100 }, false],
    [{ fiyat: "", eski: 100 }, false],
    [{ fiyat: 80 }, false],
    [{ fiyat: 80, eski: null }, false],
    [{ fiyat: 80, eski: "abc" }, false],
    [null, false],
    [undefined, false],
  ];
  for (const [urun, indirimde, yuzde] of tablo) {
    const ad = JSON.stringify(urun);
    assert.equal(TN.indirimde(urun), indirimde, ad);
    if (indirimde) assert.equal(TN.indirimYuzdesi(urun), yuzde, ad);
  }
});

test("the discount share orders discounts that show the same percentage", () => {
  const ucteBir = { fiyat: 2, eski: 3 };
  const biraz = { fiyat: 66.6, eski: 100 };
  assert.equal(TN.indirimYuzdesi(ucteBir), TN.indirimYuzdesi(biraz));
  assert.ok(TN.indirimOrani(biraz) > TN.indirimOrani(ucteBir));
  assert.equal(TN.indirimOrani({ fiyat: "80", eski: "100" }), 0.2);
});

test("every unit the import gives is a unit the programs know", () => {
  const yazilar = ["kg", "Kilo", "gr", "GRAM", "g", "L", "litre", "ml", "Mililitre", "m", "metre", "paket", ""];
  const metin = "Ad;Fiyat;Birim\n" + yazilar.map((b, i) => `Ürün ${i};1;${b}`).join("\n");
  const birimler = TN.urunleriOku(metin).kayitlar.map((k) => k.birim);
  assert.equal(birimler.length, yazilar.length);
  for (const birim of birimler) assert.ok(TN.BIRIMLER.includes(birim), birim);
  assert.deepEqual(new Set(birimler), new Set(TN.BIRIMLER));
  assert.ok(Object.isFrozen(TN.BIRIMLER));
});
