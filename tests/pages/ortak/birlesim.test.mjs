// The product list is stored by BEMRA and KUVIL from two processes: each one
// merges what the other stored against the list it last read.
import { test } from "node:test";
import assert from "node:assert/strict";
import { ortakYukle, yerli } from "../yardimci/ortak.mjs";

const { TN } = ortakYukle();

// A printed product as both programs last read it.
const urun = (id, alanlar = {}) => ({
  id,
  barkod: "869" + id,
  ad: "Ürün " + id,
  fiyat: 10,
  eski: 0,
  birim: "adet",
  miktar: 0,
  mensei: "",
  raf: "A1",
  kategori: "Gıda",
  adet: 1,
  eklendi: 1000,
  fiyatTarih: 1000,
  basildi: 2000,
  ...alanlar,
});
const TABAN = [urun("a"), urun("b"), urun("c")];

const kopya = (liste) => liste.map((u) => ({ ...u }));
// Applies the edits to a copy of the base: id → fields (null deletes), "+" → products added.
function duzenle(degisiklikler) {
  const liste = kopya(TABAN).filter((u) => degisiklikler[u.id] !== null);
  for (const u of liste) Object.assign(u, degisiklikler[u.id] || {});
  return [...liste, ...kopya(degisiklikler["+"] || [])];
}
const sirala = (liste) => [...liste].sort((x, y) => x.id.localeCompare(y.id));

// Each row: what KUVIL and BEMRA changed since the base, and the list that
// either of them stores after merging the other's stored list. `catisma`:
// the deletion that did not happen, named by who merges; `ikisi`: the
// products whose fields both changed, with those fields.
const tablo = [
  {
    ad: "KUVIL imports names, barcodes and shelves; BEMRA then changes Adet",
    kuvil: { a: { ad: "Çay 1 kg", barkod: "8690000000012", raf: "R7" }, b: { ad: "Şeker", raf: "R8" } },
    bemra: { a: { adet: 4 }, b: { adet: 2 } },
    beklenen: { a: { ad: "Çay 1 kg", barkod: "8690000000012", raf: "R7", adet: 4 }, b: { ad: "Şeker", raf: "R8", adet: 2 } },
  },
  {
    ad: "KUVIL renames; BEMRA prints the label",
    kuvil: { a: { ad: "Yeni ad" } },
    bemra: { a: { basildi: 3000 } },
    beklenen: { a: { ad: "Yeni ad", basildi: 3000 } },
  },
  {
    ad: "KUVIL changes shelf and category; BEMRA changes the price",
    kuvil: { a: { raf: "Z9", kategori: "İçecek" } },
    bemra: { a: { fiyat: 12.5, eski: 15, fiyatTarih: 4000 } },
    beklenen: { a: { raf: "Z9", kategori: "İçecek", fiyat: 12.5, eski: 15, fiyatTarih: 4000 } },
  },
  {
    ad: "KUVIL deletes a product that BEMRA edits",
    kuvil: { a: null },
    bemra: { a: { ad: "Düzeltildi", fiyat: 11, fiyatTarih: 4000 } },
    beklenen: { a: { ad: "Düzeltildi", fiyat: 11, fiyatTarih: 4000 } },
    catisma: { bemra: "korundu", kuvil: "silinmedi" },
  },
  {
    ad: "both add a product with one barcode",
    kuvil: { "+": [urun("k1", { barkod: "8691234567892", ad: "Kiosk adı", fiyat: 7, fiyatTarih: 5000, basildi: undefined, raf: "K" })] },
    bemra: { "+": [urun("b1", { barkod: "8691234567892", ad: "Bemra adı", fiyat: 8, fiyatTarih: 6000, basildi: undefined, adet: 3, raf: undefined })] },
    // One record: the later price, the merging page's other fields, the shelf only KUVIL gave.
    tekBarkod: "8691234567892",
  },
  {
    ad: "KUVIL fixes a price; BEMRA prints with the old one",
    kuvil: { a: { fiyat: 12, fiyatTarih: 2500 } },
    bemra: { a: { basildi: 3000 } },
    // The print carried 10: the product stays marked for a label with 12.
    beklenen: { a: { fiyat: 12, fiyatTarih: 2500 } },
  },
  {
    ad: "both change the price: the later change decides price, old price and date",
    kuvil: { a: { fiyat: 12, eski: 0, fiyatTarih: 5000 }, b: { fiyat: 30, eski: 40, fiyatTarih: 3000 } },
    bemra: { a: { fiyat: 14, eski: 20, fiyatTarih: 4000 }, b: { fiyat: 25, fiyatTarih: 3500 } },
    beklenen: { a: { fiyat: 12, eski: 0, fiyatTarih: 5000 }, b: { fiyat: 25, eski: 0, fiyatTarih: 3500 } },
    ikisi: [["a", ["fiyat"]], ["b", ["fiyat"]]],
  },
  {
    ad: "a deletion on one side wins over a print or label count on the other",
    kuvil: { a: null, b: null },
    bemra: { a: { basildi: 3000 }, b: { adet: 5 } },
    beklenen: { a: null, b: null },
  },
  {
    ad: "a price changed on one side only is taken whatever its date",
    kuvil: { a: { fiyat: 12, fiyatTarih: 900 } },
    bemra: { a: { adet: 2 } },
    beklenen: { a: { fiyat: 12, fiyatTarih: 900, adet: 2 } },
  },
  {
    ad: "BEMRA deletes a product and adds a new one with its barcode: the new one keeps its own id",
    kuvil: {},
    bemra: { a: null, "+": [urun("b3", { barkod: "869a", ad: "Yeni a" })] },
    beklenen: { a: null, "+": [urun("b3", { barkod: "869a", ad: "Yeni a" })] },
  },
  {
    ad: "deletions and additions on both sides",
    kuvil: { a: null, "+": [urun("k2", { barkod: "" })] },
    bemra: { c: null, "+": [urun("b2", { barkod: "" })] },
    beklenen: { a: null, c: null, "+": [urun("k2", { barkod: "" }), urun("b2", { barkod: "" })] },
  },
];

for (const satir of tablo) {
  test(`merge: ${satir.ad}`, () => {
    for (const [ben, o] of [["bemra", "kuvil"], ["kuvil", "bemra"]]) {
      const benim = duzenle(satir[ben]);
      const sonuc = TN.urunBirlestir(benim, duzenle(satir[o]), kopya(TABAN));
      const liste = yerli(sonuc.liste);
      const kim = `${ben} merges ${o}'s list`;
      if (satir.tekBarkod) {
        const ikiz = liste.filter((u) => u.barkod === satir.tekBarkod);
        assert.equal(ikiz.length, 1, kim);
        const [k, b] = [duzenle(satir.kuvil).at(-1), duzenle(satir.bemra).at(-1)];
        const [benimki, onunki] = ben === "bemra" ? [b, k] : [k, b];
        // The stored record's id stays, so the other page keeps recognising it.
        assert.deepEqual(ikiz[0], { ...benimki, fiyat: 8, fiyatTarih: 6000, raf: "K", id: onunki.id }, kim);
        assert.deepEqual(yerli([...sonuc.kimlikler]), [[benimki.id, ikiz[0].id]], kim);
      } else {
        assert.deepEqual(sirala(liste), sirala(duzenle(satir.beklenen)), kim);
      }
      const catismalar = sonuc.catismalar.map((c) => (c.alanlar ? [c.tur, c.urun.id, c.alanlar] : [c.tur, c.urun.id]));
      const beklenen = satir.catisma ? [[satir.catisma[ben], "a"]] : [];
      for (const [id, alanlar] of satir.ikisi || []) beklenen.push(["ikisi", id, alanlar]);
      assert.deepEqual(yerli(catismalar), beklenen, kim);
    }
  });
}

// The other side's changes as the host noted them: as they crossed (a changed record as its fields), in two writes.
function notEdilen(taban, kayitli) {
  const gonderilen = TN.urunFarki(new Map(kopya(taban).map((u) => [u.id, u])), kayitli, TN.FIYAT_VE_BASKI).map((d) =>
    d.tur === "degis" ? { tur: d.tur, id: d.id, alanlar: d.alanlar } : d,
  );
  const yarisi = Math.ceil(gonderilen.length / 2);
  return JSON.parse(JSON.stringify([gonderilen.slice(0, yarisi), gonderilen.slice(yarisi)]));
}
const catismalari = (sonuc) => yerli(sonuc.catismalar.map((c) => (c.alanlar ? [c.tur, c.urun.id, c.alanlar] : [c.tur, c.urun.id])));

test("merge of the other side's changes since the base: the same list, conflicts and ids as the merge of its stored list, and the base becomes it", () => {
  for (const satir of tablo) {
    for (const [ben, o] of [["bemra", "kuvil"], ["kuvil", "bemra"]]) {
      const kim = `${satir.ad}: ${ben} merges ${o}'s changes`;
      const kayitli = duzenle(satir[o]);
      const butun = TN.urunBirlestir(duzenle(satir[ben]), kayitli, kopya(TABAN));
      // This page's own changes named (as its store knows them), or not.
      const kendi = new Set(TN.urunFarki(new Map(kopya(TABAN).map((u) => [u.id, u])), duzenle(satir[ben])).map((d) => d.id));
      for (const kendisi of [null, kendi]) {
        const taban = new Map(kopya(TABAN).map((u) => [u.id, u]));
        const benim = duzenle(satir[ben]);
        const sonuc = TN.degisimleriBirlestir(benim, taban, notEdilen(TABAN, kayitli), kendisi);
        // As stored: a field left undefined is none. A new product after one this page deleted
        // goes to the end (the whole list's merge puts it after the stored one before that).
        const saklanan = (x) => JSON.parse(JSON.stringify(x));
        assert.deepEqual(saklanan(sirala(sonuc.liste)), saklanan(sirala(butun.liste)), kim);
        assert.deepEqual(catismalari(sonuc), catismalari(butun), kim);
        assert.deepEqual(yerli([...sonuc.kimlikler]), yerli([...butun.kimlikler]), kim);
        assert.equal(sonuc.disaridan, butun.disaridan, kim);
        assert.deepEqual(saklanan(sirala([...taban.values()])), saklanan(sirala(kayitli)), kim);
        // Every record the merge changed, dropped or brought in is named as touched (KUVIL's index goes by it).
        const dokunulan = new Set(sonuc.dokunulan.flatMap((cift) => cift.filter(Boolean).map((u) => u.id)));
        const onceki = new Map(duzenle(satir[ben]).map((u) => [u.id, JSON.stringify(u)]));
        for (const u of sonuc.liste) if (onceki.get(u.id) !== JSON.stringify(u)) assert.ok(dokunulan.has(u.id), `${kim}: ${u.id}`);
        for (const id of onceki.keys()) if (!sonuc.liste.some((u) => u.id === id)) assert.ok(dokunulan.has(id), `${kim}: ${id}`);
      }
    }
  }
});

test("merge of changes: new products after their neighbours, in the order they came, or at the end after one this page deleted; changes that do not fit the base touch nothing", () => {
  const kayitli = [urun("y0"), urun("a"), urun("y1"), urun("y2"), urun("b"), urun("c"), urun("y3")];
  const benim = [urun("c"), urun("b"), urun("a"), urun("m", { barkod: "" })];
  const butun = TN.urunBirlestir(kopya(benim), kayitli, kopya(TABAN));
  const sonuc = TN.degisimleriBirlestir(kopya(benim), new Map(kopya(TABAN).map((u) => [u.id, u])), notEdilen(TABAN, kayitli));
  assert.deepEqual(yerli(sonuc.liste.map((u) => u.id)), yerli(butun.liste.map((u) => u.id)));
  assert.deepEqual(yerli(sonuc.liste.map((u) => u.id)), ["y0", "c", "y3", "b", "a", "y1", "y2", "m"]);
  const silinenden = TN.degisimleriBirlestir(kopya([urun("a"), urun("m")]), new Map(kopya(TABAN).map((u) => [u.id, u])), notEdilen(TABAN, kayitli));
  assert.deepEqual(yerli(silinenden.liste.map((u) => u.id)), ["y0", "a", "y1", "y2", "m", "y3"]);

  for (const yanlis of [
    [[{ tur: "degis", id: "yok", alanlar: { fiyat: { once: 10, sonra: 11 } } }]],
    [[{ tur: "ekle", kayit: urun("a"), onceki: null }]],
    [[{ tur: "degis", id: "a", alanlar: { fiyat: { once: 10, sonra: 11 } } }, { tur: "bilinmeyen" }]],
  ]) {
    const taban = new Map(kopya(TABAN).map((u) => [u.id, u]));
    const liste = kopya(TABAN);
    assert.equal(TN.degisimleriBirlestir(liste, taban, yanlis), undefined, JSON.stringify(yanlis));
    assert.deepEqual(yerli([...taban.values()]), TABAN);
    assert.deepEqual(yerli(liste), TABAN);
  }
});

test("merge: where both changed one field the merging page keeps its value and names the field; an unchanged list brings nothing", () => {
  const benim = duzenle({ a: { raf: "Ben", kategori: "Ortak", basildi: 3000 }, b: { adet: 2 } });
  const onun = duzenle({ a: { raf: "O", ad: "O adı", kategori: "Ortak", basildi: 4000 }, b: { adet: 3 } });
  const sonuc = TN.urunBirlestir(benim, onun, kopya(TABAN));
  assert.deepEqual(yerli(sonuc.liste[0]), { ...TABAN[0], raf: "Ben", ad: "O adı", kategori: "Ortak", basildi: 3000 });
  // One value on both sides is no conflict, nor are two prints.
  assert.deepEqual(yerli(sonuc.catismalar.map((c) => [c.tur, c.urun.id, c.alanlar])), [["ikisi", "a", ["raf"]], ["ikisi", "b", ["adet"]]]);
  // This page's objects are kept, updated in place: dialogs may hold them.
  assert.equal(sonuc.liste[0], benim[0]);
  // Two price changes of one date: the merging page's price too.
  const ayniTarih = TN.urunBirlestir(duzenle({ a: { fiyat: 11, fiyatTarih: 3000 } }), duzenle({ a: { fiyat: 12, fiyatTarih: 3000 } }), kopya(TABAN));
  assert.equal(ayniTarih.liste[0].fiyat, 11);
  const bos = TN.urunBirlestir(duzenle({ a: { raf: "Ben" } }), kopya(TABAN), kopya(TABAN));
  assert.equal(bos.disaridan, false);
});

test("merge: a product this page changed and then deleted, kept because the other side changed it meanwhile, keeps this page's change beside the other's", () => {
  // This page counted labels for "a" and deleted it before either was stored.
  const benim = kopya(TABAN).slice(1);
  const silinenler = new Map([["a", { ...TABAN[0], adet: 33 }]]);
  // The other side priced it from the base.
  const kayitli = duzenle({ a: { fiyat: 12, fiyatTarih: 3000, raf: "O" } });
  const beklenen = { ...TABAN[0], adet: 33, fiyat: 12, fiyatTarih: 3000, raf: "O" };
  const butun = TN.urunBirlestir(kopya(benim), kayitli, kopya(TABAN), silinenler);
  const degisimle = TN.degisimleriBirlestir(kopya(benim), new Map(kopya(TABAN).map((u) => [u.id, u])), notEdilen(TABAN, kayitli), new Set(["a", "b"]), silinenler);
  for (const sonuc of [butun, degisimle]) {
    assert.deepEqual(yerli(sonuc.liste.find((u) => u.id === "a")), beklenen);
    assert.deepEqual(yerli(sonuc.catismalar.map((c) => [c.tur, c.urun.adet])), [["silinmedi", 33]]);
  }
  // Without this page's deleted records, the other side's record comes back as it stored it.
  assert.equal(TN.urunBirlestir(kopya(benim), kayitli, kopya(TABAN)).liste.find((u) => u.id === "a").adet, 1);
});

test("merge of changes: a product the other side changed and then deleted, kept because this page changed it, takes the other side's changes where this page left the field", () => {
  const son = { ...TABAN[0], adet: 44, raf: "O", kategori: "O" };
  const degisimler = [[{ tur: "sil", id: "a", once: TABAN[0], son }]];
  const benim = duzenle({ a: { fiyat: 12, fiyatTarih: 3000, raf: "Ben" } });
  const sonuc = TN.degisimleriBirlestir(benim, new Map(kopya(TABAN).map((u) => [u.id, u])), degisimler, new Set(["a"]));
  assert.deepEqual(yerli(sonuc.liste.find((u) => u.id === "a")), { ...TABAN[0], fiyat: 12, fiyatTarih: 3000, raf: "Ben", adet: 44, kategori: "O" });
  assert.deepEqual(catismalari(sonuc), [["korundu", "a"], ["ikisi", "a", ["raf"]]]);
  // A last version that is not of this record is not taken.
  const yabanci = [[{ tur: "sil", id: "a", once: TABAN[0], son: { ...son, id: "b" } }]];
  const digeri = TN.degisimleriBirlestir(duzenle({ a: { fiyat: 12 } }), new Map(kopya(TABAN).map((u) => [u.id, u])), yabanci);
  assert.equal(digeri.liste.find((u) => u.id === "a").adet, 1);
});

test("merge: a product deleted on one side and put again as a new product of its barcode, changed on the other side meanwhile, stays one product", () => {
  const silen = duzenle({ a: null, "+": [urun("y", { ad: "Yeni", fiyat: 15, fiyatTarih: 4000, barkod: "869a" })] });
  const degistiren = duzenle({ a: { ad: "K adı", raf: "R9" } });
  const yollar = (benim, kayitli) => {
    const kendi = new Set(TN.urunFarki(new Map(kopya(TABAN).map((u) => [u.id, u])), benim).map((d) => d.id));
    const butun = TN.urunBirlestir(kopya(benim), kayitli, kopya(TABAN));
    const degisimle = TN.degisimleriBirlestir(kopya(benim), new Map(kopya(TABAN).map((u) => [u.id, u])), notEdilen(TABAN, kayitli), kendi);
    return [butun, degisimle];
  };
  // The deleting side keeps its new product's fields and takes the other side's shelf, under the stored id.
  for (const sonuc of yollar(silen, degistiren)) {
    assert.deepEqual(yerli(sonuc.liste.filter((u) => u.barkod === "869a")), [{ ...silen.at(-1), raf: "R9", id: "a" }]);
    assert.deepEqual(catismalari(sonuc), [["ikisi", "a", ["ad"]]]);
    assert.deepEqual(yerli([...sonuc.kimlikler]), [["y", "a"]]);
  }
  // The changing side keeps its changes and takes the new product's price, under the new product's id.
  for (const sonuc of yollar(degistiren, silen)) {
    assert.deepEqual(yerli(sonuc.liste.filter((u) => u.barkod === "869a")), [{ ...degistiren[0], fiyat: 15, fiyatTarih: 4000, id: "y" }]);
    assert.deepEqual(catismalari(sonuc), [["ikisi", "y", ["ad"]]]);
    assert.deepEqual(yerli([...sonuc.kimlikler]), [["a", "y"]]);
  }
});

test("merge: the other side's new products keep their place next to their stored neighbours", () => {
  const yeni = urun("y");
  const kayitli = [urun("a"), yeni, urun("b"), urun("c")];
  const sonuc = TN.urunBirlestir(kopya([urun("c"), urun("b"), urun("a")]), kayitli, kopya(TABAN));
  assert.deepEqual(yerli(sonuc.liste.map((u) => u.id)), ["c", "b", "a", "y"]);
  const basta = TN.urunBirlestir(kopya(TABAN), [yeni, ...kopya(TABAN)], kopya(TABAN));
  assert.deepEqual(yerli(basta.liste.map((u) => u.id)), ["y", "a", "b", "c"]);
});

test("merge: of two new products here with the barcode of one new product there, only one takes its id", () => {
  const onun = urun("k1", { barkod: "8691234567892" });
  const benim = [...kopya(TABAN), urun("b1", { barkod: "8691234567892" }), urun("b2", { barkod: "8691234567892", ad: "İkinci" })];
  const sonuc = TN.urunBirlestir(benim, [...kopya(TABAN), onun], kopya(TABAN));
  assert.deepEqual(yerli(sonuc.liste.slice(3).map((u) => [u.id, u.ad])), [["k1", "Ürün b1"], ["b2", "İkinci"]]);
  assert.deepEqual(yerli([...sonuc.kimlikler]), [["b1", "k1"]]);
});

test("stored records without an id, or with a repeated one, get the same ids in both programs", () => {
  const metin = JSON.stringify([{ ad: "X", fiyat: 1 }, { ad: "X", fiyat: 2 }, { barkod: "5", ad: "Y" }, { id: "d", ad: "D" }, { id: "d", ad: "E" }, 7]);
  const bir = yerli(TN.urunKayitlari(JSON.parse(metin)));
  const iki = yerli(TN.urunKayitlari(JSON.parse(metin)));
  assert.deepEqual(bir, iki);
  const idler = bir.map((u) => u.id);
  assert.equal(new Set(idler).size, 5, "non-records dropped, ids unique");
  assert.equal(idler[3], "d");
  // A record changed in the store without an id keeps the id it had.
  const degismis = yerli(TN.urunKayitlari([{ ad: "X", fiyat: 9 }, { ad: "X", fiyat: 2 }, { barkod: "5", ad: "Y2" }]));
  assert.deepEqual(degismis.map((u) => u.id), idler.slice(0, 3));
  assert.equal(TN.urunKayitlari({ ad: "liste değil" }), null);
});

test("what a page changed, as the store takes it: deletions with their places, fields before and after, additions after their neighbour", () => {
  const once = TABAN;
  const simdi = [
    { ...urun("n"), id: "n" },
    { ...urun("a"), raf: "B2", kategori: undefined },
    { ...urun("c"), not: "yeni" },
    { ...urun("m"), id: "m" },
  ];
  delete simdi[1].kategori;
  // As the host receives them: a value before or after that is not there is left out.
  const json = (x) => JSON.parse(JSON.stringify(x));
  const farki = (once, simdi, birlikte) => TN.urunFarki(new Map(once.map((u) => [u.id, u])), simdi, birlikte);
  assert.deepEqual(json(farki(once, simdi)), json([
    { tur: "sil", id: "b", once: urun("b") },
    { tur: "ekle", id: "n", kayit: simdi[0], onceki: null },
    { tur: "degis", id: "a", alanlar: { raf: { once: "A1", sonra: "B2" }, kategori: { once: "Gıda" } }, kayit: simdi[1] },
    { tur: "degis", id: "c", alanlar: { not: { sonra: "yeni" } }, kayit: simdi[2] },
    { tur: "ekle", id: "m", kayit: simdi[3], onceki: "c" },
  ]));
  assert.equal(farki(once, kopya(once)).length, 0, "an unchanged list has no changes");

  // A price goes with its old price, its date and the print mark; a print with the price on its label.
  const fiyat = { fiyat: { once: 10, sonra: 12 }, eski: { once: 0, sonra: 10 }, fiyatTarih: { once: 1000, sonra: 3000 }, basildi: { once: 2000, sonra: 2000 } };
  const baski = { fiyat: { once: 10, sonra: 10 }, eski: { once: 0, sonra: 0 }, fiyatTarih: { once: 1000, sonra: 1000 }, basildi: { once: 2000, sonra: 4000 } };
  for (const [ad, alanlar, beklenen] of [
    ["price", { fiyat: 12, eski: 10, fiyatTarih: 3000 }, fiyat],
    ["print", { basildi: 4000 }, baski],
    ["shelf", { raf: "Z" }, { raf: { once: "A1", sonra: "Z" } }],
  ]) {
    const sonra = kopya(once);
    Object.assign(sonra[0], alanlar);
    assert.deepEqual(json(farki(once, sonra, TN.FIYAT_VE_BASKI)[0].alanlar), beklenen, ad);
  }
});

test("a change that names the products it touches is known as the whole list's comparison knows it, and is taken back alone", () => {
  const json = (x) => JSON.parse(JSON.stringify(x));
  // Each change names on `not` what it touches, as the pages do.
  const degisiklikler = {
    "a price": (liste, not) => {
      not.degisecek(liste[1]);
      Object.assign(liste[1], { fiyat: 12, eski: 10 });
      return liste;
    },
    "a field removed": (liste, not) => {
      not.degisecek(liste[0]);
      delete liste[0].raf;
      return liste;
    },
    "two deleted, with their places": (liste, not) =>
      liste.filter((u) => {
        if (u.id !== "b" && u.id !== "d") return true;
        not.degisecek(u);
        return false;
      }),
    "added first and after a neighbour": (liste, not) => {
      const [n, m] = [urun("n"), urun("m")];
      liste.splice(2, 0, m);
      liste.unshift(n);
      not.eklendi(n);
      not.eklendi(m);
      return liste;
    },
    "an import: many added by their set, then others changed": (liste, not) => {
      const yeniler = [urun("n"), urun("m")];
      not.eklendiler(new Set(yeniler.map((u) => u.id)));
      not.degisecek(liste[0]);
      liste[0].fiyat = 99;
      return [...liste, ...yeniler];
    },
    "changed, then many added by their set": (liste, not) => {
      not.degisecek(liste[3]);
      liste[3].ad = "Yeni ad";
      not.eklendiler(new Set(["n"]));
      return [urun("n"), ...liste];
    },
    "named twice, changed twice": (liste, not) => {
      not.degisecek(liste[2]);
      liste[2].raf = "X";
      not.degisecek(liste[2]);
      liste[2].raf = "Y";
      return liste;
    },
  };
  const ilk = ["a", "b", "c", "d", "e"].map((id) => urun(id));
  for (const [ad, degistir] of Object.entries(degisiklikler)) {
    const liste = kopya(ilk);
    const nesneler = liste.slice();
    const not = TN.degisimNotu(liste);
    const simdi = degistir(liste, not);
    // What the comparison of the whole list finds, with the places of the deleted.
    const beklenen = TN.urunFarki(new Map(ilk.map((u) => [u.id, u])), simdi);
    for (const d of beklenen) if (d.tur === "sil") d.sira = ilk.findIndex((u) => u.id === d.id);
    assert.deepEqual(json(not.farki(simdi)), json(beklenen), ad);

    const geri = not.geriKoy();
    assert.deepEqual(json(geri), json(ilk), `${ad}: taken back`);
    assert.ok(geri.every((u, i) => u === nesneler[i]), `${ad}: the list's own objects`);
  }
  // Only the named products are compared: a product changed without a word is not among them.
  const liste = kopya(ilk);
  const not = TN.degisimNotu(liste);
  liste[0].raf = "sessiz";
  not.degisecek(liste[4]);
  liste[4].raf = "Z";
  assert.deepEqual(yerli(not.farki(liste).map((d) => d.id)), ["e"]);
  assert.deepEqual(yerli(Array.from(not.kimlikler())), ["e"]);
  assert.equal(TN.degisimNotu(liste, true).kimlikler(), null, "noting all names no ids");
});
