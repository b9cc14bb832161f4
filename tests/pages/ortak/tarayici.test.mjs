// The library inside a real page in Chromium: with the program's own data
// bindings (host road) and served alone (browser road).
import { test } from "node:test";
import assert from "node:assert/strict";
import { existsSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { sayfaAc } from "../yardimci/tarayici.mjs";

// Data-set names the label page never uses itself.
const AD = "tn-deneme";

async function ile(secenekler, f) {
  const o = await sayfaAc("bemra", secenekler);
  try {
    await f(o);
  } finally {
    await o.kapat();
  }
}

const yedekVarMi = (o, ad) => existsSync(join(o.veriKlasoru, `${ad}.json.bak`));

// The page's clock stands still until the test moves it.
async function saatiDurdur(o) {
  await o.page.clock.pauseAt((await o.page.evaluate(() => Date.now())) + 1000);
}

// A binding call reaches the data folder a moment after the timer fired.
async function kayitBekle(o, ad, beklenen) {
  const son = Date.now() + 10000;
  while (o.oku(ad) !== beklenen && Date.now() < son) await new Promise((r) => setTimeout(r, 20));
  return o.oku(ad);
}

test("host road: data sets go through the bindings to the data folder", () =>
  ile({ veri: { [AD]: { a: [1, "Çay"] }, bos: "", bozuk: "{'a'" } }, async (o) => {
    const sonuc = await o.page.evaluate(async (ad) => ({
      yerelMi: TN.yerelMi,
      kabuk: window.__msKabuk,
      okunan: await TN.oku(ad),
      bos: await TN.oku("bos"),
      bozuk: await TN.oku("bozuk"),
      yok: await TN.oku("hic-yok"),
      yazildi: await TN.yaz(ad, { b: "Şeker <&>" }, true),
      gecersiz: await TN.yaz("Gecersiz_Ad", 1, true),
    }), AD);
    assert.deepEqual(sonuc, { yerelMi: true, kabuk: true, okunan: { a: [1, "Çay"] }, bos: null, bozuk: null, yok: null, yazildi: true, gecersiz: false });
    assert.equal(o.oku(AD), '{"b":"Şeker <&>"}');
    assert.equal(await o.page.evaluate(() => localStorage.length), 0, "nothing went to local storage");
  }));

test("three delayed writes 100 ms apart store once, 350 ms after the last, the last state", () =>
  ile({ saat: true }, async (o) => {
    await saatiDurdur(o);
    await o.page.evaluate((ad) => {
      window.liste = [{ ad: "Çay" }];
      TN.yaz(ad, window.liste);
    }, AD);
    for (const ad of ["Şeker", "Un"]) {
      await o.page.clock.runFor(100);
      await o.page.evaluate(([d, a]) => (window.liste.push({ ad: a }), TN.yaz(d, window.liste)), [AD, ad]);
    }
    await o.page.clock.runFor(349);
    assert.equal(o.oku(AD), "", "nothing stored before 350 ms");
    await o.page.evaluate(() => window.liste.push({ ad: "Tuz" }));
    await o.page.clock.runFor(1);
    const son = '[{"ad":"Çay"},{"ad":"Şeker"},{"ad":"Un"},{"ad":"Tuz"}]';
    assert.equal(await kayitBekle(o, AD, son), son);
    await o.page.clock.runFor(2000);
    await o.page.evaluate((ad) => TN.oku(ad), AD);
    assert.equal(yedekVarMi(o, AD), false, "a second write would have left a backup");
  }));

test("an immediate write cancels the waiting one", () =>
  ile({ saat: true }, async (o) => {
    await saatiDurdur(o);
    const yanit = await o.page.evaluate(async (ad) => {
      TN.yaz(ad, ["bekleyen"]);
      return TN.yaz(ad, ["hemen"], true);
    }, AD);
    assert.equal(yanit, true);
    assert.equal(o.oku(AD), '["hemen"]');
    await o.page.clock.runFor(2000);
    await o.page.evaluate((ad) => TN.oku(ad), AD);
    assert.equal(o.oku(AD), '["hemen"]');
    assert.equal(yedekVarMi(o, AD), false);
  }));

test("host road export: the host's path, the file with its byte-order mark", () =>
  ile({}, async (o) => {
    const yol = await o.page.evaluate(() => TN.disaKaydet("liste.csv", "Barkod;Ürün adı\r\n1;Çay"));
    assert.equal(yol, join(o.disaKlasor, "liste.csv"));
    assert.deepEqual(readFileSync(yol), Buffer.from("\uFEFFBarkod;Ürün adı\r\n1;Çay"));
    assert.equal(await o.page.evaluate(() => TN.disaKaydet("fiyat:1.csv", "x")), "");
  }));

test("browser road: local storage under tn.<name>, waiting writes kept across a reload", () =>
  ile({ tarayiciYolu: true, saat: true }, async (o) => {
    await saatiDurdur(o);
    const sonuc = await o.page.evaluate(async (ad) => {
      localStorage.setItem("tn.bozuk", "[1,");
      return {
        yerelMi: TN.yerelMi,
        yazildi: await TN.yaz(ad, { sablon: "a4-3x8" }, true),
        kayit: localStorage.getItem("tn." + ad),
        okunan: await TN.oku(ad),
        bozuk: await TN.oku("bozuk"),
        yok: await TN.oku("hic-yok"),
      };
    }, AD);
    assert.deepEqual(sonuc, { yerelMi: false, yazildi: true, kayit: '{"sablon":"a4-3x8"}', okunan: { sablon: "a4-3x8" }, bozuk: null, yok: null });

    // Closing or reloading within 350 ms of a change does not lose it: the
    // clock stands still, so only leaving the page can write it.
    const once = await o.page.evaluate(async (ad) => {
      await TN.yaz(ad, { sablon: "rulo-58x40" });
      return localStorage.getItem("tn." + ad);
    }, AD);
    assert.equal(once, '{"sablon":"a4-3x8"}');
    await o.page.reload();
    assert.equal(await o.page.evaluate((ad) => localStorage.getItem("tn." + ad), AD), '{"sablon":"rulo-58x40"}');
  }));

test("browser road export: a download that begins with the byte-order mark", () =>
  ile({ tarayiciYolu: true }, async (o) => {
    const [indirme, sonuc] = await Promise.all([
      o.page.waitForEvent("download"),
      o.page.evaluate(() => TN.disaKaydet("urunler-2025-03-01.csv", "Barkod;Ürün adı\r\n1;Çay")),
    ]);
    assert.equal(sonuc, "urunler-2025-03-01.csv");
    assert.equal(indirme.suggestedFilename(), "urunler-2025-03-01.csv");
    const yol = await indirme.path();
    assert.deepEqual(readFileSync(yol), Buffer.from("\uFEFFBarkod;Ürün adı\r\n1;Çay"));
  }));

test("notices show at once, stack in order and are gone 3.6 s later", () =>
  ile({ saat: true }, async (o) => {
    await saatiDurdur(o);
    const yigin = () =>
      o.page.evaluate(() => Array.from(document.querySelectorAll("#bildirim > div"), (b) => [b.className, b.textContent]));
    await o.page.evaluate(() => TN.bildir("<b>Kaydedildi</b>", "ok"));
    assert.deepEqual(await yigin(), [["bld ok", "<b>Kaydedildi</b>"]]);
    assert.equal(await o.page.evaluate(() => document.querySelector("#bildirim b")), null, "shown as text, not markup");
    await o.page.clock.runFor(1000);
    await o.page.evaluate(() => TN.bildir("Ürün adı ve fiyat zorunlu.", "h"));
    assert.deepEqual(await yigin(), [["bld ok", "<b>Kaydedildi</b>"], ["bld h", "Ürün adı ve fiyat zorunlu."]]);
    const [ilk, ikinci] = await o.page.evaluate(() => Array.from(document.querySelectorAll("#bildirim > div"), (b) => b.getBoundingClientRect().top));
    assert.ok(ikinci > ilk, "the second stacks under the first");
    await o.page.clock.runFor(2200);
    assert.deepEqual(await yigin(), [["bld ok git", "<b>Kaydedildi</b>"], ["bld h", "Ürün adı ve fiyat zorunlu."]]);
    await o.page.clock.runFor(400);
    assert.deepEqual(await yigin(), [["bld h", "Ürün adı ve fiyat zorunlu."]]);
    await o.page.clock.runFor(1000);
    assert.deepEqual(await yigin(), []);
  }));
