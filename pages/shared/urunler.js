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

  const SEKME = 9, SATIR = 10, BASA = 13, TIRNAK = 34, KESME = 39, VIRGUL = 44, NOKTALI_VIRGUL = 59;

  // A tab anywhere in the first line means rows pasted from a spreadsheet,
  // whose decimal commas may well outnumber the tabs.
  function ayracSec(s) {
    let noktaliVirgul = 0, virgul = 0;
    for (let i = 0; i < s.length; i++) {
      const c = s.charCodeAt(i);
      if (c === SATIR || c === BASA) break;
      if (c === SEKME) return SEKME;
      if (c === NOKTALI_VIRGUL) noktaliVirgul++;
      else if (c === VIRGUL) virgul++;
    }
    if (noktaliVirgul === 0 && virgul === 0) return SEKME;
    return noktaliVirgul >= virgul ? NOKTALI_VIRGUL : VIRGUL;
  }

  function bosMu(satir) {
    for (const hucre of satir) if (hucre.trim() !== "") return false;
    return true;
  }

  // One row from index i. A quote that starts a cell opens a quoted stretch,
  // which may hold delimiters, line breaks and doubled quotes; what follows
  // its closing quote, and any quote elsewhere (the inch mark of 24" LED), is
  // plain text, as spreadsheet programs read it. Gives the cells and the index
  // where the next row begins.
  function satirYurut(s, i, ayrac) {
    const n = s.length;
    const hucreler = [];
    for (;;) {
      let hucre = "";
      if (s.charCodeAt(i) === TIRNAK) {
        let j = i + 1;
        for (;;) {
          const kapanis = s.indexOf('"', j);
          if (kapanis < 0) {
            hucre += s.slice(j);
            i = n;
            break;
          }
          hucre += s.slice(j, kapanis);
          if (s.charCodeAt(kapanis + 1) !== TIRNAK) {
            i = kapanis + 1;
            break;
          }
          hucre += '"';
          j = kapanis + 2;
        }
      }
      let j = i;
      for (; j < n; j++) {
        const c = s.charCodeAt(j);
        if (c === ayrac || c === SATIR || c === BASA) break;
      }
      hucreler.push(hucre + s.slice(i, j));
      if (j >= n) return [hucreler, n];
      const c = s.charCodeAt(j);
      if (c !== ayrac) return [hucreler, j + (c === BASA && s.charCodeAt(j + 1) === SATIR ? 2 : 1)];
      i = j + 1;
    }
  }

  function tirnakBaslar(satir, ayracKarakteri) {
    return satir.indexOf('"') >= 0 && (satir.charCodeAt(0) === TIRNAK || satir.indexOf(ayracKarakteri + '"') >= 0);
  }

  // How many rows a long reading goes between two reports of its progress.
  const ADIM = 1024;

  // Steps that add each row, [its number as a spreadsheet shows it (blank
  // rows counted), its untrimmed cells], to `satirlar`. A line where no cell
  // starts with a quote and without a stray "\r" (nearly every line of a real
  // file) is split natively; any other line is walked character by character.
  function* csvAdimlari(metin, satirlar) {
    const s = metin.charCodeAt(0) === 0xfeff ? metin.slice(1) : metin;
    const ayrac = ayracSec(s);
    const ayracKarakteri = String.fromCharCode(ayrac);
    const n = s.length;
    let i = 0;
    let satirNo = 0;
    while (i < n) {
      let son = s.indexOf("\n", i);
      if (son < 0) son = n;
      const satir = s.slice(i, son > i && s.charCodeAt(son - 1) === BASA ? son - 1 : son);
      let hucreler;
      if (satir.indexOf("\r") < 0 && !tirnakBaslar(satir, ayracKarakteri)) {
        hucreler = satir.split(ayracKarakteri);
        i = son + 1;
      } else {
        [hucreler, i] = satirYurut(s, i, ayrac);
      }
      satirNo++;
      if (!bosMu(hucreler)) satirlar.push([satirNo, hucreler]);
      if (satirNo % ADIM === 0) yield i / n;
    }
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

  // Units as lists write them → the unit of a product. Packs and cases are
  // counted pieces.
  const BIRIM_YAZILISLARI = new Map([
    ...["adet", "ad", "adt", "tane", "paket", "pk", "koli"].map((y) => [y, "adet"]),
    ...["g", "gr", "gram"].map((y) => [y, "g"]),
    ...["kg", "kilo", "kilogram"].map((y) => [y, "kg"]),
    ...["ml", "mililitre"].map((y) => [y, "ml"]),
    ...["l", "lt", "litre", "liter"].map((y) => [y, "lt"]),
    ...["m", "mt", "metre", "meter"].map((y) => [y, "m"]),
  ]);

  // Unit cells repeat across a list: each distinct text is read once.
  const birimBellegi = new Map();

  // The unit of a cell, "adet" for an empty one; null for a unit no list of ours knows.
  function birimCoz(metin) {
    if (metin === "") return "adet";
    let birim = birimBellegi.get(metin);
    if (birim === undefined) {
      birim = BIRIM_YAZILISLARI.get(kucuk(metin).replace(/\.$/, "").trim()) ?? null;
      if (birimBellegi.size < 1000) birimBellegi.set(metin, birim);
    }
    return birim;
  }

  const BOSLUK = /\s+/g;
  // A long code that a spreadsheet program showed as a number ("8,69E+12")
  // has lost its digits: it is no code at all.
  const BILIMSEL = /^\d+(?:[.,]\d+)?e\+\d+$/i;

  // Text cells that a spreadsheet would run as a formula are written behind
  // an apostrophe (an apostrophe already there moves behind the new one, so
  // that reading back takes exactly one away).
  const FORMUL = /^'*[=+\-@\t\r]/;
  const KORUNMUS = /^'+[=+\-@\t\r]/;

  // A cell's text; a spreadsheet file's number cells stay numbers.
  function hucreOku(satir, i) {
    if (i < 0 || i >= satir.length) return "";
    const h = satir[i];
    if (typeof h === "number") return h;
    const t = h.trim();
    return t.charCodeAt(0) === KESME && KORUNMUS.test(t) ? t.slice(1).trim() : t;
  }

  const metinOlarak = (h) => (typeof h === "number" ? String(h) : h);

  // A price cell read as its column writes it; an open one as the user chose,
  // or listed as open while the user has not chosen.
  function fiyatOku(ham, sutun, secim, satirNo, okuma) {
    if (ham === "" || typeof ham === "number" || !sutun.belirsiz(ham)) return TN.noktayla(ham, sutun.nokta);
    if (secim) return TN.noktayla(ham, secim);
    okuma.belirsiz.push({ satir: satirNo, deger: ham });
    return TN.noktayla(ham, sutun.nokta);
  }

  // Adds the import record of one row, or lists the row as left out: a
  // barcode shown in scientific notation or with a wrong check digit, or a
  // negative price or old price.
  function satirOku(satir, satirNo, yer, sutunlari, secim, okuma) {
    const [iBarkod, iAd, iFiyat, iEski, iBirim, iMiktar, iMensei, iRaf, iKategori] = yer;
    const barkod = metinOlarak(hucreOku(satir, iBarkod)).replace(BOSLUK, "");
    const ad = metinOlarak(hucreOku(satir, iAd));
    if (barkod === "" && ad === "") return;
    if (barkod.indexOf("+") > 0 && BILIMSEL.test(barkod)) {
      okuma.atlanan.bozukBarkod.push({ satir: satirNo });
      return;
    }
    const dogruHane = TN.yanlisKontrolHanesi(barkod);
    if (dogruHane !== null) {
      okuma.atlanan.kontrolHanesi.push({ satir: satirNo, not: `${barkod}: kontrol hanesi ${dogruHane} olmalı` });
      return;
    }
    const fiyat = fiyatOku(hucreOku(satir, iFiyat), sutunlari.fiyat, secim, satirNo, okuma);
    const eski = fiyatOku(hucreOku(satir, iEski), sutunlari.eski, secim, satirNo, okuma);
    if (fiyat < 0 || eski < 0) {
      okuma.atlanan.eksiFiyat.push({ satir: satirNo });
      return;
    }
    const birimHucresi = metinOlarak(hucreOku(satir, iBirim));
    let birim = birimCoz(birimHucresi);
    if (birim === null) {
      okuma.bilinmeyenBirim.push({ satir: satirNo, not: birimHucresi });
      birim = "adet";
    }
    okuma.kayitlar.push({
      barkod,
      ad,
      fiyat,
      eski,
      birim,
      miktar: sayi(hucreOku(satir, iMiktar)),
      mensei: metinOlarak(hucreOku(satir, iMensei)),
      raf: metinOlarak(hucreOku(satir, iRaf)),
      kategori: metinOlarak(hucreOku(satir, iKategori)),
    });
    okuma.satirlar.push(satirNo);
  }

  function bosOkuma() {
    return {
      kayitlar: [],
      // The file's row number of each record.
      satirlar: [],
      atlanan: { bozukBarkod: [], kontrolHanesi: [], eksiFiyat: [] },
      // Prices that their column leaves open, while no reading is chosen.
      belirsiz: [],
      bilinmeyenBirim: [],
    };
  }

  // Steps that answer the rows of a text: pasted spreadsheet cells or a CSV file.
  function* metinAdimlari(metin) {
    let s;
    try {
      s = typeof metin === "string" ? metin : metin == null ? "" : String(metin);
    } catch (_) {
      return [];
    }
    const satirlar = [];
    yield* csvAdimlari(s, satirlar);
    return satirlar;
  }

  // Steps that answer the import records of rows [row number, cells].
  function* tabloAdimlari(satirlar, secim) {
    const okuma = bosOkuma();
    if (satirlar.length === 0) return okuma;
    // The first row is the header when it names a name or a price column.
    const sutun = sutunlar(satirlar[0][1].map(metinOlarak));
    const baslikli = "ad" in sutun || "fiyat" in sutun;
    const yer = ALANLAR.map((alan) => {
      const i = baslikli ? sutun[alan] : KONUMLAR[alan];
      return i === undefined ? -1 : i;
    });
    const ilk = baslikli ? 1 : 0;
    const n = satirlar.length;
    // The price columns are read whole first: their marks are decided by the column.
    const fiyatlar = TN.sutunSayaci();
    const eskiler = TN.sutunSayaci();
    for (let r = ilk; r < n; r++) {
      fiyatlar.ekle(hucreOku(satirlar[r][1], yer[2]));
      eskiler.ekle(hucreOku(satirlar[r][1], yer[3]));
      if (r % ADIM === 0) yield (r / n) * 0.3;
    }
    const sutunlari = { fiyat: fiyatlar.okuma(), eski: eskiler.okuma() };
    for (let r = ilk; r < n; r++) {
      satirOku(satirlar[r][1], satirlar[r][0], yer, sutunlari, secim, okuma);
      if (r % ADIM === 0) yield 0.3 + (r / n) * 0.7;
    }
    return okuma;
  }

  /**
   * Steps that answer the import records of a source, a text (pasted
   * spreadsheet cells or a CSV file) or rows [row number, cells]; which rows
   * were left out and why, prices their column leaves open and units no list
   * of ours knows. secim reads the open prices: "binlik" (points are
   * thousands marks) or "ondalik".
   */
  function* okumaAdimlari(kaynak, secim = "") {
    if (Array.isArray(kaynak)) return yield* tabloAdimlari(kaynak, secim);
    const satirlar = yield* TN.payli(metinAdimlari(kaynak), 0, 0.6);
    return yield* TN.payli(tabloAdimlari(satirlar, secim), 0.6, 1);
  }

  const tablodanOku = (satirlar, secim = "") => TN.sonaKadar(okumaAdimlari(satirlar, secim));
  const urunleriOku = (metin, secim = "") => TN.sonaKadar(okumaAdimlari(Array.isArray(metin) ? String(metin) : metin, secim));

  function urunleriCoz(metin) {
    return urunleriOku(metin).kayitlar;
  }

  // Why an import leaves a row out, in the words of its report.
  const ATLAMA_NEDENLERI = {
    bozukBarkod: "barkodu bozuk",
    kontrolHanesi: "kontrol hanesi yanlış",
    eksiFiyat: "eksi fiyatlı",
    fiyatsiz: "fiyatsız",
    adsiz: "adsız",
    tekrar: "dosyada tekrar eden",
  };

  // The rows an import leaves out, in a few words for its preview; empty when none.
  function atlananlar(okuma) {
    const nedenler = [];
    for (const [neden, yazi] of Object.entries(ATLAMA_NEDENLERI)) {
      const n = (okuma.atlanan[neden] || []).length;
      if (n > 0) nedenler.push(`${n} ${yazi}`);
    }
    return nedenler.length ? nedenler.join(", ") + " satır atlandı" : "";
  }

  const cp1254 = new TextDecoder("windows-1254");
  // A large file is decoded a part at a time, so the page's thread is never held long.
  const PARCA = 1 << 20;

  function asciiMi(b) {
    for (let i = 0; i < b.length; i++) if (b[i] > 0x7f) return false;
    return true;
  }

  // Decodes the bytes in parts; a fatal decoder throws at the first byte that is not its encoding.
  function* parcaParca(b, cozucu) {
    const parcalar = [];
    for (let bas = 0; bas < b.length; bas += PARCA) {
      parcalar.push(cozucu.decode(b.subarray(bas, bas + PARCA), { stream: true }));
      yield bas / b.length;
    }
    parcalar.push(cozucu.decode());
    return parcalar.join("");
  }

  // Each line on its own: UTF-8, else Windows-1254.
  function* satirSatir(b) {
    const utf8 = new TextDecoder("utf-8", { fatal: true });
    const parcalar = [];
    const farkli = [];
    let utf8Var = false;
    for (let bas = 0, no = 1; bas <= b.length; no++) {
      let son = b.indexOf(10, bas);
      if (son < 0) son = b.length;
      const satir = b.subarray(bas, son);
      let yazi;
      try {
        yazi = utf8.decode(satir);
        if (!utf8Var && !asciiMi(satir)) utf8Var = true;
      } catch (_) {
        yazi = cp1254.decode(satir);
        farkli.push(no);
      }
      parcalar.push(yazi);
      bas = son + 1;
      if (no % ADIM === 0) yield bas / b.length;
    }
    return { metin: parcalar.join("\n"), farkliSatirlar: utf8Var ? farkli : [] };
  }

  /**
   * Steps that answer the bytes of a chosen file as text: UTF-16 by its
   * byte-order mark (a spreadsheet's "Unicode text"), else UTF-8 line by line,
   * a line that is no UTF-8 read as Windows-1254, in which spreadsheet
   * programs on Turkish Windows save CSV. farkliSatirlar: the numbers of such
   * lines in a file whose other lines are UTF-8 (a file all in Windows-1254
   * has none).
   */
  function* dosyaOkumaAdimlari(baytlar) {
    const b = baytlar instanceof Uint8Array ? baytlar : new Uint8Array(baytlar);
    const utf16 = b[0] === 0xff && b[1] === 0xfe ? "utf-16le" : b[0] === 0xfe && b[1] === 0xff ? "utf-16be" : "";
    if (utf16) return { metin: yield* parcaParca(b, new TextDecoder(utf16)), farkliSatirlar: [] };
    try {
      return { metin: yield* parcaParca(b, new TextDecoder("utf-8", { fatal: true })), farkliSatirlar: [] };
    } catch (_) {
      // Some line is not UTF-8: each line is read on its own.
    }
    return yield* satirSatir(b);
  }

  const dosyaOkumasi = (baytlar) => TN.sonaKadar(dosyaOkumaAdimlari(baytlar));

  function dosyaMetni(baytlar) {
    return dosyaOkumasi(baytlar).metin;
  }

  const CSV_BASLIK = "Barkod;Ürün adı;Fiyat;Eski fiyat;Birim;Miktar;Menşe;Raf;Kategori";
  // "\r" is quoted too: a bare one would end the row when the file is read back.
  const TIRNAKLANACAK = /[;"\n\r]/;

  // One text cell of a ";"-separated file.
  function csvHucre(v) {
    let t = TN.metin(v);
    if (FORMUL.test(t)) t = "'" + t;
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
          csvHucre(k.barkod),
          csvHucre(k.ad),
          para(k.fiyat, true),
          eski === 0 ? "" : para(eski, true),
          csvHucre(k.birim),
          miktar === 0 ? "" : String(miktar),
          csvHucre(k.mensei),
          csvHucre(k.raf),
          csvHucre(k.kategori),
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

  TN.okumaAdimlari = okumaAdimlari;
  TN.urunleriOku = urunleriOku;
  TN.tablodanOku = tablodanOku;
  TN.urunleriCoz = urunleriCoz;
  TN.atlananlar = atlananlar;
  TN.ATLAMA_NEDENLERI = ATLAMA_NEDENLERI;
  TN.dosyaMetni = dosyaMetni;
  TN.dosyaOkumasi = dosyaOkumasi;
  TN.dosyaOkumaAdimlari = dosyaOkumaAdimlari;
  TN.csvHucre = csvHucre;
  TN.csvYaz = csvYaz;
  TN.birimFiyat = birimFiyat;
})(window.TN);
