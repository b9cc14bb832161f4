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
    ["tab wins ties", "1\tA;B\t3", [kayit({ barkod: "1", ad: "A;B", fiyat: 3 })]],
    ["no delimiter on the first line: tab", "Çay\n2\tŞeker", [kayit({ barkod: "Çay" }), kayit({ barkod: "2", ad: "Şeker" })]],
    ["the first line alone decides", "1;a\n2,b;c", [kayit({ barkod: "1", ad: "a" }), kayit({ barkod: "2,b", ad: "c" })]],
    ["quoted delimiter", '8690000000001;"Yağ; 1 lt";89,90', [kayit({ barkod: "8690000000001", ad: "Yağ; 1 lt", fiyat: 89.9 })]],
    ["doubled quotes", '1;"a ""b"" c";2', [kayit({ barkod: "1", ad: 'a "b" c', fiyat: 2 })]],
    ["quotes inside a cell", '1;ab"c;d"e;2', [kayit({ barkod: "1", ad: "abc;de", fiyat: 2 })]],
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
    "Yağ;Ayçiçek Yağı 1 Lt;8690000000001;89,90;99,90;LT;1;Türkiye;A-12\r\n" +
    "İçecek;Çay 500 g;;1.234,50;;Gr;500;Rize;B3";
  assert.deepEqual(coz(metin), [
    { barkod: "8690000000001", ad: "Ayçiçek Yağı 1 Lt", fiyat: 89.9, eski: 99.9, birim: "lt", miktar: 1, mensei: "Türkiye", raf: "A-12", kategori: "Yağ" },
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

test("barcodes lose white space and scientific notation; rows need a name or a barcode", () => {
  const tablo = [
    ["8,69E+12;Çay", kayit({ barkod: "8690000000000", ad: "Çay" })],
    ["8.69e+12;Çay", kayit({ barkod: "8690000000000", ad: "Çay" })],
    ["869 000 000 0001;Çay", kayit({ barkod: "8690000000001", ad: "Çay" })],
    ["869\u00a0000\u2009;Çay", kayit({ barkod: "869000", ad: "Çay" })],
    ["ABC-12;Çay", kayit({ barkod: "ABC-12", ad: "Çay" })],
    ["8690000000001;;;", kayit({ barkod: "8690000000001" })],
  ];
  for (const [metin, beklenen] of tablo) assert.deepEqual(coz(metin), [beklenen], metin);
  assert.deepEqual(coz("Barkod;Ad;Fiyat\n;;12,50\n  ;  ;5"), []);
});

test("units", () => {
  const tablo = [
    ["KG", "kg"], ["kilogram", "kg"], ["Kilo", "kg"], ["KİLO", "kg"],
    ["Gr", "g"], ["g", "g"], ["GRAM", "g"], ["gr.", "adet"], ["grm", "adet"],
    ["L", "lt"], ["lt", "lt"], ["Litre", "lt"], ["liter", "lt"], ["LİTRE", "lt"],
    ["ML", "ml"], ["mililitre", "ml"],
    ["m", "m"], ["METRE", "m"], ["mt", "adet"],
    ["", "adet"], ["adet", "adet"], ["paket", "adet"],
  ];
  const metin = "Ad;Birim\n" + tablo.map(([b], i) => `u${i};${b}`).join("\n");
  assert.deepEqual(coz(metin).map((r) => r.birim), tablo.map(([, u]) => u));
});

test("csvYaz writes the header, Turkish money, plain quantities and quotes only where needed", () => {
  const metin = TN.csvYaz([
    { barkod: "8690000000001", ad: "Yağ; 1 lt", fiyat: 1234.5, eski: 0, birim: "lt", miktar: 1, mensei: "Türkiye", raf: "A-1", kategori: "Yağ" },
    { ad: 'Süt "tam yağlı"', fiyat: 30, eski: 35.5, birim: "ml", miktar: 0.5 },
    { ad: "Elma, kırmızı", fiyat: 12.3456 },
    { ad: "iki\nsatır", raf: "a\rb" },
    {},
  ]);
  assert.equal(
    metin,
    [
      "Barkod;Ürün adı;Fiyat;Eski fiyat;Birim;Miktar;Menşe;Raf;Kategori",
      "8690000000001;\"Yağ; 1 lt\";1.234,50;;lt;1;Türkiye;A-1;Yağ",
      ';"Süt ""tam yağlı""";30,00;35,50;ml;0.5;;;',
      ";Elma, kırmızı;12,35;;;;;;",
      ';"iki\nsatır";0,00;;;;;"a\rb";',
      ";;0,00;;;;;;",
    ].join("\r\n"),
  );
  assert.equal(TN.csvYaz([]), "Barkod;Ürün adı;Fiyat;Eski fiyat;Birim;Miktar;Menşe;Raf;Kategori");
  assert.equal(TN.csvYaz(null), TN.csvYaz([]));
});

test("export then import gives back all nine fields of every record", () => {
  const r = rastgele(20250301);
  const sec = r.sec;
  const parcalar = ["Ayçiçek", "yağı", "İNCİR", "Şeker", "1 lt", '"Özel"', "a;b", "x, y", "çift\nsatır", "tek\rsatır", "  boşluklu  ", "<b>&", "ğüşıöç", "Iğdır"];
  const metinYap = () => Array.from({ length: Math.floor(r() * 4) }, () => sec(parcalar)).join(sec([" ", "", ";"]));
  const fiyatYap = () => sec([0, Math.round(r() * 1e6) / 100, Math.round(r() * 100), -Math.round(r() * 1000) / 100]);
  const urunler = Array.from({ length: 600 }, () => ({
    id: "x",
    barkod: sec(["", "8690000000001", "5901234123457", "ABC-123", String(Math.floor(r() * 1e12))]),
    ad: metinYap(),
    fiyat: fiyatYap(),
    eski: fiyatYap(),
    birim: sec(["adet", "g", "kg", "ml", "lt", "m", undefined]),
    miktar: sec([0, 1, 0.25, 1500, Math.round(r() * 1e4) / 1000, 0.1 + 0.2]),
    mensei: metinYap(),
    raf: sec(["", "A-1", "B;2"]),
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
    .filter((k) => k.ad !== "" || k.barkod !== "");
  assert.ok(beklenen.length > 400);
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
