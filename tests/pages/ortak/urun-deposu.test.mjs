// A page's product list against a store that the other program writes too,
// and that may refuse a read or a write.
import { test } from "node:test";
import assert from "node:assert/strict";
import { ortakYukle, yerli } from "../yardimci/ortak.mjs";

const urun = (id, alanlar = {}) => ({ id, barkod: "", ad: id.toUpperCase(), fiyat: 10, eski: 0, raf: "", fiyatTarih: 1000, ...alanlar });

// The host's rule for a page's changes: they go in only where the stored list
// still holds what the page saw (a changed field its value before or already
// the one after, a deleted product nothing new but its label marks, a new id
// free, and, unless the page saw this very list, a new product's code not
// taken); otherwise nothing goes in. Null when they did not fit.
function degisiklikleriUygula(liste, degisiklikler, gorulen) {
  const icerik = ({ basildi, adet, ...geri }) => JSON.stringify(Object.entries(geri).sort());
  const ayni = (a, b) => JSON.stringify(a) === JSON.stringify(b);
  for (const d of degisiklikler) {
    const i = liste.findIndex((u) => u.id === d.id);
    if (d.tur === "sil") {
      if (i < 0) continue;
      if (icerik(liste[i]) !== icerik(d.once)) return null;
      liste.splice(i, 1);
    } else if (d.tur === "degis") {
      if (i < 0) return null;
      const u = liste[i];
      for (const [alan, { once, sonra }] of Object.entries(d.alanlar))
        if (!ayni(u[alan], once) && !ayni(u[alan], sonra)) return null;
      for (const [alan, { sonra }] of Object.entries(d.alanlar)) {
        if (sonra === undefined) delete u[alan];
        else u[alan] = sonra;
      }
    } else {
      const kod = d.kayit.barkod;
      if (i >= 0 || (!gorulen && kod && liste.some((u) => u.barkod === kod))) return null;
      liste.splice(d.onceki === null ? 0 : liste.findIndex((u) => u.id === d.onceki) + 1 || liste.length, 0, d.kayit);
    }
  }
  return liste;
}

// A host over one in-memory data set "urunler"; `okuma` and `yazma` decide
// how the next calls answer, and `okuyunca` runs once right after the page
// looked at the stored list (read it, or asked its fingerprint). Like the real
// host, a whole write naming (by its fingerprint) the text it merged into
// stores only over that text, and changes go in by the rule above.
// `onarim`, when set, is how the host answers the next read (a mended file).
// `klasor`: the shared list folder set ("" none); `uzakta`: it cannot be reached; the host answers a
// read with its copy `kopya` (the list as it started), and refuses the rest.
function kur(ilk, secenekler = {}) {
  const kabuk = {
    metin: JSON.stringify(ilk),
    yazimlar: 0,
    denenen: 0,
    okuma: "tamam",
    yazma: true,
    reddedilen: 0,
    okuyunca: null,
    onarim: null,
    klasor: "",
    uzakta: false,
    kopya: { metin: JSON.stringify(ilk), zaman: 1767520800000 },
    gunluk: [],
  };
  const uzaktaysaReddet = () => {
    if (kabuk.uzakta) throw ULASILAMIYOR;
  };
  const bakti = () => {
    const okuyunca = kabuk.okuyunca;
    kabuk.okuyunca = null;
    if (okuyunca) okuyunca();
  };
  // The read as the host answers it: the stored value parsed in place (none for an empty text).
  const okuma = () => {
    if (kabuk.okuma === "hata") throw new Error("bağlantı yok");
    if (kabuk.uzakta) {
      const { metin, zaman } = kabuk.kopya;
      return { durum: "ulasilamadi", ozet: TN.metinOzeti(metin), deger: TN.jsonCoz(metin), kopyaZamani: zaman };
    }
    const { metin, ...cevap } = kabuk.onarim || { durum: kabuk.metin ? "okundu" : "yok", metin: kabuk.metin };
    kabuk.onarim = null;
    bakti();
    return { ...cevap, ozet: TN.metinOzeti(metin), ...(metin ? { deger: TN.jsonCoz(metin) } : {}) };
  };
  const kayitliListe = () => {
    try {
      const liste = kabuk.metin ? JSON.parse(kabuk.metin) : [];
      return Array.isArray(liste) ? liste : null;
    } catch (_) {
      return null;
    }
  };
  const { TN, window } = ortakYukle({
    tnVeri: async () => kabuk.metin,
    // A read asked for in parts answers `ilk` records; the rest comes a record a part, from the text read then.
    tnVeriAc: async (_, ilk) => {
      const { ozet, deger, ...cevap } = okuma();
      if (!ilk || !Array.isArray(deger) || deger.length <= ilk) return { ...cevap, ozet, deger };
      kabuk.kalan = { deger: deger.slice(ilk), ozet };
      return { ...cevap, deger: deger.slice(0, ilk), kalan: true, oran: ilk / deger.length };
    },
    // It notes the most asks for parts that were unanswered at once.
    tnVeriKalani: async () => {
      kabuk.kalaniSorulan = (kabuk.kalaniSorulan || 0) + 1;
      kabuk.kalaniEnCok = Math.max(kabuk.kalaniEnCok || 0, kabuk.kalaniSorulan);
      await null;
      kabuk.kalaniSorulan--;
      const kalan = kabuk.kalan;
      if (!kalan || kabuk.okuma === "hata") throw "okunan liste yok";
      const deger = kalan.deger.splice(0, 1);
      if (kalan.deger.length) return { deger, kalan: true, oran: 0.5 };
      kabuk.kalan = null;
      return { deger, kalan: false, ozet: kalan.ozet };
    },
    tnOrtakKlasor: async () => ({ klasor: kabuk.klasor, ulasilir: !kabuk.uzakta }),
    tnVeriOzeti: async () => {
      if (kabuk.okuma === "hata") throw new Error("bağlantı yok");
      uzaktaysaReddet();
      const ozet = kayitliListe() ? TN.metinOzeti(kabuk.metin) : "";
      bakti();
      return ozet;
    },
    tnVeriYaz: async (_, metin, ...oncekiOzeti) => {
      kabuk.denenen++;
      uzaktaysaReddet();
      // The host rejects with the cause the user must read.
      if (kabuk.yazma === "dolu") throw "diskte yer kalmadı";
      if (kabuk.yazma !== true) return false;
      if (oncekiOzeti.length && oncekiOzeti[0] !== TN.metinOzeti(kabuk.metin)) {
        kabuk.reddedilen++;
        return false;
      }
      kabuk.yazimlar++;
      kabuk.metin = metin;
      kabuk.gunluk = [];
      return true;
    },
    tnVeriDegistir: async (_, degisiklikler, gorulenOzet) => {
      kabuk.denenen++;
      uzaktaysaReddet();
      if (kabuk.yazma === "dolu") throw "diskte yer kalmadı";
      const liste = kayitliListe();
      if (kabuk.yazma !== true || !liste) return { yazildi: false };
      const onceki = TN.metinOzeti(kabuk.metin);
      const yeni = degisiklikleriUygula(liste, JSON.parse(degisiklikler), onceki === gorulenOzet);
      if (!yeni) {
        kabuk.reddedilen++;
        return { yazildi: false };
      }
      kabuk.yazimlar++;
      kabuk.metin = JSON.stringify(yeni);
      kabuk.gunluk.push({ once: onceki, sonra: TN.metinOzeti(kabuk.metin), degisiklikler: JSON.parse(degisiklikler) });
      return { yazildi: true, ozet: TN.metinOzeti(kabuk.metin), disaridan: onceki !== gorulenOzet };
    },
    // The changes since a fingerprint, as the host's journal answers them (a whole write ends the chain).
    tnVeriDegisimleri: async (_, ozet) => {
      uzaktaysaReddet();
      const simdiki = TN.metinOzeti(kabuk.metin);
      const zincir = kabuk.gunluk.slice(kabuk.gunluk.findLastIndex((g) => g.once === ozet));
      if (ozet === simdiki) return { ozet, degisimler: [] };
      if (!zincir.length || zincir[0].once !== ozet || zincir.at(-1).sonra !== simdiki) return null;
      return { ozet: simdiki, degisimler: zincir.map((g) => g.degisiklikler) };
    },
  });
  const sayfa = { liste: [], koyulan: 0, hasarlar: [], kopyadan: [], bekleyen: [] };
  const depo = TN.urunDeposu({
    hasar: (mesaj) => sayfa.hasarlar.push(mesaj),
    kopyadan: (zaman) => sayfa.kopyadan.push(zaman),
    bekleyen: (sayi) => sayfa.bekleyen.push(sayi),
    al: () => sayfa.liste,
    koy: (liste) => {
      sayfa.liste = liste;
      sayfa.koyulan++;
    },
    ...secenekler,
  });
  kabuk.kayitli = () => JSON.parse(kabuk.metin);
  // Another program stores its version of the list, or its changes.
  kabuk.baskasiYazar = (liste) => {
    kabuk.metin = JSON.stringify(liste);
    kabuk.gunluk = [];
  };
  kabuk.baskasiDegistirir = (degisiklikler) => {
    const once = TN.metinOzeti(kabuk.metin);
    kabuk.metin = JSON.stringify(degisiklikleriUygula(kayitliListe(), degisiklikler, true));
    kabuk.gunluk.push({ once, sonra: TN.metinOzeti(kabuk.metin), degisiklikler });
  };
  const bildirimler = () => (window.document.getElementById("bildirim")?.children || []).map((b) => [b.textContent, b.className]);
  return { TN, window, depo, sayfa, kabuk, bildirimler };
}

const ULASILAMIYOR = "ortak ürün listesi klasörüne ulaşılamıyor";
const HATA_YAZMA = ["Ürün listesi kaydedilemedi; değişiklik kaydedilmedi.", "bld h"];
const HATA_OKUMA = ["Ürün listesi okunamadı; değişiklik kaydedilmedi.", "bld h"];

test("a change counts only when stored: a refused write takes it back, says so, and reverts nobody's work", async () => {
  const o = kur([urun("a"), urun("b")]);
  o.sayfa.liste = await o.depo.yukle();
  const a = o.sayfa.liste[0];
  o.kabuk.baskasiYazar([urun("a"), urun("b", { raf: "kiosk" })]);

  o.kabuk.yazma = false;
  assert.equal(await o.depo.degistir(() => void (a.fiyat = 99)), false);
  assert.deepEqual(o.bildirimler(), [HATA_YAZMA]);
  assert.equal(a.fiyat, 10, "the change is taken back");
  assert.equal(o.sayfa.liste[0], a, "the page keeps its objects");
  assert.equal(o.kabuk.yazimlar, 0);

  // A full disk is named, and not tried again: it does not pass meanwhile.
  o.kabuk.yazma = "dolu";
  const denenen = o.kabuk.denenen;
  assert.equal(await o.depo.degistir(() => void (a.fiyat = 98)), false);
  assert.equal(o.kabuk.denenen - denenen, 1);
  assert.deepEqual(o.bildirimler()[1], ["Ürün listesi kaydedilemedi: diskte yer kalmadı; değişiklik kaydedilmedi.", "bld h"]);
  assert.equal(a.fiyat, 10);

  o.kabuk.yazma = true;
  assert.equal(await o.depo.degistir(() => void (a.raf = "bemra")), true);
  assert.deepEqual(o.kabuk.kayitli(), [urun("a", { raf: "bemra" }), urun("b", { raf: "kiosk" })]);
  assert.equal(o.bildirimler().length, 2);
});

test("the other program stores between this page's look and its write: changes elsewhere go in as they are and come into the page; a field both changed is merged by the page's rules and stored again", async () => {
  const o = kur([urun("a"), urun("b")]);
  o.sayfa.liste = await o.depo.yukle();
  o.kabuk.okuyunca = () => o.kabuk.baskasiYazar([urun("a"), urun("b", { ad: "KIOSK" }), urun("c")]);
  assert.equal(await o.depo.degistir(() => void (o.sayfa.liste[0].raf = "bemra")), true);
  assert.equal(o.kabuk.reddedilen, 0, "the change did not meet the other program's");
  assert.deepEqual(o.kabuk.kayitli(), [urun("a", { raf: "bemra" }), urun("b", { ad: "KIOSK" }), urun("c")]);
  assert.deepEqual(yerli(o.sayfa.liste), o.kabuk.kayitli(), "the other program's changes came into the page");

  // The same through the delayed write.
  o.kabuk.okuyunca = () => o.kabuk.baskasiYazar([urun("a", { raf: "bemra" }), urun("b", { ad: "KIOSK", fiyat: 12, fiyatTarih: 2000 }), urun("c")]);
  o.sayfa.liste[2].raf = "C1";
  o.depo.kaydet();
  await o.TN.bekleyenleriYaz();
  assert.equal(o.kabuk.reddedilen, 0);
  assert.deepEqual(o.kabuk.kayitli(), [urun("a", { raf: "bemra" }), urun("b", { ad: "KIOSK", fiyat: 12, fiyatTarih: 2000 }), urun("c", { raf: "C1" })]);
  assert.deepEqual(o.bildirimler(), []);

  // Both changed one field: the host takes nothing, the page merges (a price
  // of a later date wins, this page's shelf stays) and tells, then stores.
  o.kabuk.okuyunca = () =>
    o.kabuk.baskasiYazar([urun("a", { raf: "kiosk", fiyat: 30, fiyatTarih: 9000 }), urun("b", { ad: "KIOSK", fiyat: 12, fiyatTarih: 2000 }), urun("c", { raf: "C1" })]);
  assert.equal(await o.depo.degistir(() => Object.assign(o.sayfa.liste[0], { raf: "R2", fiyat: 20, fiyatTarih: 3000 })), true);
  assert.equal(o.kabuk.reddedilen, 1, "the changes made on the older list were refused");
  assert.deepEqual(o.kabuk.kayitli()[0], urun("a", { raf: "R2", fiyat: 30, fiyatTarih: 9000 }));
  assert.deepEqual(yerli(o.sayfa.liste[0]), o.kabuk.kayitli()[0]);
  assert.deepEqual(o.bildirimler(), [["“A”: Bu ürünü başka bir pencere de değiştirdi: raf — 'R2' kaldı, fiyat — '₺30,00' kaldı", "bld"]]);
});

test("an unchanged stored list is not read again; a page sends only what it changed", async () => {
  const o = kur([urun("a"), urun("b")]);
  const okumalar = [];
  const gonderilen = [];
  const { tnVeriAc, tnVeriDegistir } = o.window;
  o.window.tnVeriAc = (...a) => (okumalar.push(a[0]), tnVeriAc(...a));
  o.window.tnVeriDegistir = (...a) => (gonderilen.push(JSON.parse(a[1])), tnVeriDegistir(...a));
  o.sayfa.liste = await o.depo.yukle();
  assert.equal(await o.depo.tazele(), true);
  assert.equal(await o.depo.degistir(() => void (o.sayfa.liste[1].raf = "R")), true);
  assert.equal(await o.depo.tazele(), true);
  assert.equal(okumalar.length, 1, "read once, at start");
  assert.deepEqual(yerli(gonderilen), [[{ tur: "degis", id: "b", alanlar: { raf: { once: "", sonra: "R" } } }]]);

  o.kabuk.baskasiYazar([urun("a", { ad: "KIOSK" }), urun("b", { raf: "R" })]);
  assert.equal(await o.depo.tazele(), true);
  assert.equal(okumalar.length, 2, "a changed list is read");
  assert.equal(o.sayfa.liste[0].ad, "KIOSK");
});

test("a stored list whose records had no ids of their own (none, or one met before) is stored whole once, then as changes", async () => {
  for (const ilk of [[{ ad: "Çay" }, urun("b")], [urun("a"), urun("a", { ad: "İKİZ" })]]) {
    const o = kur(ilk);
    const cagrilar = [];
    for (const ad of ["tnVeriYaz", "tnVeriDegistir"]) {
      const asil = o.window[ad];
      o.window[ad] = (...a) => (cagrilar.push(ad), asil(...a));
    }
    o.sayfa.liste = await o.depo.yukle();
    assert.equal(new Set(o.sayfa.liste.map((u) => u.id)).size, 2);
    for (const raf of ["R1", "R2"]) assert.equal(await o.depo.degistir(() => void (o.sayfa.liste[1].raf = raf)), true);
    assert.deepEqual(cagrilar, ["tnVeriYaz", "tnVeriDegistir"]);
    assert.deepEqual(yerli(o.kabuk.kayitli().map((u) => [u.id, u.raf])), yerli(o.sayfa.liste.map((u) => [u.id, u.raf])));
  }
});

test("a long list read in parts: its first records at once, the rest in order behind them; reads and writes wait for the whole list", async () => {
  const liste = ["a", "b", "c", "d"].map((id) => urun(id));
  const o = kur(liste);
  const okumalar = [];
  for (const ad of ["tnVeri", "tnVeriAc"]) {
    const asil = o.window[ad];
    o.window[ad] = (...a) => (okumalar.push(ad), asil(...a));
  }
  const oranlar = [];
  let tamkenOkumalar;
  const geldi = (oran) => {
    oranlar.push(oran);
    if (oran === 1) tamkenOkumalar = [...okumalar];
  };
  o.sayfa.liste = await o.depo.yukle({ ilk: 2, geldi });
  assert.deepEqual(yerli(o.sayfa.liste.map((u) => u.id)), ["a", "b"]);
  assert.deepEqual(oranlar, [0.5], "more follows, told before the first records are drawn");
  // A change made now is stored once the list is whole, as made on the text the parts came from.
  o.kabuk.baskasiYazar(liste.map((u) => (u.id === "c" ? { ...u, ad: "KIOSK" } : u)));
  assert.equal(await o.depo.degistir(() => void (o.sayfa.liste[3].raf = "R")), true);
  assert.deepEqual(yerli(o.sayfa.liste.map((u) => [u.id, u.ad, u.raf])), [["a", "A", ""], ["b", "B", ""], ["c", "KIOSK", ""], ["d", "D", "R"]]);
  assert.deepEqual(yerli(o.kabuk.kayitli().map((u) => [u.id, u.ad, u.raf])), [["a", "A", ""], ["b", "B", ""], ["c", "KIOSK", ""], ["d", "D", "R"]]);
  assert.deepEqual(oranlar, [0.5, 0.5, 1]);
  assert.deepEqual(o.bildirimler(), []);
  assert.equal(o.kabuk.kalaniEnCok, 2, "the next part is asked for while one is taken in");
  // The ask past the last part is refused, which is no missing rest: the list is not read again.
  assert.deepEqual(tamkenOkumalar, ["tnVeriAc"]);
});

test("a list in parts whose rest does not come is read whole and merged in; records without ids get them across all parts", async () => {
  const o = kur([urun("a"), urun("b"), urun("c")]);
  const oranlar = [];
  o.sayfa.liste = await o.depo.yukle({ ilk: 1, geldi: (oran) => oranlar.push(oran) });
  o.kabuk.kalan = null;
  assert.equal(await o.depo.tazele(), true);
  assert.deepEqual(yerli(o.sayfa.liste.map((u) => u.id)), ["a", "b", "c"]);
  assert.equal(oranlar.at(-1), 1);
  assert.equal(await o.depo.degistir(() => void (o.sayfa.liste[2].raf = "R")), true);
  assert.equal(o.kabuk.kayitli()[2].raf, "R");

  const ikiz = kur([urun("a"), { ad: "Çay" }, { ad: "Çay" }, urun("a", { ad: "İKİZ" })]);
  ikiz.sayfa.liste = await ikiz.depo.yukle({ ilk: 2 });
  assert.equal(await ikiz.depo.tazele(), true);
  assert.equal(new Set(ikiz.sayfa.liste.map((u) => u.id)).size, 4);
  assert.equal(await ikiz.depo.degistir(() => void (ikiz.sayfa.liste[3].raf = "R")), true);
  assert.deepEqual(yerli(ikiz.kabuk.kayitli().map((u) => [u.id, u.raf])), yerli(ikiz.sayfa.liste.map((u) => [u.id, u.raf])));
});

test("a list in parts found damaged past its first part: the page takes what the host put back against the records that came, keeping what it changed in them meanwhile", async () => {
  const ms = new Date(2026, 11, 15, 9, 5).getTime();
  const kusak = ["a", "b", "c", "e"].map((id) => urun(id));
  for (const [neden, onarim, beklenen, bildirimler] of [
    ["a generation put back", { metin: JSON.stringify(kusak), yedekZamani: ms }, [["a", "A", "R"], ["b", "B", ""], ["c", "C", ""], ["e", "E", ""]], []],
    ["none good: the list is empty but for the change", { metin: "" }, [["a", "YENİ", "R"]], [["“YENİ” diğer programda silinmişti; değişikliğiniz korundu.", "bld"]]],
  ]) {
    const o = kur(["a", "b", "c", "d"].map((id) => urun(id, { ad: "YENİ" })), { okunamayaniOnar: true });
    let kalanSorulsun;
    o.sayfa.liste = await o.depo.yukle({ ilk: 2, kalanOnce: new Promise((coz) => (kalanSorulsun = coz)) });
    o.sayfa.liste[0].raf = "R";
    o.depo.kaydet(["a"]);
    // The host refuses the rest, and answers the next read with what it made of the file.
    o.kabuk.kalan = null;
    o.kabuk.onarim = { durum: "onarildi", saklanan: "/v/urunler.json.bozuk-1", ...onarim };
    o.kabuk.metin = onarim.metin;
    kalanSorulsun();
    await o.TN.bekleyenleriYaz();
    assert.deepEqual(yerli(o.sayfa.liste.map((u) => [u.id, u.ad, u.raf])), beklenen, neden);
    assert.deepEqual(o.kabuk.kayitli().map((u) => [u.id, u.ad, u.raf]), beklenen, neden);
    assert.equal(o.sayfa.hasarlar.length, 1, neden);
    assert.deepEqual(o.bildirimler(), bildirimler, neden);
  }
});

test("a store that does not answer a read gets no write; a fresh read comes before the change when asked", async () => {
  const o = kur([urun("a")]);
  o.sayfa.liste = await o.depo.yukle();
  o.kabuk.okuma = "hata";
  let cagrildi = false;
  assert.equal(await o.depo.degistir(() => void (cagrildi = true), { taze: true }), false);
  assert.equal(cagrildi, false, "no change made on a list that could not be refreshed");
  assert.equal(await o.depo.degistir(() => void (o.sayfa.liste[0].fiyat = 5)), false);
  assert.equal(o.sayfa.liste[0].fiyat, 10);
  assert.equal(await o.depo.tazele(), false);
  assert.deepEqual(o.bildirimler(), [HATA_OKUMA, HATA_OKUMA]);
  assert.equal(o.kabuk.yazimlar, 0);

  // With `taze` the change sees what the other program stored meanwhile.
  o.kabuk.okuma = "tamam";
  o.kabuk.baskasiYazar([urun("a", { fiyat: 12, fiyatTarih: 5000 }), urun("k")]);
  let gorulen;
  assert.equal(await o.depo.degistir(() => void (gorulen = yerli(o.sayfa.liste.map((u) => [u.id, u.fiyat]))), { taze: true }), true);
  assert.deepEqual(gorulen, [["a", 12], ["k", 10]]);
});

test("a stored text that is no list is never stored over; a list gone from the store: KUVIL writes nothing, BEMRA stores its whole list", async () => {
  for (const onar of [false, true]) {
    const o = kur([urun("a")], { okunamayaniOnar: onar });
    o.sayfa.liste = await o.depo.yukle();
    o.kabuk.metin = "[{bozuk";
    assert.equal(await o.depo.degistir(() => void (o.sayfa.liste[0].raf = "R")), false);
    assert.equal(o.kabuk.metin, "[{bozuk");
    assert.deepEqual(o.bildirimler(), [HATA_OKUMA]);
  }
  for (const [onar, yazilir] of [[false, false], [true, true]]) {
    const o = kur([urun("a")], { okunamayaniOnar: onar });
    o.sayfa.liste = await o.depo.yukle();
    o.kabuk.metin = "";
    assert.equal(await o.depo.degistir(() => void (o.sayfa.liste[0].raf = "R")), yazilir);
    if (yazilir) assert.deepEqual(o.kabuk.kayitli(), [urun("a", { raf: "R" })]);
    else assert.equal(o.kabuk.metin, "");
  }
  // Nothing stored yet is no loss: the first list is stored.
  const ilk = kur([]);
  ilk.kabuk.metin = "";
  ilk.sayfa.liste = await ilk.depo.yukle();
  assert.equal(await ilk.depo.degistir(() => void ilk.sayfa.liste.push(urun("y"))), true);
});

test("a list the host found damaged: the user is told once where it was kept; a page that holds a newer list keeps it", async () => {
  const ms = new Date(2026, 11, 15, 9, 5).getTime();
  const o = kur([urun("a")]);
  o.kabuk.onarim = { durum: "onarildi", metin: JSON.stringify([urun("a")]), saklanan: "/v/urunler.json.bozuk-1", yedekZamani: ms };
  o.sayfa.liste = await o.depo.yukle();
  assert.deepEqual(yerli(o.sayfa.liste), [urun("a")]);
  assert.deepEqual(o.sayfa.hasarlar, [
    "Ürün listesi bozuk bulundu; 15.12.2026 09:05 tarihli yedek açıldı. Bozuk dosya saklandı: /v/urunler.json.bozuk-1",
  ]);

  // Damaged again while the page runs, a generation put back: the page's list is newer and stays.
  o.sayfa.liste.push(urun("b"));
  o.kabuk.onarim = { durum: "onarildi", metin: JSON.stringify([urun("a")]), saklanan: "/v/urunler.json.bozuk-2", yedekZamani: ms };
  assert.equal(await o.depo.tazele(), true);
  assert.deepEqual(yerli(o.sayfa.liste.map((u) => u.id)), ["a", "b"]);
  assert.equal(await o.depo.degistir(() => void (o.sayfa.liste[0].raf = "R")), true);
  assert.deepEqual(o.kabuk.kayitli().map((u) => u.id), ["a", "b"]);

  // With no good generation the list is gone: KUVIL keeps its list in hand and
  // stores nothing, BEMRA stores its whole list.
  for (const [onar, yazilir] of [[false, false], [true, true]]) {
    const g = kur([urun("a")], { okunamayaniOnar: onar });
    g.sayfa.liste = await g.depo.yukle();
    g.kabuk.metin = "";
    g.kabuk.onarim = { durum: "onarildi", metin: "", saklanan: "/v/urunler.json.bozuk-3" };
    assert.equal(await g.depo.tazele(), false);
    assert.deepEqual(yerli(g.sayfa.liste.map((u) => u.id)), ["a"]);
    assert.deepEqual(g.sayfa.hasarlar, [
      "Ürün listesi bozuk bulundu ve sağlam bir yedeği yok; liste boş açıldı. Bozuk dosya saklandı: /v/urunler.json.bozuk-3",
    ]);
    assert.equal(await g.depo.degistir(() => void (g.sayfa.liste[0].raf = "R")), yazilir);
    assert.equal(g.kabuk.metin === "", !yazilir);
  }

  // Unreadable: told once however often it is read, and never stored over.
  const k = kur([urun("a")]);
  const okunamadi = { durum: "okunamadi", metin: "", saklanan: "/v/urunler.json" };
  k.kabuk.onarim = okunamadi;
  assert.deepEqual(yerli(await k.depo.yukle()), []);
  k.kabuk.onarim = okunamadi;
  assert.equal(await k.depo.degistir(() => void k.sayfa.liste.push(urun("y"))), false);
  assert.deepEqual(k.kabuk.kayitli(), [urun("a")]);
  assert.equal(k.sayfa.hasarlar.length, 1);
  assert.match(k.sayfa.hasarlar[0], /^Ürün listesi okunamadı: \/v\/urunler\.json\n/);
});

// Moves the test's clock, then lets every answer that was waiting on it arrive.
async function ilerlet(t, ms) {
  t.mock.timers.tick(ms);
  await new Promise((r) => setImmediate(r));
}

test("a delayed write that fails is tried once more, then reported; the change waits for the next store", async (t) => {
  t.mock.timers.enable({ apis: ["setTimeout"] });
  const o = kur([urun("a")]);
  o.sayfa.liste = await o.depo.yukle();
  o.kabuk.yazma = false;
  o.sayfa.liste[0].raf = "R1";
  o.depo.kaydet();
  await ilerlet(t, 350);
  assert.deepEqual(o.bildirimler(), [], "the second try is still to come");
  o.kabuk.yazma = true;
  await ilerlet(t, 349);
  assert.equal(o.kabuk.kayitli()[0].raf, "", "the second try waits as long as the first");
  await ilerlet(t, 1);
  assert.equal(o.kabuk.kayitli()[0].raf, "R1", "stored by the second try");
  assert.deepEqual(o.bildirimler(), []);

  o.kabuk.yazma = false;
  o.sayfa.liste[0].raf = "R2";
  o.depo.kaydet();
  await ilerlet(t, 350);
  await ilerlet(t, 349);
  assert.deepEqual(o.bildirimler(), []);
  await ilerlet(t, 1);
  assert.deepEqual(o.bildirimler(), [["Ürün listesi kaydedilemedi; son değişiklikler saklanmadı.", "bld h"]]);
  assert.equal(o.sayfa.liste[0].raf, "R2", "kept in the page");
  o.kabuk.yazma = "dolu";
  o.depo.kaydet();
  await ilerlet(t, 350);
  await ilerlet(t, 350);
  assert.deepEqual(o.bildirimler()[1], ["Ürün listesi kaydedilemedi: diskte yer kalmadı; son değişiklikler saklanmadı.", "bld h"]);
  o.kabuk.yazma = true;
  o.sayfa.liste.push(urun("b"));
  assert.equal(await o.depo.degistir(() => {}), true);
  assert.deepEqual(o.kabuk.kayitli(), [urun("a", { raf: "R2" }), urun("b")]);
});

test("closing carries out the waiting store, merge included, and waits until the host answered", async () => {
  const o = kur([urun("a"), urun("b")]);
  o.sayfa.liste = await o.depo.yukle();
  o.kabuk.baskasiYazar([urun("a"), urun("b", { ad: "Kiosk" })]);
  o.sayfa.liste[0].raf = "son";
  o.depo.kaydet();
  await o.window.__tnKapanis();
  assert.deepEqual(o.kabuk.kayitli(), [urun("a", { raf: "son" }), urun("b", { ad: "Kiosk" })]);
});

test("a product deleted here that the other program changed stays, and the page says so", async () => {
  const o = kur([urun("a"), urun("b")]);
  o.sayfa.liste = await o.depo.yukle();
  o.kabuk.baskasiYazar([urun("a", { fiyat: 20, fiyatTarih: 5000 }), urun("b")]);
  assert.equal(await o.depo.degistir(() => void (o.sayfa.liste = [])), true);
  assert.deepEqual(o.kabuk.kayitli(), [urun("a", { fiyat: 20, fiyatTarih: 5000 })]);
  assert.deepEqual(o.bildirimler(), [["“A” diğer programda değiştirildiği için silinmedi.", "bld"]]);
});

test("a product changed and then deleted here before either was stored, which the other program changed meanwhile, stays with both changes", async () => {
  const o = kur([urun("a"), urun("b")]);
  o.sayfa.liste = await o.depo.yukle();
  o.sayfa.liste[0].raf = "R5";
  o.depo.kaydet(["a"]);
  o.sayfa.liste = o.sayfa.liste.slice(1);
  o.depo.kaydet(["a"]);
  o.kabuk.baskasiYazar([urun("a", { fiyat: 20, fiyatTarih: 5000 }), urun("b")]);
  await o.window.__tnKapanis();
  assert.deepEqual(o.kabuk.kayitli(), [urun("a", { raf: "R5", fiyat: 20, fiyatTarih: 5000 }), urun("b")]);
  assert.deepEqual(o.bildirimler(), [["“A” diğer programda değiştirildiği için silinmedi.", "bld"]]);
});

test("a product printed with many others and then deleted here before either was stored, which the other program renamed meanwhile, stays printed", async () => {
  const ilk = Array.from({ length: 12 }, (_, i) => urun("u" + i));
  const o = kur(ilk);
  o.sayfa.liste = await o.depo.yukle();
  for (const u of o.sayfa.liste) u.basildi = 3000;
  o.depo.kaydet(o.sayfa.liste.map((u) => u.id));
  o.sayfa.liste = o.sayfa.liste.slice(1);
  o.depo.kaydet(["u0"]);
  o.kabuk.baskasiYazar(ilk.map((u) => (u.id === "u0" ? { ...u, ad: "Yeni ad" } : u)));
  await o.window.__tnKapanis();
  assert.deepEqual(o.kabuk.kayitli(), ilk.map((u) => ({ ...u, basildi: 3000, ...(u.id === "u0" ? { ad: "Yeni ad" } : {}) })));
});

test("a product changed and then deleted before either was stored travels with its last version; where the other program changed it meanwhile it stays with both changes", async () => {
  const silen = kur([urun("a"), urun("b")]);
  silen.sayfa.liste = await silen.depo.yukle();
  silen.sayfa.liste[0].adet = 44;
  silen.depo.kaydet(["a"]);
  silen.sayfa.liste = silen.sayfa.liste.slice(1);
  silen.depo.kaydet(["a"]);
  await silen.window.__tnKapanis();
  assert.deepEqual(silen.kabuk.kayitli(), [urun("b")]);
  const silme = silen.kabuk.gunluk.at(-1).degisiklikler;
  assert.deepEqual(silme, [{ tur: "sil", id: "a", once: urun("a"), son: urun("a", { adet: 44 }) }]);

  // The other program had read the list before that deletion was stored, and prices the product.
  const o = kur([urun("a"), urun("b")]);
  o.sayfa.liste = await o.depo.yukle();
  o.kabuk.baskasiDegistirir(silme);
  assert.equal(await o.depo.degistir(() => Object.assign(o.sayfa.liste[0], { fiyat: 20, fiyatTarih: 5000 })), true);
  assert.deepEqual(o.kabuk.kayitli(), [urun("a", { fiyat: 20, fiyatTarih: 5000, adet: 44 }), urun("b")]);
  assert.deepEqual(o.bildirimler(), [["“A” diğer programda silinmişti; değişikliğiniz korundu.", "bld"]]);
});

test("a product changed here that the other program deleted stays, and the page says so", async () => {
  const o = kur([urun("a"), urun("b")]);
  o.sayfa.liste = await o.depo.yukle();
  o.kabuk.baskasiYazar([urun("b")]);
  assert.equal(await o.depo.degistir(() => void (o.sayfa.liste[0].raf = "R9")), true);
  assert.deepEqual(o.kabuk.kayitli(), [urun("a", { raf: "R9" }), urun("b")]);
  assert.deepEqual(o.bildirimler(), [["“A” diğer programda silinmişti; değişikliğiniz korundu.", "bld"]]);
});

test("a refused change is taken back whole, whatever it did to the list, and the page is given the list again", async () => {
  // Each names what it touches, for the pages that say so; the others are noted whole.
  const degisiklikler = {
    "removed in place": (liste, sayfa, not) => void not.degisecek(liste.splice(0, 1)[0]),
    "list replaced": (liste, sayfa, not) => {
      liste.forEach((u) => not.degisecek(u));
      sayfa.liste = [];
    },
    "added": (liste, sayfa, not) => {
      liste.push(urun("c"));
      not.eklendi(liste[2]);
    },
    "field changed": (liste, sayfa, not) => {
      not.degisecek(liste[1]);
      liste[1].ad = "YENİ";
    },
  };
  for (const dokunduklari of [false, true])
    for (const [ad, degistir] of Object.entries(degisiklikler)) {
      const o = kur([urun("a"), urun("b")]);
      o.sayfa.liste = await o.depo.yukle();
      const onceki = o.sayfa.liste.slice();
      const koyulan = o.sayfa.koyulan;
      o.kabuk.yazma = false;
      assert.equal(await o.depo.degistir((not) => degistir(o.sayfa.liste, o.sayfa, not), { dokunduklari }), false, ad);
      assert.deepEqual(yerli(o.sayfa.liste), [urun("a"), urun("b")], ad);
      assert.ok(o.sayfa.liste.every((u, i) => u === onceki[i]), `${ad}: the page keeps its objects`);
      assert.ok(o.sayfa.koyulan > koyulan, `${ad}: the page redraws`);
    }
});

test("the other side's changes come in as changes; a change taken back after they came finds the base as it was, so nothing they brought is lost or sent back as deleted", async () => {
  const o = kur([urun("a"), urun("b")]);
  const okumalar = [];
  const { tnVeriAc } = o.window;
  o.window.tnVeriAc = (...a) => (okumalar.push(a[0]), tnVeriAc(...a));
  o.sayfa.liste = await o.depo.yukle();
  o.kabuk.baskasiDegistirir([{ tur: "degis", id: "a", alanlar: { fiyat: { once: 10, sonra: 12 } } }]);
  assert.equal(await o.depo.tazele(), true);
  assert.equal(o.sayfa.liste[0].fiyat, 12);
  assert.equal(okumalar.length, 1, "read once, at start");

  o.kabuk.baskasiDegistirir([{ tur: "ekle", kayit: urun("k"), onceki: "b" }, { tur: "degis", id: "a", alanlar: { raf: { once: "", sonra: "kiosk" } } }]);
  o.kabuk.yazma = false;
  const adiniDegistir = (alanlar) => (not) => {
    not.degisecek(o.sayfa.liste[1]);
    Object.assign(o.sayfa.liste[1], alanlar);
  };
  assert.equal(await o.depo.degistir(adiniDegistir({ ad: "YENİ" }), { dokunduklari: true }), false);
  o.kabuk.yazma = true;
  assert.equal(await o.depo.degistir(adiniDegistir({ fiyat: 11 }), { dokunduklari: true }), true);
  assert.deepEqual(o.kabuk.kayitli(), [urun("a", { fiyat: 12, raf: "kiosk" }), urun("b", { fiyat: 11 }), urun("k")]);
  assert.deepEqual(yerli(o.sayfa.liste), o.kabuk.kayitli());
});

test("a change that names what it touches sends those products; changes made while a write is on its way, or left by a failed one, go with the next", async (t) => {
  t.mock.timers.enable({ apis: ["setTimeout"] });
  const o = kur([urun("a"), urun("b"), urun("c")]);
  const gonderilen = [];
  let kapi = null;
  const { tnVeriDegistir } = o.window;
  o.window.tnVeriDegistir = async (...a) => {
    gonderilen.push(JSON.parse(a[1]).map((d) => d.tur + " " + d.id));
    if (kapi) await kapi;
    return tnVeriDegistir(...a);
  };
  o.sayfa.liste = await o.depo.yukle();
  const [a, b, c] = o.sayfa.liste;
  const yaz = (islem) => o.depo.degistir(islem, { dokunduklari: true });

  // Held on its way: meanwhile the user changes another product, stored by the delayed write.
  let ac;
  kapi = new Promise((r) => (ac = r));
  const ilk = yaz((not) => {
    not.degisecek(b);
    b.fiyat = 12;
  });
  await new Promise((r) => setImmediate(r));
  c.adet = 3;
  o.depo.kaydet([c.id]);
  kapi = null;
  ac();
  assert.equal(await ilk, true);
  await ilerlet(t, 350);
  await o.TN.bekleyenleriYaz();
  assert.deepEqual(yerli(gonderilen), [["degis b"], ["degis c"]]);
  assert.deepEqual(o.kabuk.kayitli(), [urun("a"), urun("b", { fiyat: 12 }), urun("c", { adet: 3 })]);

  // A delayed write that failed leaves its products to the next store.
  o.kabuk.yazma = false;
  a.raf = "R1";
  o.depo.kaydet([a.id]);
  await ilerlet(t, 350);
  await ilerlet(t, 350);
  o.kabuk.yazma = true;
  gonderilen.length = 0;
  assert.equal(await yaz(() => {}), true);
  assert.deepEqual(yerli(gonderilen), [["degis a"]]);
  assert.equal(o.kabuk.kayitli()[0].raf, "R1");

  // A new product here meets the other program's new product of its barcode: it is stored under that id.
  o.kabuk.baskasiYazar([...o.kabuk.kayitli(), urun("k", { barkod: "869", ad: "KIOSK" })]);
  assert.equal(await yaz((not) => {
    o.sayfa.liste.push(urun("y", { barkod: "869", ad: "BEMRA", raf: "R7" }));
    not.eklendi(o.sayfa.liste.at(-1));
  }), true);
  const kayitli = o.kabuk.kayitli();
  assert.deepEqual(kayitli.map((u) => u.id), ["a", "b", "c", "k"]);
  assert.equal(kayitli[3].raf, "R7", "this page's fields went in under the other id");
  assert.deepEqual(yerli(o.sayfa.liste.map((u) => u.id)), ["a", "b", "c", "k"]);
});

test("the shared folder away: changes stay in the page and wait, told once and counted; closing asks; once the folder is back they are stored by the merge", async (t) => {
  t.mock.timers.enable({ apis: ["setTimeout"] });
  const o = kur([urun("a"), urun("b"), urun("c")]);
  o.sayfa.liste = await o.depo.yukle();
  Object.assign(o.kabuk, { klasor: "/ortak", uzakta: true });
  const [a, b, c] = o.sayfa.liste;
  assert.equal(await o.depo.degistir((not) => { not.degisecek(a); a.fiyat = 99; }, { dokunduklari: true }), true, "kept, not taken back");
  assert.equal(a.fiyat, 99);
  // A change that asks for a fresh list first is not made on the list in hand.
  let yapildi = false;
  assert.equal(await o.depo.degistir(() => void (yapildi = true), { taze: true }), false);
  assert.equal(yapildi, false);
  assert.equal(await o.depo.degistir((not) => { not.degisecek(c); c.raf = "K"; }, { dokunduklari: true }), true);
  b.raf = "R";
  o.depo.kaydet([b.id]);
  await ilerlet(t, 350);
  assert.deepEqual(o.bildirimler(), [
    ["Ortak ürün listesi klasörüne ulaşılamıyor; değişiklikler bekliyor, klasöre ulaşılınca kaydedilecek.", "bld h"],
    ["Ortak ürün listesi klasörüne ulaşılamıyor; değişiklik yapılmadı.", "bld h"],
  ]);
  assert.equal(o.depo.bekleyenSayisi(), 3);
  assert.equal(o.sayfa.bekleyen.at(-1), 3);
  assert.equal(o.kabuk.yazimlar, 0);

  // Closing asks; the user stays.
  const sorular = [];
  o.window.confirm = (m) => (sorular.push(m), false);
  assert.equal(await o.window.__tnKapanis(), false);
  assert.match(sorular[0], /3 ürünün değişiklikleri henüz kaydedilmedi/);

  // Tried again every few seconds; meanwhile the other program stored on the share.
  await ilerlet(t, 3000);
  assert.equal(o.kabuk.yazimlar, 0);
  o.kabuk.uzakta = false;
  o.kabuk.baskasiYazar([urun("a"), urun("b", { ad: "KIOSK" }), urun("c"), urun("d")]);
  // Still waiting while their write is on its way.
  const { tnVeriDegistir } = o.window;
  let yoldayken;
  o.window.tnVeriDegistir = (...a) => ((yoldayken = o.depo.bekleyenSayisi()), tnVeriDegistir(...a));
  await ilerlet(t, 3000);
  for (let i = 0; i < 20 && o.depo.bekleyenSayisi(); i++) await new Promise((r) => setImmediate(r));
  const beklenen = [urun("a", { fiyat: 99 }), urun("b", { ad: "KIOSK", raf: "R" }), urun("c", { raf: "K" }), urun("d")];
  assert.deepEqual(o.kabuk.kayitli(), beklenen);
  assert.deepEqual(yerli(o.sayfa.liste), beklenen);
  assert.equal(yoldayken, 3);
  assert.equal(o.sayfa.bekleyen.at(-1), 0);
  assert.deepEqual(o.bildirimler().at(-1), ["Bekleyen değişiklikler ürün listesine kaydedildi.", "bld ok"]);
  o.window.confirm = () => assert.fail("nothing waits, nothing to ask");
  assert.equal(await o.window.__tnKapanis(), true);
});

test("started while the shared folder is away: the host's copy is the list, with its time; with no copy the list is empty and nothing is stored over the share", async () => {
  const o = kur([urun("a")]);
  Object.assign(o.kabuk, { klasor: "/ortak", uzakta: true });
  o.sayfa.liste = await o.depo.yukle();
  assert.deepEqual(yerli(o.sayfa.liste), [urun("a")]);
  assert.deepEqual(o.sayfa.kopyadan, [1767520800000]);
  assert.deepEqual(o.sayfa.hasarlar, [], "no damage to tell");

  const bos = kur([urun("a")], { okunamayaniOnar: true });
  Object.assign(bos.kabuk, { klasor: "/ortak", uzakta: true });
  bos.kabuk.kopya = { metin: "", zaman: null };
  bos.sayfa.liste = await bos.depo.yukle();
  assert.deepEqual(bos.sayfa.kopyadan, [null]);
  assert.deepEqual(yerli(bos.sayfa.liste), []);
  assert.equal(await bos.depo.degistir(() => void bos.sayfa.liste.push(urun("y"))), true);
  bos.kabuk.uzakta = false;
  assert.equal(await bos.depo.degistir(() => {}), true);
  assert.deepEqual(bos.kabuk.kayitli(), [urun("a"), urun("y")], "the new product joins the shared list");
});

test("the shared folder comes back between a failed read and the question whether it is away: the list is read once more and the change stored", async () => {
  const o = kur([urun("a")]);
  o.kabuk.klasor = "/ortak";
  o.sayfa.liste = await o.depo.yukle();
  o.kabuk.uzakta = true;
  const { tnVeriOzeti } = o.window;
  o.window.tnVeriOzeti = (...a) => tnVeriOzeti(...a).finally(() => (o.kabuk.uzakta = false));
  for (const taze of [false, true]) {
    o.kabuk.uzakta = true;
    assert.equal(await o.depo.degistir(() => void (o.sayfa.liste[0].fiyat += 1), { taze }), true);
  }
  assert.equal(o.kabuk.kayitli()[0].fiyat, 12);
  assert.deepEqual(o.bildirimler(), []);
});
