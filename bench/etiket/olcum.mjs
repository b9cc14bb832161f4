// BEMRA with 50,000 stored products, in headless Chromium on the document the
// program carries: start-up to the drawn table, the redraw after one search
// keystroke, and the preview and merge of a 50,000-row paste. Each figure is a
// median, set beside a baseline measured in the same page: the same 600 rows
// drawn as a plain table with one innerHTML, and the paste split with
// String.split. Targets: start-up under 1.5 s, redraw at most 2 times its
// baseline, preview and merge under 1 s each. Also the list's answer alone,
// from the binding call to the resolved value: at most 2 times JSON.parse of
// the answer's JSON text in the same page.
//   node bench/etiket/olcum.mjs
import { sayfaAc } from "../../tests/pages/yardimci/tarayici.mjs";
import { medyan } from "../ortak/olcum.mjs";

const URUN = 50000;
const ACILIS = 5;
const BIRLESTIRME = 3;
const ARAMALAR = ["ç", "1", "ka", "yağ", "2", "süt", "o", "ı", "u", "9", "raf a", "ü", "e", "ş"];
const KATEGORILER = ["Süt ürünleri", "Çay ve kahve", "Şekerleme", "Temizlik", "İçecek", "Unlu mamul", "Sebze", "Meyve"];
const ADLAR = ["Ayçiçek yağı 1 lt", "Tam yağlı süt 1 lt", "Çay 500 g", "Toz şeker 1 kg", "Islak mendil", "İrmik helvası", "Ülker çikolata", "Zeytin 400 g"];

function eanKontrol(d) {
  let t = 0;
  for (let i = 0; i < d.length; i++) t += Number(d[d.length - 1 - i]) * (i % 2 ? 1 : 3);
  return (10 - (t % 10)) % 10;
}
const barkod = (i) => {
  const yuk = "869" + String(i).padStart(9, "0");
  return yuk + eanKontrol(yuk);
};

const urunler = Array.from({ length: URUN }, (_, i) => ({
  id: "u" + i,
  barkod: i % 50 === 7 ? "" : barkod(i),
  ad: ADLAR[i % ADLAR.length] + " " + i,
  fiyat: 5 + (i % 900) + 0.9,
  eski: i % 9 === 0 ? 1000 : 0,
  birim: i % 3 ? "g" : "adet",
  miktar: i % 3 ? 500 : 0,
  mensei: "Türkiye",
  raf: "Raf " + String.fromCharCode(65 + (i % 20)) + "-" + (i % 40),
  kategori: KATEGORILER[i % KATEGORILER.length],
  adet: 1,
  eklendi: 1700000000000,
  fiyatTarih: 1700000000000 + (i % 7) * 1000,
  basildi: 1700000003000,
}));

// Half of the rows update known barcodes, half bring new products.
const yapistirma = ["Barkod\tÜrün adı\tFiyat\tEski fiyat\tBirim\tMiktar\tRaf\tKategori"]
  .concat(
    Array.from({ length: URUN }, (_, i) => {
      const kod = i % 2 ? barkod(i) : barkod(URUN + i);
      return [kod, "Yeni ürün " + i, (12.5 + (i % 300)).toFixed(2).replace(".", ","), "", "kg", "1", "B-" + (i % 30), "Yeni"].join("\t");
    }),
  )
  .join("\r\n");

const bilinen = new Set(urunler.map((u) => u.barkod));
const birlesikSayi = URUN + yapistirma.split("\r\n").slice(1).filter((r) => !bilinen.has(r.split("\t")[0])).length;

const satir = (ad, ms, ek = "") => console.log(`${ad.padEnd(52)} ${ms.toFixed(1).padStart(9)} ms${ek}`);
const hedefli = (ms, hedef) => `  (hedef < ${hedef} ms: ${ms < hedef ? "tamam" : "AŞILDI"})`;

const oturum = await sayfaAc("bemra", { veri: { urunler } });
const { page } = oturum;
// The import asks before it stores doubtful prices: the benchmark says yes.
page.on("dialog", (d) => d.accept());
try {
  const tabloCizildi = () => page.waitForFunction(() => document.querySelectorAll("#urun-satirlari tr").length === 601, null, { timeout: 120000 });
  await tabloCizildi();

  // Installed in every load of the page: the baseline drawing and the start-up clock.
  await page.addInitScript(() => {
    // The same rows, drawn plainly in the same card: the baseline of every drawing.
    window.duzTablo = () => {
      const liste = BEMRA.tablo.suzulmus().slice(0, 600);
      const tablo = document.createElement("table");
      document.querySelector(".tablo-kart").append(tablo);
      const bas = performance.now();
      tablo.innerHTML =
        "<tbody>" +
        liste
          .map((u) => `<tr><td>${TN.esc(u.barkod)}</td><td>${TN.esc(u.ad)}</td><td>${TN.para(u.fiyat)}</td><td>${TN.esc(u.raf)} · ${TN.esc(u.kategori)}</td><td>${u.adet}</td></tr>`)
          .join("") +
        "</tbody>";
      void tablo.offsetHeight;
      const sure = performance.now() - bas;
      tablo.remove();
      return sure;
    };
    // Start-up: from navigation to the first frame that shows the table.
    new MutationObserver((_, gozcu) => {
      const govde = document.getElementById("urun-satirlari");
      if (govde && govde.children.length > 600) {
        gozcu.disconnect();
        requestAnimationFrame(() => {
          window.cizildi = performance.now();
          // The host's answers travel over HTTP here, over the web view's channel in the
          // program: from the first call to the arrival of the list's answer.
          const cagrilar = performance.getEntriesByType("resource").filter((e) => e.name.endsWith("/rpc"));
          const liste = cagrilar.reduce((a, e) => (e.encodedBodySize > a.encodedBodySize ? e : a), cagrilar[0]);
          window.baglantiBeklemesi = cagrilar.length ? liste.responseEnd - Math.min(...cagrilar.map((e) => e.startTime)) : 0;
        });
      }
    }).observe(document, { childList: true, subtree: true });
  });
  const acilislar = [];
  const tasimalar = [];
  const sayfaIsi = [];
  for (let i = 0; i < ACILIS; i++) {
    // A stored list that differs from the last start's, so no cache of the
    // browser holds the compiled answer from the run before.
    urunler[0].ad = ADLAR[0] + " açılış " + i;
    oturum.yaz("urunler", urunler);
    await page.reload();
    await page.waitForFunction(() => window.cizildi, null, { timeout: 120000 });
    const olcum = await page.evaluate(() => ({
      cizildi: window.cizildi,
      tasima: window.baglantiBeklemesi,
    }));
    acilislar.push(olcum.cizildi);
    tasimalar.push(olcum.tasima);
    sayfaIsi.push(olcum.cizildi - olcum.tasima);
  }
  urunler[0].ad = ADLAR[0] + " 0";
  oturum.yaz("urunler", urunler);
  const acilisTabani = medyan(await page.evaluate(() => Array.from({ length: 9 }, () => window.duzTablo())));

  // The list's answer alone: from the binding call to the resolved value, against
  // JSON.parse of the answer's JSON text in the same page.
  const buyukYanit = await page.evaluate(async () => {
    const yanit = [];
    const ayristirma = [];
    let boy = 0;
    for (let i = 0; i < 7; i++) {
      let bas = performance.now();
      const metin = await tnVeri("urunler");
      yanit.push(performance.now() - bas);
      boy = metin.length;
      const json = JSON.stringify(metin);
      bas = performance.now();
      JSON.parse(json);
      ayristirma.push(performance.now() - bas);
    }
    return { yanit, ayristirma, boy };
  });

  // One search keystroke: the redraw that the debounce runs, from the table of
  // the search before, and the whole way from the key. Each search must change
  // the table, or a redraw that changes nothing would be timed.
  const arama = await page.evaluate(async (aramalar) => {
    const ara = document.getElementById("ara");
    const govde = document.getElementById("urun-satirlari");
    const kart = document.querySelector(".tablo-kart");
    const imza = () => govde.firstElementChild.dataset.id + " " + govde.lastElementChild.textContent + " " + govde.children.length;
    const cizim = [];
    const taban = [];
    const tus = [];
    let onceki = "";
    ara.value = onceki;
    BEMRA.yenidenCiz();
    for (const metin of aramalar) {
      const oncekiImza = imza();
      ara.value = metin;
      let bas = performance.now();
      BEMRA.yenidenCiz();
      void kart.scrollHeight;
      cizim.push(performance.now() - bas);
      if (imza() === oncekiImza) throw new Error(`"${metin}" draws the same table as "${onceki}"`);
      taban.push(window.duzTablo());
      ara.value = onceki;
      BEMRA.yenidenCiz();
      await new Promise((bitti) => {
        new MutationObserver((_, gozcu) => {
          gozcu.disconnect();
          void kart.scrollHeight;
          tus.push(performance.now() - bas);
          bitti();
        }).observe(govde, { childList: true, subtree: true, characterData: true, attributes: true });
        ara.value = metin;
        bas = performance.now();
        ara.dispatchEvent(new Event("input"));
      });
      onceki = metin;
    }
    return { cizim, taban, tus };
  }, ARAMALAR);

  // The paste: preview on input, merge on "Aktar". The store is put back after each merge.
  const onizlemeler = [];
  const bolmeler = [];
  const birlestirmeler = [];
  for (let i = 0; i < BIRLESTIRME; i++) {
    const olcum = await page.evaluate(async (metin) => {
      document.getElementById("btn-ice-aktar").click();
      const alan = document.getElementById("i-metin");
      const onizleme = [];
      const bolme = [];
      let hucre = 0;
      for (let k = 0; k < 3; k++) {
        alan.value = metin;
        const ilerleme = document.getElementById("i-ilerleme");
        const sonuc = document.getElementById("i-onizleme");
        sonuc.textContent = "";
        let bas = performance.now();
        alan.dispatchEvent(new Event("input"));
        // The preview reads in slices: it ends when its result is written.
        while (sonuc.textContent === "" || !ilerleme.hidden) await new Promise((r) => setTimeout(r, 1));
        onizleme.push(performance.now() - bas);
        bas = performance.now();
        for (const s of metin.split("\n")) hucre += s.split("\t").length;
        bolme.push(performance.now() - bas);
      }
      // The merge reads the stored list afresh first, so it ends asynchronously.
      const once = BEMRA.urunler.length;
      const bas = performance.now();
      document.getElementById("i-aktar").click();
      while (BEMRA.urunler.length === once && performance.now() - bas < 60000) await new Promise((r) => setTimeout(r, 1));
      void document.querySelector(".tablo-kart").scrollHeight;
      const birlestirme = performance.now() - bas;
      return { onizleme, bolme, birlestirme, sayi: BEMRA.urunler.length, hucre };
    }, yapistirma);
    if (olcum.sayi !== birlesikSayi) throw new Error("merge gave " + olcum.sayi + " products");
    onizlemeler.push(...olcum.onizleme);
    bolmeler.push(...olcum.bolme);
    birlestirmeler.push(olcum.birlestirme);
    await new Promise((r) => setTimeout(r, 3000));
    oturum.yaz("urunler", urunler);
    await page.reload();
    await tabloCizildi();
  }

  console.log(`BEMRA, ${URUN} ürün (medyanlar)`);
  const acilis = medyan(acilislar);
  satir("açılış → tablo çizildi", acilis, hedefli(acilis, 1500));
  satir("  bağlama yanıtının taşınması (burada HTTP)", medyan(tasimalar));
  const kendi = medyan(sayfaIsi);
  satir("  sayfanın kendi işi (taşıma dışında)", kendi, hedefli(kendi, 1500));
  satir("  taban: aynı 600 satır düz tablo (innerHTML)", acilisTabani, `  (oran ${(acilis / acilisTabani).toFixed(1)}, kendi işi ${(kendi / acilisTabani).toFixed(1)})`);
  const yanitSuresi = medyan(buyukYanit.yanit);
  const ayristirmaSuresi = medyan(buyukYanit.ayristirma);
  satir(`liste yanıtı (${(buyukYanit.boy / 1e6).toFixed(1)} M karakter): çağrıdan değere`, yanitSuresi);
  satir("  taban: yanıtın JSON metninin JSON.parse'ı", ayristirmaSuresi);
  const yanitOrani = yanitSuresi / ayristirmaSuresi;
  console.log(`${"  oran".padEnd(52)} ${yanitOrani.toFixed(2).padStart(9)}     (hedef ≤ 2: ${yanitOrani <= 2 ? "tamam" : "AŞILDI"})`);
  const cizim = medyan(arama.cizim);
  const aramaTabani = medyan(arama.taban);
  satir("arama: bekleme sonrası yeniden çizim", cizim);
  satir("  taban: aynı satırlar düz tablo (innerHTML)", aramaTabani);
  const oran = cizim / aramaTabani;
  console.log(`${"  oran".padEnd(52)} ${oran.toFixed(2).padStart(9)}     (hedef ≤ 2: ${oran <= 2 ? "tamam" : "AŞILDI"})`);
  satir("  tuştan çizime, 120 ms bekleme dahil", medyan(arama.tus));
  const onizleme = medyan(onizlemeler);
  const bolme = medyan(bolmeler);
  const birlestirme = medyan(birlestirmeler);
  satir(`içe aktarma önizlemesi (${URUN} satır)`, onizleme, hedefli(onizleme, 1000) + `  (oran ${(onizleme / bolme).toFixed(1)})`);
  satir(`içe aktarma birleştirmesi (${URUN} satır)`, birlestirme, hedefli(birlestirme, 1000) + `  (oran ${(birlestirme / bolme).toFixed(1)})`);
  satir("  taban: String.split ile bölme", bolme);
} finally {
  await oturum.kapat();
}
