// What an import does to a product list: the rows that add products, those
// that update one (and whether its price changes), those that change nothing,
// those left out and why, and the prices worth a second look; and applying it.
(function (TN) {
  "use strict";

  const ALANLAR = ["ad", "birim", "mensei", "raf", "kategori"];
  const KARSILASTIRILAN = ["fiyat", "eski", "miktar", ...ALANLAR];

  // Applies an import record to a product; true when its price changed.
  // Empty cells keep what is stored, and "adet" never replaces a unit.
  function guncelle(u, k, simdi) {
    let fiyatDegisti = false;
    if (k.fiyat !== 0 && (k.fiyat !== TN.sayi(u.fiyat) || k.eski !== TN.sayi(u.eski))) {
      u.fiyatTarih = simdi;
      fiyatDegisti = true;
    }
    for (const ad of ALANLAR) {
      if (k[ad] !== "" && !(ad === "birim" && k.birim === "adet")) u[ad] = k[ad];
    }
    if (k.fiyat !== 0) {
      u.fiyat = k.fiyat;
      u.eski = k.eski;
    }
    if (k.miktar !== 0) u.miktar = k.miktar;
    return fiyatDegisti;
  }

  // What the record would do to the product: change anything at all, and its price.
  function etkisi(u, k) {
    const kopya = { ...u };
    const fiyat = guncelle(kopya, k, 0);
    return { degisir: KARSILASTIRILAN.some((a) => kopya[a] !== u[a]), fiyat };
  }

  // Prices worth a second look before they reach the shelf.
  const SUPHELER = {
    ucuz: "fiyatı ₺1'in altında",
    pahali: "fiyatı ₺100.000'in üstünde",
    indirim: "indirimi %50'den fazla",
    eskiDusuk: "eski fiyatı yeni fiyatından düşük",
    onKat: "fiyatı 10 kattan fazla değişiyor",
  };

  function supheler(k, u) {
    const bulunan = [];
    if (k.fiyat > 0 && k.fiyat < 1) bulunan.push("ucuz");
    if (k.fiyat > 100000) bulunan.push("pahali");
    if (k.eski > 0 && k.fiyat > 0 && k.fiyat < k.eski / 2) bulunan.push("indirim");
    if (k.eski > 0 && k.eski < k.fiyat) bulunan.push("eskiDusuk");
    const simdiki = u ? TN.sayi(u.fiyat) : 0;
    if (simdiki > 0 && k.fiyat > 0 && (k.fiyat > simdiki * 10 || k.fiyat * 10 < simdiki)) bulunan.push("onKat");
    return bulunan;
  }

  // How many rows the planning goes between two reports of its progress.
  const ADIM = 1024;

  /**
   * Steps that answer the plan of an import of `okuma` (TN.okumaAdimlari) into `urunler`: yeni and
   * guncel are [record, row, product] steps; degismeyen counts rows that
   * change nothing; atlanan lists the left-out rows by reason ({satir, not?});
   * supheli the rows of each kind of doubtful price. Of two rows with one
   * code the later wins and the earlier is left out.
   */
  function* planAdimlari(urunler, okuma) {
    const dizin = TN.kodDizini(urunler);
    const atlanan = { ...okuma.atlanan, fiyatsiz: [], adsiz: [], tekrar: [] };
    const supheli = Object.fromEntries(Object.keys(SUPHELER).map((t) => [t, []]));
    const dosyada = new Map();
    const adimlar = [];
    const n = okuma.kayitlar.length;
    for (let i = 0; i < n; i++) {
      const k = okuma.kayitlar[i];
      const adim = { k, satir: okuma.satirlar[i], urun: k.barkod === "" ? undefined : TN.kodBul(dizin, k.barkod) };
      if (k.barkod !== "") {
        const onceki = TN.kodBul(dosyada, k.barkod);
        if (onceki) {
          atlanan.tekrar.push({ satir: onceki.adim.satir, not: `${k.barkod}: satır ${adim.satir} geçerli` });
          onceki.adim.atlandi = true;
        }
        TN.kodEkle(dosyada, { barkod: k.barkod, adim });
      }
      adimlar.push(adim);
      if (i % ADIM === 0) yield i / n / 2;
    }
    const plan = { yeni: [], guncel: [], fiyatDegisen: 0, degismeyen: 0, atlanan, supheli };
    for (let i = 0; i < n; i++) {
      if (i % ADIM === 0) yield 0.5 + i / n / 2;
      const adim = adimlar[i];
      if (adim.atlandi) continue;
      const { k, satir, urun } = adim;
      if (urun) {
        const { degisir, fiyat } = etkisi(urun, k);
        if (!degisir) {
          plan.degismeyen++;
          continue;
        }
        plan.guncel.push(adim);
        if (fiyat) plan.fiyatDegisen++;
      } else if (!(k.fiyat > 0)) {
        atlanan.fiyatsiz.push({ satir });
        continue;
      } else if (k.ad === "") {
        atlanan.adsiz.push({ satir });
        continue;
      } else {
        plan.yeni.push(adim);
      }
      if (k.fiyat !== 0) for (const t of supheler(k, urun)) supheli[t].push({ satir });
    }
    plan.atlananSayisi = Object.values(atlanan).reduce((n, l) => n + l.length, 0);
    plan.supheliSayisi = new Set(Object.values(supheli).flat().map((s) => s.satir)).size;
    return plan;
  }

  const aktarimPlani = (urunler, okuma) => TN.sonaKadar(planAdimlari(urunler, okuma));

  // Steps that answer the products the plan adds and the set of their ids
  // (see TN.dilimle, and eklendiler of TN.degisimNotu), made before the list
  // is touched: a large import's new products take longer to make than a
  // slice. They take `mensei` when their row gives none.
  function* yeniUrunAdimlari(plan, simdi, mensei) {
    const urunler = [];
    const kimlikler = new Set();
    const n = plan.yeni.length;
    for (let i = 0; i < n; i++) {
      if (i % ADIM === 0) yield i / n;
      const u = Object.assign({ id: TN.kimlik(), adet: 1, eklendi: simdi, fiyatTarih: simdi }, plan.yeni[i].k);
      if (u.mensei === "") u.mensei = TN.metin(mensei);
      urunler.push(u);
      kimlikler.add(u.id);
    }
    return { urunler, kimlikler };
  }

  // Carries the plan out on `urunler`: its updates, and its new products `yeniler.urunler` (of yeniUrunAdimlari).
  function aktarimiUygula(plan, urunler, simdi, yeniler) {
    for (const { k, urun } of plan.guncel) guncelle(urun, k, simdi);
    for (const u of yeniler.urunler) urunler.push(u);
  }

  TN.planAdimlari = planAdimlari;
  TN.aktarimPlani = aktarimPlani;
  TN.yeniUrunAdimlari = yeniUrunAdimlari;
  TN.aktarimiUygula = aktarimiUygula;
  TN.SUPHELER = SUPHELER;
})(window.TN);
