// Import by paste or file, merged by barcode, and the CSV export.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync, readdirSync } from "node:fs";
import { join } from "node:path";
import { bemraAc, urun, sayac, sec, bildirimler } from "./yardimci.mjs";

// Windows-1254 differs from Latin-1 only in the Turkish letters used here.
const CP1254 = { Ç: 0xc7, ç: 0xe7, Ğ: 0xd0, ğ: 0xf0, İ: 0xdd, ı: 0xfd, Ö: 0xd6, ö: 0xf6, Ş: 0xde, ş: 0xfe, Ü: 0xdc, ü: 0xfc };
function cp1254(metin) {
  return Buffer.from(Array.from(metin, (c) => CP1254[c] ?? c.charCodeAt(0)));
}

test("pasted rows merge by barcode", async () => {
  const o = await bemraAc({
    urunler: [
      urun({ id: "p1", barkod: "1001", ad: "Çay", fiyat: 50, eski: 60, birim: "kg", raf: "A" }),
      urun({ id: "p2", barkod: "1002", ad: "Şeker", fiyat: 30, raf: "B" }),
    ],
    "etiket-ayar": { mensei: "Türkiye" },
  });
  const { page } = o;
  try {
    await sec(page, "p2");
    await page.click("#btn-ice-aktar");
    await page.waitForFunction(() => document.activeElement.id === "i-metin");
    assert.equal(await page.textContent("#i-onizleme"), "Henüz okunacak satır yok.");
    await page.fill("#i-metin", ";;;\n \n");
    assert.equal(await page.isDisabled("#i-aktar"), true);

    await page.fill(
      "#i-metin",
      [
        "Barkod;Ürün adı;Fiyat;Eski fiyat;Birim;Raf;Menşe",
        "1001;;50;;adet;A9;",
        "1002;Toz şeker;30;;kg;B;",
        "2001;Yeni A;10;;kg;;",
        "2001;Yeni A güncel;12;;;;Almanya",
        "3001;Fiyatsız;0;;;;",
        ";Barkodsuz;5;;;;",
        "1003;;0;;;;",
      ].join("\r\n"),
    );
    assert.equal(
      await page.textContent("#i-onizleme"),
      "7 satır okundu · 5 yeni ürün · 2 güncelleme. İlk satır:  · ₺50,00",
    );
    assert.equal(await page.isDisabled("#i-aktar"), false);
    await page.click("#i-aktar");
    assert.equal(await page.isVisible("#dlg-ice"), false);
    assert.deepEqual((await bildirimler(page)).at(-1), { metin: "2 ürün eklendi, 2 ürünün fiyatı güncellendi.", tur: "bld ok" });

    const liste = await o.kayitli((l) => l.length === 4);
    const [cay, seker, yeniA, barkodsuz] = liste;
    // Same price, old price gone: a price change all the same; "adet" never replaces a unit.
    assert.equal(cay.eski, 0);
    assert.ok(cay.fiyatTarih > 2000);
    assert.deepEqual([cay.ad, cay.birim, cay.raf, cay.fiyat], ["Çay", "kg", "A9", 50]);
    // Same price and old price: only the other fields change.
    assert.deepEqual([seker.ad, seker.birim, seker.fiyatTarih], ["Toz şeker", "kg", 1000]);
    // The second row of a new barcode updates what the first added.
    assert.equal(yeniA.barkod, "2001");
    assert.deepEqual([yeniA.ad, yeniA.fiyat, yeniA.birim, yeniA.mensei, yeniA.adet], ["Yeni A güncel", 12, "kg", "Almanya", 1]);
    assert.ok(yeniA.eklendi > 2000 && yeniA.fiyatTarih === yeniA.eklendi);
    assert.deepEqual([barkodsuz.ad, barkodsuz.mensei, barkodsuz.barkod], ["Barkodsuz", "Türkiye", ""]);
    // New products are price-changed and not selected; Şeker's price did not change.
    assert.equal(await sayac(page, "say-degisen"), 3);
    assert.equal(await sayac(page, "say-secili"), 1);
  } finally {
    await o.kapat();
  }
});

test("a file is read as UTF-8, else as Windows-1254", async () => {
  const o = await bemraAc({});
  const { page } = o;
  const metin = "Barkod;Ürün adı;Fiyat\n1;Şekerli çöreği ığdır;5\n";
  try {
    await page.click("#btn-ice-aktar");
    for (const [ad, bayt] of [
      ["excel.csv", cp1254(metin)],
      ["utf8.csv", Buffer.concat([Buffer.from([0xef, 0xbb, 0xbf]), Buffer.from(metin)])],
    ]) {
      await page.setInputFiles("#i-dosya", { name: ad, mimeType: "text/csv", buffer: bayt });
      await page.waitForFunction((m) => document.querySelector("#i-metin").value === m, metin);
      assert.equal(
        await page.textContent("#i-onizleme"),
        "1 satır okundu · 1 yeni ürün · 0 güncelleme. İlk satır: Şekerli çöreği ığdır · ₺5,00",
        ad,
      );
    }
  } finally {
    await o.kapat();
  }
});

test("export writes the whole list under the UTC date", async () => {
  const o = await bemraAc(
    { urunler: [urun({ ad: "Süt; tam yağlı", barkod: "1", fiyat: 1234.5 }), urun({ ad: "Çay", kategori: "Sıcak" })] },
    { saat: true },
  );
  const { page } = o;
  try {
    // 00:30 in Türkiye is still the day before in UTC.
    const cdp = await page.context().newCDPSession(page);
    await cdp.send("Emulation.setTimezoneOverride", { timezoneId: "Europe/Istanbul" });
    await page.clock.setSystemTime(new Date("2025-03-01T21:30:00Z"));
    assert.equal(await page.evaluate(() => new Date().getDate()), 2);
    // Filters and the selection do not narrow the export.
    await page.fill("#ara", "çay");
    await sec(page, "Çay");
    await page.click("#btn-disa-aktar");
    await page.waitForSelector("#bildirim .bld.ok");
    assert.deepEqual(readdirSync(o.disaKlasor), ["urunler-2025-03-01.csv"]);
    const yol = join(o.disaKlasor, "urunler-2025-03-01.csv");
    assert.equal(await page.textContent("#bildirim .bld.ok"), "Kaydedildi: " + yol);
    assert.equal(
      readFileSync(yol, "utf8"),
      "\uFEFFBarkod;Ürün adı;Fiyat;Eski fiyat;Birim;Miktar;Menşe;Raf;Kategori\r\n" +
        '1;"Süt; tam yağlı";1.234,50;;adet;;;;\r\n' +
        ";Çay;10,00;;adet;;;;Sıcak",
    );
  } finally {
    await o.kapat();
  }
});
