import { test } from "node:test";
import assert from "node:assert/strict";
import { ortakYukle, yerli } from "../yardimci/ortak.mjs";
import { rastgele } from "./rastgele.mjs";

const { TN } = ortakYukle();
const coz = (metin) => yerli(TN.urunleriCoz(metin));

// An import record with the defaults of empty cells.
const kayit = (alanlar) => ({
  barkod: "",
  ad: "",
  fiyat: 0,
  eski: 0,
  birim: "adet",
  miktar: 0,
  mensei: "",
  raf: "",
  kategori: "",
  ...alanlar,
});

test("the CSV reader: delimiter choice, quotes, line ends, blank rows", () => {
  // Without a header the first four columns are barcode, name, price, old price.
  const tablo = [
    ["semicolon beats one comma", "1;Ad, virgüllü;5", [kayit({ barkod: "1", ad: "Ad, virgüllü", fiyat: 5 })]],
    ["one each: semicolon", "1;2,5", [kayit({ barkod: "1", ad: "2,5" })]],
    ["commas win", "1,Ad;x,5", [kayit({ barkod: "1", ad: "Ad;x", fiyat: 5 })]],
    ["one tab makes tab the delimiter", "1\tA;B;C;D\t3", [kayit({ barkod: "1", ad: "A;B;C;D", fiyat: 3 })]],
    [
      "a tab against more decimal commas",
      "1\tÇay\t12,50\t14,90\n2\tŞeker\t1.234,50\t",
      [kayit({ barkod: "1", ad: "Çay", fiyat: 12.5, eski: 14.9 }), kayit({ barkod: "2", ad: "Şeker", fiyat: 1234.5 })],
    ],
    ["a tab after a lone CR is not on the first line", "1;a;2\r3;b\t4;5", [kayit({ barkod: "1", ad: "a", fiyat: 2 }), kayit({ barkod: "3", ad: "b\t4", fiyat: 5 })]],
    ["no delimiter on the first line: tab", "Çay\n2\tŞeker", [kayit({ barkod: "Çay" }), kayit({ barkod: "2", ad: "Şeker" })]],
    ["the first line alone decides", "1;a\n2,b;c", [kayit({ barkod: "1", ad: "a" }), kayit({ barkod: "2,b", ad: "c" })]],
    ["quoted delimiter", '8690000000005;"Yağ; 1 lt";89,90', [kayit({ barkod: "8690000000005", ad: "Yağ; 1 lt", fiyat: 89.9 })]],
    ["doubled quotes", '1;"a ""b"" c";2', [kayit({ barkod: "1", ad: 'a "b" c', fiyat: 2 })]],
    ["a quote inside a cell is a character", '1;ab"c;d"e;2', [kayit({ barkod: "1", ad: 'ab"c', eski: 2 })]],
    ["an inch mark does not swallow the rows after it", '1;Monitör 24" LED;5000\n2;Kablo;50', [kayit({ barkod: "1", ad: 'Monitör 24" LED', fiyat: 5000 }), kayit({ barkod: "2", ad: "Kablo", fiyat: 50 })]],
    ["text after a closing quote is kept", '1;"Yağ" 1 lt;5\n2;"a;b"c;6', [kayit({ barkod: "1", ad: "Yağ 1 lt", fiyat: 5 }), kayit({ barkod: "2", ad: "a;bc", fiyat: 6 })]],
    ["a quote after a space is a character", '1; "a;b";5', [kayit({ barkod: "1", ad: '"a', eski: 5 })]],
    ["a quoted first cell", '"8690000000005";"Çay ""Rize""";5', [kayit({ barkod: "8690000000005", ad: 'Çay "Rize"', fiyat: 5 })]],
    ["quoted line break", '1;"iki\r\nsatır";3\n2;x;4', [kayit({ barkod: "1", ad: "iki\r\nsatır", fiyat: 3 }), kayit({ barkod: "2", ad: "x", fiyat: 4 })]],
    [
      "LF, lone CR and CRLF end rows",
      "1;a;1\r2;b;2\r\n3;c;3\n4;d;4",
      [1, 2, 3, 4].map((i) => kayit({ barkod: String(i), ad: "abcd"[i - 1], fiyat: i })),
    ],
    ["blank rows and rows of empty cells", "1;a\n\n;;;\n \t ; ;\r\n2;b\n\n", [kayit({ barkod: "1", ad: "a" }), kayit({ barkod: "2", ad: "b" })]],
    ["byte-order mark", "\uFEFF1;a;2", [kayit({ barkod: "1", ad: "a", fiyat: 2 })]],
    ["unclosed quote runs to the end", '1;"abc;5\n2;x', [kayit({ barkod: "1", ad: "abc;5\n2;x" })]],
    ["cells are trimmed", " 1 ; Çay ; 5 ; 6 ", [kayit({ barkod: "1", ad: "Çay", fiyat: 5, eski: 6 })]],
    ["short and long rows", "1;a\n2;b;3;4;5;6", [kayit({ barkod: "1", ad: "a" }), kayit({ barkod: "2", ad: "b", fiyat: 3, eski: 4 })]],
    ["nothing usable", "", []],
    ["only line breaks", "\r\n\n\r", []],
  ];
  for (const [ad, metin, beklenen] of tablo) assert.deepEqual(coz(metin), beklenen, ad);
});

test("header cells are matched after Turkish lower case and joining _ and . runs", () => {
  const tablo = [
    ["Barkod\tÜrün Adı\tSatış Fiyatı\n1\tÇay\t5", [kayit({ barkod: "1", ad: "Çay", fiyat: 5 })]],
    ["ÜRÜN_ADI;Fiyat\nÇay;5", [kayit({ ad: "Çay", fiyat: 5 })]],
    ["Stok.Adı;KDV..Dahil__Fiyat\nÇay;5", [kayit({ ad: "Çay", fiyat: 5 })]],
    ["  Barkod No ;FİYAT\n1;5", [kayit({ barkod: "1", fiyat: 5 })]],
    // Decomposed letters, as some systems write them.
    ["U\u0308ru\u0308n Adı;x\nÇay;y", [kayit({ ad: "Çay" })]],
    ["Fiyat;Satış fiyatı;Ad\n5;6;Çay", [kayit({ ad: "Çay", fiyat: 5 })]],
    ["Ad;Ad;Fiyat\nÇay;Kahve;5", [kayit({ ad: "Çay", fiyat: 5 })]],
    // "FIYAT" lower-cases to "fıyat" and matches nothing: the text is read by position.
    ["Barkod;Ad2;FIYAT\n1;Çay;5", [kayit({ barkod: "Barkod", ad: "Ad2" }), kayit({ barkod: "1", ad: "Çay", fiyat: 5 })]],
    // Inner spaces are kept: "ürün  adı" is no header.
    ["Barkod;Ürün  adı\n1;Çay", [kayit({ barkod: "Barkod", ad: "Ürün  adı" }), kayit({ barkod: "1", ad: "Çay" })]],
    // A header without name and price columns is data.
    ["Barkod;Eski fiyat\n1;5", [kayit({ barkod: "Barkod", ad: "Eski fiyat" }), kayit({ barkod: "1", ad: "5" })]],
    ["Ad;Fiyat", []],
  ];
  for (const [metin, beklenen] of tablo) assert.deepEqual(coz(metin), beklenen, metin);
});

test("every field has its header names, as a stock list export writes them", () => {
  const metin =
    "Stok Grubu;Stok Adı;Barkod No;Perakende Fiyat;Liste Fiyatı;Ölçü;Gramaj;Üretim Yeri;Reyon\r\n" +
    "Yağ;Ayçiçek Yağı 1 Lt;8690000000005;89,90;99,90;LT;1;Türkiye;A-12\r\n" +
    "İçecek;Çay 500 g;;1.234,50;;Gr;500;Rize;B3";
  assert.deepEqual(coz(metin), [
    { barkod: "8690000000005", ad: "Ayçiçek Yağı 1 Lt", fiyat: 89.9, eski: 99.9, birim: "lt", miktar: 1, mensei: "Türkiye", raf: "A-12", kategori: "Yağ" },
    { barkod: "", ad: "Çay 500 g", fiyat: 1234.5, eski: 0, birim: "g", miktar: 500, mensei: "Rize", raf: "B3", kategori: "İçecek" },
  ]);
  const adlar = [
    ["barcode;name;price;old price;unit;net miktar;origin;raf kodu;category", ["barkod", "ad", "fiyat", "eski", "birim", "miktar", "mensei", "raf", "kategori"]],
    ["gtin;malzeme;yeni fiyat;önceki fiyat;unit;hacim;menşei;konum;grup", ["barkod", "ad", "fiyat", "eski", "birim", "miktar", "mensei", "raf", "kategori"]],
  ];
  for (const [baslik, alanlar] of adlar) {
    const [r] = coz(baslik + "\n1;a;2;3;kg;4;b;c;d");
    assert.deepEqual(
      alanlar.map((a) => r[a]),
      ["1", "a", 2, 3, "kg", 4, "b", "c", "d"],
      baslik,
    );
  }
});

test("barcodes lose white space; rows need a name or a barcode", () => {
  const tablo = [
    ["869 000 000 0005;Çay", kayit({ barkod: "8690000000005", ad: "Çay" })],
    ["869\u00a0000\u2009;Çay", kayit({ barkod: "869000", ad: "Çay" })],
    ["ABC-12;Çay", kayit({ barkod: "ABC-12", ad: "Çay" })],
    // Not a number in scientific notation: an ordinary code.
    ["AB-E+12;Çay", kayit({ barkod: "AB-E+12", ad: "Çay" })],
    ["8690000000005;;;", kayit({ barkod: "8690000000005" })],
  ];
  for (const [metin, beklenen] of tablo) assert.deepEqual(coz(metin), [beklenen], metin);
  assert.deepEqual(coz("Barkod;Ad;Fiyat\n;;12,50\n  ;  ;5"), []);
});

test("rows left out are listed with their row numbers: scientific codes, wrong check digits, negative prices", () => {
  const metin = [
    "Barkod;Ürün adı;Fiyat;Eski fiyat",
    "8,69E+12;Çay;5;",
    "8.69e+12;Kahve;6;",
    "",
    "8690000000005;Şeker;-5;",
    "8690000000012;Un;5;-1",
    "8690000000029;Tuz;3;",
    "8,69E+12;;;",
    ";;-4;",
    "8690000000028;Pirinç;4;",
    "86900005;Bulgur;4;",
    "86900003;Mercimek;4;",
  ].join("\n");
  const okuma = yerli(TN.urunleriOku(metin));
  assert.deepEqual(okuma.kayitlar, [
    kayit({ barkod: "8690000000029", ad: "Tuz", fiyat: 3 }),
    kayit({ barkod: "86900003", ad: "Mercimek", fiyat: 4 }),
  ]);
  // Row numbers as a spreadsheet shows them: the header is 1, the blank row 4 counts.
  assert.deepEqual(okuma.satirlar, [7, 12]);
  assert.deepEqual(okuma.atlanan, {
    bozukBarkod: [{ satir: 2 }, { satir: 3 }, { satir: 8 }],
    kontrolHanesi: [
      { satir: 10, not: "8690000000028: kontrol hanesi 9 olmalı" },
      { satir: 11, not: "86900005: kontrol hanesi 3 olmalı" },
    ],
    eksiFiyat: [{ satir: 5 }, { satir: 6 }],
  });
  assert.equal(TN.atlananlar(okuma), "3 barkodu bozuk, 2 kontrol hanesi yanlış, 2 eksi fiyatlı satır atlandı");
  assert.equal(TN.atlananlar(TN.urunleriOku("1;Çay;-1")), "1 eksi fiyatlı satır atlandı");
  assert.equal(TN.atlananlar(TN.urunleriOku("1;Çay;1")), "");
  assert.deepEqual(yerli(TN.urunleriCoz(metin)), okuma.kayitlar);
});

test("a price column's points are read as the whole column writes them", () => {
  // [column, numbers read, open values (read as the column would until the user chooses)]
  const tablo = [
    ["what a #.##0 cell saves: thousands", ["1.011", "2.761", "45"], [1011, 2761, 45], []],
    ["decimal commas elsewhere", ["1.250", "12,50"], [1250, 12.5], []],
    ["points and a comma", ["1.250,50", "3.000"], [1250.5, 3000], []],
    ["several points", ["1.000.000", "2.500"], [1000000, 2500], []],
    ["decimal points elsewhere", ["12.5", "3.75"], [12.5, 3.75], []],
    ["English grouping", ["1,250.50", "1.250"], [1250.5, 1.25], ["1.250"]],
    ["a decimal point leaves 1.250 open", ["1.250", "12.5"], [1.25, 12.5], ["1.250"]],
    ["both kinds: either may be wrong", ["1.250", "12.5", "7,25"], [1250, 125, 7.25], ["1.250", "12.5"]],
    ["no points at all", ["12", "89,90", "₺5"], [12, 89.9, 5], []],
    ["money marks are no digits", ["₺1.011", "2.761 TL"], [1011, 2761], []],
  ];
  for (const [ad, degerler, sayilar, acik] of tablo) {
    const okuma = yerli(TN.urunleriOku("Ad;Fiyat\n" + degerler.map((d, i) => `u${i};${d}`).join("\n")));
    assert.deepEqual(okuma.kayitlar.map((k) => k.fiyat), sayilar, ad);
    assert.deepEqual(okuma.belirsiz.map((b) => b.deger), acik, ad);
    assert.deepEqual(okuma.belirsiz.map((b) => b.satir), acik.map((d) => degerler.indexOf(d) + 2), ad);
  }
  // The user's reading settles the open values, and only those.
  const metin = "Ad;Fiyat;Eski fiyat\nA;1.250;12.5\nB;2.000;3,75";
  assert.deepEqual(yerli(TN.urunleriOku(metin, "binlik")).kayitlar.map((k) => [k.fiyat, k.eski]), [[1250, 125], [2000, 3.75]]);
  assert.deepEqual(yerli(TN.urunleriOku(metin, "ondalik")).kayitlar.map((k) => [k.fiyat, k.eski]), [[1250, 12.5], [2000, 3.75]]);
  assert.deepEqual(yerli(TN.urunleriOku(metin, "binlik")).belirsiz, []);
  // One value alone keeps its single reading.
  assert.equal(TN.sayi("1.250"), 1.25);
});

test("units as lists write them; a unit no list knows is reported and taken as adet", () => {
  const tablo = [
    ["KG", "kg"], ["kilogram", "kg"], ["Kilo", "kg"], ["KİLO", "kg"],
    ["Gr", "g"], ["g", "g"], ["GRAM", "g"], ["gr.", "g"],
    ["L", "lt"], ["lt", "lt"], ["Litre", "lt"], ["liter", "lt"], ["LİTRE", "lt"], ["l", "lt"],
    ["ML", "ml"], ["mililitre", "ml"],
    ["m", "m"], ["METRE", "m"], ["mt", "m"], ["Mt.", "m"],
    ["", "adet"], ["adet", "adet"], ["ad", "adet"], ["paket", "adet"], ["Koli", "adet"],
  ];
  const metin = "Ad;Birim\n" + tablo.map(([b], i) => `u${i};${b}`).join("\n");
  const okuma = yerli(TN.urunleriOku(metin));
  assert.deepEqual(okuma.kayitlar.map((r) => r.birim), tablo.map(([, u]) => u));
  assert.deepEqual(okuma.bilinmeyenBirim, []);
  const bilinmeyen = yerli(TN.urunleriOku("Ad;Birim\nA;çuval\nB;kg\nC;lira"));
  assert.deepEqual(bilinmeyen.kayitlar.map((r) => r.birim), ["adet", "kg", "adet"]);
  assert.deepEqual(bilinmeyen.bilinmeyenBirim, [{ satir: 2, not: "çuval" }, { satir: 4, not: "lira" }]);
});

test("csvYaz writes the header, Turkish money, plain quantities and quotes only where needed", () => {
  const metin = TN.csvYaz([
    { barkod: "8690000000005", ad: "Yağ; 1 lt", fiyat: 1234.5, eski: 0, birim: "lt", miktar: 1, mensei: "Türkiye", raf: "A-1", kategori: "Yağ" },
    { ad: 'Süt "tam yağlı"', fiyat: 30, eski: 35.5, birim: "ml", miktar: 0.5 },
    { ad: "Elma, kırmızı", fiyat: 12.3456 },
    { ad: "iki\nsatır", raf: "a\rb" },
    {},
  ]);
  assert.equal(
    metin,
    [
      "Barkod;Ürün adı;Fiyat;Eski fiyat;Birim;Miktar;Menşe;Raf;Kategori",
      "8690000000005;\"Yağ; 1 lt\";1.234,50;;lt;1;Türkiye;A-1;Yağ",
      ';"Süt ""tam yağlı""";30,00;35,50;ml;0.5;;;',
      ";Elma, kırmızı;12,35;;;;;;",
      ';"iki\nsatır";0,00;;;;;"a\rb";',
      ";;0,00;;;;;;",
    ].join("\r\n"),
  );
  assert.equal(TN.csvYaz([]), "Barkod;Ürün adı;Fiyat;Eski fiyat;Birim;Miktar;Menşe;Raf;Kategori");
  // Text that a spreadsheet would run as a formula goes behind an apostrophe; numbers stay numbers.
  assert.deepEqual(
    yerli(TN.csvYaz([
      { barkod: "-12", ad: '=HYPERLINK("http://ornek.test")', fiyat: -5, eski: 0, miktar: -0.5, mensei: "+90", raf: "@A1", kategori: "\tx" },
      { ad: "\r=1", kategori: "'=2", mensei: "'düz", raf: "a=b" },
    ]).split("\r\n").slice(1)),
    [
      `'-12;"'=HYPERLINK(""http://ornek.test"")";-5,00;;;-0.5;'+90;'@A1;'\tx`,
      `;"'\r=1";0,00;;;;'düz;a=b;''=2`,
    ],
  );
  assert.equal(TN.csvHucre("=1;2"), `"'=1;2"`);
  assert.equal(TN.csvHucre(42), "42");
  assert.equal(TN.csvYaz(null), TN.csvYaz([]));
});

test("export then import gives back all nine fields of every record", () => {
  const r = rastgele(20250301);
  const sec = r.sec;
  const parcalar = [
    "Ayçiçek", "yağı", "İNCİR", "Şeker", "1 lt", '"Özel"', "a;b", "x, y", "çift\nsatır", "tek\rsatır", "  boşluklu  ", "<b>&", "ğüşıöç", "Iğdır",
    // Cells a spreadsheet would run as formulas, and apostrophes already in front of them.
    '=HYPERLINK("http://ornek.test";"Tıkla")', "+90 212", "-İndirim", "@SUM(A1)", "\tsekme", "\rsatır başı", "'=zaten", "''+iki", "'düz",
  ];
  const metinYap = () => Array.from({ length: Math.floor(r() * 4) }, () => sec(parcalar)).join(sec([" ", "", ";"]));
  const fiyatYap = () => sec([0, Math.round(r() * 1e6) / 100, Math.round(r() * 100), -Math.round(r() * 1000) / 100]);
  const urunler = Array.from({ length: 600 }, () => ({
    id: "x",
    barkod: sec(["", "8690000000005", "5901234123457", "ABC-123", String(Math.floor(r() * 1e12)), "-5", "=1+1", "@x"]),
    ad: metinYap(),
    fiyat: fiyatYap(),
    eski: fiyatYap(),
    birim: sec(["adet", "g", "kg", "ml", "lt", "m", undefined]),
    miktar: sec([0, 1, 0.25, 1500, Math.round(r() * 1e4) / 1000, 0.1 + 0.2]),
    mensei: metinYap(),
    raf: sec(["", "A-1", "B;2", "=A1", "-3"]),
    kategori: metinYap(),
    adet: 3,
  }));
  urunler.push({ ad: "Kuruşlu", fiyat: 12.3456, eski: 0.005, barkod: "", mensei: "", raf: "", kategori: "", miktar: 0 });
  const beklenen = urunler
    .map((u) => ({
      barkod: u.barkod,
      ad: u.ad.trim(),
      fiyat: Math.round(u.fiyat * 100) / 100 + 0,
      eski: Math.round(u.eski * 100) / 100 + 0,
      birim: u.birim || "adet",
      miktar: u.miktar,
      mensei: u.mensei.trim(),
      raf: u.raf.trim(),
      kategori: u.kategori.trim(),
    }))
    // Rows with a negative price are left out on reading.
    .filter((k) => (k.ad !== "" || k.barkod !== "") && k.fiyat >= 0 && k.eski >= 0);
  assert.ok(beklenen.length > 300);
  assert.deepEqual(beklenen.at(-1).fiyat, 12.35);
  assert.deepEqual(coz(TN.csvYaz(urunler)), beklenen);
});

test("birimFiyat gives the price per kilogram, litre or metre", () => {
  const tablo = [
    [{ fiyat: 45, miktar: 500, birim: "g" }, "₺90,00 / kg"],
    [{ fiyat: 30, miktar: 250, birim: "ml" }, "₺120,00 / lt"],
    [{ fiyat: 100, miktar: 2, birim: "kg" }, "₺50,00 / kg"],
    [{ fiyat: 60, miktar: 1.5, birim: "lt" }, "₺40,00 / lt"],
    [{ fiyat: 10, miktar: 4, birim: "m" }, "₺2,50 / m"],
    [{ fiyat: "1.234,50", miktar: "1000", birim: "g" }, "₺1.234,50 / kg"],
    [{ fiyat: 10, miktar: 3, birim: "kg" }, "₺3,33 / kg"],
    [{ fiyat: 10, miktar: 5, birim: "adet" }, ""],
    [{ fiyat: 10, miktar: 5, birim: "KG" }, ""],
    [{ fiyat: 10, miktar: 0, birim: "kg" }, ""],
    [{ fiyat: 0, miktar: 5, birim: "kg" }, ""],
    [{ miktar: 5, birim: "kg" }, ""],
    [{ fiyat: 10, birim: "kg" }, ""],
    [null, ""],
  ];
  for (const [u, beklenen] of tablo) assert.equal(TN.birimFiyat(u), beklenen, JSON.stringify(u));
});

test("dosyaMetni decodes a file by its byte-order mark, else as UTF-8, else as Windows-1254", () => {
  const metin = "Barkod\tÜrün adı\tFiyat\r\n1\tİğne ışık şeker\t12,50";
  const utf16le = Buffer.concat([Buffer.from([0xff, 0xfe]), Buffer.from(metin, "utf16le")]);
  const utf16be = Buffer.from(utf16le.subarray(2)).swap16();
  const tablo = [
    ["UTF-16LE", utf16le],
    ["UTF-16BE", Buffer.concat([Buffer.from([0xfe, 0xff]), utf16be])],
    ["UTF-8 with its mark", Buffer.concat([Buffer.from([0xef, 0xbb, 0xbf]), Buffer.from(metin)])],
    ["UTF-8", Buffer.from(metin)],
    // The letters of Windows-1254 that Latin-1 does not have at the same place.
    ["Windows-1254", Buffer.from(metin.replace(/[İığş]/g, (h) => ({ İ: "\xdd", ı: "\xfd", ğ: "\xf0", ş: "\xfe" })[h]), "latin1")],
  ];
  for (const [ad, baytlar] of tablo) {
    assert.equal(TN.dosyaMetni(new Uint8Array(baytlar)), metin, ad);
    assert.equal(TN.dosyaMetni(baytlar.buffer.slice(baytlar.byteOffset, baytlar.byteOffset + baytlar.length)), metin, ad + " as a buffer");
    assert.deepEqual(yerli(TN.dosyaOkumasi(baytlar).farkliSatirlar), [], ad);
  }
});

test("a UTF-8 file with some lines in Windows-1254 keeps its UTF-8 and reads those lines so, and names them", () => {
  const satirlar = ["Barkod;Ürün adı;Fiyat", "1;Çay;5", "2;Şeker;6", "3;Işık;7", "4;Süt;8", "5;Un;9"];
  const cp = (t) => Buffer.from(t.replace(/[Şışğİ]/g, (h) => ({ Ş: "\xde", ı: "\xfd", ş: "\xfe", ğ: "\xf0", İ: "\xdd" })[h]), "latin1");
  const baytlar = Buffer.concat(
    satirlar.flatMap((t, i) => [[2, 3].includes(i) ? cp(t) : Buffer.from(t), Buffer.from(i < satirlar.length - 1 ? "\r\n" : "")]),
  );
  const okuma = yerli(TN.dosyaOkumasi(baytlar));
  assert.equal(okuma.metin, satirlar.join("\r\n"));
  assert.deepEqual(okuma.farkliSatirlar, [3, 4]);
});

test("a file larger than the parts it is decoded in: letters split across a part's end stay whole, a late Windows-1254 line is found", () => {
  const PARCA = 1 << 20;
  // "ş" is two bytes in UTF-8 and one unit in UTF-16, "😀" four bytes and two units:
  // offsets that put one of them across the first part's end.
  const satir = (i) => `${i};Şeker ışık 😀 ${i};12,50`;
  const metin = Array.from({ length: 60000 }, (_, i) => satir(i)).join("\n");
  // The text with x's before it so that the first `harf` starts `once` bytes before the part's end.
  const ortasindan = (kodla, harf, once, birim = 1) => {
    const i = kodla(metin).lastIndexOf(kodla(harf).subarray(birim === 2 ? 2 : 0), PARCA - once);
    const yazi = "x".repeat((PARCA - once - i) / birim) + metin;
    return [kodla(yazi), yazi];
  };
  const utf8 = (t) => Buffer.from(t);
  const utf16 = (t) => Buffer.concat([Buffer.from([0xff, 0xfe]), Buffer.from(t, "utf16le")]);
  const tablo = [
    ["UTF-8, ş across the end", ...ortasindan(utf8, "ş", 1)],
    ["UTF-8, 😀 across the end", ...ortasindan(utf8, "😀", 2)],
    ["UTF-16LE, 😀 across the end", ...ortasindan(utf16, "😀", 2, 2)],
  ];
  for (const [ad, baytlar, beklenen] of tablo) {
    assert.ok(baytlar.length > 2 * PARCA, ad);
    const okuma = yerli(TN.dosyaOkumasi(baytlar));
    assert.ok(okuma.metin === beklenen, ad);
    assert.deepEqual(okuma.farkliSatirlar, [], ad);
  }
  const gecBozuk = Buffer.concat([utf8(metin), Buffer.from("\n9;Pirin\xe7;3", "latin1")]);
  const okuma = yerli(TN.dosyaOkumasi(gecBozuk));
  assert.deepEqual(okuma.farkliSatirlar, [60001]);
  assert.ok(okuma.metin.startsWith(metin + "\n9;Pirinç;3"), "the UTF-8 lines as they were, the last in Windows-1254");
  const ilerlemeler = [...TN.dosyaOkumaAdimlari(utf8(metin))];
  assert.ok(ilerlemeler.length >= 2 && ilerlemeler.every((o, i) => o >= 0 && o < 1 && (i === 0 || o > ilerlemeler[i - 1])), String(ilerlemeler));
});

test("a long reading and its plan in slices: the same result as in one go, rising progress, the thread free between slices, and an end when no longer wanted", async () => {
  // Long enough for many slices even on a fast machine; a quoted row and a repeated code at the
  // places where the steps stop to report, so no row is lost or read twice there.
  const satirlar = ["Barkod;Ürün adı;Fiyat"];
  for (let i = 1; i <= 60000; i++) {
    const ad = i % 1024 === 0 ? `"Çay; ""özel"" ${i}"` : `Ürün ${i}`;
    satirlar.push(`${i % 2048 === 1 ? 1 : 1000 + i};${ad};${(i % 900) + 1},50`);
  }
  const metin = satirlar.join("\r\n");
  const urunler = [{ id: "a", barkod: "1", ad: "Eski", fiyat: 2 }];
  function* adimlar() {
    const okuma = yield* TN.payli(TN.okumaAdimlari(metin), 0, 0.5);
    return { okuma, plan: yield* TN.payli(TN.planAdimlari(urunler, okuma), 0.5, 1) };
  }
  const tek = TN.sonaKadar(adimlar());
  const oranlar = [];
  let araGorevleri = 0;
  const sayac = setInterval(() => araGorevleri++, 0);
  const dilimli = await TN.dilimle(adimlar(), (oran) => oranlar.push(oran));
  clearInterval(sayac);
  assert.deepEqual(yerli(dilimli.okuma), yerli(tek.okuma));
  assert.equal(dilimli.okuma.kayitlar.length, 60000);
  assert.equal(dilimli.okuma.kayitlar[1023].ad, 'Çay; "özel" 1024');
  assert.deepEqual(
    [dilimli.plan.yeni.length, dilimli.plan.guncel.length, dilimli.plan.atlanan.tekrar.length],
    [tek.plan.yeni.length, tek.plan.guncel.length, tek.plan.atlanan.tekrar.length],
  );
  assert.equal(dilimli.plan.guncel.length, 1, "the last row of code 1 updates the stored product");
  assert.ok(oranlar.length > 0 && oranlar.every((o, i) => o > 0 && o < 1 && (i === 0 || o >= oranlar[i - 1])), String(oranlar));
  assert.ok(araGorevleri > 0, "other tasks ran between the slices");

  let istenen = true;
  const birakilan = TN.dilimle(adimlar(), () => (istenen = false), () => istenen);
  assert.equal(await birakilan, null);

  // A last slice that ran long hands the thread back before its result is used: work no longer
  // wanted by then answers nothing, as between slices.
  function* uzunTekDilim() {
    const son = performance.now() + 20;
    while (performance.now() < son);
    return "bitti";
  }
  let ister = true;
  const sonraki = TN.dilimle(uzunTekDilim(), () => {}, () => ister);
  ister = false;
  assert.equal(await sonraki, null);
  assert.equal(await TN.dilimle(uzunTekDilim()), "bitti");
});
