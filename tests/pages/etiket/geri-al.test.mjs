// Taking changes back, restoring a kept list, and a product dialog that asks
// before typed work is lost: the real page over the real store.
import { test } from "node:test";
import assert from "node:assert/strict";
import { bemraAc, urun, sec, bildirimler, acilinca, kapaninca, soruBekle } from "./yardimci.mjs";

const BASLANGIC = [
  urun({ ad: "Çay", barkod: "1001", fiyat: 90, raf: "A1" }),
  urun({ ad: "Şeker", barkod: "1002", fiyat: 30 }),
  urun({ ad: "Un", barkod: "1003", fiyat: 20 }),
];
const ozet = (liste) => liste.map((u) => `${u.ad}:${u.fiyat}:${u.raf}`);

async function geriAl(o) {
  await o.page.click('.yan .git[data-ekran="urunler"]');
  await o.page.click("#say-urun");
  await o.page.keyboard.press("Control+z");
  await o.page.waitForFunction(() => [...document.querySelectorAll("#bildirim .bld.ok")].some((b) => b.textContent.startsWith("Geri alındı")));
  const son = (await bildirimler(o.page)).filter((b) => b.metin.startsWith("Geri alındı")).at(-1).metin;
  await o.page.evaluate(() => document.getElementById("bildirim").replaceChildren());
  return son;
}

test("delete-all, a bulk price change and an import are taken back, newest first, keeping the other window's change", async () => {
  const o = await bemraAc({ urunler: BASLANGIC });
  const { page } = o;
  try {
    assert.equal(await page.isDisabled("#btn-geri-al"), true);

    // A bulk change of two prices.
    await sec(page, "Çay");
    await sec(page, "Şeker");
    await page.click("#btn-toplu");
    await page.fill("#t-deger", "10");
    await page.click("#t-uygula");
    await kapaninca(page, "dlg-toplu");
    await o.kayitli((l) => l[0].fiyat === 99);

    // An import that updates one product and adds another.
    await page.click("#btn-ice-aktar");
    await page.fill("#i-metin", "Barkod;Ürün adı;Fiyat\n1003;Un 1 kg;25\n2001;Pirinç;40");
    await page.click("#i-aktar");
    await kapaninca(page, "dlg-ice");
    await o.kayitli((l) => l.length === 4);

    // Everything deleted.
    await page.click('.yan .git[data-ekran="ayarlar"]');
    await page.click("#btn-hepsini-sil");
    await o.kayitli((l) => l.length === 0);

    assert.equal(await geriAl(o), "Geri alındı: tüm ürünlerin (4) silinmesi.");
    let liste = await o.kayitli((l) => l.length === 4);
    assert.deepEqual(ozet(liste), ["Çay:99:A1", "Şeker:33:", "Un 1 kg:25:", "Pirinç:40:"]);

    // The other window stores a shelf for Şeker; taking back the import keeps it.
    o.yaz("urunler", liste.map((u) => (u.ad === "Şeker" ? { ...u, raf: "K9" } : u)));
    assert.equal(await geriAl(o), "Geri alındı: 2 satırın içe aktarılması.");
    liste = await o.kayitli((l) => l.length === 3);
    assert.deepEqual(ozet(liste), ["Çay:99:A1", "Şeker:33:K9", "Un:20:"]);

    assert.equal(await geriAl(o), "Geri alındı: 2 ürünün toplu fiyat değişikliği.");
    liste = await o.kayitli((l) => l[0].fiyat === 90);
    assert.deepEqual(ozet(liste), ["Çay:90:A1", "Şeker:30:K9", "Un:20:"], "only the prices go back");
    // Back to the prices that were printed: nothing waits for a label.
    assert.deepEqual(liste.map((u) => u.fiyatTarih), [1000, 1000, 1000]);
    assert.equal(await page.isDisabled("#btn-geri-al"), true);
    assert.deepEqual(o.hatalar, []);
  } finally {
    await o.kapat();
  }
});

test("a single edit and a single delete are taken back; Ctrl+Z in a field is the field's own", async () => {
  const o = await bemraAc({ urunler: BASLANGIC });
  const { page } = o;
  try {
    await page.click('tr[data-id="Un"] .duzenle');
    await acilinca(page, "dlg-urun");
    await page.fill("#d-ad", "Un 5 kg");
    await page.click("#d-kaydet");
    await kapaninca(page, "dlg-urun");
    await page.click('tr[data-id="Çay"] .duzenle');
    await acilinca(page, "dlg-urun");
    await page.click("#d-sil");
    await o.kayitli((l) => l.length === 2);

    await page.fill("#ara", "x");
    await page.keyboard.press("Control+z");
    assert.equal((await o.kayitli(() => true)).length, 2, "the search field took it");
    await page.fill("#ara", "");

    assert.equal(await geriAl(o), "Geri alındı: “Çay” ürününün silinmesi.");
    let liste = await o.kayitli((l) => l.length === 3);
    assert.deepEqual(liste.map((u) => u.ad), ["Çay", "Şeker", "Un 5 kg"], "back in its place");
    assert.equal(await geriAl(o), "Geri alındı: “Un 5 kg” ürününün düzenlenmesi.");
    liste = await o.kayitli((l) => l[2].ad === "Un");
    assert.deepEqual(liste, BASLANGIC);
  } finally {
    await o.kapat();
  }
});

test("a kept list is listed with its date and counts, previewed, restored, and the restore taken back", async () => {
  const o = await bemraAc({ urunler: BASLANGIC });
  const { page } = o;
  try {
    // The first store keeps the list it replaced.
    await page.click('.yan .git[data-ekran="ayarlar"]');
    await page.click("#btn-hepsini-sil");
    await o.kayitli((l) => l.length === 0);

    await page.click("#btn-yedekten");
    await acilinca(page, "dlg-yedek");
    const satirlar = await page.$$eval("#y-liste .yedek-satiri", (s) => s.map((x) => x.textContent));
    assert.equal(satirlar.length, 1, "the previous save and the day's first list are one text");
    assert.match(satirlar[0], /^\d\d\.\d\d\.\d{4} \d\d:\d\d3 ürün · şimdikinden 3 ürün farklı$/);
    assert.equal(await page.isDisabled("#y-yukle"), true);
    await page.check("#y-liste input");
    assert.deepEqual(await page.$$eval("#yd-onizleme div", (d) => d.map((x) => x.textContent)), [
      "Geri yüklenirse 3 ürün geri gelir, 0 ürün değişir, 0 ürün silinir.",
      "Çay: geri gelir (₺90,00)",
      "Şeker: geri gelir (₺30,00)",
      "Un: geri gelir (₺20,00)",
    ]);
    await page.click("#y-yukle");
    await kapaninca(page, "dlg-yedek");
    assert.deepEqual(await o.kayitli((l) => l.length === 3), BASLANGIC);
    assert.match((await bildirimler(page)).at(-1).metin, /tarihli yedek geri yüklendi \(3 ürün\)/);

    assert.match(await geriAl(o), /^Geri alındı: .* tarihli yedeğin geri yüklenmesi\.$/);
    await o.kayitli((l) => l.length === 0);
  } finally {
    await o.kapat();
  }
});

test("Escape or Vazgeç on a changed product dialog asks first; an unchanged one closes at once", async () => {
  const o = await bemraAc({ urunler: BASLANGIC });
  const { page } = o;
  try {
    await page.click('tr[data-id="Çay"] .duzenle');
    await acilinca(page, "dlg-urun");
    await page.keyboard.press("Escape");
    await kapaninca(page, "dlg-urun");
    assert.equal(o.sorular.length, 0);

    for (const kapat of [() => page.keyboard.press("Escape"), () => page.click("#dlg-urun .diyalog-alt [data-kapat]")]) {
      await page.click('tr[data-id="Çay"] .duzenle');
      await acilinca(page, "dlg-urun");
      await page.fill("#d-raf", "B7");
      o.cevap = false;
      await kapat();
      assert.equal((await soruBekle(o, o.sorular.length + 1)).mesaj, "Üründe yaptığınız değişiklikler kaydedilmedi. Yine de kapatılsın mı?");
      assert.equal(await page.isVisible("#dlg-urun"), true);
      assert.equal(await page.inputValue("#d-raf"), "B7", "what was typed stays");
      o.cevap = true;
      await kapat();
      await kapaninca(page, "dlg-urun");
    }
    assert.equal(o.sorular.length, 4);
    assert.equal((await o.kayitli(() => true))[0].raf, "A1");
  } finally {
    await o.kapat();
  }
});
