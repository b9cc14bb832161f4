// Printing: the print area and page rule, the dialog 60 ms later, the question whether the labels
// were printed, and the price-changed mark cleared only on yes and only for the printed source's
// products, in Chromium on the real BEMRA document.
import { test } from "node:test";
import assert from "node:assert/strict";
import {
  basildiCevapla, basildiSorusu, baskiSayisi, baskiyiYakala, bekle, bemraAc, bildirimler, kaynakSec, ozet, urun,
  yazdirmaEkraninaGit,
} from "./ortam.mjs";

const sayfaKurallari = (page) =>
  page.evaluate(() =>
    Array.from(document.styleSheets)
      .flatMap((s) => Array.from(s.cssRules))
      .filter((k) => k instanceof CSSPageRule)
      .map((k) => [k.style.getPropertyValue("size"), k.style.getPropertyValue("margin")]),
  );

// Timers stand still from this moment on, moved only by runFor.
const DURMA = new Date(2025, 2, 5, 10, 0, 0).getTime();
async function durdur(page) {
  await page.clock.setSystemTime(DURMA - 1000);
  await page.clock.pauseAt(DURMA);
}

const kaynakSayisi = (page, ad) => page.locator(".y-kaynak", { hasText: ad }).locator("small").textContent();

test("printing sends the source's pages and, once confirmed, clears the mark of exactly its products", async () => {
  const indirimliYeni = urun({ ad: "İndirimli yeni", fiyat: 80, eski: 100, adet: 2, basildi: undefined });
  const yeni = urun({ ad: "Yeni", basildi: undefined });
  const indirimliEski = urun({ ad: "İndirimli basılmış", fiyat: 8, eski: 10 });
  const oturum = await bemraAc([indirimliYeni, yeni, indirimliEski], { saat: true });
  const { page } = oturum;
  // The list reaches the data folder through a binding call, a moment after the delayed write.
  const kayitli = (kosul) => bekle(async () => JSON.parse((await oturum.oku("urunler")) || "[]"), kosul);
  try {
    await durdur(page);
    await yazdirmaEkraninaGit(page);
    await baskiyiYakala(page);
    await kaynakSec(page, "İndirimdekiler");
    assert.equal(await ozet(page), "2 ürün · 3 etiket · 1 sayfa");
    assert.deepEqual(await sayfaKurallari(page), [], "no page rule before the first print");

    await page.click("#y-yazdir");
    await page.click("#y-yazdir");
    await page.evaluate(() => BEMRA.depo.tazele()); // the print reads the list again first
    await page.clock.runFor(59);
    assert.equal(await baskiSayisi(page), 0, "the dialog waits 60 ms");
    await page.clock.runFor(1);
    assert.equal(await baskiSayisi(page), 1, "one dialog however often the button was pressed");

    assert.deepEqual(await sayfaKurallari(page), [["210mm 297mm", "0px"]]);
    const alan = await page.evaluate(() => {
      const a = document.getElementById("baski-alani");
      return {
        sayfalar: Array.from(a.querySelectorAll(".sayfa"), (s) => [s.style.width, s.style.height]),
        etiketler: a.querySelectorAll(".etk").length,
        kesim: a.querySelectorAll(".etk-kesim").length,
        olcekli: a.querySelector("[style*=scale]") !== null,
        onizlemeKesim: document.querySelectorAll("#y-onizleme .etk-kesim").length,
      };
    });
    assert.deepEqual(alan, { sayfalar: [["210mm", "297mm"]], etiketler: 3, kesim: 0, olcekli: false, onizlemeKesim: 3 });

    // A cancelled print: the user answers no, and every mark stays.
    assert.match(await basildiSorusu(page).textContent(), /Etiketler basıldı mı\?/);
    await page.keyboard.press("Control+p");
    await page.evaluate(() => BEMRA.depo.tazele()); // the print reads the list again first
    await page.clock.runFor(60);
    assert.equal(await baskiSayisi(page), 1, "no second print while the question is open");
    await basildiCevapla(page, "Hayır");
    assert.equal(await basildiSorusu(page).count(), 0);
    assert.equal(await page.isVisible("#dlg-basildi"), false, "the answered question is off the screen");
    await page.clock.runFor(400);
    assert.deepEqual(await bildirimler(page), []);
    assert.equal(await kaynakSayisi(page, "Fiyatı değişenler"), "2 ürün");
    assert.equal(await page.textContent("#rozet-degisen"), "2");
    assert.deepEqual(JSON.parse((await oturum.oku("urunler")) || "[]").map((u) => u.basildi), [undefined, undefined, 2]);

    // Printed and confirmed.
    await page.click("#y-yazdir");
    await page.evaluate(() => BEMRA.depo.tazele()); // the print reads the list again first
    await page.clock.runFor(60);
    assert.equal(await baskiSayisi(page), 2);
    const simdi = await page.evaluate(() => Date.now());
    await basildiCevapla(page, "Evet");
    // The answer arrives with the dialog's close event, a task after the click.
    assert.deepEqual(await bekle(() => bildirimler(page), (b) => b.length > 0), [["3 etiket yazdırmaya gönderildi.", "bld ok"]]);
    await page.clock.runFor(400);
    const liste = await kayitli((l) => l.some((u) => u.basildi === simdi));
    assert.deepEqual(liste.map((u) => [u.ad, u.basildi]), [
      ["İndirimli yeni", simdi],
      ["Yeni", undefined],
      ["İndirimli basılmış", simdi],
    ]);
    assert.equal(await kaynakSayisi(page, "Fiyatı değişenler"), "1 ürün");
    assert.equal(await page.textContent("#rozet-degisen"), "1");
    assert.equal(JSON.parse((await oturum.oku("etiket-ayar")) || "{}").gCer ?? true, true, "cut lines stay on");

    // Printing the price-changed products empties that source and hides the badge.
    await kaynakSec(page, "Fiyatı değişenler");
    await page.click("#y-yazdir");
    await page.evaluate(() => BEMRA.depo.tazele()); // the print reads the list again first
    await page.clock.runFor(60);
    assert.equal(await baskiSayisi(page), 3);
    await basildiCevapla(page, "Evet");
    assert.equal(await bekle(() => kaynakSayisi(page, "Fiyatı değişenler"), (n) => n === "0 ürün"), "0 ürün");
    assert.ok(await page.isHidden("#rozet-degisen"));
    assert.equal(await ozet(page), "0 ürün · 0 etiket · 0 sayfa", "the preview was rebuilt");

    // A later price change marks the product again.
    await page.clock.runFor(5000);
    await page.click('.yan .git[data-ekran="urunler"]');
    await page.dblclick(`tr[data-id="${yeni.id}"] td:nth-child(3)`);
    await page.fill("#d-fiyat", "12,50");
    await page.click("#d-kaydet");
    await page.clock.runFor(400);
    const sonra = (await kayitli((l) => l.find((u) => u.id === yeni.id).fiyat === 12.5)).find((u) => u.id === yeni.id);
    assert.equal(sonra.fiyat, 12.5);
    assert.ok(sonra.fiyatTarih > sonra.basildi);
    await yazdirmaEkraninaGit(page);
    assert.equal(await kaynakSayisi(page, "Fiyatı değişenler"), "1 ürün");
    assert.equal(await page.textContent("#rozet-degisen"), "1");
  } finally {
    await oturum.kapat();
  }
});

test("a thermal template prints each label on a page of its own size, under a new page rule", async () => {
  const oturum = await bemraAc([urun({ ad: "A", adet: 2 }), urun({ ad: "B" })], { saat: true });
  const { page } = oturum;
  try {
    await durdur(page);
    await yazdirmaEkraninaGit(page);
    await baskiyiYakala(page);
    await kaynakSec(page, "Tümü");
    await page.click("#y-yazdir");
    await page.evaluate(() => BEMRA.depo.tazele()); // the print reads the list again first
    await page.clock.runFor(60);
    await page.keyboard.press("Escape");
    await page.selectOption("#y-sablon", "t-58x40");
    await page.click("#y-yazdir");
    await page.evaluate(() => BEMRA.depo.tazele()); // the print reads the list again first
    await page.clock.runFor(60);
    assert.equal(await baskiSayisi(page), 2);
    assert.deepEqual(await sayfaKurallari(page), [["58mm 40mm", "0px"]], "the page rule was replaced");
    assert.deepEqual(
      await page.$$eval("#baski-alani .sayfa", (s) => s.map((x) => [x.style.width, x.style.height, x.querySelectorAll(".etk").length])),
      [["58mm", "40mm", 1], ["58mm", "40mm", 1], ["58mm", "40mm", 1]],
    );
  } finally {
    await oturum.kapat();
  }
});
