import { test } from "node:test";
import assert from "node:assert/strict";
import { ortakYukle, yerli } from "../yardimci/ortak.mjs";

const { TN } = ortakYukle();

const plan = (urunler, satirlar) => TN.aktarimPlani(urunler, TN.urunleriOku(["Barkod;Ürün adı;Fiyat;Eski fiyat", ...satirlar].join("\n")));
const satirlari = (liste) => yerli(liste).map((s) => s.satir);

test("the plan counts every row once: new, updated with or without a price change, unchanged, left out by reason", () => {
  const urunler = [
    { id: "a", barkod: "1001", ad: "Çay", fiyat: 50, eski: 0, birim: "adet", miktar: 0, mensei: "", raf: "", kategori: "" },
    { id: "b", barkod: "1002", ad: "Şeker", fiyat: 30, eski: 0, birim: "adet", miktar: 0, mensei: "", raf: "", kategori: "" },
    { id: "c", barkod: "1003", ad: "Un", fiyat: 20, eski: 0, birim: "adet", miktar: 0, mensei: "", raf: "", kategori: "" },
    { id: "d", barkod: "1004", ad: "Tuz", fiyat: 10, eski: 0, birim: "adet", miktar: 0, mensei: "", raf: "", kategori: "" },
  ];
  const p = plan(urunler, [
    "1001;Çay;55;", // 2: a new price
    "1002;Toz şeker;30;", // 3: a new name, the same price
    "1003;Un;20;", // 4: nothing changes
    "2001;Pirinç;0;", // 5: a new product without a price
    "2002;;9;", // 6: a new product without a name
    "2003;Bulgur;7;", // 7: overtaken by row 8
    "2003;Bulgur 1 kg;8;", // 8
    "1004;;0;", // 9: a stored code with neither name nor price changes nothing
  ]);
  assert.deepEqual(yerli(p.yeni).map((a) => [a.satir, a.k.ad]), [[8, "Bulgur 1 kg"]]);
  assert.deepEqual(yerli(p.guncel).map((a) => [a.satir, a.urun.id]), [[2, "a"], [3, "b"]]);
  assert.equal(p.fiyatDegisen, 1);
  assert.equal(p.degismeyen, 2);
  assert.deepEqual(satirlari(p.atlanan.fiyatsiz), [5]);
  assert.deepEqual(satirlari(p.atlanan.adsiz), [6]);
  assert.deepEqual(yerli(p.atlanan.tekrar), [{ satir: 7, not: "2003: satır 8 geçerli" }]);
  // Every row of the file is in exactly one count.
  assert.equal(p.yeni.length + p.guncel.length + p.degismeyen + p.atlananSayisi, 8);
  // Carried out, it does what it counted and leaves the stored list untouched otherwise.
  const liste = yerli(urunler);
  const uygulanan = TN.aktarimPlani(liste, TN.urunleriOku(["Barkod;Ürün adı;Fiyat", "1001;Çay;55", "2003;Bulgur;7"].join("\n")));
  TN.aktarimiUygula(uygulanan, liste, 5000, TN.sonaKadar(TN.yeniUrunAdimlari(uygulanan, 5000, "Türkiye")));
  assert.deepEqual(yerli(liste).map((u) => [u.barkod, u.ad, u.fiyat, u.mensei]), [
    ["1001", "Çay", 55, ""],
    ["1002", "Şeker", 30, ""],
    ["1003", "Un", 20, ""],
    ["1004", "Tuz", 10, ""],
    ["2003", "Bulgur", 7, "Türkiye"],
  ]);
  assert.equal(liste[0].fiyatTarih, 5000);
});

test("doubtful prices are flagged by kind, each at its edge, and a row counts once however many kinds it has", () => {
  const urunler = ["1001", "1002", "1003"].map((barkod) => ({ id: barkod, barkod, ad: "Çay", fiyat: 50 }));
  // [kind, flagged rows' cells, rows just inside the edge]
  const tablo = [
    ["ucuz", ["0,99;"], ["1;", "0;"]],
    ["pahali", ["100000,01;"], ["100000;"]],
    ["indirim", ["49,99;100"], ["50;100"]],
    ["eskiDusuk", ["10;9,99"], ["10;10"]],
  ];
  for (const [tur, isaretli, sinirda] of tablo) {
    const p = plan([], [...isaretli, ...sinirda].map((h, i) => `${3000 + i};Ürün ${i};${h}`));
    assert.deepEqual(satirlari(p.supheli[tur]), isaretli.map((_, i) => i + 2), tur);
    for (const [diger, satirlar] of Object.entries(p.supheli)) if (diger !== tur) assert.deepEqual(yerli(satirlar), [], `${tur}: ${diger}`);
  }
  // Ten times the stored price either way; a stored code's empty price is no price at all.
  const onKat = plan(urunler, ["1001;Çay;500,01;", "1002;Çay;500;", "1003;Çay;5;"]);
  assert.deepEqual(satirlari(onKat.supheli.onKat), [2]);
  assert.deepEqual(satirlari(plan(urunler, ["1001;Çay;4,99;", "1002;Çay;0;"]).supheli.onKat), [2]);
  // Cheap and far below the stored price: two kinds, one row to ask about.
  const iki = plan(urunler, ["1001;Çay;0,5;"]);
  assert.deepEqual([satirlari(iki.supheli.ucuz), satirlari(iki.supheli.onKat), iki.supheliSayisi], [[2], [2], 1]);
  assert.equal(plan(urunler, ["1001;Çay;55;"]).supheliSayisi, 0);
});
