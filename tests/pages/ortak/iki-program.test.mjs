// BEMRA and KUVIL, both real pages over one data folder, each editing the
// shared product list from a list it read earlier: no edit may be lost.
import { test } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { bemraAc, acilinca, kapaninca, bildirimler } from "../etiket/yardimci.mjs";
import { kioskAc, yonetimeGir, kosul } from "../kiosk/yardimci.mjs";

const urun = (id, barkod, ad, fiyat, ek = {}) => ({
  id, barkod, ad, fiyat, eski: 0, birim: "adet", miktar: 0, mensei: "", raf: "A1", kategori: "Gıda",
  adet: 1, eklendi: 1000, fiyatTarih: 1000, basildi: 2000, ...ek,
});

// A price set in KUVIL's administration, stored once its notice says so.
async function kioskFiyat(kp, kod, fiyat) {
  // The kiosk's clock stands still, so its notices stay: cleared, they cover no button.
  await kp.evaluate(() => document.getElementById("bildirim").replaceChildren());
  await kp.fill("#hizliAra", kod);
  await kp.fill("#hizliFiyat", fiyat);
  await kp.click("#hizliKaydet");
  await kosul(kp, () => document.querySelector("#bildirim .bld.ok"));
}

test("both programs edit one list: every row of the merge table through the real pages", async () => {
  const klasor = mkdtempSync(join(tmpdir(), "tanzo-iki-"));
  const baslangic = [
    urun("cay", "1001", "Çay", 90),
    urun("seker", "1002", "Şeker", 30),
    urun("un", "1003", "Un", 20),
    urun("tuz", "1004", "Tuz", 10),
  ];
  const b = await bemraAc({ urunler: baslangic }, { klasor });
  const k = await kioskAc({ klasor });
  const bp = b.page;
  const kp = k.page;
  const kayitli = (kosul) => b.kayitli(kosul);
  const bul = (liste, barkod) => liste.filter((u) => u.barkod === barkod);

  async function kioskAktar(metin) {
    await kp.fill("#iceMetin", metin);
    await kp.click("#aktar");
    await kosul(kp, () => document.getElementById("iceMetin").value === "");
  }
  async function duzenleyiciAc(id) {
    await bp.click(`tr[data-id="${id}"] .duzenle`);
    await acilinca(bp, "dlg-urun");
  }

  try {
    await yonetimeGir(kp);

    // KUVIL renames and reprices Çay and adds Pirinç; BEMRA, on its older list, sets Çay's label count.
    await kioskAktar("1001;Çay Rize;95\n1005;Pirinç;40");
    const adet = bp.locator('tr[data-id="cay"] input.adet');
    await adet.fill("3");
    await adet.press("Enter");
    let liste = await kayitli((l) => bul(l, "1001")[0]?.adet === 3);
    assert.deepEqual(bul(liste, "1001")[0], { ...baslangic[0], ad: "Çay Rize", fiyat: 95, fiyatTarih: bul(liste, "1001")[0].fiyatTarih, adet: 3 });
    assert.equal(bul(liste, "1005").length, 1);

    // BEMRA changes a shelf while KUVIL fixes the price of the same product.
    await duzenleyiciAc("un");
    await kioskFiyat(kp, "1003", "25");
    await bp.fill("#d-raf", "R9");
    await bp.click("#d-kaydet");
    await kapaninca(bp, "dlg-urun");
    liste = await kayitli((l) => bul(l, "1003")[0]?.raf === "R9");
    assert.deepEqual([bul(liste, "1003")[0].fiyat, bul(liste, "1003")[0].kategori], [25, "Gıda"]);

    // BEMRA deletes a product that KUVIL repriced meanwhile: it stays, and BEMRA says so.
    await duzenleyiciAc("tuz");
    await kioskFiyat(kp, "1004", "15");
    await bp.click("#d-sil");
    await bp.waitForFunction(() => [...document.querySelectorAll("#bildirim .bld")].some((b) => b.textContent === "“Tuz” diğer programda değiştirildiği için silinmedi."));
    liste = await kayitli(() => true);
    assert.equal(bul(liste, "1004")[0].fiyat, 15);

    // Both add a product with one barcode: one record.
    await bp.click("#btn-yeni");
    await acilinca(bp, "dlg-urun");
    await bp.fill("#d-barkod", "1006");
    await bp.fill("#d-ad", "Makarna");
    await bp.fill("#d-fiyat", "20");
    await kioskAktar("1006;Makarna 500 g;18");
    await bp.click("#d-kaydet");
    await kapaninca(bp, "dlg-urun");
    liste = await kayitli((l) => bul(l, "1006").some((u) => u.fiyat === 20));
    assert.equal(bul(liste, "1006").length, 1);
    assert.equal(bul(liste, "1006")[0].ad, "Makarna");

    // KUVIL fixes a price; BEMRA then prints everything: the label carries the new price.
    await kioskFiyat(kp, "1002", "33,50");
    await bp.evaluate(() => {
      window.print = () => (window.basilan = document.getElementById("baski-alani").textContent);
    });
    await bp.click('.yan .git[data-ekran="yazdir"]');
    await bp.check('input[name="y-kaynak"][value="tumu"]');
    await bp.click("#y-yazdir");
    await bp.click('#dlg-basildi button[value="evet"]');
    assert.match(await bp.evaluate(() => window.basilan), /33,50/);
    liste = await kayitli((l) => bul(l, "1002")[0]?.basildi > 2000);
    assert.equal(bul(liste, "1002")[0].fiyat, 33.5);

    // Nothing of either program was lost on the way.
    const son = Object.fromEntries(liste.map((u) => [u.barkod, [u.ad, u.fiyat, u.raf, u.adet]]));
    assert.deepEqual(son, {
      1001: ["Çay Rize", 95, "A1", 3],
      1002: ["Şeker", 33.5, "A1", 1],
      1003: ["Un", 25, "R9", 1],
      1004: ["Tuz", 15, "A1", 1],
      1005: ["Pirinç", 40, "", 1],
      1006: ["Makarna", 20, "", 1],
    });
  } finally {
    await k.kapat();
    await b.kapat();
    rmSync(klasor, { recursive: true, force: true });
  }
});

test("BEMRA's open product dialog saves only what was typed in it: KUVIL's price merged in meanwhile stays", async () => {
  const klasor = mkdtempSync(join(tmpdir(), "tanzo-iki-"));
  const b = await bemraAc({ urunler: [urun("cay", "1001", "Çay", 90), urun("un", "1003", "Un", 20)] }, { klasor });
  const k = await kioskAc({ klasor });
  const bp = b.page;
  try {
    await yonetimeGir(k.page);
    await bp.click('tr[data-id="cay"] .duzenle');
    await acilinca(bp, "dlg-urun");
    await k.page.fill("#hizliAra", "1001");
    await k.page.fill("#hizliFiyat", "95");
    await k.page.click("#hizliKaydet");
    await b.kayitli((l) => l[0].fiyat === 95);
    // Any store of BEMRA merges the kiosk's price into the product the dialog holds.
    await bp.evaluate(() => BEMRA.depo.tazele());
    await bp.fill("#d-ad", "Çay Rize");
    await bp.click("#d-kaydet");
    await kapaninca(bp, "dlg-urun");
    const [cay] = await b.kayitli((l) => l[0].ad === "Çay Rize");
    assert.equal(cay.fiyat, 95, "the price the dialog showed when it opened came back");
    assert.equal(cay.basildi, 2000);
  } finally {
    await k.kapat();
    await b.kapat();
    rmSync(klasor, { recursive: true, force: true });
  }
});

test("the other program's changes come as changes, not as the list: a price into BEMRA, a new barcode into KUVIL's index, and a field both changed named as a whole read names it", async () => {
  const klasor = mkdtempSync(join(tmpdir(), "tanzo-iki-"));
  const b = await bemraAc({ urunler: [urun("cay", "1001", "Çay", 90), urun("un", "1003", "Un", 20), urun("tuz", "1004", "Tuz", 10)] }, { klasor });
  const k = await kioskAc({ klasor });
  const [bp, kp] = [b.page, k.page];
  // Each page counts its whole reads and its asks for the changes since.
  const say = (p) =>
    p.evaluate(() => {
      window.__sayi = { ac: 0, degisimler: 0 };
      for (const [ad, sayac] of [["tnVeriAc", "ac"], ["tnVeriDegisimleri", "degisimler"]]) {
        const asil = window[ad];
        window[ad] = (...a) => (window.__sayi[sayac]++, asil(...a));
      }
    });
  const sayi = (p) => p.evaluate(() => window.__sayi);
  // BEMRA holds a price it has not stored yet while KUVIL stores another; BEMRA's store then merges.
  async function ikisiFiyat(id, kod) {
    await bp.evaluate((id) => Object.assign(BEMRA.urunler.find((u) => u.id === id), { fiyat: 22, fiyatTarih: 9e12 }), id);
    await kioskFiyat(kp, kod, "25");
    await bp.evaluate((id) => {
      BEMRA.depo.kaydet([id]);
      return TN.bekleyenleriYaz();
    }, id);
    return bildirimler(bp);
  }
  try {
    await yonetimeGir(kp);
    await Promise.all([say(bp), say(kp)]);

    await kioskFiyat(kp, "1001", "95");
    await bp.evaluate(() => BEMRA.depo.tazele());
    assert.equal(await bp.evaluate(() => BEMRA.urunler.find((u) => u.id === "cay").fiyat), 95);

    await bp.click('tr[data-id="cay"] .duzenle');
    await acilinca(bp, "dlg-urun");
    await bp.fill("#d-barkod", "1009");
    await bp.click("#d-kaydet");
    await kapaninca(bp, "dlg-urun");
    await b.kayitli((l) => l[0].barkod === "1009");
    await kp.evaluate(() => KUVIL.yukleUrun());
    assert.deepEqual(await kp.evaluate(() => [TN.kodBul(KUVIL.kodlar, "1009")?.fiyat, TN.kodBul(KUVIL.kodlar, "1001")]), [95, undefined]);

    const catisma = await ikisiFiyat("un", "1003");
    assert.deepEqual(catisma.at(-1), { metin: "“Un”: Bu ürünü başka bir pencere de değiştirdi: fiyat — '₺22,00' kaldı", tur: "bld" });
    const [bs, ks] = [await sayi(bp), await sayi(kp)];
    assert.ok(bs.ac === 0 && bs.degisimler > 0, `BEMRA took every change of KUVIL's as changes: ${JSON.stringify(bs)}`);
    assert.ok(ks.ac === 0 && ks.degisimler > 0, `so did KUVIL: ${JSON.stringify(ks)}`);

    // The same conflict through a whole read: named alike.
    await bp.evaluate(() => delete window.tnVeriDegisimleri);
    const butun = await ikisiFiyat("tuz", "1004");
    assert.deepEqual(butun.at(-1), { metin: "“Tuz”: Bu ürünü başka bir pencere de değiştirdi: fiyat — '₺22,00' kaldı", tur: "bld" });
    assert.equal((await sayi(bp)).ac, 1);
    const liste = await b.kayitli((l) => l[1].fiyat === 22 && l[2].fiyat === 22);
    assert.deepEqual(liste.map((u) => [u.barkod, u.fiyat]), [["1009", 95], ["1003", 22], ["1004", 22]]);
  } finally {
    await k.kapat();
    await b.kapat();
    rmSync(klasor, { recursive: true, force: true });
  }
});
