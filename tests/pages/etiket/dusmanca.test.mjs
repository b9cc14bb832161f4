// Product data is outside input: it must show as text everywhere and never run.
import { test } from "node:test";
import assert from "node:assert/strict";
import { bemraAc, urun, bildirimler, acilinca, kapaninca } from "./yardimci.mjs";

const AD = `<img src=x onerror="window.__xss=1;alert(1)"> & <script>window.__xss=2</script> "q" 'a'`;
const KATEGORI = "<b onmouseover=window.__xss=3>K</b>";
const BARKOD = '"><svg/onload=window.__xss=4>';
const ID = 'x" onclick="window.__xss=5';
const YAPISTIRILAN = "<img src=x onerror=window.__xss=6> & <i>i</i>";

test("hostile product text shows literally in table, dialogs, previews and notices", async () => {
  const o = await bemraAc({
    urunler: [urun({ id: ID, ad: AD, barkod: BARKOD, raf: KATEGORI, kategori: KATEGORI, fiyat: 80, eski: 100 })],
  }, { saat: true });
  const { page } = o;
  try {
    const satir = page.locator("#urun-satirlari tr").first();
    assert.equal(await satir.getAttribute("data-id"), ID);
    assert.equal(await satir.locator("td:nth-child(3) b").textContent(), AD);
    // Too long for the label's barcode, so it carries the marker; the labels write it out.
    assert.equal(await satir.locator("td:nth-child(2)").innerText(), BARKOD + " !");
    assert.equal(await satir.locator("td:nth-child(6)").textContent(), `${KATEGORI} · ${KATEGORI}`);
    assert.equal(await page.locator("#urun-satirlari img, #urun-satirlari script, #urun-satirlari svg").count(), 0);
    assert.deepEqual(
      await page.$$eval("#filtre-kategori option", (s) => s.map((x) => [x.value, x.textContent])),
      [["", "Tüm kategoriler"], [KATEGORI, KATEGORI]],
    );
    await page.selectOption("#filtre-kategori", KATEGORI);
    await page.fill("#ara", AD);
    await page.clock.runFor(1000); // past the search delay
    assert.equal(await page.locator("#urun-satirlari tr[data-id]").count(), 1);

    await satir.locator(".duzenle").click();
    await acilinca(page, "dlg-urun");
    assert.equal(await page.inputValue("#d-ad"), AD);
    assert.equal(await page.inputValue("#d-barkod"), BARKOD);
    await page.keyboard.press("Escape");

    // The duplicate-barcode notice carries the name.
    await page.click("#btn-yeni");
    await page.fill("#d-barkod", BARKOD);
    await page.fill("#d-ad", "Başka");
    await page.fill("#d-fiyat", "5");
    await page.click("#d-kaydet");
    assert.equal((await bildirimler(page)).at(-1).metin, "Bu barkod zaten kayıtlı: " + AD);
    assert.equal(await page.locator("#bildirim img, #bildirim script").count(), 0);
    await page.keyboard.press("Escape");

    await satir.locator("input.sec").check();
    await page.click("#btn-toplu");
    // The old price moves with the price, so the discount keeps its meaning.
    assert.equal(await page.textContent("#t-onizleme"), `${AD}: ₺80,00 → ₺88,00 (eski ₺110,00)`);
    await page.keyboard.press("Escape");

    await page.click("#btn-ice-aktar");
    await page.fill("#i-metin", `Barkod;Ürün adı;Fiyat\n1;${YAPISTIRILAN};5`);
    assert.equal(
      await page.textContent("#i-onizleme"),
      `1 satır okundu · 1 yeni ürün · 0 güncelleme (0 fiyat değişiyor) · 0 değişmeyen · 0 atlanan. İlk satır: ${YAPISTIRILAN} · ₺5,00`,
    );
    await page.click("#i-aktar");
    await kapaninca(page, "dlg-ice");
    await page.fill("#ara", "");
    await page.selectOption("#filtre-kategori", "");
    await page.clock.runFor(1000); // past the search delay
    assert.equal(await page.locator('#urun-satirlari tr[data-id] td:nth-child(3) b').last().textContent(), YAPISTIRILAN);

    await page.locator("#urun-satirlari tr").first().locator(".duzenle").click();
    await page.click("#d-sil");
    assert.equal(o.sorular.at(-1).mesaj, `“${AD}” silinsin mi?`);

    assert.equal(await page.evaluate(() => window.__xss), undefined);
    // The one other question: closing the new product typed in above.
    assert.deepEqual(o.sorular.map((s) => s.tur), ["confirm", "confirm"]);
    assert.deepEqual(o.hatalar, []);
  } finally {
    await o.kapat();
  }
});
