// Shared steps of the print-screen tests: open BEMRA with a product list, go to the print
// screen, and read labels and pages back as plain measurements.
import assert from "node:assert/strict";
import { sayfaAc } from "../yardimci/tarayici.mjs";

export const PX_MM = 96 / 25.4;

let sira = 0;

// A product already printed after its last price change, so it is not price-changed unless a
// test says so.
export function urun(alanlar = {}) {
  sira += 1;
  return { id: "u" + sira, ad: "Ürün " + sira, fiyat: 10, adet: 1, eklendi: 1, fiyatTarih: 1, basildi: 2, ...alanlar };
}

export async function bemraAc(urunler, { ayar, saat, genislik = 1400, yukseklik = 900 } = {}) {
  const veri = { urunler };
  if (ayar) veri["etiket-ayar"] = ayar;
  const oturum = await sayfaAc("bemra", { veri, saat, gorunum: { width: genislik, height: yukseklik } });
  const { page } = oturum;
  await page.waitForFunction((n) => document.getElementById("rozet-urun").textContent === String(n), urunler.length);
  return oturum;
}

export async function yazdirmaEkraninaGit(page) {
  await page.click('.yan .git[data-ekran="yazdir"]');
}

export async function kaynakSec(page, ad) {
  await page.locator(".y-kaynak", { hasText: ad }).click();
}

export async function sablonSec(page, id) {
  await page.selectOption("#y-sablon", id);
}

export const ozet = (page) => page.textContent("#y-ozet");

// The labels of every page under a target, in mm from the page's top left corner, whatever the
// page's scale.
export function sayfalariOku(page, hedef) {
  return page.evaluate((hedef) => {
    const mm = 96 / 25.4;
    return Array.from(document.querySelectorAll(hedef + " .sayfa"), (sayfa) => {
      const s = sayfa.getBoundingClientRect();
      const olcek = s.width / parseFloat(getComputedStyle(sayfa).width);
      return Array.from(sayfa.querySelectorAll(".etk"), (etk) => {
        const r = etk.getBoundingClientRect();
        return {
          ad: etk.querySelector(".etk-ad").textContent,
          sol: (r.left - s.left) / olcek / mm,
          ust: (r.top - s.top) / olcek / mm,
        };
      });
    });
  }, hedef);
}

// The preview's labels once every page has them: the pages below the one in view get their
// labels a frame later.
export async function hepsiCizili(page) {
  await bekle(() => page.$$eval("#y-onizleme .sayfa-kap", (k) => k.filter((x) => !x.firstElementChild).length), (n) => n === 0);
  return sayfalariOku(page, "#y-onizleme");
}

// Pages of labels compared with positions to 0.15 mm, since layout snaps to fractions of a pixel:
// each measured label close enough to the expected one is replaced by it before comparing.
export function sayfalarAyni(gercek, beklenen, mesaj) {
  const pay = 0.15;
  const yakin = (e, b) => b && e.ad === b.ad && Math.abs(e.sol - b.sol) <= pay && Math.abs(e.ust - b.ust) <= pay;
  const duzeltilmis = gercek.map((sayfa, i) => sayfa.map((e, j) => (yakin(e, beklenen[i]?.[j]) ? beklenen[i][j] : e)));
  assert.deepEqual(duzeltilmis, beklenen, mesaj);
}

// One label drawn on its own at full size, measured: rectangles in px relative to the label.
export function etiketCiz(page, u, sablon, ayarFarki = {}) {
  return page.evaluate(
    ([u, sablon, fark]) => {
      let kutu = document.getElementById("deneme-etiketi");
      if (!kutu) {
        kutu = document.createElement("div");
        kutu.id = "deneme-etiketi";
        kutu.style.cssText = "position:fixed;left:0;top:0;z-index:100";
        document.body.appendChild(kutu);
      }
      const s = BEMRA.sablonBul(sablon);
      kutu.innerHTML = BEMRA.etiketCiz(u, s, { ...BEMRA.ayar, ...fark }, true);
      BEMRA.etiketleriSigdir([kutu.firstElementChild], s);
      const etk = kutu.firstElementChild;
      const e = etk.getBoundingClientRect();
      const kutusu = (el) => {
        const r = el.getBoundingClientRect();
        return { sol: r.left - e.left, ust: r.top - e.top, sag: r.right - e.left, alt: r.bottom - e.top, en: r.width, boy: r.height };
      };
      const bul = (secici) => etk.querySelector(secici);
      const stil = (el) => getComputedStyle(el);
      const parca = (secici, ek) => {
        const el = bul(secici);
        return el ? { metin: el.textContent, kutu: kutusu(el), renk: stil(el).color, ...(ek ? ek(el) : {}) } : null;
      };
      const fiyat = bul(".etk-fiyat");
      const kurus = bul(".etk-kurus");
      const lira = document.createRange();
      lira.selectNodeContents(fiyat.firstChild);
      const liraKutusu = lira.getBoundingClientRect();
      return {
        en: e.width,
        boy: e.height,
        html: etk.outerHTML,
        ad: parca(".etk-ad", (el) => ({
          boyut: parseFloat(stil(el).fontSize),
          kaydirma: el.scrollHeight,
          gorunen: el.clientHeight,
        })),
        fiyat: {
          lira: fiyat.firstChild.textContent,
          kurus: kurus.textContent,
          renk: stil(fiyat).color,
          boyut: parseFloat(stil(fiyat).fontSize),
          kurusBoyut: parseFloat(stil(kurus).fontSize),
          kurusAlt: kurus.getBoundingClientRect().bottom - e.top,
          liraAlt: liraKutusu.bottom - e.top,
          kutu: kutusu(fiyat),
        },
        birim: parca(".etk-birim"),
        eski: parca(".etk-eski", (el) => ({
          cizgi: stil(el).textDecorationLine,
          cizgiRengi: stil(el).textDecorationColor,
        })),
        serit: parca(".etk-serit", (el) => ({ zemin: stil(el).backgroundColor })),
        rozet: parca(".etk-rozet"),
        barkod: parca(".etk-bk", (el) => ({
          rakamli: el.querySelector("svg text") !== null,
          svg: el.querySelector("svg") !== null,
          genislik: el.querySelector("svg")?.getAttribute("width") ?? null,
          yazili: el.classList.contains("etk-bk-yazi"),
        })),
        sag: parca(".etk-sag"),
        altbilgi: bul(".etk-alt") ? Array.from(bul(".etk-alt").children, (c) => c.textContent) : null,
        altbilgiKutusu: bul(".etk-alt") ? kutusu(bul(".etk-alt")) : null,
        satirKutusu: bul(".etk-satir") ? kutusu(bul(".etk-satir")) : null,
        kesim: bul(".etk-kesim") !== null,
      };
    },
    [u, sablon, ayarFarki],
  );
}

// Lets the test see whether, and how often, the print dialog was opened.
export async function baskiyiYakala(page) {
  await page.evaluate(() => {
    window.__baskiSayisi = 0;
    window.print = () => {
      window.__baskiSayisi += 1;
    };
  });
}

export const baskiSayisi = (page) => page.evaluate(() => window.__baskiSayisi);

// The question asked once the print dialog has closed.
export const basildiSorusu = (page) => page.locator("#dlg-basildi[open]");
export const basildiCevapla = (page, cevap) => basildiSorusu(page).getByRole("button", { name: cevap, exact: true }).click();

// Polls until the step gives a value that passes the check; the last value goes back either way,
// so the test's own assertion says what went wrong.
export async function bekle(adim, kosul, sure = 10000) {
  const son = Date.now() + sure;
  for (;;) {
    const deger = await adim();
    if (kosul(deger) || Date.now() > son) return deger;
    await new Promise((r) => setTimeout(r, 50));
  }
}

export const bildirimler = (page) => page.$$eval("#bildirim .bld", (b) => b.map((x) => [x.textContent, x.className]));
