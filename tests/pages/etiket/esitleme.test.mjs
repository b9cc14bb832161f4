// The list is shared with the kiosk: what it writes while BEMRA is open must
// survive BEMRA's next store.
import { test } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, readdirSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { bemraAc, urun, sayac, bildirimler } from "./yardimci.mjs";

async function duzenle(page, id, alanlar) {
  await page.click(`tr[data-id="${id}"] .duzenle`);
  await page.waitForFunction(() => document.activeElement.id === "d-fiyat");
  for (const [alan, deger] of Object.entries(alanlar)) await page.fill("#d-" + alan, deger);
  await page.click("#d-kaydet");
}

const bul = (liste, id) => liste.find((u) => u.id === id);

test("kiosk edits and additions survive the page's next store; deletions here stay", async () => {
  const a = urun({ ad: "a", fiyat: 10 });
  const b = urun({ ad: "b", fiyat: 20 });
  const c = urun({ ad: "c", fiyat: 30 });
  const o = await bemraAc({ urunler: [a, b, c] });
  const { page } = o;
  try {
    // The kiosk fixes a's price and imports a new product.
    const k = urun({ ad: "k", fiyat: 7, eklendi: 5000, fiyatTarih: 5000, basildi: undefined });
    o.yaz("urunler", [{ ...a, fiyat: 12, fiyatTarih: 5000 }, b, { ...c, fiyat: 33, fiyatTarih: 5000 }, k]);

    await duzenle(page, "b", { raf: "R9" });
    let liste = await o.kayitli((l) => bul(l, "b")?.raf === "R9");
    assert.deepEqual(liste.map((u) => u.id), ["a", "b", "c", "k"]);
    assert.deepEqual(bul(liste, "a"), { ...a, fiyat: 12, fiyatTarih: 5000 });
    assert.deepEqual(bul(liste, "k"), k);
    // The page shows what it took in.
    await page.waitForFunction(() => document.querySelectorAll("#urun-satirlari tr").length === 4);
    assert.equal(await page.textContent('tr[data-id="a"] td:nth-child(4)'), "₺12,00");

    // Deleted here: stays deleted, though the kiosk had changed it.
    await page.click('tr[data-id="c"] .duzenle');
    await page.click("#d-sil");
    liste = await o.kayitli((l) => !bul(l, "c"));
    assert.deepEqual(liste.map((u) => u.id), ["a", "b", "k"]);

    // A damaged stored list is not taken as "everything deleted": it is kept
    // aside, the user must close a box saying so, and the page's list is stored.
    o.yaz("urunler", "{bozuk");
    await page.click('tr[data-id="a"] .duzenle');
    await page.click("dialog.tn-kutu button");
    await page.waitForSelector("#dlg-urun", { state: "visible" });
    await page.fill("#d-raf", "R1");
    await page.click("#d-kaydet");
    liste = await o.kayitli((l) => bul(l, "a")?.raf === "R1");
    assert.deepEqual(liste.map((u) => u.id), ["a", "b", "k"]);
    const saklanan = readdirSync(o.veriKlasoru).find((ad) => ad.startsWith("urunler.json.bozuk-"));
    assert.equal(readFileSync(join(o.veriKlasoru, saklanan), "utf8"), "{bozuk");
  } finally {
    await o.kapat();
  }
});

test("the editor opens on the stored product; both changed it: the later price change decides the prices", async () => {
  const a = urun({ ad: "a", fiyat: 10 });
  const b = urun({ ad: "b", fiyat: 20 });
  const o = await bemraAc({ urunler: [a, b] });
  const { page } = o;
  try {
    o.yaz("urunler", [{ ...a, ad: "a (kiosk)" }, b]);
    await page.click('tr[data-id="a"] .duzenle');
    await page.waitForFunction(() => document.activeElement.id === "d-fiyat");
    assert.equal(await page.inputValue("#d-ad"), "a (kiosk)");

    // While the dialog is open the kiosk fixes the price; only the name changes here.
    o.yaz("urunler", [{ ...a, ad: "a (kiosk)", fiyat: 12, fiyatTarih: 5000 }, { ...b, fiyat: 25, eski: 30, fiyatTarih: 5000 }]);
    await page.fill("#d-ad", "a yeni");
    await page.click("#d-kaydet");
    let liste = await o.kayitli((l) => bul(l, "a")?.ad === "a yeni");
    assert.deepEqual(bul(liste, "a"), { ...a, ad: "a yeni", fiyat: 12, fiyatTarih: 5000 });

    // A price changed here later than the kiosk's decides price and old price.
    await page.click('tr[data-id="b"] .duzenle');
    await page.waitForFunction(() => document.activeElement.id === "d-fiyat");
    o.yaz("urunler", [{ ...bul(liste, "a") }, { ...b, fiyat: 26, eski: 30, fiyatTarih: 6000, kategori: "kiosk" }]);
    await page.fill("#d-fiyat", "22");
    await page.fill("#d-eski", "");
    await page.fill("#d-raf", "R2");
    await page.click("#d-kaydet");
    liste = await o.kayitli((l) => bul(l, "b")?.fiyat === 22);
    const sonB = bul(liste, "b");
    assert.deepEqual([sonB.fiyat, sonB.eski, sonB.raf, sonB.kategori], [22, 0, "R2", "kiosk"]);
    assert.ok(sonB.fiyatTarih > 6000);
  } finally {
    await o.kapat();
  }
});

test("printing after the kiosk fixed a price prints the new price", async () => {
  const a = urun({ ad: "a", fiyat: 10 });
  const o = await bemraAc({ urunler: [a] });
  const { page } = o;
  try {
    await page.evaluate(() => {
      window.print = () => {
        window.basilan = document.getElementById("baski-alani").textContent;
      };
    });
    await page.click('.yan .git[data-ekran="yazdir"]');
    await page.check('input[name="y-kaynak"][value="tumu"]');
    o.yaz("urunler", [{ ...a, fiyat: 12, fiyatTarih: 5000 }]);
    await page.click("#y-yazdir");
    const basilan = await page.waitForFunction(() => window.basilan).then((h) => h.jsonValue());
    await page.click('#dlg-basildi button[value="evet"]');
    assert.match(basilan, /12,00/);
    assert.doesNotMatch(basilan, /10,00/);
    const [sonA] = await o.kayitli((l) => l[0].basildi > 5000);
    assert.deepEqual({ ...sonA, basildi: 0 }, { ...a, fiyat: 12, fiyatTarih: 5000, basildi: 0 });
    await page.waitForFunction(() => document.querySelector("#rozet-degisen").hidden);
  } finally {
    await o.kapat();
  }
});

test("records read without an id are not doubled by the merge", async () => {
  const o = await bemraAc({ urunler: [{ ad: "X", fiyat: 1 }, { ad: "Y", fiyat: 2 }] });
  const { page } = o;
  try {
    const ids = await page.evaluate(() => BEMRA.urunler.map((u) => u.id));
    // The kiosk stores the list as it read it, with one import added.
    o.yaz("urunler", [{ ad: "X", fiyat: 1 }, { ad: "Y", fiyat: 5, fiyatTarih: 5000 }, { id: "k", ad: "K", fiyat: 3 }]);
    const x = page.locator(`tr[data-id="${ids[0]}"] input.adet`);
    await x.fill("2");
    await x.press("Enter");
    const liste = await o.kayitli((l) => l[0].adet === 2);
    assert.deepEqual(liste, [
      { ad: "X", fiyat: 1, id: ids[0], adet: 2 },
      { ad: "Y", fiyat: 5, fiyatTarih: 5000, id: ids[1] },
      { id: "k", ad: "K", fiyat: 3 },
    ]);
  } finally {
    await o.kapat();
  }
});

test("two windows on one list change the same field of one product: the second saver is told what stands", async () => {
  const klasor = mkdtempSync(join(tmpdir(), "tanzo-iki-pencere-"));
  const a = await bemraAc({ urunler: [urun({ ad: "Çay", id: "cay", raf: "A1", fiyat: 10 })] }, { klasor });
  const b = await bemraAc({}, { klasor });
  try {
    // Both open the product; the first saves its name, then the second saves another name and a shelf.
    for (const { page } of [a, b]) {
      await page.click('tr[data-id="cay"] .duzenle');
      await page.waitForFunction(() => document.activeElement.id === "d-fiyat");
    }
    await a.page.fill("#d-ad", "A adı");
    await a.page.click("#d-kaydet");
    await a.kayitli((l) => l[0].ad === "A adı");
    await b.page.fill("#d-ad", "B adı");
    await b.page.fill("#d-raf", "B1");
    await b.page.fill("#d-fiyat", "12,50");
    await b.page.click("#d-kaydet");
    await b.page.waitForSelector("#dlg-urun", { state: "hidden" });
    const liste = await b.kayitli((l) => l[0].ad === "B adı");
    assert.equal(liste[0].raf, "B1");
    assert.deepEqual(
      (await bildirimler(b.page)).map((x) => x.metin),
      ["“B adı”: Bu ürünü başka bir pencere de değiştirdi: ad — 'B adı' kaldı"],
      "told, and not told the product was simply updated",
    );
    assert.deepEqual((await bildirimler(a.page)).map((x) => x.metin), ["Ürün güncellendi."]);
  } finally {
    await a.kapat();
    await b.kapat();
    rmSync(klasor, { recursive: true, force: true });
  }
});
