// Opening BEMRA over a data folder of the test's own, and small fixtures.
import { sayfaAc } from "../yardimci/tarayici.mjs";

// A printed, unchanged product; the test sets what matters to it (undefined leaves a field out).
export function urun(alanlar) {
  const u = {
    id: alanlar.ad,
    barkod: "",
    fiyat: 10,
    eski: 0,
    birim: "adet",
    miktar: 0,
    mensei: "",
    raf: "",
    kategori: "",
    adet: 1,
    eklendi: 1000,
    fiyatTarih: 1000,
    basildi: 2000,
    ...alanlar,
  };
  for (const alan of Object.keys(u)) if (u[alan] === undefined) delete u[alan];
  return u;
}

// Opens the page and waits until start-up has drawn the table. Every dialog
// of the page is recorded in `sorular`; `cevap` decides it (true accepts).
export async function bemraAc(veri = {}, secenekler = {}) {
  const oturum = await sayfaAc("bemra", { ...secenekler, veri });
  const { page } = oturum;
  oturum.sorular = [];
  oturum.cevap = true;
  page.on("dialog", async (d) => {
    oturum.sorular.push({ tur: d.type(), mesaj: d.message() });
    if (oturum.cevap) await d.accept();
    else await d.dismiss();
  });
  oturum.hatalar = [];
  page.on("pageerror", (h) => oturum.hatalar.push(h.message));
  await page.waitForFunction(() => {
    const ilk = document.querySelector("#urun-satirlari")?.firstElementChild;
    return ilk && !ilk.classList.contains("yukleniyor");
  });
  oturum.kayitli = (kosul, ad = "urunler") => kayitliBekle(oturum, kosul, ad);
  return oturum;
}

// Waits until the stored data set satisfies the condition; answers its value.
async function kayitliBekle(oturum, kosul, ad) {
  let deger;
  for (let i = 0; i < 100; i++) {
    try {
      deger = JSON.parse(oturum.oku(ad));
    } catch {
      deger = null;
    }
    if (deger !== null && kosul(deger)) return deger;
    await new Promise((r) => setTimeout(r, 50));
  }
  throw new Error(`"${ad}" did not reach the expected state; stored: ${JSON.stringify(deger)?.slice(0, 2000)}`);
}

// Text of the product table's rows, one array of cell texts per row.
export async function satirlar(page) {
  return page.$$eval("#urun-satirlari tr", (trler) =>
    trler.map((tr) => Array.from(tr.cells, (td) => td.innerText.trim())),
  );
}

export async function sayac(page, id) {
  return Number(await page.textContent("#" + id));
}

// Ticks the row of the product with this id.
export async function sec(page, id) {
  await page.locator(`#urun-satirlari tr[data-id="${id}"] input.sec`).check();
}

// Dialogs open after the list was read again and close once the store took a
// change: these wait for that.
export const acilinca = (page, id) => page.waitForSelector("#" + id, { state: "visible" });
export const kapaninca = (page, id) => page.waitForSelector("#" + id, { state: "hidden" });

// Waits until the page has asked `n` questions in all.
export async function soruBekle(oturum, n) {
  for (let i = 0; i < 100 && oturum.sorular.length < n; i++) await new Promise((r) => setTimeout(r, 50));
  return oturum.sorular.at(-1);
}

export async function bildirimler(page) {
  return page.$$eval("#bildirim .bld", (b) => b.map((x) => ({ metin: x.textContent, tur: x.className })));
}
