// Import by paste or file, merged by barcode, and the CSV export.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync, readdirSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { bemraAc, urun, sayac, sec, bildirimler, kapaninca, soruBekle } from "./yardimci.mjs";

const DOSYALAR = join(dirname(fileURLToPath(import.meta.url)), "..", "dosyalar");
const ALANLAR = ["barkod", "ad", "fiyat", "eski", "birim", "miktar", "mensei", "raf", "kategori"];
const alanlari = (u) => Object.fromEntries(ALANLAR.map((a) => [a, u[a]]));

// Windows-1254 differs from Latin-1 only in the Turkish letters used here.
const CP1254 = { Ç: 0xc7, ç: 0xe7, Ğ: 0xd0, ğ: 0xf0, İ: 0xdd, ı: 0xfd, Ö: 0xd6, ö: 0xf6, Ş: 0xde, ş: 0xfe, Ü: 0xdc, ü: 0xfc };
// The import dialog's list of left-out and doubtful rows.
const nedenler = (page) => page.$$eval("#i-nedenler li", (l) => l.map((li) => li.textContent.replace(/\s+/g, " ").trim()));

// Chooses a file and waits for its preview; the last file's preview is wiped first, so the
// wait cannot end on it.
async function dosyaSec(page, dosya) {
  await page.evaluate(() => (document.querySelector("#i-onizleme").textContent = ""));
  await page.setInputFiles("#i-dosya", dosya);
  await page.waitForFunction(() => /satır okundu|okunamadı/.test(document.querySelector("#i-onizleme").textContent));
}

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
        ";Barkodsuz;5;;çuval;;",
        "1003;;0;;;;",
      ].join("\r\n"),
    );
    // Rows add up: 2 new, 2 updates, 3 left out with their row numbers (the header is row 1).
    assert.equal(
      await page.textContent("#i-onizleme"),
      "7 satır okundu · 2 yeni ürün · 2 güncelleme (1 fiyat değişiyor) · 0 değişmeyen · 3 atlanan. İlk satır:  · ₺50,00",
    );
    assert.deepEqual(await nedenler(page), [
      "2 satır atlandı: fiyatsız göster 6, 8",
      "1 satır atlandı: dosyada tekrar eden göster 4 (2001: satır 5 geçerli)",
      '1 satırın birimi tanınmadı, "adet" alındı göster 7 (çuval)',
    ]);
    assert.equal(await page.isDisabled("#i-aktar"), false);
    await page.click("#i-aktar");
    await kapaninca(page, "dlg-ice");
    assert.deepEqual((await bildirimler(page)).at(-1), {
      metin: "2 ürün eklendi, 2 ürün güncellendi (1 fiyat değişti), 0 ürün değişmedi, 3 satır atlandı.",
      tur: "bld ok",
    });

    const liste = await o.kayitli((l) => l.length === 4);
    const [cay, seker, yeniA, barkodsuz] = liste;
    // Same price, old price gone: a price change all the same; "adet" never replaces a unit.
    assert.equal(cay.eski, 0);
    assert.ok(cay.fiyatTarih > 2000);
    assert.deepEqual([cay.ad, cay.birim, cay.raf, cay.fiyat], ["Çay", "kg", "A9", 50]);
    // Same price and old price: only the other fields change.
    assert.deepEqual([seker.ad, seker.birim, seker.fiyatTarih], ["Toz şeker", "kg", 1000]);
    // Of two rows with one barcode the later wins whole; the earlier is left out.
    assert.equal(yeniA.barkod, "2001");
    assert.deepEqual([yeniA.ad, yeniA.fiyat, yeniA.birim, yeniA.mensei, yeniA.adet], ["Yeni A güncel", 12, "adet", "Almanya", 1]);
    assert.ok(yeniA.eklendi > 2000 && yeniA.fiyatTarih === yeniA.eklendi);
    assert.deepEqual([barkodsuz.ad, barkodsuz.mensei, barkodsuz.barkod, barkodsuz.birim], ["Barkodsuz", "Türkiye", "", "adet"]);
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
      await dosyaSec(page, { name: ad, mimeType: "text/csv", buffer: bayt });
      assert.equal(
        await page.textContent("#i-onizleme"),
        "1 satır okundu · 1 yeni ürün · 0 güncelleme (0 fiyat değişiyor) · 0 değişmeyen · 0 atlanan. İlk satır: Şekerli çöreği ığdır · ₺5,00",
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

test("spreadsheet files as saved: UTF-16 text, Windows-1254, an Excel CSV with lost codes", async () => {
  const o = await bemraAc({
    urunler: [
      urun({ id: "yag", ad: "Yağ", barkod: "8690000000012", fiyat: 80, birim: "lt" }),
      urun({ id: "acacak", ad: "Açacak", barkod: "8690000000029", fiyat: 20 }),
    ],
  });
  const { page } = o;
  const aktar = async (dosya, onizleme, urunSayisi) => {
    await page.click("#btn-ice-aktar");
    await dosyaSec(page, join(DOSYALAR, dosya));
    assert.equal(await page.textContent("#i-onizleme"), onizleme, dosya);
    await page.click("#i-aktar");
    return o.kayitli((l) => l.length === urunSayisi);
  };
  try {
    // The 12 digits of a stored code update that product.
    let liste = await aktar("excel-unicode.txt", "3 satır okundu · 1 yeni ürün · 2 güncelleme (2 fiyat değişiyor) · 0 değişmeyen · 0 atlanan. İlk satır: Ayçiçek Yağı 1 Lt · ₺89,90", 3);
    assert.deepEqual(liste.map(alanlari), [
      { barkod: "8690000000012", ad: "Ayçiçek Yağı 1 Lt", fiyat: 89.9, eski: 99.9, birim: "lt", miktar: 1, mensei: "", raf: "", kategori: "" },
      { barkod: "8690000000029", ad: "Işıklı Şişe Açacağı", fiyat: 1234.5, eski: 0, birim: "adet", miktar: 0, mensei: "", raf: "", kategori: "" },
      { barkod: "8690000000036", ad: 'Çay "Rize" 500 g', fiyat: 45.5, eski: 0, birim: "g", miktar: 500, mensei: "", raf: "", kategori: "" },
    ]);
    liste = await aktar("turkce-1254.csv", "2 satır okundu · 2 yeni ürün · 0 güncelleme (0 fiyat değişiyor) · 0 değişmeyen · 0 atlanan. İlk satır: Şeker İnce Toz 1 kg · ₺42,75", 5);
    assert.deepEqual(liste.slice(3).map((u) => [u.barkod, u.ad, u.fiyat, u.mensei, u.raf]), [
      ["8690000000043", "Şeker İnce Toz 1 kg", 42.75, "Türkiye", "Ç-3"],
      ["8690000000050", "Öğütülmüş Kahve", 12345.6789, "Güney Amerika", "Ş-1"],
    ]);
    // Codes shown as 8,69E+12 and a negative price are left out and counted; the inch mark stays in its cell.
    liste = await aktar(
      "excel-bilimsel.csv",
      '5 satır okundu · 2 yeni ürün · 0 güncelleme (0 fiyat değişiyor) · 0 değişmeyen · 3 atlanan. İlk satır: Monitör 24" LED · ₺5.000,00',
      7,
    );
    assert.deepEqual(liste.slice(5).map((u) => [u.barkod, u.ad, u.fiyat]), [
      ["8690000000067", 'Monitör 24" LED', 5000],
      ["8690000000081", "Klavye", 1000000],
    ]);
  } finally {
    await o.kapat();
  }
});

test("an exported list with cells a spreadsheet would run reads back into the same products", async () => {
  const urunler = [
    urun({ ad: '=HYPERLINK("http://ornek.test";"Tıkla")', barkod: "-12", fiyat: 12.5, eski: 15, kategori: "+90 212", raf: "@A1", mensei: "-İthal" }),
    urun({ ad: "\tsekmeli; \"tırnaklı\"", barkod: "8690000000012", fiyat: 1234.5, birim: "kg", miktar: 0.25, kategori: "'=zaten" }),
    urun({ ad: "Düz ad", fiyat: 3, raf: "a=b" }),
  ];
  const o = await bemraAc({ urunler });
  let baytlar;
  try {
    await o.page.click("#btn-disa-aktar");
    await o.page.waitForSelector("#bildirim .bld.ok");
    baytlar = readFileSync(join(o.disaKlasor, readdirSync(o.disaKlasor)[0]));
  } finally {
    await o.kapat();
  }
  const metin = baytlar.toString("utf8");
  assert.match(metin, /\r\n'-12;"'=HYPERLINK\(""http:\/\/ornek\.test"";""Tıkla""\)";12,50;15,00;adet;;'-İthal;'@A1;'\+90 212\r\n/);
  const yeni = await bemraAc({});
  try {
    await yeni.page.click("#btn-ice-aktar");
    await dosyaSec(yeni.page, { name: "urunler.csv", mimeType: "text/csv", buffer: baytlar });
    await yeni.page.click("#i-aktar");
    const liste = await yeni.kayitli((l) => l.length === 3);
    // The name loses its leading tab as every imported cell loses surrounding white space.
    assert.deepEqual(liste.map(alanlari), urunler.map((u) => alanlari({ ...u, ad: u.ad.trim() })));
  } finally {
    await yeni.kapat();
  }
});

test("prices as Turkish Excel saves them; a column that leaves points open is asked once; doubtful prices are asked before they go in", async () => {
  const o = await bemraAc({ urunler: [urun({ id: "cay", ad: "Çay 1 kg", barkod: "8690000000036", fiyat: 18.99, birim: "kg" })] });
  const { page } = o;
  try {
    await page.click("#btn-ice-aktar");
    // "1.011" saved by a #.##0 cell is a thousand and eleven liras, as "189,90" beside it shows.
    await dosyaSec(page, join(DOSYALAR, "excel-binlik.csv"));
    assert.equal(await page.isHidden("#i-belirsiz"), true);
    assert.deepEqual(await nedenler(page), ["1 satırın fiyatı 10 kattan fazla değişiyor; aktarmadan önce sorulur göster 5"]);
    o.cevap = false;
    await page.click("#i-aktar");
    await soruBekle(o, 1);
    assert.match(o.sorular[0].mesaj, /^1 satırın fiyatı 10 kattan fazla değişiyor\.\nBu satırlar da aktarılsın mı\?$/);
    assert.equal(await page.isVisible("#dlg-ice"), true, "refused: nothing imported, the dialog stays");
    o.cevap = true;
    await page.click("#i-aktar");
    await kapaninca(page, "dlg-ice");
    const liste = await o.kayitli((l) => l.length === 4);
    assert.deepEqual(liste.map((u) => [u.ad, u.fiyat, u.eski, u.birim]), [
      ["Çay 1 kg", 189.9, 0, "kg"],
      ['Televizyon 43"', 1011, 0, "adet"],
      ["Buzdolabı", 2761, 3250, "adet"],
      ["Kablo", 45, 0, "m"],
    ]);

    // A decimal point elsewhere leaves "1.250" open: no import until the user says how it reads.
    await page.click("#btn-ice-aktar");
    await page.fill("#i-metin", "Barkod;Ürün adı;Fiyat\n8690000000043;Şeker;1.250\n8690000000050;Un;12.5");
    assert.equal(await page.isVisible("#i-belirsiz"), true);
    assert.equal(await page.textContent("#i-belirsiz legend"), "1 fiyat iki türlü okunabilir (satır 2: “1.250”). Dosyadaki nokta:");
    assert.deepEqual(await page.$$eval("#i-belirsiz label", (l) => l.map((e) => e.textContent.trim())), [
      "binlik ayırıcı: 1.250 = ₺1.250,00",
      "ondalık ayırıcı: 1.250 = ₺1,25",
    ]);
    assert.equal(await page.isDisabled("#i-aktar"), true);
    await page.check('#i-belirsiz input[value="ondalik"]');
    assert.equal(await page.isDisabled("#i-aktar"), false);
    assert.match(await page.textContent("#i-onizleme"), /İlk satır: Şeker · ₺1,25$/);
    await page.check('#i-belirsiz input[value="binlik"]');
    assert.match(await page.textContent("#i-onizleme"), /İlk satır: Şeker · ₺1.250,00$/);
    assert.deepEqual(await nedenler(page), []);
    await page.click("#i-aktar");
    await kapaninca(page, "dlg-ice");
    const son = await o.kayitli((l) => l.length === 6);
    assert.deepEqual(son.slice(4).map((u) => [u.ad, u.fiyat]), [["Şeker", 1250], ["Un", 12.5]]);
  } finally {
    await o.kapat();
  }
});

test("an Excel workbook is read as it is; a legacy .xls or any other binary file is refused with nothing read", async () => {
  const o = await bemraAc({});
  const { page } = o;
  const okunamadi = "Bu dosya okunamadı: Excel'de 'CSV UTF-8' olarak kaydedip tekrar deneyin.";
  try {
    await page.click("#btn-ice-aktar");
    for (const dosya of [join(DOSYALAR, "eski-excel.xls"), { name: "resim.csv", mimeType: "text/csv", buffer: Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 0x0d, 0x49, 0x48]) }]) {
      await page.setInputFiles("#i-dosya", dosya);
      await page.waitForFunction((m) => document.querySelector("#i-onizleme").textContent === m, okunamadi);
      assert.equal(await page.isDisabled("#i-aktar"), true);
      assert.deepEqual(await nedenler(page), []);
    }
    // Written by LibreOffice from a Turkish list: prices are number cells, codes too, and a date column.
    await page.setInputFiles("#i-dosya", join(DOSYALAR, "excel-liste.xlsx"));
    await page.waitForFunction(() => /satır okundu/.test(document.querySelector("#i-onizleme").textContent));
    assert.equal(
      await page.textContent("#i-onizleme"),
      "3 satır okundu · 3 yeni ürün · 0 güncelleme (0 fiyat değişiyor) · 0 değişmeyen · 0 atlanan. İlk satır: Ayçiçek Yağı 5 L · ₺1.011,00",
    );
    assert.equal(await page.isHidden("#i-sayfa-alani"), true, "one sheet: nothing to pick");
    await page.click("#i-aktar");
    await kapaninca(page, "dlg-ice");
    const liste = await o.kayitli((l) => l.length === 3);
    assert.deepEqual(liste.map((u) => [u.barkod, u.ad, u.fiyat, u.eski, u.birim]), [
      ["8690000000005", "Ayçiçek Yağı 5 L", 1011, 0, "lt"],
      ["8690000000012", "Işıklı Şişe Açacağı", 2761.5, 3000, "adet"],
      ["8690000000029", "Kablo", 45, 0, "m"],
    ]);
  } finally {
    await o.kapat();
  }
});

test("a UTF-8 file with a line saved in Windows-1254 keeps its names and says which line", async () => {
  const o = await bemraAc({});
  const { page } = o;
  try {
    await page.click("#btn-ice-aktar");
    const baytlar = Buffer.concat([
      Buffer.from("Barkod;Ürün adı;Fiyat\n8690000000005;Çay;5\n"),
      cp1254("8690000000012;Şeker;6\n"),
      Buffer.from("8690000000029;Işık;7\n"),
    ]);
    await dosyaSec(page, { name: "karisik.csv", mimeType: "text/csv", buffer: baytlar });
    assert.deepEqual(await nedenler(page), ["1 satır farklı kodlamayla okundu göster 3"]);
    await page.click("#i-aktar");
    const liste = await o.kayitli((l) => l.length === 3);
    assert.deepEqual(liste.map((u) => u.ad), ["Çay", "Şeker", "Işık"]);
  } finally {
    await o.kapat();
  }
});

test("a workbook of two sheets: the first is read, the other can be picked; a date in a price cell is no price", async () => {
  const o = await bemraAc({});
  const { page } = o;
  try {
    await page.click("#btn-ice-aktar");
    // Built to the format's rules (inline strings, a date-styled cell, a gap row) and opened by LibreOffice as two sheets.
    await page.setInputFiles("#i-dosya", join(DOSYALAR, "excel-iki-sayfa.xlsx"));
    await page.waitForFunction(() => /satır okundu/.test(document.querySelector("#i-onizleme").textContent));
    assert.equal(await page.isVisible("#i-sayfa-alani"), true);
    assert.deepEqual(await page.$$eval("#i-sayfa option", (l) => l.map((s) => s.value)), ["liste", "Kampanya"]);
    assert.match(await page.textContent("#i-onizleme"), /^3 satır okundu .* İlk satır: Ayçiçek Yağı 5 L · ₺1.011,00$/);
    await page.selectOption("#i-sayfa", "Kampanya");
    await page.waitForFunction(() => /Kampanya/.test(document.querySelector("#i-onizleme").textContent));
    assert.equal(
      await page.textContent("#i-onizleme"),
      "2 satır okundu · 1 yeni ürün · 0 güncelleme (0 fiyat değişiyor) · 0 değişmeyen · 1 atlanan. İlk satır: Kampanya Çayı · ₺99,90",
    );
    assert.deepEqual(await nedenler(page), ["1 satır atlandı: fiyatsız göster 4"]);
    await page.click("#i-aktar");
    await kapaninca(page, "dlg-ice");
    const liste = await o.kayitli((l) => l.length === 1);
    assert.deepEqual(liste.map((u) => [u.barkod, u.ad, u.fiyat]), [["8690000000036", "Kampanya Çayı", 99.9]]);
  } finally {
    await o.kapat();
  }
});

test("a large file is read in slices: progress shows, the page keeps its thread, and text typed meanwhile takes the file's place", async () => {
  const o = await bemraAc({});
  const { page } = o;
  const satirlar = ["Barkod;Ürün adı;Fiyat"];
  for (let i = 1; i <= 80000; i++) satirlar.push(`${1000 + i};Ürün ${i};${(i % 900) + 1},50`);
  const dosya = { name: "buyuk.csv", mimeType: "text/csv", buffer: Buffer.from(satirlar.join("\r\n")) };
  try {
    await page.click("#btn-ice-aktar");
    // Progress seen, and frames drawn while the file is read.
    await page.evaluate(() => {
      window.goruldu = { ilerleme: "", kareler: 0 };
      new MutationObserver(() => {
        const alan = document.getElementById("i-ilerleme");
        if (!alan.hidden) window.goruldu.ilerleme = alan.textContent;
      }).observe(document.getElementById("i-ilerleme"), { subtree: true, attributes: true, childList: true, characterData: true });
      const kare = () => {
        window.goruldu.kareler++;
        if (!/satır okundu/.test(document.getElementById("i-onizleme").textContent)) requestAnimationFrame(kare);
      };
      requestAnimationFrame(kare);
    });
    await dosyaSec(page, dosya);
    assert.match(await page.textContent("#i-onizleme"), /^80000 satır okundu · 80000 yeni ürün/);
    const goruldu = await page.evaluate(() => window.goruldu);
    assert.match(goruldu.ilerleme, /^ Okunuyor… %\d+$/);
    assert.ok(goruldu.kareler > 1, `frames drawn while reading: ${goruldu.kareler}`);
    assert.equal(await page.isHidden("#i-ilerleme"), true);
    assert.equal(await page.inputValue("#i-metin"), "", "the file's text is not laid out in the field");

    // The file again, and text typed while it is read: the typed text is the source, and the
    // file's reading, when it ends, does not overwrite its preview.
    await page.evaluate(() => (document.querySelector("#i-onizleme").textContent = ""));
    await page.setInputFiles("#i-dosya", dosya);
    await page.waitForFunction(() => !document.getElementById("i-ilerleme").hidden);
    await page.fill("#i-metin", "Barkod;Ürün adı;Fiyat\n8690000000005;Çay;5");
    await page.waitForFunction(() => /satır okundu/.test(document.querySelector("#i-onizleme").textContent));
    // Idle only once no slice of any reading is queued: a reading the typing left behind would
    // have ended by then.
    await page.evaluate(() => new Promise((r) => requestIdleCallback(r)));
    assert.match(await page.textContent("#i-onizleme"), /^1 satır okundu · 1 yeni ürün .* İlk satır: Çay · ₺5,00$/);
    assert.equal(await page.isHidden("#i-ilerleme"), true);
  } finally {
    await o.kapat();
  }
});

test("'Aktar' makes its plan in slices with its share shown; the dialog closed meanwhile imports nothing", async () => {
  const o = await bemraAc({});
  const { page } = o;
  try {
    await page.click("#btn-ice-aktar");
    await page.fill("#i-metin", "Barkod;Ürün adı;Fiyat\n8690000000005;Çay;5");
    // The real plan, made longer than a slice; with `kapat`, the user closes the dialog during its first slice.
    await page.evaluate(() => {
      const plan = TN.planAdimlari;
      window.goruldu = [];
      new MutationObserver(() => window.goruldu.push(document.getElementById("i-ilerleme-yazisi").textContent)).observe(
        document.getElementById("i-ilerleme"),
        { subtree: true, childList: true, characterData: true },
      );
      TN.planAdimlari = function* (...argumanlar) {
        const bitis = performance.now() + 60;
        while (performance.now() < bitis);
        if (window.kapat) document.querySelector("#dlg-ice [data-kapat]").click();
        yield 0.5;
        return yield* plan(...argumanlar);
      };
      window.kapat = true;
    });
    const saklanan = o.oku("urunler");
    await page.click("#i-aktar");
    await page.waitForFunction(() => document.getElementById("i-ilerleme").hidden);
    assert.equal(await page.isHidden("#dlg-ice"), true);
    assert.deepEqual(await page.evaluate(() => window.goruldu), ["Aktarılıyor… %18"]);
    assert.equal(o.oku("urunler"), saklanan, "nothing stored");

    await page.evaluate(() => (window.kapat = false));
    await page.click("#btn-ice-aktar");
    await page.fill("#i-metin", "Barkod;Ürün adı;Fiyat\n8690000000005;Çay;5");
    await page.evaluate(() => (window.goruldu = []));
    await page.click("#i-aktar");
    await kapaninca(page, "dlg-ice");
    assert.deepEqual((await o.kayitli((l) => l.length === 1)).map((u) => u.ad), ["Çay"]);
    assert.deepEqual((await page.evaluate(() => window.goruldu)).slice(0, 2), ["Aktarılıyor… %18", "Aktarılıyor…"]);
  } finally {
    await o.kapat();
  }
});
