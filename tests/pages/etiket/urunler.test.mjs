// The product screen: search and filters, rows and their markers, the 600-row
// cap, row actions and the product dialog.
import { test } from "node:test";
import assert from "node:assert/strict";
import { tasanlar } from "../yardimci/okunurluk.mjs";
import { bemraAc, urun, satirlar, sayac, sec, bildirimler, acilinca, kapaninca } from "./yardimci.mjs";

// The names of the drawn rows (only those near the card's view are). Read from the DOM, not
// from the rendered text: a fresh row may wait a frame for its layout.
const gorunenAdlar = (page) => page.$$eval("#urun-satirlari tr[data-id]", (l) => l.map((tr) => tr.cells[2].firstElementChild.textContent));

// The table redraws a moment after the last keystroke or filter change; the page's own clock moves past it.
async function suzulunce(page) {
  await page.clock.runFor(250);
}

// Scrolls the product card to the share `yer` of its way and waits until the rows there are drawn.
async function kaydir(page, yer) {
  await page.locator("#tablo-kaydirma").evaluate(
    (k, yer) =>
      new Promise((tamam) => {
        k.addEventListener("scroll", tamam, { once: true });
        k.scrollTop = yer * (k.scrollHeight - k.clientHeight);
      }),
    yer,
  );
  await suzulunce(page);
}

async function ara(page, metin) {
  await page.fill("#ara", metin);
  await suzulunce(page);
}

test("search and filters: Turkish letters and case alike, states and categories", async () => {
  const o = await bemraAc({
    urunler: [
      urun({ ad: "İstanbul simidi", raf: "A-1", kategori: "Unlu" }),
      urun({ ad: "Ispanak", barkod: "8690000000005", kategori: "Sebze", fiyatTarih: 3000 }),
      urun({ ad: "Ayran", barkod: "şişe", fiyat: 8, eski: 10, kategori: "Süt" }),
      urun({ ad: "Kod yanlış", barkod: "5901234123458" }),
    ],
  }, { saat: true });
  const { page } = o;
  try {
    const durumlar = [
      ["ISTANBUL", ["İstanbul simidi"]],
      ["istanbul", ["İstanbul simidi"]],
      ["İSTANBUL", ["İstanbul simidi"]],
      ["ıstanbul", ["İstanbul simidi"]],
      ["ISPANAK", ["Ispanak"]],
      ["ispanak", ["Ispanak"]],
      ["a-1", ["İstanbul simidi"]],
      ["süt", ["Ayran"]],
      ["SUT", ["Ayran"]],
      ["sise", ["Ayran"]],
      ["yanlis", ["Kod yanlış"]],
      ["yanlış", ["Kod yanlış"]],
      ["86900", ["Ispanak"]],
      ["  ", ["İstanbul simidi", "Ispanak", "Ayran", "Kod yanlış"]],
    ];
    for (const [metin, beklenen] of durumlar) {
      await ara(page, metin);
      assert.deepEqual(await gorunenAdlar(page), beklenen, metin);
    }
    await sec(page, "Ayran");
    const filtreler = [
      ["degisen", ["Ispanak"]],
      ["indirim", ["Ayran"]],
      ["secili", ["Ayran"]],
      // An empty barcode and one that cannot be drawn; a wrong check digit is drawn as Code 128.
      ["hatali", ["İstanbul simidi", "Ayran"]],
    ];
    for (const [durum, beklenen] of filtreler) {
      await page.selectOption("#filtre-durum", durum);
      await suzulunce(page);
      assert.deepEqual(await gorunenAdlar(page), beklenen, durum);
    }
    await page.selectOption("#filtre-durum", "");
    await page.selectOption("#filtre-kategori", "Sebze");
    await suzulunce(page);
    assert.deepEqual(await gorunenAdlar(page), ["Ispanak"]);
  } finally {
    await o.kapat();
  }
});

// The search keys are made again after a change only where one changed: these edits must still be found.
test("search after edits in the product dialog: a new name found, a new price keeps what is found", async () => {
  const o = await bemraAc({ urunler: [urun({ ad: "Elma" }), urun({ ad: "Armut" }), urun({ ad: "Ayva" })] });
  const { page } = o;
  const bulunca = async (metin, beklenen) => {
    await page.fill("#ara", metin);
    await page.waitForFunction((b) => {
      const adlar = Array.from(document.querySelectorAll("#urun-satirlari tr[data-id]"), (tr) => tr.cells[2].firstElementChild.textContent);
      return JSON.stringify(adlar) === b;
    }, JSON.stringify(beklenen));
  };
  const duzenle = async (id, alan, deger) => {
    await page.fill("#ara", "");
    await page.click(`#urun-satirlari tr[data-id="${id}"] .duzenle`);
    await acilinca(page, "dlg-urun");
    await page.fill(alan, deger);
    await page.click("#d-kaydet");
    await kapaninca(page, "dlg-urun");
  };
  try {
    await bulunca("elma", ["Elma"]);
    await duzenle("Armut", "#d-ad", "Elma şekeri");
    await bulunca("elma", ["Elma", "Elma şekeri"]);
    await bulunca("armut", []);
    await duzenle("Elma", "#d-fiyat", "12,50");
    await bulunca("elma", ["Elma", "Elma şekeri"]);
    await bulunca("ayva", ["Ayva"]);
    assert.deepEqual(o.hatalar, []);
  } finally {
    await o.kapat();
  }
});

test("rows show markers, badges and prices", async () => {
  const o = await bemraAc({
    urunler: [
      urun({ ad: "Ayran", barkod: "şişe", fiyat: 8, eski: 10, raf: "B2", kategori: "Süt", birim: "ml", miktar: 250, basildi: undefined, adet: 4 }),
      urun({ ad: "Su", barkod: "" }),
      urun({ ad: "Kod yanlış", barkod: "5901234123458", kategori: "Temel" }),
    ],
  });
  const { page } = o;
  try {
    const [ayran, su, kod] = await satirlar(page);
    assert.deepEqual(ayran.slice(1, 6), ["şişe !", "Ayran yeni fiyat %20 indirim", "₺10,00 ₺8,00", "₺32,00 / lt", "B2 · Süt"]);
    assert.equal(await page.getAttribute('tr[data-id="Ayran"] .isaret', "title"), "Barkod doğrulanamadı");
    assert.equal(await page.locator('tr[data-id="Ayran"] s').textContent(), "₺10,00");
    assert.equal(await page.inputValue('tr[data-id="Ayran"] input.adet'), "4");
    assert.deepEqual(su.slice(1, 6), ["—", "Su", "₺10,00", "", ""]);
    assert.equal(await page.locator('tr[data-id="Su"] .isaret').count(), 0);
    assert.deepEqual(kod.slice(1, 6), ["5901234123458", "Kod yanlış", "₺10,00", "", "Temel"]);
    assert.equal(await page.locator('tr[data-id="Kod yanlış"] .isaret').count(), 0);
  } finally {
    await o.kapat();
  }
});

test("no cell's text runs out of its cell at 1024, 1920 and 2560 pixels, old prices included", async () => {
  const o = await bemraAc({
    urunler: [
      urun({ ad: "Zeytinyağı sızma 5 lt teneke", barkod: "8690000000005", fiyat: 1093.5, eski: 1250, birim: "ml", miktar: 5000, raf: "Raf A-12", kategori: "Yağ" }),
      urun({ ad: "Kahve makinesi", barkod: "8690000000012", fiyat: 12999.9, eski: 15999.9, basildi: undefined, kategori: "Elektronik ev aletleri" }),
      urun({ ad: "Lokum", fiyat: 89.9, birim: "g", miktar: 250 }),
    ],
  });
  const { page } = o;
  try {
    for (const width of [1024, 1920, 2560]) {
      await page.setViewportSize({ width, height: 900 });
      assert.deepEqual(await tasanlar(page, ".urun-tablosu :is(th, td)"), [], `${width} px`);
      assert.deepEqual((await satirlar(page))[0].slice(3, 5), ["₺1.250,00 ₺1.093,50", "₺218,70 / lt"], `${width} px`);
    }
  } finally {
    await o.kapat();
  }
});

test("a code too long for the chosen template's labels: marker, filter, editor hint", async () => {
  const sigmiyor = "Barkod bu şablonun etiketine sığmıyor; etikete yazı olarak basılır";
  const o = await bemraAc({
    urunler: [urun({ ad: "Uzun", barkod: "TNZ-2024-A7B" }), urun({ ad: "Kısa", barkod: "8690000000005" })],
    "etiket-ayar": { sablon: "t-40x30" },
  });
  const { page } = o;
  try {
    assert.equal(await page.getAttribute('tr[data-id="Uzun"] .isaret', "title"), sigmiyor);
    assert.equal(await page.locator('tr[data-id="Kısa"] .isaret').count(), 0);
    const satirSayisi = (n) => page.waitForFunction((n) => document.querySelectorAll("#urun-satirlari tr[data-id]").length === n, n);
    await page.selectOption("#filtre-durum", "hatali");
    await satirSayisi(1);
    assert.deepEqual(await gorunenAdlar(page), ["Uzun"]);
    await page.dblclick('tr[data-id="Uzun"] td:nth-child(3)');
    await acilinca(page, "dlg-urun");
    assert.equal(await page.textContent("#d-ipucu"), "Code128 barkod · " + sigmiyor);
    await page.keyboard.press("Escape");

    // A wider template takes the code, and the table follows the setting at once.
    await page.click('.yan .git[data-ekran="yazdir"]');
    await page.selectOption("#y-sablon", "t-58x40");
    await page.click('.yan .git[data-ekran="urunler"]');
    await satirSayisi(0);
    await page.selectOption("#filtre-durum", "");
    await satirSayisi(2);
    assert.equal(await page.locator("#urun-satirlari .isaret").count(), 0);
    assert.deepEqual(o.hatalar, []);
  } finally {
    await o.kapat();
  }
});

test("750 products: 600 rows, the cap line, and select-all over all that pass", async () => {
  const urunler = Array.from({ length: 750 }, (_, i) => urun({ ad: "Ürün " + i, kategori: i % 2 ? "Tek" : "Çift" }));
  const o = await bemraAc({ urunler }, { saat: true });
  const { page } = o;
  try {
    // Only the rows near the view are drawn; the card scrolls over the height of all 600 and the line.
    const cizilen = await gorunenAdlar(page);
    assert.equal(cizilen[0], "Ürün 0");
    assert.ok(cizilen.length < 100, `${cizilen.length} rows drawn`);
    const kart = page.locator("#tablo-kaydirma");
    const { kaydirma, satir } = await kart.evaluate((k) => ({
      kaydirma: k.scrollHeight,
      satir: k.querySelector("#urun-satirlari tr[data-id]").getBoundingClientRect().height,
    }));
    assert.ok(Math.abs(kaydirma - 601 * satir) < 3 * satir, `scroll height ${kaydirma} for rows of ${satir}`);
    for (const [yer, ilk, son] of [[0.5, 250, 350], [1, 550, 599]]) {
      await kaydir(page, yer);
      const adlar = await gorunenAdlar(page);
      const sira = (ad) => Number(ad.slice("Ürün ".length));
      assert.ok(sira(adlar[0]) > ilk - 60 && sira(adlar.at(-1)) <= son + 60, adlar.join());
      // The rows drawn follow each other, and those in view are on screen.
      assert.deepEqual(adlar.map(sira), adlar.map((_, i) => sira(adlar[0]) + i));
    }
    const tum = await satirlar(page);
    assert.deepEqual(tum.at(-2).slice(2, 3), ["Ürün 599"]);
    assert.deepEqual(tum.at(-1), ["İlk 600 ürün gösteriliyor — aramayı daraltın (750 sonuç)."]);
    assert.ok(await page.locator(".sinir").isVisible());
    await page.check("#hepsini-sec");
    assert.equal(await sayac(page, "say-secili"), 750);
    assert.equal(await page.isChecked("#hepsini-sec"), true);
    await kaydir(page, 0);
    await page.uncheck('tr[data-id="Ürün 0"] input.sec');
    assert.equal(await sayac(page, "say-secili"), 749);

    // Only what passes the filter is affected.
    await page.selectOption("#filtre-kategori", "Tek");
    await suzulunce(page);
    assert.equal(await page.locator(".sinir").count(), 0);
    assert.equal((await gorunenAdlar(page))[0], "Ürün 1");
    await page.uncheck("#hepsini-sec");
    assert.equal(await sayac(page, "say-secili"), 374);
    await page.check("#hepsini-sec");
    assert.equal(await sayac(page, "say-secili"), 749);

    // A count being typed keeps its row while the card scrolls away, and is stored when committed.
    const adet = page.locator('tr[data-id="Ürün 1"] input.adet');
    await adet.fill("7");
    await kaydir(page, 1);
    assert.equal(await adet.evaluate((e) => e === document.activeElement), true);
    await adet.press("Enter");
    await page.clock.runFor(500);
    await o.kayitli((l) => l.find((u) => u.id === "Ürün 1").adet === 7);
  } finally {
    await o.kapat();
  }
});

test("the label count takes whole numbers from 1 to 99", async () => {
  const o = await bemraAc({ urunler: [urun({ ad: "A" })] });
  const { page } = o;
  const alan = page.locator('tr[data-id="A"] input.adet');
  try {
    for (const [girilen, beklenen] of [["150", 99], ["", 1], ["0", 1], ["7", 7], ["-3", 1], ["99", 99]]) {
      await alan.fill(girilen);
      await alan.press("Enter");
      const kayitli = await o.kayitli((l) => l[0].adet === beklenen);
      assert.equal(kayitli[0].adet, beklenen, girilen);
      assert.equal(await alan.inputValue(), String(beklenen));
    }
  } finally {
    await o.kapat();
  }
});

test("product dialog: new product with check digit, first and selected", async () => {
  const o = await bemraAc({
    urunler: [urun({ ad: "Süt", barkod: "8690000000012" })],
    "etiket-ayar": { mensei: "Türkiye" },
  });
  const { page } = o;
  try {
    await sec(page, "Süt");
    await page.click("#btn-yeni");
    await acilinca(page, "dlg-urun");
    assert.equal(await page.textContent("#d-baslik"), "Yeni ürün");
    assert.equal(await page.isVisible("#d-sil"), false);
    assert.equal(await page.inputValue("#d-mensei"), "Türkiye");
    assert.equal(await page.inputValue("#d-birim"), "adet");
    await page.waitForFunction(() => document.activeElement.id === "d-barkod");

    await page.keyboard.type("869000000000");
    assert.equal(await page.textContent("#d-ipucu"), "EAN13 barkod geçerli (kontrol hanesiyle: 8690000000005)");
    await page.fill("#d-fiyat", "45");
    await page.fill("#d-miktar", "500");
    await page.selectOption("#d-birim", "g");
    assert.equal(
      await page.textContent("#d-ipucu"),
      "EAN13 barkod geçerli (kontrol hanesiyle: 8690000000005) · Birim fiyat: ₺90,00 / kg",
    );
    // Name and a positive price are required; the dialog keeps its input.
    await page.click("#d-kaydet");
    assert.deepEqual((await bildirimler(page)).at(-1), { metin: "Ürün adı ve fiyat zorunlu.", tur: "bld h" });
    assert.equal(await page.isVisible("#dlg-urun"), true);

    await page.fill("#d-ad", "  Peynir  ");
    await page.fill("#d-raf", " R1 ");
    await page.locator("#d-ad").press("Enter");
    await kapaninca(page, "dlg-urun");
    assert.deepEqual((await bildirimler(page)).at(-1), { metin: "Ürün eklendi ve yazdırma için seçildi.", tur: "bld ok" });
    assert.deepEqual(await gorunenAdlar(page), ["Peynir", "Süt"]);
    assert.equal(await sayac(page, "say-secili"), 2);

    const [yeni] = await o.kayitli((l) => l.length === 2);
    const { id, eklendi, fiyatTarih, ...alanlar } = yeni;
    assert.ok(id && eklendi > 0 && fiyatTarih === eklendi);
    assert.deepEqual(alanlar, {
      adet: 1, barkod: "8690000000005", ad: "Peynir", fiyat: 45, eski: 0, miktar: 500, birim: "g",
      mensei: "Türkiye", raf: "R1", kategori: "",
    });
  } finally {
    await o.kapat();
  }
});

test("product dialog: barcode rules, price reading and when the price date moves", async () => {
  const o = await bemraAc({
    urunler: [
      urun({ ad: "Süt", barkod: "8690000000012", fiyat: 12.5, eski: 15 }),
      urun({ ad: "Çay", barkod: "123" }),
    ],
  });
  const { page } = o;
  const duzenle = async (id) => {
    await page.click(`tr[data-id="${id}"] .duzenle`);
    await page.waitForFunction(() => document.activeElement.id === "d-fiyat");
  };
  const kayitliUrun = async (kosul) => (await o.kayitli((l) => kosul(l.find((u) => u.id === "Çay")))).find((u) => u.id === "Çay");
  try {
    // A field gone into at once (a scanner typing a code) keeps the focus the dialog gives a moment later.
    // The observer runs once the opening step has set the dialog's focus timer, so
    // a timer of the same delay set then fires after it.
    await page.evaluate(
      () =>
        new Promise((bitti) => {
          const perde = document.getElementById("dlg-urun");
          const gozcu = new MutationObserver(() => {
            if (perde.hidden) return;
            gozcu.disconnect();
            document.getElementById("d-barkod").focus();
            setTimeout(bitti, 30);
          });
          gozcu.observe(perde, { attributes: true });
          document.querySelector('tr[data-id="Süt"] .duzenle').click();
        }),
    );
    assert.equal(await page.evaluate(() => document.activeElement.id), "d-barkod");
    await page.keyboard.press("Escape");
    await kapaninca(page, "dlg-urun");

    await duzenle("Süt");
    assert.equal(await page.textContent("#d-baslik"), "Ürünü düzenle");
    assert.equal(await page.isVisible("#d-sil"), true);
    assert.deepEqual(
      await Promise.all(["#d-barkod", "#d-fiyat", "#d-eski", "#d-miktar"].map((s) => page.inputValue(s))),
      ["8690000000012", "12,50", "15,00", ""],
    );
    // Unchanged: the price date stays.
    await page.click("#d-kaydet");
    await kapaninca(page, "dlg-urun");
    assert.deepEqual((await bildirimler(page)).at(-1), { metin: "Ürün güncellendi.", tur: "bld ok" });
    assert.equal(await page.evaluate(() => BEMRA.urunler.find((u) => u.id === "Süt").fiyatTarih), 1000);

    // A barcode another product has is refused, whitespace and all.
    await duzenle("Çay");
    await page.fill("#d-barkod", " 8690 0000 00012 ");
    await page.click("#d-kaydet");
    assert.deepEqual((await bildirimler(page)).at(-1), { metin: "Bu barkod zaten kayıtlı: Süt", tur: "bld h" });
    assert.equal(await page.isVisible("#dlg-urun"), true);

    // An EAN code with a wrong check digit is refused, and the right digit named.
    const yanlisHane = "EAN barkodunun kontrol hanesi yanlış: Kontrol hanesi 7 olmalı";
    await page.fill("#d-barkod", "5901234123458");
    assert.equal(await page.textContent("#d-ipucu"), yanlisHane);
    await page.fill("#d-eski", "20");
    await page.click("#d-kaydet");
    assert.deepEqual((await bildirimler(page)).at(-1), { metin: yanlisHane + ".", tur: "bld h" });
    assert.equal(await page.isVisible("#dlg-urun"), true);
    await page.fill("#d-barkod", "5901234123457");
    await page.click("#d-kaydet");
    let cay = await kayitliUrun((u) => u.eski === 20);
    assert.equal(cay.barkod, "5901234123457");
    assert.ok(cay.fiyatTarih > 1000, "changing the old price alone moves the price date");

    // A price more than ten times off the old one is asked about once.
    for (const [fiyat, beklenen, soru] of [["1.250", 1.25, 0], ["1,250", 1250, 1], ["₺ 1.234,50", 1234.5, 0]]) {
      const sorulan = o.sorular.length;
      await duzenle("Çay");
      await page.fill("#d-fiyat", fiyat);
      // What the field will store is shown before it is stored.
      assert.equal(await page.textContent("#d-fiyat-anlam"), `${await page.evaluate((n) => TN.para(n), beklenen)} olarak kaydedilecek`, fiyat);
      await page.locator("#d-fiyat").press("Enter");
      cay = await kayitliUrun((u) => u.fiyat === beklenen);
      assert.equal(o.sorular.length - sorulan, soru, fiyat);
    }
    assert.deepEqual(o.sorular.at(-1), { tur: "confirm", mesaj: "Fiyat ₺1,25 iken ₺1.250,00 olacak: 10 kattan fazla fark var. Kaydedilsin mi?" });
    // Answered no: nothing is stored and the dialog keeps the typed price.
    o.cevap = false;
    await duzenle("Çay");
    await page.fill("#d-fiyat", "1.234");
    await page.locator("#d-fiyat").press("Enter");
    assert.equal(o.sorular.at(-1).mesaj, "Fiyat ₺1.234,50 iken ₺1,23 olacak: 10 kattan fazla fark var. Kaydedilsin mi?");
    assert.equal(await page.isVisible("#dlg-urun"), true);
    assert.equal(await page.inputValue("#d-fiyat"), "1.234");
    assert.equal(await page.evaluate(() => BEMRA.urunler.find((u) => u.id === "Çay").fiyat), 1234.5);
    // Closing it asks, as the typed price would be lost.
    o.cevap = true;
    await page.click("#dlg-urun [data-kapat]");
    await kapaninca(page, "dlg-urun");

    await duzenle("Çay");
    await page.fill("#d-barkod", "ş12");
    assert.equal(await page.textContent("#d-ipucu"), "Barkod okunamadı");
    await page.click("#d-kaydet");
    await kapaninca(page, "dlg-urun");
    assert.equal(await page.locator('tr[data-id="Çay"] .isaret').count(), 1);
  } finally {
    await o.kapat();
  }
});
