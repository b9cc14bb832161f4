// Reading and storing the product list. The kiosk writes the same list while
// this page is open (imports, quick price fixes), so every store first reads
// what is stored and merges by id instead of overwriting the kiosk's work.
(function (B) {
  "use strict";

  const GECIKME_MS = 350;

  // The list as it was last read from or written to the store, by id: the
  // common for telling who changed what since then. Records are copied one
  // level deep; the page only ever replaces a record's fields, never edits
  // a value inside one.
  let taban = new Map();
  // Records read without a usable id got one here. The kiosk may still store
  // them without it (it read the list before this page stored the ids), so
  // they are recognised by their text, else by their barcode or name.
  let kimliksizler = [];

  let zamanlayici = 0;
  let yaziliyor = false;
  let yeniden = false;

  const kimlikliMi = (u, gorulen) => typeof u.id === "string" && u.id !== "" && !gorulen.has(u.id);
  const tanim = (u) => (u.barkod ? "barkod " + u.barkod : "ad " + u.ad);

  function kimlikleriTamamla(liste, kimlikVer) {
    const gorulen = new Set();
    for (const u of liste) {
      if (!kimlikliMi(u, gorulen)) u.id = kimlikVer(u);
      gorulen.add(u.id);
    }
  }

  function gruplu(alan) {
    const gruplar = new Map();
    for (const k of kimliksizler) {
      if (!gruplar.has(k[alan])) gruplar.set(k[alan], []);
      gruplar.get(k[alan]).push(k.id);
    }
    return gruplar;
  }

  // Gives the stored records without an id the ids this page gave them.
  function verilenKimlikleriBul(kayitli) {
    const kullanilan = new Set(kayitli.map((u) => u.id));
    const metinle = gruplu("metin");
    const tanimla = gruplu("tanim");
    const al = (gruplar, anahtar) => {
      const idler = gruplar.get(anahtar) || [];
      while (idler.length) {
        const id = idler.shift();
        if (!kullanilan.has(id)) {
          kullanilan.add(id);
          return id;
        }
      }
      return null;
    };
    kimlikleriTamamla(kayitli, (u) => al(metinle, JSON.stringify(u)) || al(tanimla, tanim(u)) || TN.kimlik());
  }

  function anlikGoruntu(liste) {
    return new Map(liste.map((u) => [u.id, { ...u }]));
  }

  function kayitlar(deger) {
    return Array.isArray(deger) ? deger.filter((u) => u && typeof u === "object" && !Array.isArray(u)) : [];
  }

  async function yukle() {
    let deger = null;
    try {
      deger = await TN.oku("urunler");
    } catch (_) {
      deger = null;
    }
    const liste = kayitlar(deger);
    kimliksizler = [];
    kimlikleriTamamla(liste, (u) => {
      const id = TN.kimlik();
      kimliksizler.push({ metin: JSON.stringify(u), tanim: tanim(u), id });
      return id;
    });
    taban = anlikGoruntu(liste);
    return liste;
  }

  function ayniDeger(a, b) {
    if (a === b) return true;
    if (a === null || b === null || typeof a !== "object" || typeof b !== "object") return false;
    return JSON.stringify(a) === JSON.stringify(b);
  }

  function ayni(a, b) {
    const alanlar = Object.keys(a);
    if (alanlar.length !== Object.keys(b).length) return false;
    for (const alan of alanlar) if (!(alan in b) || !ayniDeger(a[alan], b[alan])) return false;
    return true;
  }

  // Keeps the object (the editor and the print screen may hold it), takes the content.
  function yerineKoy(u, k) {
    for (const alan of Object.keys(u)) if (!(alan in k)) delete u[alan];
    Object.assign(u, k);
  }

  function fiyatAlaniniAl(u, k, alan) {
    if (alan in k) u[alan] = k[alan];
    else delete u[alan];
  }

  // Both sides changed the product: the later price change decides the
  // prices, this page decides the rest.
  function ikisiniBirlestir(u, k) {
    for (const alan of Object.keys(k)) if (!(alan in u)) u[alan] = k[alan];
    if (TN.sayi(k.fiyatTarih) <= TN.sayi(u.fiyatTarih)) return;
    const fiyatFarkli = TN.sayi(u.fiyat) !== TN.sayi(k.fiyat) || TN.sayi(u.eski) !== TN.sayi(k.eski);
    fiyatAlaniniAl(u, k, "fiyat");
    fiyatAlaniniAl(u, k, "eski");
    fiyatAlaniniAl(u, k, "fiyatTarih");
    // A label printed here carried this page's price, not the other one:
    // the product must stay marked for a new label.
    if (fiyatFarkli) fiyatAlaniniAl(u, k, "basildi");
  }

  // Merges the stored list into this page's list. Answers the merged list and
  // whether anything came from the other side.
  function birlestir(benim, kayitli, taban) {
    const kayitliById = new Map(kayitli.map((k) => [k.id, k]));
    const benimkiler = new Set();
    const liste = [];
    let disaridan = false;
    for (const u of benim) {
      benimkiler.add(u.id);
      const t = taban.get(u.id);
      if (!t) {
        liste.push(u);
        continue;
      }
      const benDegistirdim = !ayni(u, t);
      const k = kayitliById.get(u.id);
      if (!k) {
        // Deleted elsewhere; an edit made here meanwhile keeps it.
        if (benDegistirdim) liste.push(u);
        else disaridan = true;
        continue;
      }
      if (!ayni(k, t)) {
        disaridan = true;
        if (benDegistirdim) ikisiniBirlestir(u, k);
        else yerineKoy(u, k);
      }
      liste.push(u);
    }
    // Added elsewhere. What was deleted here is in the common and stays deleted.
    for (const k of kayitli) {
      if (!benimkiler.has(k.id) && !taban.has(k.id)) {
        liste.push(k);
        disaridan = true;
      }
    }
    return { liste, disaridan };
  }

  function kayitliIleBirlestir(deger) {
    const kayitli = kayitlar(deger);
    verilenKimlikleriBul(kayitli);
    const sonuc = birlestir(B.urunler, kayitli, taban);
    if (!sonuc.disaridan) return;
    B.urunler = sonuc.liste;
    const kalanlar = new Set(sonuc.liste.map((u) => u.id));
    for (const id of B.secim) if (!kalanlar.has(id)) B.secim.delete(id);
    B.yenidenCiz();
  }

  async function kaydetAdimi() {
    if (yaziliyor) {
      yeniden = true;
      return;
    }
    yaziliyor = true;
    try {
      let kayitli = null;
      try {
        kayitli = await TN.oku("urunler");
      } catch (_) {
        kayitli = null;
      }
      // Without a readable stored list there is nothing to merge: an unreadable
      // store must not read as "everything was deleted".
      if (Array.isArray(kayitli)) kayitliIleBirlestir(kayitli);
      // Taken in the same step as the write serialises the list.
      const yazilan = anlikGoruntu(B.urunler);
      if (await TN.yaz("urunler", B.urunler, true)) taban = yazilan;
    } finally {
      yaziliyor = false;
      if (yeniden) {
        yeniden = false;
        kaydetAdimi();
      }
    }
  }

  function kaydet() {
    clearTimeout(zamanlayici);
    zamanlayici = setTimeout(() => {
      zamanlayici = 0;
      kaydetAdimi();
    }, GECIKME_MS);
  }

  // A change made just before the window closes is stored now, not lost with its timer.
  window.addEventListener("pagehide", () => {
    if (!zamanlayici) return;
    clearTimeout(zamanlayici);
    zamanlayici = 0;
    kaydetAdimi();
  });

  B.depo = { yukle, kaydet };
})(window.BEMRA);
