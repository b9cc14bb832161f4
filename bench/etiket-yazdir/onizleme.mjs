// Preview of 1,000 labels on "a4-3x8" (42 pages), built and laid out in headless Chromium on the
// real BEMRA document, against a baseline in the same page that inserts as many empty label boxes
// on as many pages. Target: under 1 s, and at most 3 times the baseline. A preview built again (a
// setting changed, the window resized) takes the fits of the labels it drew before; beside it, the
// same preview of labels never drawn before, and the print area, which holds every label at once.
//   node bench/etiket-yazdir/onizleme.mjs
import { bemraAc, yazdirmaEkraninaGit, kaynakSec } from "../../tests/pages/etiket-yazdir/ortam.mjs";

const ADET = 1000;
const TEKRAR = 9;

const urunler = Array.from({ length: ADET }, (_, i) => {
  const yuk = "869" + String(i * 7919).padStart(9, "0");
  return {
    id: "b" + i,
    ad: (i % 3 ? "Ayçiçek yağı " : "Tam yağlı süzme peynir, çok uzun bir ürün adı ") + i,
    barkod: i % 4 === 3 ? "RAF-" + i : yuk,
    fiyat: 10 + (i % 500) + 0.5,
    eski: i % 5 === 0 ? 600 : 0,
    miktar: i % 2 ? 500 : 0,
    birim: "g",
    raf: "A-" + (i % 40),
    mensei: "Türkiye",
    adet: 1,
    basildi: 2,
    fiyatTarih: 1,
  };
});

const oturum = await bemraAc(urunler, { ayar: { magaza: "Yıldız Market", gRaf: true, gMensei: true } });
try {
  const { page } = oturum;
  await yazdirmaEkraninaGit(page);
  await kaynakSec(page, "Tümü");
  const sonuc = await page.evaluate(
    ({ tekrar }) => {
      const onizleme = document.getElementById("y-onizleme");
      const medyan = (s) => {
        const d = [...s].sort((a, b) => a - b);
        return d.length % 2 ? d[d.length >> 1] : (d[d.length / 2 - 1] + d[d.length / 2]) / 2;
      };
      // Built and laid out: reading a size forces the layout of everything inserted.
      const sure = (adim) => {
        const t0 = performance.now();
        adim();
        void onizleme.scrollHeight;
        return performance.now() - t0;
      };
      // Every page is laid out; labels are drawn on the pages in and near view.
      const sayfaSayisi = onizleme.querySelectorAll(".sayfa-kap").length;
      const etiketSayisi = Number(/(\d+) etiket/.exec(document.getElementById("y-ozet").textContent)[1]);
      const cizilen = onizleme.querySelectorAll(".etk").length;
      const s = BEMRA.sablonBul("a4-3x8");
      const bosKutular = () => {
        let html = "";
        for (let p = 0, k = 0; p < sayfaSayisi; p++) {
          html += '<div class="sayfa-kap"><div class="sayfa" style="width:210mm;height:297mm">';
          for (let j = 0; j < 24 && k < etiketSayisi; j++, k++) {
            html += '<div class="yer" style="left:' + (j % 3) * s.en + "mm;top:" + Math.floor(j / 3) * s.boy +
              'mm"><div class="etk" style="width:' + s.en + "mm;height:" + s.boy + 'mm"></div></div>';
          }
          html += "</div></div>";
        }
        onizleme.innerHTML = html;
      };
      const onizle = () => BEMRA.yazdir.girildi();
      // The same labels without barcodes show what the 1,000 inline barcode drawings cost.
      const barkodsuz = () => {
        BEMRA.ayar.gBarkod = false;
        BEMRA.yazdir.girildi();
        BEMRA.ayar.gBarkod = true;
      };
      // Labels not drawn before (every price changed by another amount each time), which are
      // fitted by laying them out; the prices go back after, so the other steps draw as before.
      let kacinci = 0;
      const yeniEtiketler = () => {
        const fark = ++kacinci;
        for (const u of BEMRA.urunler) u.fiyat += fark;
        BEMRA.yazdir.girildi();
        for (const u of BEMRA.urunler) u.fiyat -= fark;
      };
      const olcumler = { gercek: [], taban: [], barkodsuz: [], yeni: [] };
      const adimlar = { gercek: onizle, taban: bosKutular, barkodsuz, yeni: yeniEtiketler };
      for (const adim of Object.values(adimlar)) sure(adim);
      for (let i = 0; i < tekrar; i++) {
        for (const [ad, adim] of Object.entries(adimlar)) olcumler[ad].push(sure(adim));
      }
      return {
        sayfaSayisi,
        etiketSayisi,
        cizilen,
        gercek: medyan(olcumler.gercek),
        taban: medyan(olcumler.taban),
        barkodsuz: medyan(olcumler.barkodsuz),
        yeni: medyan(olcumler.yeni),
      };
    },
    { tekrar: TEKRAR },
  );
  // Every page at once: the print area that printing builds (hidden on screen, so built, not laid out).
  const baskiAlani = await page.evaluate(async (tekrar) => {
    window.print = () => {};
    const sureler = [];
    for (let i = 0; i < tekrar; i++) {
      // Printing reads the list again first, then builds the print area; both are timed.
      const t0 = performance.now();
      await BEMRA.yazdir.yazdir();
      sureler.push(performance.now() - t0);
      await new Promise((bitti) => setTimeout(bitti, 120));
      // The question after printing; the next print waits until it is answered.
      document.getElementById("dlg-basildi").close("hayir");
      await new Promise((bitti) => setTimeout(bitti, 20));
    }
    const etiket = document.querySelectorAll("#baski-alani .etk").length;
    sureler.sort((a, b) => a - b);
    return { sure: sureler[sureler.length >> 1], etiket };
  }, 5);
  console.log(`Önizleme: ${sonuc.etiketSayisi} etiket, ${sonuc.sayfaSayisi} sayfa, ${TEKRAR} tekrar (medyan)`);
  console.log(`  önizleme kuruldu ve yerleşti (görünen sayfalardaki etiketler çizili; bir ekran altındakiler bir kare sonra, toplam ${sonuc.cizilen}): ${sonuc.gercek.toFixed(1)} ms   (hedef < 1000 ms)`);
  console.log(`  boş etiket kutuları (taban): ${sonuc.taban.toFixed(1)} ms`);
  console.log(`  oran: ${(sonuc.gercek / sonuc.taban).toFixed(2)}   (hedef ≤ 3)`);
  console.log(`  ilk kez çizilen etiketlerle (bütün fiyatlar değişti): ${sonuc.yeni.toFixed(1)} ms, oran ${(sonuc.yeni / sonuc.taban).toFixed(2)}`);
  console.log(`  aynı önizleme barkodsuz: ${sonuc.barkodsuz.toFixed(1)} ms, oran ${(sonuc.barkodsuz / sonuc.taban).toFixed(2)}`);
  console.log(`  bütün sayfalar bir arada (liste yeniden okunup baskı alanı kuruldu, ${baskiAlani.etiket} etiket): ${baskiAlani.sure.toFixed(1)} ms`);
} finally {
  await oturum.kapat();
}
