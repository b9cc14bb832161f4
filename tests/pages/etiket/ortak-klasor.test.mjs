// The shared list folder from BEMRA's side, over the program's own bindings: the
// setting with the host's check, and edits kept waiting while the folder is away.
import { test } from "node:test";
import assert from "node:assert/strict";
import { existsSync, mkdtempSync, readFileSync, renameSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { bemraAc, urun, bildirimler, satirlar, soruBekle } from "./yardimci.mjs";

const ULASILAMIYOR = "Ortak ürün listesi klasörüne ulaşılamıyor; değişiklikler bekliyor, klasöre ulaşılınca kaydedilecek.";

// A folder of the test's own, holding `liste` as the shared product list when given.
function klasor(liste) {
  const yol = mkdtempSync(join(tmpdir(), "tanzo-ortak-"));
  if (liste) writeFileSync(join(yol, "urunler.json"), JSON.stringify(liste));
  return yol;
}
const paylasilan = (yol) => JSON.parse(readFileSync(join(yol, "urunler.json"), "utf8"));

async function klasorKoy(page, yol) {
  await page.click('.yan .git[data-ekran="ayarlar"]');
  await page.fill("#a-ortak", yol);
  const once = (await bildirimler(page)).length;
  await page.click("#btn-ortak-kaydet");
  await page.waitForFunction((n) => document.querySelectorAll("#bildirim .bld").length > n, once);
  return (await bildirimler(page)).at(-1);
}

const adlar = async (page) => (await satirlar(page)).map((s) => s[2]);

async function urunlereDon(page) {
  await page.click('.yan .git[data-ekran="urunler"]');
}

test("the setting: a refusal as the host gave it; a folder without a list takes this one, a folder with one is read; empty goes back to this PC", async () => {
  const o = await bemraAc({ urunler: [urun({ ad: "Çay" })] });
  const { page } = o;
  const bos = klasor();
  const dolu = klasor([urun({ ad: "Kahve" })]);
  try {
    await page.click('.yan .git[data-ekran="ayarlar"]');
    assert.equal(await page.inputValue("#a-ortak"), "");
    assert.equal(await page.textContent("#a-ortak-durum"), "Ürün listesi bu bilgisayarda, kullanıcının veri klasöründe tutuluyor.");

    for (const yanlis of ["goreli/klasor", join(bos, "yok")]) {
      const not = await klasorKoy(page, yanlis);
      assert.equal(not.tur, "bld h");
      assert.ok(not.metin.includes(yanlis), `the refusal names the folder: ${not.metin}`);
      assert.equal(await page.textContent("#a-ortak-durum"), not.metin, "shown as it came");
      assert.ok(await page.$eval("#a-ortak-durum", (p) => p.classList.contains("hata")));
    }

    assert.deepEqual(await klasorKoy(page, bos), { metin: "Ortak ürün listesi klasörü ayarlandı.", tur: "bld ok" });
    assert.deepEqual(paylasilan(bos).map((u) => u.ad), ["Çay"], "the first PC shares its list");
    assert.equal(await page.textContent("#a-ortak-durum"), "Ürün listesi bu klasörde, diğer bilgisayarlarla ortak.");

    await klasorKoy(page, dolu);
    await urunlereDon(page);
    await page.waitForFunction(() => document.querySelector("#urun-satirlari tr")?.cells[2]?.innerText.includes("Kahve"));
    assert.deepEqual(await adlar(page), ["Kahve"], "the list of the folder now set");
    assert.deepEqual(paylasilan(dolu).map((u) => u.ad), ["Kahve"], "a list already there is kept");

    assert.deepEqual(await klasorKoy(page, ""), { metin: "Ürün listesi yeniden bu bilgisayarda tutulacak.", tur: "bld ok" });
    await urunlereDon(page);
    await page.waitForFunction(() => document.querySelector("#urun-satirlari tr")?.cells[2]?.innerText.includes("Çay"));
    assert.deepEqual(await adlar(page), ["Çay"]);
    assert.deepEqual(o.hatalar, []);
  } finally {
    await o.kapat();
    rmSync(bos, { recursive: true, force: true });
    rmSync(dolu, { recursive: true, force: true });
  }
});

test("the folder away: an edit stays in the page and waits, counted in the status line; closing asks; the other PC's changes and this one's are stored together once it is back", async () => {
  const yol = klasor([urun({ ad: "a", fiyat: 10 }), urun({ ad: "b", fiyat: 20 })]);
  const uzakta = yol + ".uzakta";
  const o = await bemraAc({});
  const { page } = o;
  try {
    await klasorKoy(page, yol);
    await urunlereDon(page);
    await page.waitForSelector('tr[data-id="a"]');
    renameSync(yol, uzakta);

    await page.click('tr[data-id="a"] .duzenle');
    await page.waitForSelector("#dlg-urun", { state: "visible" });
    await page.fill("#d-fiyat", "12,50");
    await page.click("#d-kaydet");
    await page.waitForSelector("#dlg-urun", { state: "hidden" });
    assert.ok((await bildirimler(page)).some((b) => b.metin === ULASILAMIYOR && b.tur === "bld h"));
    assert.equal(await page.textContent('tr[data-id="a"] td:nth-child(4)'), "₺12,50", "kept, not taken back");
    assert.equal(await page.textContent("#ortak-durumu"), "Ortak ürün listesine ulaşılamıyor · 1 ürünün değişikliği kaydedilmeyi bekliyor");

    // The user stays.
    o.cevap = false;
    assert.equal(await page.evaluate(() => window.__tnKapanis()), false);
    const soru = await soruBekle(o, 1);
    assert.equal(soru.tur, "confirm");
    assert.match(soru.mesaj, /1 ürünün değişiklikleri henüz kaydedilmedi/);

    // The other PC stored while this one could not reach the folder.
    const oteki = JSON.parse(readFileSync(join(uzakta, "urunler.json"), "utf8"));
    oteki[1].ad = "B kiosk";
    writeFileSync(join(uzakta, "urunler.json"), JSON.stringify(oteki));
    renameSync(uzakta, yol);

    await page.waitForFunction(() => document.getElementById("ortak-durumu").hidden, null, { timeout: 10000 });
    assert.deepEqual(paylasilan(yol).map((u) => [u.ad, u.fiyat]), [["a", 12.5], ["B kiosk", 20]]);
    assert.ok((await bildirimler(page)).some((b) => b.metin === "Bekleyen değişiklikler ürün listesine kaydedildi."));
    await page.waitForFunction(() => document.querySelector('tr[data-id="b"]').cells[2].innerText.includes("B kiosk"));
    assert.equal(await page.evaluate(() => window.__tnKapanis()), true, "nothing waits, nothing asked");
    assert.equal(o.sorular.length, 1);
  } finally {
    await o.kapat();
    rmSync(existsSync(yol) ? yol : uzakta, { recursive: true, force: true });
  }
});
