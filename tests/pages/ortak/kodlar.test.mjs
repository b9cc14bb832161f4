import { test } from "node:test";
import assert from "node:assert/strict";
import { ortakYukle } from "../yardimci/ortak.mjs";

const { TN } = ortakYukle();

test("kodBul finds a product by the forms of its code", () => {
  const urunler = [
    { id: "ean13", barkod: "8690000000012" },
    { id: "onikili", barkod: "869000000002" },
    { id: "upc", barkod: "0012345678905" },
    { id: "upc12", barkod: "036000291452" },
    { id: "ean8", barkod: "9638507" },
    { id: "code128", barkod: "ABC-12" },
    { id: "bos", barkod: "" },
    { id: "yok" },
  ];
  const dizin = TN.kodDizini(urunler);
  const tablo = [
    ["8690000000012", "ean13"],
    ["869000000001", "ean13"], // its 12 digits, without the check digit
    ["869000000002", "onikili"],
    ["8690000000029", "onikili"], // the stored 12 digits with their check digit
    ["012345678905", "upc"], // UPC-A without the EAN-13 zero
    ["0036000291452", "upc12"], // and with it
    ["96385074", "ean8"],
    ["ABC-12", "code128"],
    ["abc-12", undefined],
    ["8690000000036", undefined],
    ["", undefined],
    [undefined, undefined],
  ];
  for (const [kod, beklenen] of tablo) {
    assert.equal(TN.kodBul(dizin, kod)?.id, beklenen, String(kod));
    // A stored code that a scan finds holds the scan's core (what the host looks for in a list still coming in).
    if (beklenen) assert.ok(urunler.find((u) => u.id === beklenen).barkod.includes(TN.kodCekirdegi(kod)), String(kod));
  }
});

test("a stored code stays with its own product; the later product of a code takes it", () => {
  const ilk = { barkod: "869000000001" };
  const kendi = { barkod: "8690000000012" };
  const ikinci = { barkod: "869000000001" };
  for (const sira of [[ilk, kendi, ikinci], [kendi, ilk, ikinci], [ikinci, ilk, kendi]]) {
    const dizin = TN.kodDizini(sira);
    assert.equal(TN.kodBul(dizin, "8690000000012"), kendi);
    assert.equal(TN.kodBul(dizin, "869000000001"), sira.filter((u) => u !== kendi).at(-1));
  }
  const dizin = TN.kodDizini([]);
  TN.kodEkle(dizin, ilk);
  assert.equal(TN.kodBul(dizin, "8690000000012"), ilk);
  TN.kodEkle(dizin, kendi);
  assert.equal(TN.kodBul(dizin, "8690000000012"), kendi);
});

test("after a change of a few products the index placed again for their codes is the index of the new list", () => {
  const urun = (id, barkod) => ({ id, barkod });
  const liste = () => [urun("a", "8690000000012"), urun("b", "869000000001"), urun("c", "036000291452"), urun("d", "ABC-12"), urun("e", "")];
  // Each row: the change made to the list, and the products whose codes changed hands (before and after).
  const tablo = [
    ["a code changed in place", (l) => { const once = { ...l[0] }; l[0].barkod = "8690000000029"; return [once, l[0]]; }],
    ["a product removed: another form of its code falls to the next", (l) => [l.splice(0, 1)[0]]],
    ["a product added with a code already held: the later one wins", (l) => { const y = urun("y", "ABC-12"); l.push(y); return [y]; }],
    ["an added product before the holder of a code it only shares as a form", (l) => { const y = urun("y", "0036000291452"); l.unshift(y); return [y]; }],
    ["a product added whose code is another form of a code held: the holder keeps it", (l) => { const y = urun("y", "869000000001"); l.push(y); return [y]; }],
    ["a code taken away", (l) => { const once = { ...l[2] }; l[2].barkod = ""; return [once, l[2]]; }],
  ];
  for (const [ad, degistir] of tablo) {
    const l = liste();
    const dizin = TN.kodDizini(l);
    TN.kodlariYenile(dizin, l, degistir(l));
    const yazi = (d) => [...d].map(([kod, u]) => [kod, u.id]).sort();
    assert.deepEqual(yazi(dizin), yazi(TN.kodDizini(l)), ad);
  }
});

test("fiyatOnayla asks only for a typed price more than ten times off the old one", () => {
  const sorular = [];
  let cevap = false;
  const { TN: tn } = ortakYukle({ confirm: (soru) => (sorular.push(soru), cevap) });
  const tablo = [
    [12.5, 1.25, true, 0],
    [12.5, 125, true, 0],
    [12.5, 1.24, false, 1],
    [12.5, 125.01, false, 1],
    [1250, "1.250", false, 1], // read as 1,25
    [0, 5000, true, 0],
    [undefined, 5, true, 0],
  ];
  for (const [eski, yeni, beklenen, soru] of tablo) {
    sorular.length = 0;
    assert.equal(tn.fiyatOnayla(eski, yeni), beklenen, `${eski} → ${yeni}`);
    assert.equal(sorular.length, soru, `${eski} → ${yeni}`);
  }
  cevap = true;
  assert.equal(tn.fiyatOnayla(1250, 1.25), true);
  assert.equal(sorular.at(-1), "Fiyat ₺1.250,00 iken ₺1,25 olacak: 10 kattan fazla fark var. Kaydedilsin mi?");
});
