// BEMRA's import of a 100,000-row CSV file chosen in the import dialog, in headless Chromium
// on the document the program carries: from the file's choice to the preview shown, and from
// "Aktar" to the list stored, each against `urunleriCoz` of the same text in the same page. Also
// the longest task on the page's thread in each step and whether progress was shown.
// Targets: preview ≤ 2 × urunleriCoz, import ≤ 4 × urunleriCoz, no task over 100 ms, progress
// shown in every step longer than 300 ms.
//   node bench/etiket/ice-aktar.mjs
import { sayfaAc } from "../../tests/pages/yardimci/tarayici.mjs";
import { ortakAnaAlanda } from "../../tests/pages/yardimci/ortak.mjs";
import { listeMetni } from "../ortak/liste-metni.mjs";
import { medyan } from "../ortak/olcum.mjs";

const SATIR = Number(process.env.SATIR) || 100000;
const TEKRAR = 3;

const metin = listeMetni(ortakAnaAlanda(), SATIR);

const oturum = await sayfaAc("bemra", { veri: { urunler: [] } });
const { page } = oturum;
page.on("dialog", (d) => d.accept());
const hazir = () => page.waitForFunction(() => document.getElementById("rozet-urun").textContent === "0");

// Watches the page's thread and the progress bar from the moment the step starts.
const gozcuKur = () =>
  page.evaluate(() => {
    window.olcum = { enUzun: 0, ilerleme: false };
    new PerformanceObserver((liste) => {
      for (const g of liste.getEntries()) window.olcum.enUzun = Math.max(window.olcum.enUzun, g.duration);
    }).observe({ type: "longtask" });
    const ilerleme = document.getElementById("i-ilerleme");
    new MutationObserver(() => {
      if (ilerleme && !ilerleme.hidden) window.olcum.ilerleme = true;
    }).observe(document.getElementById("dlg-ice"), { subtree: true, attributes: true, childList: true });
    window.olcum.bas = performance.now();
  });

try {
  await hazir();
  const coz = await page.evaluate(
    ({ metin, tekrar }) => {
      window.metin = metin;
      const sureler = [];
      for (let i = 0; i <= tekrar; i++) {
        const bas = performance.now();
        TN.urunleriCoz(window.metin);
        sureler.push(performance.now() - bas);
      }
      return sureler.slice(1);
    },
    { metin, tekrar: 5 },
  );

  const onizlemeler = [];
  const aktarimlar = [];
  let enUzunOnizleme = 0;
  let enUzunAktarim = 0;
  let onizlemeIlerlemesi = true;
  let aktarimIlerlemesi = true;
  for (let i = 0; i < TEKRAR; i++) {
    await page.click("#btn-ice-aktar");
    await page.evaluate((metin) => (window.dosya = new File([metin], "liste.csv", { type: "text/csv" })), metin);
    await gozcuKur();
    // The file handed to the input as the system's file dialog hands it.
    await page.evaluate(() => {
      const aktarim = new DataTransfer();
      aktarim.items.add(window.dosya);
      const girdi = document.getElementById("i-dosya");
      girdi.files = aktarim.files;
      window.olcum.bas = performance.now();
      girdi.dispatchEvent(new Event("change"));
    });
    await page.waitForFunction(() => /yeni ürün/.test(document.getElementById("i-onizleme").textContent) && !document.getElementById("i-aktar").disabled, null, { timeout: 300000 });
    const onizleme = await page.evaluate(() => ({ ms: performance.now() - window.olcum.bas, ...window.olcum }));
    onizlemeler.push(onizleme.ms);
    enUzunOnizleme = Math.max(enUzunOnizleme, onizleme.enUzun);
    if (onizleme.ms > 300) onizlemeIlerlemesi &&= onizleme.ilerleme;

    await gozcuKur();
    // The click's own wait for the page would time out while a large list is stored.
    await page.evaluate(() => setTimeout(() => document.getElementById("i-aktar").click()));
    await page.waitForFunction((n) => document.getElementById("rozet-urun").textContent === String(n), SATIR, { timeout: 300000 });
    await page.waitForFunction(() => document.getElementById("dlg-ice").hidden, null, { timeout: 300000 });
    // Stored: the file holds the whole list.
    while (JSON.parse(oturum.oku("urunler") || "[]").length !== SATIR) await new Promise((r) => setTimeout(r, 20));
    const aktarim = await page.evaluate(() => ({ ms: performance.now() - window.olcum.bas, ...window.olcum }));
    aktarimlar.push(aktarim.ms);
    enUzunAktarim = Math.max(enUzunAktarim, aktarim.enUzun);
    if (aktarim.ms > 300) aktarimIlerlemesi &&= aktarim.ilerleme;

    oturum.yaz("urunler", []);
    await page.reload();
    await hazir();
  }

  const satir = (ad, ms, ek = "") => console.log(`${ad.padEnd(48)} ${ms.toFixed(1).padStart(9)} ms${ek}`);
  const oran = (ad, pay, payda, hedef) => {
    const o = pay / payda;
    console.log(`${ad.padEnd(48)} ${o.toFixed(2).padStart(9)}     (hedef ≤ ${hedef}: ${o <= hedef ? "tamam" : "AŞILDI"})`);
  };
  const evet = (b) => (b ? "evet" : "HAYIR");
  console.log(`BEMRA, ${SATIR} satırlık CSV dosyası (${(Buffer.byteLength(metin) / 1e6).toFixed(1)} MB), medyanlar`);
  const taban = medyan(coz);
  satir("taban: urunleriCoz aynı metin", taban);
  satir("dosya seçildi → önizleme", medyan(onizlemeler));
  oran("  oran önizleme / urunleriCoz", medyan(onizlemeler), taban, 2);
  satir("  en uzun görev", enUzunOnizleme, `  (hedef ≤ 100 ms: ${enUzunOnizleme <= 100 ? "tamam" : "AŞILDI"})`);
  console.log(`  300 ms üstünde ilerleme gösterildi: ${evet(onizlemeIlerlemesi)}`);
  satir("Aktar → saklandı", medyan(aktarimlar));
  oran("  oran aktarım / urunleriCoz", medyan(aktarimlar), taban, 4);
  satir("  en uzun görev", enUzunAktarim, `  (hedef ≤ 100 ms: ${enUzunAktarim <= 100 ? "tamam" : "AŞILDI"})`);
  console.log(`  300 ms üstünde ilerleme gösterildi: ${evet(aktarimIlerlemesi)}`);
} finally {
  await oturum.kapat();
}
