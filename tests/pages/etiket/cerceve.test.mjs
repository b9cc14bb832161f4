// The frame: start-up, screens, counters, keyboard and the settings screen.
import { test } from "node:test";
import assert from "node:assert/strict";
import { sayfaAc } from "../yardimci/tarayici.mjs";
import { bemraAc, urun, satirlar, sayac, sec, acilinca, soruBekle } from "./yardimci.mjs";

test("start-up lays stored settings over the defaults and keeps unknown fields", async () => {
  const o = await bemraAc({ "etiket-ayar": { yuv: "1", gelecek: { a: 1 } } });
  try {
    const { ayar, varsayilan } = await o.page.evaluate(() => ({ ayar: BEMRA.ayar, varsayilan: BEMRA.AYAR_VARSAYILAN }));
    assert.deepEqual(ayar, { ...varsayilan, yuv: "1", gelecek: { a: 1 } });
    assert.equal(varsayilan.sablon, "a4-3x8");
    assert.equal(varsayilan.renk, "#e11d2e");
    assert.equal(await o.page.inputValue("#a-yuv"), "1");

    await o.page.click('.yan .git[data-ekran="ayarlar"]');
    await o.page.fill("#a-magaza", "  Yıldız Market  ");
    await o.page.fill("#a-mensei", " Türkiye");
    await o.page.selectOption("#a-yuv", "0.99");
    const kayitli = await o.kayitli((a) => a.yuv === "0.99" && a.mensei === "Türkiye", "etiket-ayar");
    assert.deepEqual(kayitli, { ...varsayilan, magaza: "Yıldız Market", mensei: "Türkiye", yuv: "0.99", gelecek: { a: 1 } });
  } finally {
    await o.kapat();
  }
});

test("until the stored list is in, the product screen says it is loading, never 'Ürün 0', even when searched", async () => {
  const o = await sayfaAc("bemra", { veri: { urunler: [urun({ ad: "Çay" }), urun({ ad: "Un" })] }, saat: true });
  const { page } = o;
  try {
    let birak;
    const liste = new Promise((r) => (birak = r));
    await page.route("**/rpc", async (yol) => {
      const govde = yol.request().postData() ?? "";
      if (/"tnVeri(?:Ac)?"/.test(govde) && govde.includes('"urunler"')) await liste;
      await yol.continue();
    });
    await page.reload({ waitUntil: "commit" });
    const gorunen = () => page.evaluate(() => ({
      govde: document.getElementById("urun-satirlari").innerText.trim(),
      sayilar: ["say-urun", "rozet-urun", "say-degisen"].map((id) => document.getElementById(id).textContent),
      mesgul: document.getElementById("urunler-govde").getAttribute("aria-busy"),
    }));
    const yukleniyor = { govde: "Ürünler yükleniyor…", sayilar: ["…", "…", "…"], mesgul: "true" };
    await page.waitForSelector("#ara");
    assert.deepEqual(await gorunen(), yukleniyor);
    await page.fill("#ara", "x");
    await page.clock.runFor(1000); // past the search delay
    assert.deepEqual(await gorunen(), yukleniyor, "a search before the list is in draws nothing");
    birak();
    await page.waitForFunction(() => document.getElementById("say-urun").textContent !== "…");
    await page.fill("#ara", "");
    await page.waitForFunction(() => document.querySelectorAll("#urun-satirlari tr[data-id]").length === 2);
    const son = await gorunen();
    assert.deepEqual([son.sayilar, son.mesgul], [["2", "2", "0"], null]);
    assert.equal(await page.locator("#urun-satirlari .yukleniyor").count(), 0);
  } finally {
    await o.kapat();
  }
});

test("a long list draws its first screen from its first part; until the rest is in, what acts on the whole list waits and says so", async () => {
  const urunler = Array.from({ length: 450 }, (_, i) => urun({ id: "u" + i, ad: "Ürün " + i, fiyatTarih: i === 449 ? 5000 : 1000 }));
  const o = await sayfaAc("bemra", { veri: { urunler } });
  const { page } = o;
  try {
    let birak;
    const kalan = new Promise((r) => (birak = r));
    await page.route("**/rpc", async (yol) => {
      if ((yol.request().postData() ?? "").includes('"tnVeriKalani"')) await kalan;
      await yol.continue();
    });
    await page.reload({ waitUntil: "commit" });
    await page.waitForFunction(() => document.querySelectorAll("#urun-satirlari tr[data-id]").length > 0);
    const bekleyenler = ["#ara", "#filtre-durum", "#filtre-kategori", "#hepsini-sec", "#btn-ice-aktar", "#btn-disa-aktar", "#btn-toplu",
      '.yan .git[data-ekran="yazdir"]'];
    const durum = () => page.evaluate((secilenler) => ({
      // The rows the table stands for: only those near the view are drawn.
      satir: document.querySelectorAll("#urun-satirlari tr[data-id]").length && BEMRA.tablo.suzulmus().length,
      yazi: document.getElementById("liste-durumu").hidden ? "" : document.getElementById("liste-durumu").textContent,
      kapali: secilenler.filter((s) => document.querySelector(s).disabled),
      sayilar: ["say-urun", "say-degisen", "rozet-urun"].map((id) => document.getElementById(id).textContent),
      ekran: BEMRA.ekran,
    }), bekleyenler);
    const ilk = await durum();
    assert.equal(ilk.satir, 200);
    assert.match(ilk.yazi, /^liste yükleniyor · %\d+$/);
    assert.deepEqual(ilk.kapali, bekleyenler);
    assert.deepEqual(ilk.sayilar, ["…", "…", "…"]);
    await page.keyboard.press("Control+p");
    assert.equal((await durum()).ekran, "urunler", "no print of half a list");
    birak();
    await page.waitForFunction(() => document.getElementById("liste-durumu").hidden);
    const son = await durum();
    assert.deepEqual([son.satir, son.yazi, son.kapali, son.sayilar], [450, "", ["#btn-toplu"], ["450", "1", "450"]]);
    await page.fill("#ara", "Ürün 449");
    await page.waitForFunction(() => document.querySelectorAll("#urun-satirlari tr[data-id]").length === 1);
  } finally {
    await o.kapat();
  }
});

test("damaged data sets start the page empty with the defaults", async () => {
  const o = await bemraAc({ urunler: "{bozuk", "etiket-ayar": "[1,2]" });
  try {
    assert.deepEqual(await o.page.evaluate(() => BEMRA.ayar), await o.page.evaluate(() => ({ ...BEMRA.AYAR_VARSAYILAN })));
    assert.match((await satirlar(o.page))[0][0], /^Henüz ürün yok/);
    assert.equal(await sayac(o.page, "say-urun"), 0);
  } finally {
    await o.kapat();
  }
});

test("a list with bytes that are not UTF-8 still loads, those bytes replaced", async () => {
  // "Şeker" written by an editor in Windows-1254.
  const metin = JSON.stringify([urun({ id: "s", ad: "@eker" }), urun({ ad: "Un" })]);
  const baytlar = Buffer.from(metin, "utf8");
  baytlar[metin.indexOf("@")] = 0xde;
  const o = await bemraAc({ urunler: baytlar });
  try {
    assert.equal(await sayac(o.page, "say-urun"), 2);
    assert.deepEqual((await satirlar(o.page)).map((s) => s[2]), ["\ufffdeker", "Un"]);
  } finally {
    await o.kapat();
  }
});

test("records without an id get one at start and keep it, once, after the next save", async () => {
  const o = await bemraAc({ urunler: [{ ad: "Çay", fiyat: 50 }, { ad: "Şeker", fiyat: 30 }, { id: "c", ad: "Un", fiyat: 20 }] });
  try {
    const ids = await o.page.evaluate(() => BEMRA.urunler.map((u) => u.id));
    assert.equal(new Set(ids).size, 3);
    assert.ok(ids.every((id) => typeof id === "string" && id !== ""));
    await o.page.locator('#urun-satirlari tr[data-id="c"] input.adet').fill("2");
    await o.page.locator('#urun-satirlari tr[data-id="c"] input.adet').press("Enter");
    const kayitli = await o.kayitli((l) => l.some((u) => u.adet === 2));
    assert.deepEqual(kayitli.map((u) => u.id), ids);
  } finally {
    await o.kapat();
  }
});

test("a long list without ids is stored whole once, in parts, as the page holds it", async () => {
  // Over a megabyte of JSON: more than one part of the bridge.
  const urunler = Array.from({ length: 12000 }, (_, i) => ({ ad: `Çay "Rize" 😀 \\ ${i}`, fiyat: 50 + i, raf: "İç" }));
  const o = await bemraAc({ urunler });
  try {
    await o.page.locator("#urun-satirlari tr input.adet").first().fill("2");
    await o.page.locator("#urun-satirlari tr input.adet").first().press("Enter");
    const kayitli = await o.kayitli((l) => l.some((u) => u.adet === 2));
    assert.deepEqual(kayitli, await o.page.evaluate(() => BEMRA.urunler));
    assert.equal(kayitli.length, 12000);
  } finally {
    await o.kapat();
  }
});

test("counters, badges and the category filter follow the list", async () => {
  const o = await bemraAc({
    urunler: [
      urun({ ad: "Süt", kategori: "Süt ürünleri", basildi: undefined }),
      urun({ ad: "Ayran", kategori: "Süt ürünleri", fiyat: 8, eski: 10 }),
      urun({ ad: "Çay", kategori: "Çay", fiyatTarih: 3000 }),
      urun({ ad: "Islak mendil", kategori: "Islak" }),
      urun({ ad: "İçecek", kategori: "İçecek" }),
      urun({ ad: "Zeytin", kategori: "Zeytin" }),
      urun({ ad: "Ekmek", kategori: "" }),
    ],
  });
  const { page } = o;
  try {
    assert.deepEqual(
      await page.$$eval("#filtre-kategori option", (s) => s.map((o) => o.textContent)),
      ["Tüm kategoriler", "Çay", "Islak", "İçecek", "Süt ürünleri", "Zeytin"],
    );
    assert.equal(await page.textContent("#rozet-urun"), "7");
    assert.equal(await page.textContent("#rozet-degisen"), "2");
    assert.equal(await page.isVisible("#rozet-degisen"), true);
    assert.deepEqual(
      [await sayac(page, "say-urun"), await sayac(page, "say-degisen"), await sayac(page, "say-indirim"), await sayac(page, "say-secili")],
      [7, 2, 1, 0],
    );
    assert.equal(await page.isDisabled("#btn-toplu"), true);
    await sec(page, "Zeytin");
    assert.equal(await sayac(page, "say-secili"), 1);
    assert.equal(await page.isDisabled("#btn-toplu"), false);

    // Deleting the only product of the chosen category drops it and resets the filter.
    await page.selectOption("#filtre-kategori", "Çay");
    await page.waitForFunction(() => document.querySelectorAll("#urun-satirlari tr").length === 1);
    await page.click('#urun-satirlari tr[data-id="Çay"] .duzenle');
    await page.click("#d-sil");
    assert.deepEqual(o.sorular.at(-1), { tur: "confirm", mesaj: "“Çay” silinsin mi?" });
    assert.equal(await page.inputValue("#filtre-kategori"), "");
    assert.equal(await page.locator('#filtre-kategori option[value="Çay"]').count(), 0);
    assert.equal((await satirlar(page)).length, 6);
    assert.equal(await page.textContent("#rozet-degisen"), "1");
    assert.equal(await page.locator("#dlg-urun").isHidden(), true);
    await o.kayitli((l) => l.length === 6 && !l.some((u) => u.id === "Çay"));
  } finally {
    await o.kapat();
  }
});

test("the print screen preselects price-changed products only when nothing is selected", async () => {
  const degisenler = ["A", "B", "C"].map((ad) => urun({ ad, basildi: undefined }));
  const o = await bemraAc({ urunler: [...degisenler, urun({ ad: "D" })] });
  const { page } = o;
  const kaynak = () => page.$eval('input[name="y-kaynak"]:checked', (x) => x.value);
  try {
    await sec(page, "D");
    await page.click('.yan .git[data-ekran="yazdir"]');
    assert.equal(await kaynak(), "secili");
    assert.equal(await page.isVisible("#yazdir"), true);
    assert.equal(await page.isVisible("#urunler"), false);
    assert.equal(await page.getAttribute('.yan .git[data-ekran="yazdir"]', "class"), "git aktif");

    await page.click('.yan .git[data-ekran="urunler"]');
    await page.locator('#urun-satirlari tr[data-id="D"] input.sec').uncheck();
    await page.click('.yan .git[data-ekran="yazdir"]');
    assert.equal(await kaynak(), "degisen");
    assert.equal(await page.textContent("#y-sayi-degisen"), "3 ürün");
    assert.equal(await page.textContent("#y-sayi-tumu"), "4 ürün");
  } finally {
    await o.kapat();
  }
});

test("keyboard: Delete, Ctrl+P twice, Ctrl+F, slash, Ctrl+N and Escape", async () => {
  const o = await bemraAc({ urunler: ["A", "B", "C"].map((ad) => urun({ ad })) });
  const { page } = o;
  try {
    await sec(page, "A");
    await sec(page, "B");
    // In the search field Delete belongs to the field.
    await page.focus("#ara");
    await page.keyboard.press("Delete");
    assert.equal(o.sorular.length, 0);
    // Elsewhere it asks; "no" changes nothing.
    await page.click("#say-urun");
    o.cevap = false;
    await page.keyboard.press("Delete");
    assert.deepEqual(o.sorular, [{ tur: "confirm", mesaj: "2 seçili ürün silinsin mi?" }]);
    assert.equal((await satirlar(page)).length, 3);
    o.cevap = true;
    // Focus on a ticked box is not a field.
    await page.focus('#urun-satirlari tr[data-id="A"] input.sec');
    await page.keyboard.press("Delete");
    assert.deepEqual((await satirlar(page)).map((s) => s[2]), ["C"]);
    assert.equal(await sayac(page, "say-secili"), 0);
    await o.kayitli((l) => l.length === 1 && l[0].id === "C");

    await page.evaluate(() => {
      window.basimlar = 0;
      window.print = () => window.basimlar++;
    });
    await sec(page, "C");
    await page.keyboard.press("Control+p");
    assert.equal(await page.evaluate(() => BEMRA.ekran), "yazdir");
    assert.equal(await page.evaluate(() => window.basimlar), 0);
    // Delete does nothing outside the product screen.
    await page.click("#y-ozet");
    await page.keyboard.press("Delete");
    assert.equal(o.sorular.length, 2);
    await page.keyboard.press("Control+P");
    await page.waitForFunction(() => window.basimlar === 1);
    await page.keyboard.press("Escape"); // not printed after all

    await page.keyboard.press("Control+f");
    assert.equal(await page.evaluate(() => [BEMRA.ekran, document.activeElement.id].join()), "urunler,ara");
    await page.keyboard.type("x/");
    assert.equal(await page.inputValue("#ara"), "x/");
    await page.click('.yan .git[data-ekran="ayarlar"]');
    await page.keyboard.press("/");
    assert.equal(await page.evaluate(() => [BEMRA.ekran, document.activeElement.id].join()), "urunler,ara");
    assert.equal(await page.inputValue("#ara"), "x/");

    await page.keyboard.press("Control+n");
    await acilinca(page, "dlg-urun");
    assert.equal(await page.textContent("#d-baslik"), "Yeni ürün");
    await page.keyboard.press("Escape");
    assert.equal(await page.isVisible("#dlg-urun"), false);
    assert.deepEqual(o.hatalar, []);
  } finally {
    await o.kapat();
  }
});

test("settings screen: version, backup and deleting everything", async () => {
  const o = await bemraAc({ urunler: [urun({ ad: "A" }), urun({ ad: "B" })] });
  const { page } = o;
  try {
    await sec(page, "A");
    await page.click('.yan .git[data-ekran="ayarlar"]');
    assert.equal((await page.textContent("#hakkinda")).replace(/\s+/g, " "), "BEMRA 1.1.0 · TANZO ekosistemi");

    await page.click("#btn-yedekle");
    await page.waitForSelector("#bildirim .bld.ok");
    assert.match(await page.textContent("#bildirim .bld.ok"), /^Kaydedildi: .*urunler-\d{4}-\d\d-\d\d\.csv$/);

    o.cevap = false;
    await page.click("#btn-hepsini-sil");
    assert.deepEqual((await soruBekle(o, 1)).mesaj, "Tüm ürünler (2) silinsin mi? “Geri al” (Ctrl+Z) ile geri getirebilirsiniz.");
    assert.equal(await sayac(page, "say-urun"), 2);
    o.cevap = true;
    await page.click("#btn-hepsini-sil");
    await o.kayitli((l) => l.length === 0);
    assert.equal(await page.evaluate(() => BEMRA.secim.size), 0);
    assert.equal(await page.textContent("#rozet-urun"), "0");
    // With an empty list there is nothing to ask (once the page has read the list again).
    await page.click("#btn-hepsini-sil");
    await page.evaluate(() => BEMRA.depo.tazele());
    assert.equal(o.sorular.length, 2);
  } finally {
    await o.kapat();
  }
});

test("outside the program the page keeps its list in the browser's storage", async () => {
  const o = await bemraAc({}, { tarayiciYolu: true });
  const { page } = o;
  try {
    assert.equal(await page.evaluate(() => TN.yerelMi), false);
    await page.keyboard.press("Control+n");
    await page.fill("#d-ad", "Simit");
    await page.fill("#d-fiyat", "15");
    await page.click("#d-kaydet");
    await page.waitForFunction(() => (localStorage.getItem("tn.urunler") || "").includes("Simit"));
    await page.reload();
    await page.waitForFunction(() => document.querySelector('#urun-satirlari tr[data-id] b')?.textContent === "Simit");
    assert.equal(await page.textContent("#hakkinda"), "BEMRA  · TANZO ekosistemi");
  } finally {
    await o.kapat();
  }
});
