import { test } from "node:test";
import assert from "node:assert/strict";
import { ortakYukle, yerli } from "../yardimci/ortak.mjs";
import { rastgele } from "./rastgele.mjs";

const { TN } = ortakYukle();

// What a Map would answer, keys that are no text walked after the texts: the table must answer the same.
function ayniMi(tablo, harita, neden) {
  const metinMi = ([anahtar]) => typeof anahtar === "string";
  const sirali = [...[...harita].filter(metinMi), ...[...harita].filter((c) => !metinMi(c))];
  assert.equal(tablo.size, harita.size, neden);
  assert.deepEqual(yerli([...tablo]), sirali, neden);
  assert.deepEqual([...tablo.keys()], sirali.map(([a]) => a), neden);
  assert.deepEqual([...tablo.values()], sirali.map(([, d]) => d), neden);
}

test("a key table answers as a Map through sets, deletes and clears, growing and packed again", () => {
  for (const tohum of [1, 2, 3, 4]) {
    const r = rastgele(tohum);
    const tablo = new TN.AnahtarTablosu();
    const harita = new Map();
    // Few keys, so that each is set, deleted and set again many times; some are no text.
    const anahtarlar = [...Array.from({ length: 300 }, (_, i) => "u" + i), "", "5", 5, undefined, null];
    for (let adim = 0; adim < 20000; adim++) {
      const anahtar = r.sec(anahtarlar);
      const zar = r();
      const neden = `tohum ${tohum}, adım ${adim}`;
      if (zar < 0.55) {
        assert.equal(tablo.set(anahtar, adim), tablo, neden);
        harita.set(anahtar, adim);
      } else if (zar < 0.999) {
        assert.equal(tablo.delete(anahtar), harita.delete(anahtar), neden);
      } else {
        tablo.clear();
        harita.clear();
      }
      assert.equal(tablo.get(anahtar), harita.get(anahtar), neden);
      assert.equal(tablo.has(anahtar), harita.has(anahtar), neden);
      if (adim % 500 === 0) ayniMi(tablo, harita, neden);
    }
    ayniMi(tablo, harita, `tohum ${tohum}`);
  }
});

test("a key table is made from pairs, and a walk sees each entry once while entries are deleted and set", () => {
  const ciftler = Array.from({ length: 1000 }, (_, i) => ["k" + i, i]);
  const tablo = new TN.AnahtarTablosu(ciftler);
  const harita = new Map(ciftler);
  ayniMi(tablo, harita, "made from pairs");
  // Deleting nearly all while walking would pack the arrays of a table that no one walks.
  const gorulen = [];
  const gezilen = (h) => {
    const liste = [];
    for (const [anahtar, deger] of h) {
      liste.push(anahtar);
      if (deger % 2 === 0) h.delete("k" + (deger + 1));
      if (deger === 10) h.set("yeni", -1);
      h.delete(anahtar);
    }
    return liste;
  };
  gorulen.push(gezilen(tablo));
  assert.deepEqual(gorulen[0], gezilen(harita));
  ayniMi(tablo, harita, "after the walk");
  const cagrilar = [];
  new TN.AnahtarTablosu([["a", 1], [2, "b"]]).forEach(function (deger, anahtar, t) {
    cagrilar.push([deger, anahtar, t instanceof TN.AnahtarTablosu, this.bu]);
  }, { bu: true });
  assert.deepEqual(yerli(cagrilar), [[1, "a", true, true], ["b", 2, true, true]]);
});
