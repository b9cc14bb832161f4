// The bulk price dialog: operations, rounding, preview and the zero-price rule.
import { test } from "node:test";
import assert from "node:assert/strict";
import { bemraAc, urun, sayac, sec, bildirimler } from "./yardimci.mjs";

// The dialog driven as a user would: the rounding setting, the selection, the operation and
// its value; answers the preview, the count line and the notice once the store took the change.
function topluAraclari(page) {
  const fiyatlar = async (id) => page.evaluate((id) => {
    const u = BEMRA.urunler.find((x) => x.id === id);
    return [u.fiyat, u.eski, u.fiyatTarih > 1000];
  }, id);

  async function uygula(idler, islem, deger, yuv = "") {
    await page.click('.yan .git[data-ekran="ayarlar"]');
    await page.selectOption("#a-yuv", yuv);
    await page.click('.yan .git[data-ekran="urunler"]');
    await page.check("#hepsini-sec");
    await page.uncheck("#hepsini-sec");
    for (const id of idler) await sec(page, id);
    await page.click("#btn-toplu");
    await page.selectOption("#t-islem", islem);
    if (deger !== undefined) await page.fill("#t-deger", deger);
    const onizleme = await page.$$eval("#t-onizleme div", (d) => d.map((x) => x.textContent));
    const sayi = await page.textContent("#t-sayi");
    await page.click("#t-uygula");
    // Closed once the store took the change.
    await page.waitForSelector("#dlg-toplu", { state: "hidden" });
    assert.equal(await sayac(page, "say-secili"), idler.length, "the selection stays");
    return { onizleme, sayi, bildirim: (await bildirimler(page)).at(-1).metin };
  }

  return { fiyatlar, uygula };
}

test("bulk price changes with every rounding mode and operation", async () => {
  const yuvarlamalar = [["", 13.75], ["0.5", 14], ["1", 14], ["0.9", 13.9], ["0.99", 13.99]];
  const o = await bemraAc({
    urunler: [
      ...yuvarlamalar.map((_, i) => urun({ ad: "y" + i, fiyat: 12.5 })),
      urun({ ad: "liste", fiyat: 100 }),
      urun({ ad: "ucuz eski", fiyat: 20, eski: 10 }),
      urun({ ad: "bedava", fiyat: 5 }),
      urun({ ad: "tutar", fiyat: 9.99 }),
    ],
  });
  const { page } = o;
  const { fiyatlar, uygula } = topluAraclari(page);

  try {
    assert.equal(await page.isDisabled("#btn-toplu"), true);
    for (const [i, [yuv, beklenen]] of yuvarlamalar.entries()) {
      const { onizleme, sayi, bildirim } = await uygula(["y" + i], "yuzde", "10", yuv);
      assert.equal(sayi, "1 seçili ürünün fiyatı değişecek.");
      assert.deepEqual(onizleme, [`y${i}: ₺12,50 → ${(await page.evaluate((n) => TN.para(n), beklenen))}`]);
      assert.equal(bildirim, "1 ürünün fiyatı güncellendi. Etiketleri “Fiyatı değişenler” ile basabilirsiniz.");
      assert.deepEqual(await fiyatlar("y" + i), [beklenen, 0, true], `rounding "${yuv}"`);
    }

    // Five selected: four preview lines and an ellipsis; the value starts as 10 and keeps what was typed.
    await page.check("#hepsini-sec");
    await page.uncheck("#hepsini-sec");
    for (let i = 0; i < 5; i++) await sec(page, "y" + i);
    await page.click("#btn-toplu");
    assert.equal(await page.inputValue("#t-deger"), "10");
    assert.equal(await page.$eval("#t-sayi b", (b) => b.textContent), "5");
    const satirlar = await page.$$eval("#t-onizleme div", (d) => d.map((x) => x.textContent));
    // The preview rounds too: "x,99" is still the setting.
    assert.deepEqual(satirlar, ["y0: ₺13,75 → ₺15,99", "y1: ₺14,00 → ₺15,99", "y2: ₺14,00 → ₺15,99", "y3: ₺13,90 → ₺15,99", "…"]);
    await page.click("#dlg-toplu [data-kapat]");

    // A discount is taken from the list price, again from it, and ended back at it.
    let r = await uygula(["liste"], "indirim", "20");
    assert.deepEqual(r.onizleme, ["liste: ₺100,00 → ₺80,00 (eski ₺100,00)"]);
    assert.deepEqual(await fiyatlar("liste"), [80, 100, true]);
    await uygula(["liste"], "indirim", "30");
    assert.deepEqual(await fiyatlar("liste"), [70, 100, true]);
    await page.click("#btn-toplu");
    await page.selectOption("#t-islem", "indirimBitir");
    assert.equal(await page.isDisabled("#t-deger"), true);
    await page.click("#dlg-toplu [data-kapat]");
    await uygula(["liste"], "indirimBitir");
    assert.deepEqual(await fiyatlar("liste"), [100, 0, true]);

    // Ending a discount that is not one keeps the price and clears the old price.
    await uygula(["ucuz eski"], "indirimBitir");
    assert.deepEqual(await fiyatlar("ucuz eski"), [20, 0, true]);

    await uygula(["tutar"], "tutar", "2,5");
    assert.deepEqual(await fiyatlar("tutar"), [12.49, 0, true]);

    // A new price of 0 leaves the product alone and uncounted.
    r = await uygula(["bedava", "liste"], "yuzdeAz", "100");
    assert.equal(r.bildirim, "0 ürünün fiyatı güncellendi. Etiketleri “Fiyatı değişenler” ile basabilirsiniz.");
    assert.deepEqual(await fiyatlar("bedava"), [5, 0, false]);

    const kayitli = await o.kayitli((l) => l.find((u) => u.id === "tutar").fiyat === 12.49);
    assert.deepEqual(kayitli.map((u) => u.fiyat), [13.75, 14, 14, 13.9, 13.99, 100, 20, 5, 12.49]);
  } finally {
    await o.kapat();
  }
});

test("a price change of discounted products moves their old price alike, and labels never show under 1 %", async () => {
  const ADLAR = ["indirimli", "az indirimli", "düz"];
  const o = await bemraAc({
    urunler: [urun({ ad: ADLAR[0], fiyat: 80, eski: 100 }), urun({ ad: ADLAR[1], fiyat: 99.6, eski: 100 }), urun({ ad: ADLAR[2], fiyat: 50 })],
  });
  const { page } = o;
  const { fiyatlar, uygula } = topluAraclari(page);
  try {
    // [operation, value, rounding, expected [price, old price] of the three, count line]
    const satirlar = [
      ["yuzde", "10", "", [[88, 110], [109.56, 110], [55, 0]],
        "3 seçili ürünün fiyatı değişecek. 2 indirimli ürünün eski fiyatı da aynı kuralla değişecek."],
      ["tutar", "-8", "", [[80, 102], [101.56, 102], [47, 0]],
        "3 seçili ürünün fiyatı değişecek. 2 indirimli ürünün eski fiyatı da aynı kuralla değişecek."],
      ["yuzdeAz", "0", "1", [[80, 102], [102, 0], [47, 0]],
        "3 seçili ürünün fiyatı değişecek. 2 indirimli ürünün eski fiyatı da aynı kuralla değişecek; 1 üründe yeni fiyat eski fiyata ulaştığı için indirim bitecek."],
    ];
    for (const [islem, deger, yuv, beklenen, sayiSatiri] of satirlar) {
      const { sayi } = await uygula(ADLAR, islem, deger, yuv);
      assert.equal(sayi, sayiSatiri, islem);
      const sonuc = [];
      for (const ad of ADLAR) sonuc.push((await fiyatlar(ad)).slice(0, 2));
      assert.deepEqual(sonuc, beklenen, `${islem} ${deger} "${yuv}"`);
    }
    // 99,60 under 100,00 rounds to a discount of 0 %: the label draws a plain price.
    const etiket = (u) => page.evaluate((u) => {
      const kutu = document.createElement("div");
      kutu.innerHTML = BEMRA.etiketCiz(u, BEMRA.sablonBul("a4-3x8"), { ...BEMRA.ayar, gIndirim: true }, false);
      return [kutu.querySelector(".etk-serit")?.textContent ?? null, kutu.querySelector(".etk-eski")?.textContent ?? null];
    }, u);
    assert.deepEqual(await etiket({ ad: "a", fiyat: 99.6, eski: 100 }), [null, null]);
    assert.deepEqual(await etiket({ ad: "a", fiyat: 99, eski: 100 }), ["İNDİRİM %1", "₺100,00"]);
  } finally {
    await o.kapat();
  }
});
