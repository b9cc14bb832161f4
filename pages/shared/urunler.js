// Product lists in and out: pasted spreadsheet rows and CSV files to import
// records, the list back to CSV, and the unit price of shelf labels.
(function (TN) {
  "use strict";

  const { sayi, para, kucuk } = TN;

  // Header texts per field, compared with the normalised header cell.
  const ALAN = {
    barkod: ["barkod", "barcode", "ean", "barkodu", "barkod no", "gtin"],
    ad: ["ad", "adı", "urun", "ürün", "ürün adı", "urun adi", "stok adı", "stok adi", "malzeme", "açıklama", "name", "ürünadı"],
    fiyat: ["fiyat", "satış fiyatı", "satis fiyati", "satış", "price", "perakende", "perakende fiyat", "kdv dahil fiyat", "yeni fiyat"],
    eski: ["eski fiyat", "eski", "liste fiyatı", "liste fiyati", "önceki fiyat", "old price"],
    birim: ["birim", "unit", "ölçü", "olcu"],
    miktar: ["miktar", "net miktar", "gramaj", "hacim", "içerik"],
    mensei: ["menşe", "mensei", "menşei", "üretim yeri", "origin"],
    raf: ["raf", "raf kodu", "reyon", "konum"],
    kategori: ["kategori", "grup", "stok grubu", "category"],
  };
  const ALANLAR = Object.keys(ALAN);
  const BASLIKTAN_ALAN = new Map();
  for (const alan of ALANLAR) for (const baslik of ALAN[alan]) BASLIKTAN_ALAN.set(baslik, alan);

  // Without a header: barcode, name, price, old price.
  const KONUMLAR = { barkod: 0, ad: 1, fiyat: 2, eski: 3 };

  const SEKME = 9, SATIR = 10, BASA = 13, TIRNAK = 34, VIRGUL = 44, NOKTALI_VIRGUL = 59;

  function ayracSec(s) {
    let son = s.indexOf("\n");
    if (son < 0) son = s.length;
    let sekme = 0, noktaliVirgul = 0, virgul = 0;
    for (let i = 0; i < son; i++) {
      const c = s.charCodeAt(i);
      if (c === SEKME) sekme++;
      else if (c === NOKTALI_VIRGUL) noktaliVirgul++;
      else if (c === VIRGUL) virgul++;
    }
    if (sekme >= noktaliVirgul && sekme >= virgul) return SEKME;
    return noktaliVirgul >= virgul ? NOKTALI_VIRGUL : VIRGUL;
  }

  function bosMu(satir) {
    for (const hucre of satir) if (hucre.trim() !== "") return false;
    return true;
  }

  // One row from index i with the full rules: quoted stretches (which may hold
  // delimiters and line breaks), doubled quotes, and any line end outside
  // quotes. Gives the cells and the index where the next row begins.
  function satirYurut(s, i, ayrac) {
    const n = s.length;
    const hucreler = [];
    let hucre = "";
    let parcaBasi = i;
    let tirnakta = false;
    while (i < n) {
      const c = s.charCodeAt(i);
      if (tirnakta) {
        const kapanis = s.indexOf('"', i);
        if (kapanis < 0) {
          i = n;
          break;
        }
        hucre += s.slice(parcaBasi, kapanis);
        if (s.charCodeAt(kapanis + 1) === TIRNAK) {
          hucre += '"';
          i = kapanis + 2;
        } else {
          tirnakta = false;
          i = kapanis + 1;
        }
        parcaBasi = i;
      } else if (c === TIRNAK) {
        hucre += s.slice(parcaBasi, i);
        tirnakta = true;
        parcaBasi = ++i;
      } else if (c === ayrac) {
        hucreler.push(hucre + s.slice(parcaBasi, i));
        hucre = "";
        parcaBasi = ++i;
      } else if (c === SATIR || c === BASA) {
        hucreler.push(hucre + s.slice(parcaBasi, i));
        return [hucreler, i + (c === BASA && s.charCodeAt(i + 1) === SATIR ? 2 : 1)];
      } else {
        i++;
      }
    }
    hucreler.push(hucre + s.slice(parcaBasi, n));
    return [hucreler, n];
  }

  // Rows of untrimmed cells. A line without quotes and without a stray "\r"
  // (nearly every line of a real file) is split natively; any other line is
  // walked character by character.
  function csv(metin) {
    const s = metin.charCodeAt(0) === 0xfeff ? metin.slice(1) : metin;
    const ayrac = ayracSec(s);
    const ayracKarakteri = String.fromCharCode(ayrac);
    const satirlar = [];
    const n = s.length;
    let i = 0;
    while (i < n) {
      let son = s.indexOf("\n", i);
      if (son < 0) son = n;
      const satir = s.slice(i, son > i && s.charCodeAt(son - 1) === BASA ? son - 1 : son);
      let hucreler;
      if (satir.indexOf('"') < 0 && satir.indexOf("\r") < 0) {
        hucreler = satir.split(ayracKarakteri);
        i = son + 1;
      } else {
        [hucreler, i] = satirYurut(s, i, ayrac);
      }
      if (!bosMu(hucreler)) satirlar.push(hucreler);
    }
    return satirlar;
  }

  function basligiDuzelt(h) {
    return kucuk(h.normalize("NFC")).replace(/[_.]+/g, " ").trim();
  }

  // Field → column index, for the fields whose header was found.
  function sutunlar(satir) {
    const sutun = {};
    satir.forEach((h, i) => {
      const alan = BASLIKTAN_ALAN.get(basligiDuzelt(h));
      if (alan && !(alan in sutun)) sutun[alan] = i;
    });
    return sutun;
  }

  // Unit cells repeat across a list: each distinct text is read once.
  const birimBellegi = new Map();

  function birimCoz(metin) {
    let birim = birimBellegi.get(metin);
    if (birim === undefined) {
      birim = birimKurali(kucuk(metin));
      if (birimBellegi.size < 1000) birimBellegi.set(metin, birim);
    }
    return birim;
  }

  function birimKurali(t) {
    if (t.startsWith("kg") || t.startsWith("kilo")) return "kg";
    if (t === "gr" || t === "g" || t === "gram") return "g";
    if (t.startsWith("l")) return "lt";
    if (t.startsWith("ml") || t.startsWith("mililitre")) return "ml";
    if (t === "m" || t === "metre") return "m";
    return "adet";
  }

  const BOSLUK = /\s+/g;
  const BILIMSEL = /e\+/i;

  // Spreadsheets show long codes as "8,69E+12" and people type them in groups.
  function barkodTemizle(metin) {
    const b = metin.replace(BOSLUK, "");
    if (!BILIMSEL.test(b)) return b;
    const n = Math.round(sayi(b));
    return Math.abs(n) < 1e21 ? String(n) : BigInt(n).toString();
  }

  function urunleriCoz(metin) {
    let s;
    try {
      s = typeof metin === "string" ? metin : metin == null ? "" : String(metin);
    } catch (_) {
      return [];
    }
    const satirlar = csv(s);
    if (satirlar.length === 0) return [];
    let sutun = sutunlar(satirlar[0]);
    let bas = 1;
    if (!("ad" in sutun) && !("fiyat" in sutun)) {
      sutun = KONUMLAR;
      bas = 0;
    }
    const yer = ALANLAR.map((alan) => (alan in sutun ? sutun[alan] : -1));
    const [iBarkod, iAd, iFiyat, iEski, iBirim, iMiktar, iMensei, iRaf, iKategori] = yer;
    const kayitlar = [];
    const al = (satir, i) => (i >= 0 && i < satir.length ? satir[i].trim() : "");
    for (let r = bas; r < satirlar.length; r++) {
      const satir = satirlar[r];
      const barkod = barkodTemizle(al(satir, iBarkod));
      const ad = al(satir, iAd);
      if (barkod === "" && ad === "") continue;
      kayitlar.push({
        barkod,
        ad,
        fiyat: sayi(al(satir, iFiyat)),
        eski: sayi(al(satir, iEski)),
        birim: birimCoz(al(satir, iBirim)),
        miktar: sayi(al(satir, iMiktar)),
        mensei: al(satir, iMensei),
        raf: al(satir, iRaf),
        kategori: al(satir, iKategori),
      });
    }
    return kayitlar;
  }

  const CSV_BASLIK = "Barkod;Ürün adı;Fiyat;Eski fiyat;Birim;Miktar;Menşe;Raf;Kategori";
  // "\r" is quoted too: a bare one would end the row when the file is read back.
  const TIRNAKLANACAK = /[;"\n\r]/;

  function hucreYaz(v) {
    const t = v == null ? "" : String(v);
    return TIRNAKLANACAK.test(t) ? '"' + t.replace(/"/g, '""') + '"' : t;
  }

  function csvYaz(urunler) {
    const satirlar = [CSV_BASLIK];
    for (const u of Array.isArray(urunler) ? urunler : []) {
      const k = u || {};
      const eski = sayi(k.eski);
      const miktar = sayi(k.miktar);
      // Joining an array of cells copies each row once; chained "+" would build
      // a rope per row first, and costs twice as much on a large list.
      satirlar.push(
        [
          hucreYaz(k.barkod),
          hucreYaz(k.ad),
          para(k.fiyat, true),
          eski === 0 ? "" : para(eski, true),
          hucreYaz(k.birim),
          miktar === 0 ? "" : String(miktar),
          hucreYaz(k.mensei),
          hucreYaz(k.raf),
          hucreYaz(k.kategori),
        ].join(";"),
      );
    }
    return satirlar.join("\r\n");
  }

  // Unit → [factor to the label's unit, its suffix].
  const BIRIM_FIYATI = new Map([
    ["g", [1000, " / kg"]],
    ["ml", [1000, " / lt"]],
    ["kg", [1, " / kg"]],
    ["lt", [1, " / lt"]],
    ["m", [1, " / m"]],
  ]);

  function birimFiyat(u) {
    if (!u) return "";
    const miktar = sayi(u.miktar);
    const fiyat = sayi(u.fiyat);
    const kural = BIRIM_FIYATI.get(u.birim);
    if (miktar === 0 || fiyat === 0 || !kural) return "";
    return para((fiyat / miktar) * kural[0]) + kural[1];
  }

  TN.urunleriCoz = urunleriCoz;
  TN.csvYaz = csvYaz;
  TN.birimFiyat = birimFiyat;
})(window.TN);
