import { test, mock } from "node:test";
import assert from "node:assert/strict";
import { ortakYukle, yerli } from "../yardimci/ortak.mjs";

// A host with the data bindings over an in-memory store; every write is recorded.
function sahteKabuk(ilk = {}) {
  const depo = new Map(Object.entries(ilk));
  const yazilanlar = [];
  const bag = {
    tnVeri: async (ad) => depo.get(ad) ?? "",
    tnVeriYaz: async (ad, metin) => {
      yazilanlar.push([ad, metin]);
      depo.set(ad, metin);
      return bag.yazmaSonucu;
    },
    yazmaSonucu: true,
  };
  return { bag, depo, yazilanlar };
}

test("the road is chosen once, by a callable tnVeri at load", async () => {
  const { bag } = sahteKabuk({ urunler: '[{"ad":"Çay"}]' });
  assert.equal(ortakYukle(bag).TN.yerelMi, true);
  assert.equal(ortakYukle({ tnVeri: "değil" }).TN.yerelMi, false);

  const { TN, window } = ortakYukle();
  window.tnVeri = bag.tnVeri;
  assert.equal(TN.yerelMi, false);
  assert.equal(await TN.oku("urunler"), null);
});

test("oku through the host parses the stored text; empty or damaged text is null", async () => {
  const { bag } = sahteKabuk({ urunler: '[{"ad":"Çay","fiyat":12.5}]', bos: "", bozuk: "[{", sayi: "42" });
  const { TN } = ortakYukle(bag);
  assert.deepEqual(yerli(await TN.oku("urunler")), [{ ad: "Çay", fiyat: 12.5 }]);
  assert.equal(await TN.oku("sayi"), 42);
  for (const ad of ["bos", "bozuk", "hic-yazilmamis"]) assert.equal(await TN.oku(ad), null, ad);
});

test("a failing host call passes its rejection to oku", async () => {
  const { TN } = ortakYukle({ tnVeri: () => Promise.reject(new Error("bağlantı yok")) });
  await assert.rejects(TN.oku("urunler"), /bağlantı yok/);
  const { TN: TN2 } = ortakYukle({
    tnVeri() {
      throw new Error("eşzamanlı hata");
    },
  });
  await assert.rejects(TN2.oku("urunler"), /eşzamanlı hata/);
});

test("without the host, data sets live in local storage under tn.<name>", async () => {
  const { TN, window } = ortakYukle();
  assert.equal(TN.yerelMi, false);
  assert.equal(await TN.yaz("etiket-ayar", { sablon: "a4-24" }, true), true);
  assert.equal(window.localStorage.getItem("tn.etiket-ayar"), '{"sablon":"a4-24"}');
  assert.deepEqual(yerli(await TN.oku("etiket-ayar")), { sablon: "a4-24" });

  window.localStorage.setItem("tn.bos", "");
  window.localStorage.setItem("tn.bozuk", "{'a':1}");
  for (const ad of ["bos", "bozuk", "yok"]) assert.equal(await TN.oku(ad), null, ad);
});

test("a broken local storage reads as null and swallows writes", async () => {
  const kirik = {
    getItem() {
      throw new Error("SecurityError");
    },
    setItem() {
      throw new Error("QuotaExceededError");
    },
  };
  const { TN } = ortakYukle({ localStorage: kirik });
  assert.equal(await TN.oku("urunler"), null);
  assert.equal(await TN.yaz("urunler", [1], true), true);

  const yasak = ortakYukle();
  Object.defineProperty(yasak.window, "localStorage", {
    get() {
      throw new Error("SecurityError");
    },
  });
  assert.equal(await yasak.TN.oku("urunler"), null);
  assert.equal(await yasak.TN.yaz("urunler", [1], true), true);
});

test("a burst of delayed writes stores once, 350 ms after the last, the state at that moment", async (t) => {
  t.mock.timers.enable({ apis: ["setTimeout"] });
  const { bag, yazilanlar } = sahteKabuk();
  const { TN } = ortakYukle(bag);
  const liste = [{ ad: "Çay" }];
  assert.equal(await TN.yaz("urunler", liste), true);
  t.mock.timers.tick(100);
  liste.push({ ad: "Şeker" });
  await TN.yaz("urunler", liste);
  t.mock.timers.tick(100);
  await TN.yaz("urunler", liste);
  t.mock.timers.tick(349);
  assert.equal(yazilanlar.length, 0);
  liste.push({ ad: "Un" });
  t.mock.timers.tick(1);
  assert.deepEqual(yazilanlar, [["urunler", '[{"ad":"Çay"},{"ad":"Şeker"},{"ad":"Un"}]']]);
  t.mock.timers.tick(1000);
  assert.equal(yazilanlar.length, 1);
});

test("writes to different names wait independently", (t) => {
  t.mock.timers.enable({ apis: ["setTimeout"] });
  const { bag, yazilanlar } = sahteKabuk();
  const { TN } = ortakYukle(bag);
  TN.yaz("urunler", [1]);
  t.mock.timers.tick(200);
  TN.yaz("etiket-ayar", { a: 1 });
  t.mock.timers.tick(150);
  assert.deepEqual(yazilanlar, [["urunler", "[1]"]]);
  t.mock.timers.tick(200);
  assert.deepEqual(yazilanlar, [["urunler", "[1]"], ["etiket-ayar", '{"a":1}']]);
});

test("an immediate write cancels the waiting one and answers with the host's result", async (t) => {
  t.mock.timers.enable({ apis: ["setTimeout"] });
  const { bag, yazilanlar } = sahteKabuk();
  const { TN } = ortakYukle(bag);
  TN.yaz("urunler", ["eski"]);
  t.mock.timers.tick(100);
  assert.equal(await TN.yaz("urunler", ["yeni"], true), true);
  t.mock.timers.tick(1000);
  assert.deepEqual(yazilanlar, [["urunler", '["yeni"]']]);

  bag.yazmaSonucu = false;
  assert.equal(await TN.yaz("urunler", [], true), false);
});

test("an immediate write that cannot be stored answers false and keeps the stored data", async () => {
  const { bag, yazilanlar } = sahteKabuk();
  const { TN } = ortakYukle(bag);
  const dongu = {};
  dongu.kendi = dongu;
  assert.equal(await TN.yaz("urunler", dongu, true), false);
  assert.equal(await TN.yaz("urunler", undefined, true), false);
  assert.equal(yazilanlar.length, 0);
  const { TN: TN2 } = ortakYukle({ tnVeri: bag.tnVeri, tnVeriYaz: () => Promise.reject(new Error("x")) });
  assert.equal(await TN2.yaz("urunler", [], true), false);
});

test("waiting writes are carried out when the page is hidden or goes away", (t) => {
  t.mock.timers.enable({ apis: ["setTimeout"] });
  const { bag, yazilanlar } = sahteKabuk();
  const { TN, window } = ortakYukle(bag);
  const liste = [1];
  TN.yaz("urunler", liste);
  TN.yaz("etiket-ayar", { b: 2 });
  liste.push(2);
  window.dispatchEvent({ type: "pagehide" });
  assert.deepEqual(yazilanlar, [["urunler", "[1,2]"], ["etiket-ayar", '{"b":2}']]);
  t.mock.timers.tick(1000);
  assert.equal(yazilanlar.length, 2, "the timers were cancelled");

  TN.yaz("urunler", [3]);
  window.dispatchEvent({ type: "visibilitychange" });
  assert.equal(yazilanlar.length, 2, "still visible: nothing written");
  window.document.visibilityState = "hidden";
  window.dispatchEvent({ type: "visibilitychange" });
  assert.deepEqual(yazilanlar[2], ["urunler", "[3]"]);
});

test("closing writes only what still waits: a write already made, by its timer or at once, is not made again", async (t) => {
  t.mock.timers.enable({ apis: ["setTimeout"] });
  const { bag, yazilanlar } = sahteKabuk();
  const { TN, window } = ortakYukle(bag);
  TN.yaz("urunler", [1]);
  t.mock.timers.tick(350);
  TN.yaz("etiket-ayar", { a: 1 });
  await TN.yaz("etiket-ayar", { a: 2 }, true);
  await window.__tnKapanis();
  assert.deepEqual(yazilanlar, [["urunler", "[1]"], ["etiket-ayar", '{"a":2}']]);
});

test("disaKaydet uses the host binding when the page has one at the call", async () => {
  const istekler = [];
  const { TN, window } = ortakYukle();
  window.tnDisaKaydet = async (ad, icerik) => {
    istekler.push([ad, icerik]);
    return ad === "bozuk.csv" ? "" : "/home/k/Documents/TANZO/" + ad;
  };
  assert.equal(await TN.disaKaydet("urunler.csv", "a;b"), "/home/k/Documents/TANZO/urunler.csv");
  assert.equal(await TN.disaKaydet("bozuk.csv", "x"), "");
  assert.deepEqual(istekler, [["urunler.csv", "a;b"], ["bozuk.csv", "x"]]);
  window.tnDisaKaydet = () => Promise.reject(new Error("x"));
  assert.equal(await TN.disaKaydet("a.csv", ""), "");
});

test("without the host, disaKaydet downloads a file that begins with the byte-order mark", async (t) => {
  t.mock.timers.enable({ apis: ["setTimeout"] });
  const bloblar = [];
  const birakilan = [];
  const { TN, window } = ortakYukle({
    URL: {
      createObjectURL: (b) => (bloblar.push(b), "blob:x"),
      revokeObjectURL: (adres) => birakilan.push(adres),
    },
  });
  assert.equal(await TN.disaKaydet("liste.csv", "Barkod;Ürün adı"), "liste.csv");
  const [baglanti] = window.document.tiklananlar;
  assert.equal(baglanti.download, "liste.csv");
  assert.equal(baglanti.href, "blob:x");
  assert.equal(baglanti.parentNode, null, "the link does not stay in the page");
  assert.equal(bloblar[0].type, "text/csv");
  const baytlar = Buffer.from(await bloblar[0].arrayBuffer());
  assert.deepEqual(baytlar, Buffer.concat([Buffer.from([0xef, 0xbb, 0xbf]), Buffer.from("Barkod;Ürün adı")]));
  // The address lives on for a minute, so a slow download is not cut off.
  t.mock.timers.tick(59999);
  assert.deepEqual(birakilan, []);
  t.mock.timers.tick(1);
  assert.deepEqual(birakilan, ["blob:x"]);
});

// The host computes the same fingerprints (tests/unit/veri_test.cpp holds the same table).
test("a text's fingerprint is the host's", () => {
  const { TN } = ortakYukle();
  const tablo = [
    ["", "0:0:0"],
    ["a", "1:61:61"],
    ['[{"ad":"Ürün ğüş İ €😀"}]', "35:13649252:3738908f"],
    ["ÿ".repeat(3000), "6000:43499d77:6a18b395"],
  ];
  for (const [metin, ozet] of tablo) assert.equal(TN.metinOzeti(metin), ozet, metin);
});
