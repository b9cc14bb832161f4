// Plays a user of one offline program for the two-program test: a seeded run
// of product edits, each made through the page's own handlers, and a note of
// what every edit changed in the page's list, for the test's model of the merge.
// The host appends the call with { taraf, tohum, sayi, baslangic }, and for two
// PCs on a shared list folder `ortak`, the folder, set through the page first.
// With `ortak`, KUVIL also scans a product after each step and BEMRA notes its
// status line, each with the time, and both wait for changes kept waiting
// before they finish. `senaryo: "yayilma"` plays prices that BEMRA sets one
// after another and KUVIL scans until its answer shows each.
(function (ayar) {
  "use strict";

  const ALANLAR = ["ad", "fiyat", "eski", "fiyatTarih", "raf", "kategori", "adet", "basildi"];
  const bemraMi = ayar.taraf === "bemra";
  const harf = bemraMi ? "B" : "K";

  // mulberry32, as in the page tests, so a run can be replayed from its seed.
  let tohum = ayar.tohum >>> 0;
  function r() {
    tohum = (tohum + 0x6d2b79f5) >>> 0;
    let t = tohum;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  }
  const tam = (n) => Math.floor(r() * n);
  const sec = (dizi) => dizi[tam(dizi.length)];
  const bekle = (ms) => new Promise((coz) => setTimeout(coz, ms));
  const el = (id) => document.getElementById(id);

  const duzenlemeler = [];
  const bildirimler = [];
  const aksaklar = [];
  const taramalar = [];
  const durumlar = [];
  const saklananlar = [];
  let eylem = 0;
  let sayac = 0;
  // Every value an edit writes is new, so the test can tell whose it is.
  const yeni = () => ++sayac;
  const fiyatYazisi = (n) => String(10 + n) + (bemraMi ? ",25" : ",75");

  const kayit = (u) => {
    const k = {};
    for (const a of ALANLAR) if (u[a] !== undefined) k[a] = u[a];
    return k;
  };
  // Products of a long list's filler ("D…" codes) only make it long: never played, nor noted.
  const oynanan = (liste) => (ayar.dolgu ? liste.filter((u) => !(u && String(u.barkod).startsWith("D"))) : liste);
  const anlik = (liste) => new Map(oynanan(liste).filter((u) => u && u.barkod).map((u) => [String(u.barkod), kayit(u)]));

  // One entry per product the step changed: the product as this page held it before and after.
  function farkiYaz(tur, once, sonra, ek) {
    const girdiler = [];
    for (const barkod of new Set([...once.keys(), ...sonra.keys()])) {
      const a = once.get(barkod) ?? null;
      const b = sonra.get(barkod) ?? null;
      if (JSON.stringify(a) === JSON.stringify(b)) continue;
      const g = { eylem, tur, barkod, once: a, sonra: b, t: Date.now(), ...ek };
      girdiler.push(g);
      duzenlemeler.push(g);
    }
    return girdiler;
  }

  // A step that changes the list in one go, noted around it.
  function anindaDegistir(tur, liste, adim, ek) {
    const once = anlik(liste());
    adim();
    return farkiYaz(tur, once, anlik(liste()), ek);
  }

  // Stored-at-once changes run their step inside the store's queue: noted
  // there, and marked when the store did not take them (the page then took them back).
  let bekleyen = null;
  let siradakiTur = "";
  function depoyuIzle(depo, liste) {
    const asil = depo.degistir;
    depo.degistir = (islem, secenek) => {
      let girdiler = [];
      const tur = siradakiTur;
      const is = asil.call(depo, (not) => {
        const once = anlik(liste());
        const sonuc = islem(not);
        girdiler = farkiYaz(tur, once, anlik(liste()));
        return sonuc;
      }, secenek);
      bekleyen = is.then((tamam) => {
        if (!tamam) for (const g of girdiler) g.saklanmadi = true;
      });
      return is;
    };
  }

  async function tiklaVeBekle(tur, id) {
    bekleyen = null;
    siradakiTur = tur;
    asama = tur + ": clicked " + id;
    el(id).click();
    if (bekleyen) {
      asama = tur + ": waiting for the store";
      await bekleyen;
    }
    asama = tur + ": done";
    await bekle(0);
  }

  // ---- BEMRA ----

  // The shared codes that both programs add, one after another.
  let ortakKod = 0;

  async function bemraDuzenle(B, alanlar, tur, u = sec(oynanan(B.urunler))) {
    if (!u) return;
    asama = tur + ": opening the dialog";
    await B.duzenleyici.ac(u);
    if (el("dlg-urun").hidden) return;  // deleted by the kiosk meanwhile; the page said so
    await bekle(tam(200));  // the user types
    for (const [ad, deger] of Object.entries(alanlar)) el("d-" + ad).value = deger;
    await tiklaVeBekle(tur, "d-kaydet");
    if (!el("dlg-urun").hidden) {
      aksaklar.push(tur + ": the dialog stayed open");
      B.diyalogKapat("dlg-urun");
    }
  }

  async function bemraEkle(B) {
    const barkod = r() < 0.5 ? "C" + ++ortakKod : "B" + yeni();
    if (B.urunler.some((u) => u.barkod === barkod)) return;
    el("btn-yeni").click();
    for (let i = 0; i < 100 && el("dlg-urun").hidden; i++) await bekle(10);
    if (el("dlg-urun").hidden) return;
    await bekle(tam(200));
    const n = yeni();
    el("d-barkod").value = barkod;
    el("d-ad").value = "B" + n + " ürün";
    el("d-fiyat").value = fiyatYazisi(n);
    el("d-raf").value = "RB" + n;
    el("d-kategori").value = "KB" + n;
    await tiklaVeBekle("ekle", "d-kaydet");
    if (!el("dlg-urun").hidden) B.diyalogKapat("dlg-urun");  // the code arrived from the kiosk meanwhile
  }

  async function bemraSil(B) {
    if (B.urunler.length < 5) return;
    const u = sec(oynanan(B.urunler));
    asama = "sil: opening the dialog";
    await B.duzenleyici.ac(u);
    if (el("dlg-urun").hidden) return;
    await bekle(tam(150));
    anindaDegistir("sil", () => B.urunler, () => el("d-sil").click());
  }

  function bemraAdet(B) {
    const u = sec(oynanan(B.urunler));
    const girdi = u && document.querySelector(`tr[data-id="${CSS.escape(u.id)}"] input.adet`);
    if (!girdi) return;
    girdi.value = String(2 + (yeni() % 97));
    anindaDegistir("adet", () => B.urunler, () => girdi.dispatchEvent(new Event("change", { bubbles: true })));
  }

  // Printing: the print dialog of the system is the one part played here; the
  // page's own question whether the labels came out is answered "Evet".
  async function bemraYazdir(B) {
    B.secim.clear();
    const kaynak = r() < 0.5 ? "degisen" : "secili";
    for (let i = 1 + tam(2); i > 0; i--) {
      const u = sec(oynanan(B.urunler));
      if (u) B.secim.add(u.id);
    }
    document.querySelector(`input[name="y-kaynak"][value="${kaynak}"]`).checked = true;
    let basilan = null;
    window.print = () => {
      basilan = anlik(B.urunler);
    };
    const soru = el("dlg-basildi");
    const asilKaydet = B.listeyiKaydet;
    let bitti = false;
    B.listeyiKaydet = function () {
      B.listeyiKaydet = asilKaydet;
      // Only the marks are the print's; the printed price is the one on the label.
      const sonra = anlik(B.urunler);
      const once = new Map(sonra);
      for (const [kod, u] of sonra) {
        const eski = basilan.get(kod);
        if (u.basildi !== undefined && eski && u.basildi !== eski.basildi) {
          once.set(kod, { ...u, basildi: eski.basildi });
          sonra.set(kod, { ...u, basilanFiyat: eski.fiyat, basilanEski: eski.eski });
        }
      }
      farkiYaz("yazdir", once, sonra);
      bitti = true;
      return asilKaydet.apply(this, arguments);
    };
    asama = "yazdir: printing";
    el("y-yazdir").click();
    for (let i = 0; i < 300 && !soru.open; i++) {
      await bekle(10);
      if (!soru.open && basilan === null && i > 100) break;  // nothing to print
    }
    if (soru.open) {
      await bekle(tam(100));
      soru.querySelector('button[value="evet"]').click();
      for (let i = 0; i < 100 && !bitti; i++) await bekle(10);
    }
    B.listeyiKaydet = asilKaydet;
    B.secim.clear();
  }

  async function bemraAdimi(B) {
    const z = r();
    const n = yeni();
    if (z < 0.22) await bemraDuzenle(B, { fiyat: fiyatYazisi(n) }, "fiyat");
    else if (z < 0.36) await bemraDuzenle(B, { ad: "B" + n + " ad" }, "ad");
    else if (z < 0.46) await bemraDuzenle(B, { raf: "RB" + n, kategori: "KB" + n }, "raf");
    else if (z < 0.62) bemraAdet(B);
    else if (z < 0.74) await bemraYazdir(B);
    else if (z < 0.86) await bemraSil(B);
    else await bemraEkle(B);
  }

  // ---- KUVIL ----

  async function kuvilHizli(K) {
    const u = sec(oynanan(K.urunler));
    if (!u) return;
    const ara = el("hizliAra");
    ara.value = String(u.barkod);
    ara.dispatchEvent(new Event("input", { bubbles: true }));
    await bekle(tam(200));
    el("hizliFiyat").value = fiyatYazisi(yeni());
    await tiklaVeBekle("hizli", "hizliKaydet");
  }

  async function kuvilAktar(K) {
    const satirlar = ["Barkod;Ürün adı;Fiyat;Raf;Kategori"];
    for (let i = 1 + tam(3); i > 0; i--) {
      const n = yeni();
      const z = r();
      const u = sec(oynanan(K.urunler));
      if (z < 0.5 && u) satirlar.push(`${u.barkod};K${n} ad;${r() < 0.5 ? fiyatYazisi(n) : ""};;`);
      else if (z < 0.75) satirlar.push(`C${++ortakKod};K${n} ürün;${fiyatYazisi(n)};RK${n};KK${n}`);
      else satirlar.push(`K${n};K${n} ürün;${fiyatYazisi(n)};RK${n};KK${n}`);
    }
    const metin = el("iceMetin");
    metin.value = satirlar.join("\n");
    metin.dispatchEvent(new Event("input", { bubbles: true }));
    await bekle(tam(200));
    await tiklaVeBekle("aktar", "aktar");
  }

  async function kuvilAdimi(K) {
    if (r() < 0.55) await kuvilHizli(K);
    else await kuvilAktar(K);
  }

  // A scan as the scanner types it; the answer as the card shows it ("" when not found).
  function tara(kod) {
    for (const key of [...kod, "Enter"]) document.dispatchEvent(new KeyboardEvent("keydown", { key }));
    return el("sonuc").hidden ? "" : el("fiyatTam").textContent + el("fiyatKurus").textContent;
  }

  // What the user sees of the shared folder, after each step.
  function gozle(sayfa) {
    if (!ayar.ortak) return;
    const t = Date.now();
    if (!bemraMi) {
      const u = sec(oynanan(sayfa.urunler));
      if (u) taramalar.push({ t, kod: String(u.barkod), fiyat: tara(String(u.barkod)), isaret: el("guncellik").textContent });
    } else if (!el("ortak-durumu").hidden) durumlar.push({ t, metin: el("ortak-durumu").textContent });
  }

  // ---- prices seen across the PCs ----

  const YAYILMA = ["P1", "P2", "P3", "P4", "P5"];
  const yayilmaFiyati = (i) => `${101 + i},25`;

  async function bemraYayilma(B) {
    for (const [i, kod] of YAYILMA.entries()) {
      await bekle(4000 + tam(1500));
      await bemraDuzenle(B, { fiyat: yayilmaFiyati(i) }, "fiyat", B.urunler.find((u) => u.barkod === kod));
      saklananlar.push({ t: Date.now(), kod });
    }
  }

  async function kuvilYayilma() {
    for (const [i, kod] of YAYILMA.entries()) {
      let fiyat = "";
      for (const son = Date.now() + 30000; !fiyat.startsWith(yayilmaFiyati(i)) && Date.now() < son; ) {
        await bekle(100);
        fiyat = tara(kod);
      }
      taramalar.push({ t: Date.now(), kod, fiyat });
    }
  }

  // ---- run ----

  window.confirm = () => true;

  async function hazirOl() {
    for (let i = 0; i < 500; i++) {
      const liste = bemraMi ? window.BEMRA && window.BEMRA.urunler : window.KUVIL && window.KUVIL.urunler;
      if (Array.isArray(liste) && liste.length > 0 && (bemraMi || window.KUVIL.kodlar)) return;
      await bekle(20);
    }
    throw new Error("the page did not load the product list");
  }

  // A step that never ends is reported with what it waited for: the calls
  // to the host still unanswered, by name, and the step's phase.
  const cagrilar = new Map();
  let asama = "";
  let adimBasi = 0;
  function cagrilariIzle() {
    const asil = window.external.invoke.bind(window.external);
    window.external.invoke = (metin) => {
      const c = JSON.parse(metin);
      cagrilar.set(c.id, { ad: c.method, t: Date.now() });
      return asil(metin);
    };
  }
  const acikCagrilar = () =>
    [...cagrilar].filter(([id]) => window._rpc[id]).map(([id, c]) => `${c.ad}#${id} ${Date.now() - c.t} ms`);
  function takilirsaBildir(bitir) {
    const saat = setInterval(() => {
      if (!adimBasi || Date.now() - adimBasi < 30000) return;
      clearInterval(saat);
      aksaklar.push(`step ${eylem} hung at "${asama}"; unanswered: ${acikCagrilar().join(", ") || "none"}`);
      bitir();
    }, 1000);
  }

  // The PC's own setting, as the user sets it, and the list of the folder read.
  async function ortakKlasoruKoy() {
    const neden = await TN.ortakKlasor.koy(ayar.ortak);
    if (neden) throw new Error("the shared folder was refused: " + neden);
    if (bemraMi) await window.BEMRA.listeyiYenidenOku();
    else await window.KUVIL.yukleUrun();
  }

  // Changes kept waiting for the shared folder are stored before the window goes.
  async function bekleyenlerBitsin(depo) {
    for (let i = 0; i < 300 && depo.bekleyenSayisi() !== 0; i++) await bekle(100);
    if (depo.bekleyenSayisi() !== 0) aksaklar.push(`changes still waiting at the end: ${depo.bekleyenSayisi()}`);
  }

  async function calis() {
    if (ayar.ortak) {
      while (!(bemraMi ? window.BEMRA && window.BEMRA.yuklendi : window.KUVIL && window.KUVIL.hazir)) await bekle(20);
      await ortakKlasoruKoy();
    }
    await hazirOl();
    cagrilariIzle();
    const asilBildir = TN.bildir;
    TN.bildir = (m, tur) => {
      bildirimler.push({ metin: String(m), tur: tur || "" });
      return asilBildir(m, tur);
    };
    const sayfa = bemraMi ? window.BEMRA : window.KUVIL;
    depoyuIzle(sayfa.depo, () => sayfa.urunler);
    while (Date.now() < ayar.baslangic) await bekle(10);
    if (ayar.senaryo === "yayilma") {
      await (bemraMi ? bemraYayilma(sayfa) : kuvilYayilma());
      return;
    }
    for (eylem = 1; eylem <= ayar.sayi; eylem++) {
      adimBasi = Date.now();
      await (bemraMi ? bemraAdimi(sayfa) : kuvilAdimi(sayfa));
      asama = "between steps";
      gozle(sayfa);
      await bekle(tam(250));
    }
    adimBasi = 0;
    // A run that takes the folder away looks on until a while after it is back, however quick its steps were.
    while (ayar.izle && Date.now() < ayar.baslangic + ayar.izle) {
      gozle(sayfa);
      await bekle(500);
    }
    if (ayar.ortak) await bekleyenlerBitsin(sayfa.depo);
  }

  let sonlandi = false;
  const bitir = () => {
    if (sonlandi) return;
    sonlandi = true;
    tarafBitti(JSON.stringify({ taraf: ayar.taraf, duzenlemeler, bildirimler, aksaklar, taramalar, durumlar, saklananlar }));
  };
  document.addEventListener("DOMContentLoaded", () => {
    takilirsaBildir(bitir);
    calis().then(bitir, (hata) => {
      aksaklar.push(String((hata && hata.stack) || hata));
      bitir();
    });
  });
})
