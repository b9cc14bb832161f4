// Kiosk speed with 100,000 stored products, in headless Chromium on the carried page:
//   indexing (indeksle) against building a Map of the codes, and the index after the other program
//   changed one product's code (dizinGuncelle, which a refresh by changes uses);
//   one scan (Enter) until the result card is painted, against setting the same texts into the
//   card directly. Prints medians in milliseconds and the ratios.
// Run: node bench/kiosk/olc.mjs   (needs build/linux/tests/sayfa-sunucu, or TANZO_SAYFA_SUNUCU)
import { sayfaAc } from '../../tests/pages/yardimci/tarayici.mjs';

const URUN_SAYISI = 100_000;
const TEKRAR = 31;

function urunler() {
  const liste = [];
  for (let i = 0; i < URUN_SAYISI; i++) {
    const govde = String(869000000000 + i);
    // A third are stored as 12 digits, as older imports left them; the rest with the check digit.
    const barkod = i % 3 === 0 ? govde : govde + '0';
    liste.push({
      id: 'u' + i, barkod, ad: 'Ürün ' + i + ' Ayçiçek yağı 1 lt', fiyat: 10 + (i % 500), eski: i % 4 === 0 ? 20 + (i % 500) : 0,
      birim: i % 2 ? 'g' : 'adet', miktar: i % 2 ? 500 : 0, mensei: 'Türkiye', raf: 'A' + (i % 40), kategori: 'Gıda',
      adet: 1, eklendi: 0, fiyatTarih: 0,
    });
  }
  return liste;
}

const oturum = await sayfaAc('kuvil', { veri: { urunler: urunler(), 'fiyat-ayar': { ses: '0' } } });
const { page } = oturum;
try {
  await page.waitForFunction((n) => document.getElementById('urunSayisi').textContent === String(n), URUN_SAYISI, { timeout: 60_000 });
  const sonuc = await page.evaluate(async (tekrar) => {
    const urunler = KUVIL.urunler;
    const medyan = (d) => { const s = [...d].sort((a, b) => a - b); return s[s.length >> 1]; };
    const cizildi = () => new Promise((coz) => requestAnimationFrame(() => setTimeout(coz, 0)));

    const indeks = [], harita = [];
    for (let i = 0; i < tekrar; i++) {
      let t = performance.now();
      KUVIL.indeksle();
      indeks.push(performance.now() - t);
      t = performance.now();
      const m = new Map();
      for (const u of urunler) m.set(u.barkod, u);
      harita.push(performance.now() - t);
    }

    // The other program changed one product's code: only its codes are placed again.
    const guncelleme = [];
    for (let i = 0; i < tekrar; i++) {
      const u = urunler[(i * 7919) % urunler.length];
      const once = { ...u };
      u.barkod = 'X' + i;
      const t = performance.now();
      KUVIL.dizinGuncelle([[once, u]]);
      guncelleme.push(performance.now() - t);
      u.barkod = once.barkod;
      KUVIL.dizinGuncelle([[{ ...u, barkod: 'X' + i }, u]]);
    }

    const tus = (key) => document.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true }));
    const tarama = [], taban = [], taramaBetik = [], tabanBetik = [];
    for (let i = 0; i < tekrar + 5; i++) {
      const u = urunler[(i * 7919) % urunler.length];
      const kod = u.barkod.length === 12 ? u.barkod + TN.eanKontrol(u.barkod) : u.barkod;
      for (const c of kod) tus(c);
      await cizildi();
      let t = performance.now();
      tus('Enter');
      const betik = performance.now() - t;
      await cizildi();
      const sure = performance.now() - t;

      t = performance.now();
      document.getElementById('kartAd').textContent = u.ad;
      document.getElementById('kartCipler').innerHTML = document.getElementById('kartCipler').innerHTML;
      document.getElementById('fiyatTam').textContent = document.getElementById('fiyatTam').textContent;
      document.getElementById('fiyatKurus').textContent = document.getElementById('fiyatKurus').textContent;
      document.getElementById('kartBirim').textContent = document.getElementById('kartBirim').textContent;
      const tabanBetikSure = performance.now() - t;
      await cizildi();
      const tabanSure = performance.now() - t;
      if (i >= 5) {
        tarama.push(sure); taban.push(tabanSure);
        taramaBetik.push(betik); tabanBetik.push(tabanBetikSure);
      }
    }
    return {
      indeks: medyan(indeks), harita: medyan(harita), guncelleme: medyan(guncelleme), tarama: medyan(tarama), taban: medyan(taban),
      taramaBetik: medyan(taramaBetik), tabanBetik: medyan(tabanBetik),
    };
  }, TEKRAR);

  const ms = (x) => x.toFixed(2).padStart(8) + ' ms';
  const hedef = (tutar) => (tutar ? 'met' : 'MISSED');
  const taramaOrani = sonuc.tarama / sonuc.taban;
  console.log(`KUVIL with ${URUN_SAYISI} products, medians of ${TEKRAR} runs`);
  console.log(`indeksle                 ${ms(sonuc.indeks)}   [target < 300 ms: ${hedef(sonuc.indeks < 300)}]`);
  console.log(`  baseline Map of codes  ${ms(sonuc.harita)}   ratio ${(sonuc.indeks / sonuc.harita).toFixed(1)}`);
  console.log(`one code changed (dizinGuncelle) ${ms(sonuc.guncelleme)}   [target < 50 ms: ${hedef(sonuc.guncelleme < 50)}]`);
  console.log(`scan (Enter) to paint    ${ms(sonuc.tarama)}   [target < 50 ms, at most 3 × baseline: ${hedef(sonuc.tarama < 50 && taramaOrani <= 3)}]`);
  console.log(`  baseline texts to card ${ms(sonuc.taban)}   ratio ${taramaOrani.toFixed(2)}`);
  // The script's own share, without the wait for the frame, which a loaded machine stretches.
  console.log(`scan handling in script  ${ms(sonuc.taramaBetik)}`);
  console.log(`  baseline texts only    ${ms(sonuc.tabanBetik)}   ratio ${(sonuc.taramaBetik / sonuc.tabanBetik).toFixed(2)}`);
} finally {
  await oturum.kapat();
}
