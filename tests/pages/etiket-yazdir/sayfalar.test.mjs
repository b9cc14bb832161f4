// The print screen: sources, pages laid out from the template, skip count, copies, summary,
// preview scale and the settings it stores, in Chromium on the real BEMRA document.
import { test } from "node:test";
import assert from "node:assert/strict";
import {
  PX_MM, bekle, bemraAc, baskiSayisi, baskiyiYakala, bildirimler, hepsiCizili, kaynakSec, ozet, sablonSec, sayfalarAyni,
  sayfalariOku, urun,
  yazdirmaEkraninaGit,
} from "./ortam.mjs";

const bes = () => ["A", "B", "C", "D", "E"].map((ad) => urun({ ad }));
const SATIR = 37.125;

async function acikEkran(urunler, secenekler) {
  const oturum = await bemraAc(urunler, secenekler);
  await yazdirmaEkraninaGit(oturum.page);
  return oturum;
}

test("the skip count leaves places empty on sheets, within the page, and never on rolls", async () => {
  const { page, kapat } = await acikEkran(bes());
  try {
    await kaynakSec(page, "Tümü");
    await page.fill("#y-atla", "22");
    sayfalarAyni(await hepsiCizili(page), [
      [{ ad: "A", sol: 70, ust: 7 * SATIR }, { ad: "B", sol: 140, ust: 7 * SATIR }],
      [{ ad: "C", sol: 0, ust: 0 }, { ad: "D", sol: 70, ust: 0 }, { ad: "E", sol: 140, ust: 0 }],
    ]);
    assert.match(await ozet(page), /5 etiket · 2 sayfa$/);

    await page.fill("#y-atla", "30");
    const sayfalar = await hepsiCizili(page);
    sayfalarAyni(sayfalar.slice(0, 1), [[{ ad: "A", sol: 140, ust: 7 * SATIR }]], "30 is taken as 23");
    assert.equal(sayfalar[1].length, 4);

    await page.fill("#y-atla", "4");
    await sablonSec(page, "a4-3x7");
    sayfalarAyni([(await sayfalariOku(page, "#y-onizleme"))[0].slice(0, 2)], [[
      { ad: "A", sol: 70, ust: 0.45 + 42.3 },
      { ad: "B", sol: 140, ust: 0.45 + 42.3 },
    ]]);

    await sablonSec(page, "t-58x40");
    assert.ok(await page.isDisabled("#y-atla"));
    const rulo = await hepsiCizili(page);
    sayfalarAyni(rulo, ["A", "B", "C", "D", "E"].map((ad) => [{ ad, sol: 0, ust: 0 }]));
    assert.equal(await ozet(page), "5 ürün · 5 etiket · 5 sayfa");
  } finally {
    await kapat();
  }
});

test("a product's copies stand next to each other and count as labels, not products", async () => {
  const urunler = [urun({ ad: "Üçlü", adet: 3 }), urun({ ad: "Tek", adet: 0 }), urun({ ad: "Bozuk", adet: 1e9 })];
  const { page, kapat } = await acikEkran(urunler);
  try {
    await kaynakSec(page, "Tümü");
    const ilkSayfa = (await sayfalariOku(page, "#y-onizleme"))[0].slice(0, 5);
    sayfalarAyni([ilkSayfa], [[
      { ad: "Üçlü", sol: 0, ust: 0 },
      { ad: "Üçlü", sol: 70, ust: 0 },
      { ad: "Üçlü", sol: 140, ust: 0 },
      { ad: "Tek", sol: 0, ust: SATIR },
      { ad: "Bozuk", sol: 70, ust: SATIR },
    ]]);
    // A damaged count is held to the product table's limit of 99.
    assert.equal(await ozet(page), "3 ürün · 103 etiket · 5 sayfa");
  } finally {
    await kapat();
  }
});

test("the four sources, their counts, and an empty source", async () => {
  const urunler = [
    urun({ ad: "Yeni", basildi: undefined }),
    urun({ ad: "İndirimli", fiyat: 80, eski: 100 }),
    urun({ ad: "Değişen indirimli", fiyat: 8, eski: 10, fiyatTarih: 9, basildi: 5 }),
    urun({ ad: "Sabit" }),
  ];
  const { page, kapat } = await acikEkran(urunler, { saat: true });
  try {
    const sayilar = () => page.$$eval(".y-kaynak small", (s) => s.map((x) => x.textContent));
    assert.deepEqual(await sayilar(), ["0 ürün", "2 ürün", "2 ürün", "4 ürün"]);
    const adlar = async () => (await sayfalariOku(page, "#y-onizleme")).flat().map((e) => e.ad);
    // Entering with nothing selected and price-changed products chooses those.
    assert.deepEqual(await adlar(), ["Yeni", "Değişen indirimli"]);
    await kaynakSec(page, "İndirimdekiler");
    assert.deepEqual(await adlar(), ["İndirimli", "Değişen indirimli"]);
    // On discount counts whatever the band setting says.
    await page.locator(".y-kutu", { hasText: "indirim şeridi" }).locator("input").uncheck();
    assert.deepEqual(await adlar(), ["İndirimli", "Değişen indirimli"]);
    await kaynakSec(page, "Tümü");
    assert.deepEqual(await adlar(), urunler.map((u) => u.ad));

    await kaynakSec(page, "Seçililer");
    assert.equal(await page.textContent("#y-onizleme .y-bos b"), "Basılacak etiket yok");
    assert.equal(await page.textContent("#y-onizleme .y-bos p"), "Ürünler ekranında ürün seçin ya da soldan başka bir kaynak seçin.");
    assert.equal(await ozet(page), "0 ürün · 0 etiket · 0 sayfa");
    await baskiyiYakala(page);
    await page.click("#y-yazdir");
    await page.waitForSelector("#bildirim .bld");
    await page.clock.runFor(1000); // past the print dialog's delay
    assert.equal(await baskiSayisi(page), 0);
    assert.deepEqual(await bildirimler(page), [["Basılacak etiket yok.", "bld h"]]);

    await page.click('.yan .git[data-ekran="urunler"]');
    await page.check('tr[data-id="' + urunler[3].id + '"] input.sec');
    await yazdirmaEkraninaGit(page);
    assert.deepEqual(await sayilar(), ["1 ürün", "2 ürün", "2 ürün", "4 ürün"]);
    assert.deepEqual(await adlar(), ["Sabit"]);
  } finally {
    await kapat();
  }
});

test("a long source: pages out of view get their labels as they scroll near, in place order", async () => {
  const urunler = Array.from({ length: 240 }, (_, i) => urun({ ad: "Ürün " + i }));
  const { page, kapat } = await acikEkran(urunler);
  try {
    await kaynakSec(page, "Tümü");
    assert.equal(await ozet(page), "240 ürün · 240 etiket · 10 sayfa");
    const dolu = () => page.$$eval("#y-onizleme .sayfa-kap", (k) => k.map((x) => x.querySelectorAll(".etk").length));
    const ilk = await dolu();
    assert.equal(ilk.length, 10);
    assert.equal(ilk[0], 24, "the page in view is drawn at once");
    assert.equal(ilk[9], 0, "the last page waits until it comes near");

    await page.$eval("#y-onizleme", (p) => (p.scrollTop = p.scrollHeight));
    await bekle(dolu, (d) => d[9] === 24);
    const son = (await sayfalariOku(page, "#y-onizleme")).at(-1);
    assert.deepEqual([son[0].ad, son[23].ad], ["Ürün 216", "Ürün 239"]);

    // A changed setting rebuilds the preview where it is scrolled to.
    await page.locator(".y-kutu", { hasText: "kesim çizgisi" }).locator("input").uncheck();
    const sonra = await dolu();
    assert.equal(sonra[9], 24);
    assert.equal(await page.locator("#y-onizleme .etk-kesim").count(), 0);
  } finally {
    await kapat();
  }
});

// The sizes a fitted label's parts were given, by product name.
const parcaBoyutlari = (page, kap) =>
  page.$$eval(kap + " .etk", (etiketler) =>
    etiketler.map((e) => {
      const boyut = (secici) => {
        const el = e.querySelector(secici);
        return el ? parseFloat(getComputedStyle(el).fontSize) : null;
      };
      const ad = e.querySelector(".etk-ad");
      return [ad.textContent, { ad: boyut(".etk-ad"), satir: getComputedStyle(ad).webkitLineClamp, fiyat: boyut(".etk-fiyat"), eski: boyut(".etk-eski") }];
    }),
  );

test("labels are fitted where they stand in the scaled preview, in view and scrolled to, as on the printed pages; copies and a rebuilt preview take the same fit", async () => {
  const kok = "Tam yağlı süzme peynir Çiğdem Şişe Ğüşöç ".repeat(2);
  const urunler = Array.from({ length: 60 }, (_, i) =>
    urun({
      ad: kok.slice(0, 4 + ((i * 7) % 70)).trimEnd() + " " + i,
      fiyat: i % 2 ? 1234.5 : 9.5,
      eski: i % 3 ? 0 : 19999.99,
      adet: i % 10 === 9 ? 2 : 1,
    }));
  const { page, kapat } = await acikEkran(urunler, { ayar: { bosluk: 6, gIndirim: true, gBirim: true } });
  const ayni = (a, b) => a.satir === b.satir && ["ad", "fiyat", "eski"].every((p) => Math.abs((a[p] ?? 0) - (b[p] ?? 0)) <= 0.02);
  // Every label of a name has the sizes that `beklenen` gives that name.
  const farklar = (etiketler, beklenen) =>
    etiketler.filter(([ad, b]) => !beklenen.has(ad) || !ayni(b, beklenen.get(ad))).map(([ad, b]) => [ad, b, beklenen.get(ad)]);
  try {
    await kaynakSec(page, "Tümü");
    assert.ok(Math.abs((await olcek(page)) - 1) > 0.1, "the preview is drawn at another scale than the paper");
    await page.$eval("#y-onizleme", (p) => (p.scrollTop = p.scrollHeight));
    await bekle(() => page.locator("#y-onizleme .etk").count(), (n) => n === 66);
    const onizleme = await parcaBoyutlari(page, "#y-onizleme");

    await baskiyiYakala(page);
    await page.click("#y-yazdir");
    await bekle(() => baskiSayisi(page), (n) => n === 1);
    const basilan = await parcaBoyutlari(page, "#baski-alani");
    assert.equal(basilan.length, 66);
    const basilanlar = new Map(basilan);
    assert.deepEqual(farklar(onizleme, basilanlar), [], "the preview as printed");
    assert.deepEqual(farklar(basilan, basilanlar), [], "copies as their first");
    const enBuyuk = Math.max(...basilan.map(([, b]) => b.ad));
    assert.ok(basilan.some(([, b]) => b.ad < enBuyuk - 1), "some names were shrunk");
    assert.ok(basilan.some(([, b]) => b.fiyat < 0.3 * SATIR * PX_MM - 1), "some prices gave way");

    await page.keyboard.press("Escape");
    await page.fill("#y-atla", "1");
    await page.$eval("#y-onizleme", (p) => (p.scrollTop = p.scrollHeight));
    await bekle(() => page.locator("#y-onizleme .etk").count(), (n) => n === 66);
    assert.deepEqual(farklar(await parcaBoyutlari(page, "#y-onizleme"), basilanlar), [], "the rebuilt preview");
  } finally {
    await kapat();
  }
});

const olcek = (page) =>
  page.evaluate(() => {
    const kap = document.querySelector("#y-onizleme .sayfa-kap");
    return kap.getBoundingClientRect().width / parseFloat(getComputedStyle(kap.querySelector(".sayfa")).width);
  });

test("preview scale from the pane width, limited to 0.3–1.6, rebuilt after a resize", async () => {
  const { page, kapat } = await acikEkran([urun()], { genislik: 1400 });
  try {
    await kaynakSec(page, "Tümü");
    const beklenen = await page.evaluate((px) => (document.getElementById("y-onizleme").clientWidth - 44) / (210 * px), 3.78);
    assert.ok(beklenen > 0.3 && beklenen < 1.6);
    const genis = await bekle(() => olcek(page), (o) => Math.abs(o - beklenen) < 0.005);
    assert.ok(Math.abs(genis - beklenen) < 0.005, `expected ${beklenen}, got ${genis}`);

    await page.setViewportSize({ width: 700, height: 900 });
    const dar = await bekle(() => olcek(page), (o) => Math.abs(o - 0.3) < 0.005);
    assert.ok(Math.abs(dar - 0.3) < 0.005, "a narrow window gives 0.3, got " + dar);

    await page.setViewportSize({ width: 1600, height: 900 });
    await sablonSec(page, "t-58x40");
    // The resize's own rebuild follows a moment later; the scale must come out the same.
    const termal = await bekle(() => olcek(page), (o) => Math.abs(o - 1.6) < 0.005);
    assert.ok(Math.abs(termal - 1.6) < 0.005, "a thermal label is shown at most at 1.6, got " + termal);

    // Pages keep their size in mm whatever the scale, with 18 px between them.
    // A page that comes into view is laid out at the next frame.
    const kutular = await bekle(
      () => page.$$eval("#y-onizleme .sayfa", (s) => s.map((x) => [x.offsetWidth, x.offsetHeight])),
      (k) => k.length > 0 && k[0][0] > 0,
    );
    assert.deepEqual(kutular, [[Math.round(58 * PX_MM), Math.round(40 * PX_MM)]]);
  } finally {
    await kapat();
  }
});

test("settings of the screen are stored on input and shown again on the next start", async () => {
  const urunler = [urun({ fiyat: 80, eski: 100 })];
  const oturum = await acikEkran(urunler);
  const { page } = oturum;
  try {
    await kaynakSec(page, "İndirimdekiler");
    await page.selectOption("#y-renk", { label: "Yeşil" });
    assert.equal(
      await page.$eval("#y-onizleme .etk-serit", (e) => getComputedStyle(e).backgroundColor),
      "rgb(21, 128, 61)",
      "the preview follows the colour at once",
    );
    await sablonSec(page, "a4-2x5");
    await page.fill("#y-bosluk", "3.5");
    await page.locator(".y-kutu", { hasText: "Raf kodu" }).locator("input").check();
    await page.locator(".y-kutu", { hasText: "Barkod" }).locator("input").uncheck();
    await page.fill("#y-atla", "3");
    const kayitli = await bekle(async () => JSON.parse((await oturum.oku("etiket-ayar")) || "{}"), (a) => a.gBarkod === false);
    assert.deepEqual(
      [kayitli.renk, kayitli.sablon, kayitli.bosluk, kayitli.gRaf, kayitli.gBarkod, kayitli.gCer],
      ["#15803d", "a4-2x5", 3.5, true, false, true],
    );

    await page.reload();
    await page.waitForFunction(() => document.getElementById("rozet-urun").textContent === "1");
    assert.deepEqual(
      await page.evaluate(() => [
        document.getElementById("y-renk").value,
        document.getElementById("y-sablon").value,
        document.getElementById("y-bosluk").value,
        document.getElementById("y-atla").value,
      ]),
      ["#15803d", "a4-2x5", "3.5", "0"],
    );
  } finally {
    await oturum.kapat();
  }
});

test("a stored template the table does not know is drawn and shown as a4-3x8", async () => {
  const oturum = await acikEkran([urun({ ad: "X" })], { ayar: { sablon: "a5-yok", renk: "#123456" } });
  const { page, kapat } = oturum;
  try {
    await kaynakSec(page, "Tümü");
    assert.equal(await page.inputValue("#y-sablon"), "a4-3x8");
    assert.deepEqual(await page.$$eval("#y-onizleme .sayfa", (s) => s.map((x) => x.style.width)), ["210mm"]);
    // A colour outside the list is kept when another control changes.
    await page.fill("#y-bosluk", "1");
    const kayitli = await bekle(async () => JSON.parse((await oturum.oku("etiket-ayar")) || "{}"), (a) => a.bosluk === 1);
    assert.equal(kayitli.renk, "#123456");
  } finally {
    await kapat();
  }
});
