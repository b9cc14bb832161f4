import { test } from "node:test";
import assert from "node:assert/strict";
import { ortakYukle } from "../yardimci/ortak.mjs";

const { TN } = ortakYukle();

// Names in an array of this realm (the library runs in a context of its own).
const ad = (liste) => Array.from(liste, (u) => u.ad);

test("the search finds what a comparison per product finds, within one product's key", () => {
  const urunler = [
    { ad: "Çay 500 g", barkod: "8690000000012", raf: "A1", kategori: "İçecek" },
    { ad: "Ayran", raf: "B2", kategori: "Süt" },
    { ad: "Süt 1 lt", barkod: "123" },
    { ad: "tek\u0000ayrac", kategori: "Ayran" },
    { ad: "" },
    { ad: "Çaydanlık", kategori: "Mutfak" },
  ];
  const dizin = TN.aramaDizini();
  const tablo = [
    "cay", "süt", "sut", "ayran", "123", "a1", "içecek", "mutfak", "1", "t", "\u0000", "tek\u0000ayrac",
    // Across two keys: the end of one and the start of the next never count.
    "mutfak\u0000", "ayran b2 süt\u0000süt", "içecek\u0000ayran", "yok",
  ];
  for (const aranan of tablo) {
    const anahtar = TN.aramaAnahtari(aranan);
    const beklenen = urunler.filter((u) => TN.urunAramaMetni(u).includes(anahtar));
    assert.deepEqual(ad(dizin.bul(urunler, anahtar)), ad(beklenen), JSON.stringify(aranan));
  }
  assert.equal(dizin.bul([], "a").length, 0);
});

test("the keys follow the list: another list, and a product changed once told", async () => {
  const urunler = [{ ad: "Elma" }, { ad: "Armut" }];
  const dizin = TN.aramaDizini();
  assert.deepEqual(ad(dizin.bul(urunler, "elma")), ["Elma"]);
  const baska = [{ ad: "Elma suyu" }, ...urunler];
  assert.deepEqual(ad(dizin.bul(baska, "elma")), ["Elma suyu", "Elma"]);
  urunler[1].ad = "Elmalı turta";
  dizin.eskit();
  assert.deepEqual(ad(dizin.bul(urunler, "elma")), ["Elma", "Elmalı turta"]);

  // Keys made in slices are taken only while nothing changed meanwhile.
  const buyuk = Array.from({ length: 10000 }, (_, i) => ({ ad: "Ürün " + i }));
  dizin.onceden(buyuk);
  buyuk[9999].ad = "Son";
  dizin.eskit();
  await new Promise((r) => setTimeout(r, 200));
  assert.deepEqual(ad(dizin.bul(buyuk, "son")), ["Son"]);
  dizin.onceden(buyuk);
  await new Promise((r) => setTimeout(r, 200));
  assert.equal(dizin.bul(buyuk, "urun 9999").length, 0);
  assert.equal(dizin.bul(buyuk, "urun 1").length, 1111);
});
