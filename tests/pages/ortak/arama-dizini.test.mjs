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
    { ad: "Kahve ☕ 250 g", raf: "Ω3" },
  ];
  const dizin = TN.aramaDizini();
  const tablo = [
    "cay", "süt", "sut", "ayran", "123", "a1", "içecek", "mutfak", "1", "t", "\u0000", "tek\u0000ayrac",
    // Across two keys: the end of one and the start of the next never count.
    "mutfak\u0000", "ayran b2 süt\u0000süt", "içecek\u0000ayran", "yok",
    // A key with a letter beyond one byte.
    "☕", "kahve", "ω3",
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

test("a change named by its ids keys again only where a key changed", () => {
  const urunler = Array.from({ length: 3000 }, (_, i) => ({ id: "u" + i, ad: `Ürün ${i}x`, fiyat: 1 }));
  const dizin = TN.aramaDizini();
  dizin.bul(urunler, "x");
  const asil = TN.urunAramaMetni;
  let anahtarlanan = 0;
  TN.urunAramaMetni = (u) => (anahtarlanan++, asil(u));
  try {
    // A price changes no key: the one product is looked at, the others keep theirs.
    urunler[5].fiyat = 2;
    dizin.eskit(new Set(["u5"]));
    assert.deepEqual(ad(dizin.bul(urunler, "urun 5x")), ["Ürün 5x"]);
    assert.equal(anahtarlanan, 1);

    urunler[7].ad = "Elma";
    dizin.eskit(new Set(["u7"]));
    assert.deepEqual(ad(dizin.bul(urunler, "elma")), ["Elma"]);
    assert.equal(dizin.bul(urunler, "urun 7x").length, 0);

    // Removed or added in place: every key after it has moved.
    urunler.splice(3, 1);
    dizin.eskit(new Set(["u3"]));
    assert.equal(dizin.bul(urunler, "urun 3x").length, 0);
    assert.deepEqual(ad(dizin.bul(urunler, "urun 4x")), ["Ürün 4x"]);
    urunler.unshift({ id: "y", ad: "Armut" });
    dizin.eskit(new Set(["y"]));
    assert.deepEqual(ad(dizin.bul(urunler, "armut")), ["Armut"]);
    assert.deepEqual(ad(dizin.bul(urunler, "urun 4x")), ["Ürün 4x"]);

    // Keys made for another list (as a merge makes one) take those of the products unchanged
    // since from the keys before, whole to their ends (those that end a text of the keys too):
    // only a new product and one renamed in place are keyed.
    const yeni = [{ id: "z", ad: "Kiraz" }, ...urunler.filter((u) => u.id !== "u4")];
    yeni[2].ad = "Muz";
    dizin.eskit();
    anahtarlanan = 0;
    assert.deepEqual(ad(dizin.bul(yeni, "kiraz")), ["Kiraz"]);
    assert.equal(anahtarlanan, 2);
    for (const aranan of ["muz", "urun 4x", "urun 5x", "urun 1", "elma", "armut", "x", "x   ", "5x   \u0000"]) {
      assert.deepEqual(ad(dizin.bul(yeni, aranan)), ad(yeni.filter((u) => asil(u).includes(aranan))), aranan);
    }
  } finally {
    TN.urunAramaMetni = asil;
  }
});
