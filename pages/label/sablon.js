// Label templates and the drawing of one label. Lengths are millimetres. Every size on a label
// is a share of its height (the CSS variable --h), so one design serves every template.
(function () {
  const SABLON = [
    { id: "a4-3x8", ad: "A4 · 3×8 (70×37 mm) — 24 etiket",
      en: 70, boy: 37.125, sutun: 3, satir: 8, sayfaEn: 210, sayfaBoy: 297, sol: 0, ust: 0, duzen: "standart", dpi: 300 },
    { id: "a4-3x7", ad: "A4 · 3×7 (70×42,3 mm) — 21 etiket",
      en: 70, boy: 42.3, sutun: 3, satir: 7, sayfaEn: 210, sayfaBoy: 297, sol: 0, ust: 0.45, duzen: "standart", dpi: 300 },
    { id: "a4-4x10", ad: "A4 · 4×10 (52,5×29,7 mm) — 40 etiket",
      en: 52.5, boy: 29.7, sutun: 4, satir: 10, sayfaEn: 210, sayfaBoy: 297, sol: 0, ust: 0, duzen: "standart", dpi: 300 },
    { id: "a4-2x5", ad: "A4 · 2×5 büyük raf etiketi (105×59,4 mm)",
      en: 105, boy: 59.4, sutun: 2, satir: 5, sayfaEn: 210, sayfaBoy: 297, sol: 0, ust: 0, duzen: "standart", dpi: 300 },
    { id: "a4-raf", ad: "A4 · Raf şeridi 3×10 (70×29,7 mm)",
      en: 70, boy: 29.7, sutun: 3, satir: 10, sayfaEn: 210, sayfaBoy: 297, sol: 0, ust: 0, duzen: "raf", dpi: 300 },
    { id: "t-58x40", ad: "Termal rulo · 58×40 mm",
      en: 58, boy: 40, sutun: 1, satir: 1, sayfaEn: 58, sayfaBoy: 40, sol: 0, ust: 0, duzen: "standart", dpi: 203 },
    { id: "t-50x30", ad: "Termal rulo · 50×30 mm",
      en: 50, boy: 30, sutun: 1, satir: 1, sayfaEn: 50, sayfaBoy: 30, sol: 0, ust: 0, duzen: "standart", dpi: 203 },
    { id: "t-40x30", ad: "Termal rulo · 40×30 mm",
      en: 40, boy: 30, sutun: 1, satir: 1, sayfaEn: 40, sayfaBoy: 30, sol: 0, ust: 0, duzen: "standart", dpi: 203 },
    { id: "t-100x50", ad: "Termal rulo · 100×50 mm (raf)",
      en: 100, boy: 50, sutun: 1, satir: 1, sayfaEn: 100, sayfaBoy: 50, sol: 0, ust: 0, duzen: "standart", dpi: 203 },
  ];

  // Heights from which a label has room for the digits under the barcode, and for a footer.
  const RAKAM_ESIGI = 33;
  const ALTBILGI_ESIGI = 28;
  // Barcodes are drawn with modules of whole printer dots (`dpi` of the template: 203 for thermal
  // printers; sheets go to 300 or 600 dpi printers, and whole 300 dpi dots are whole at 600 too),
  // else a printer widens some bars and narrows others until the code no longer scans. Scanners
  // need modules of about 0.25 mm: 2 dots at 203 dpi, 3 at 300 dpi. A sheet may still meet a
  // 203 dpi printer, where 300 dpi modules fall between its dots: Code 128 reads on through that,
  // EAN only from 5 dots (0.42 mm) on.
  const EN_DAR_NOKTA = { 203: { ean: 2, code128: 2 }, 300: { ean: 5, code128: 3 } };
  const EN_AZ_BARKOD_BOYU = 6;
  // How much of a dot each bar is drawn narrower. On a thermal label the bars stand on the
  // printer's own dots, but rounding in the layout leaves their edges a hair off, and a printer
  // (or rasteriser) that blackens every dot a bar touches then widens every bar by a dot, which a
  // 2-dot module does not survive. Sheets go to printers of any resolution, whose dots their bars
  // miss anyway; there a narrower bar only reads worse.
  const BAR_INCELTME = { 203: 0.25, 300: 0 };
  // Shares of the inner width: the barcode column, the gaps of the two layouts, and the least
  // room the price keeps beside a barcode (standard: else the barcode goes under the price row).
  const BARKOD_SUTUNU = 0.42;
  const SATIR_ARALIGI = 0.04;
  const RAF_ARALIGI = 0.03;
  const YAN_FIYAT_PAYI = 1 / 3;
  const RAF_FIYAT_PAYI = 0.2;
  const FIYAT_BOYU = 0.3;
  const VARSAYILAN_RENK = "#e11d2e";
  // Rough widths in ems of the bold price: a digit, a thousands point, and the half-size ",50 ₺";
  // on the wide side, so a price that is shrunk surely fits.
  const RAKAM_EM = 0.64;
  const NOKTA_EM = 0.32;
  const KURUS_EM = 1.3;

  function sablonBul(id) {
    return SABLON.find((s) => s.id === id) || SABLON[0];
  }

  // The colour goes into a style attribute, so only plain hex colours are let through.
  function vurguRengi(renk) {
    return /^#(?:[0-9a-f]{3}){1,2}$/i.test(renk) ? renk : VARSAYILAN_RENK;
  }

  function icBosluk(bosluk) {
    return Math.min(6, Math.max(0, TN.sayi(bosluk)));
  }

  function kisaTarih(t) {
    const iki = (n) => String(n).padStart(2, "0");
    return iki(t.getDate()) + "." + iki(t.getMonth() + 1) + "." + t.getFullYear();
  }

  function fiyatGenisligi(lira) {
    let em = KURUS_EM;
    for (const c of lira) em += c === "." ? NOKTA_EM : RAKAM_EM;
    return em;
  }

  function fiyatParcalari(u) {
    const metin = TN.para(u.fiyat, true);
    const virgul = metin.lastIndexOf(",");
    return { lira: metin.slice(0, virgul), kurus: metin.slice(virgul) };
  }

  // "1.234" large, then ",50 ₺" raised at half size. Given the width of its column, a price too
  // wide for it is drawn smaller rather than run into the barcode beside it.
  function fiyatHtml(u, h, sutunEni) {
    const { lira, kurus } = fiyatParcalari(u);
    const sigan = sutunEni / fiyatGenisligi(lira);
    const boyut = sigan < FIYAT_BOYU * h ? ' style="font-size:' + sigan.toFixed(2) + 'mm"' : "";
    return '<div class="etk-fiyat"' + boyut + ">" + lira +
      '<span class="etk-kurus">' + kurus + " ₺</span></div>";
  }

  function birimHtml(u, ayar) {
    const metin = ayar.gBirim ? TN.birimFiyat(u) : "";
    return metin ? '<div class="etk-birim">' + TN.esc(metin) + "</div>" : "";
  }

  // The barcode of a label: null when it has none; { sigmaz } when not even the narrowest
  // readable module lets it into the label's inner width; else the module width and the drawing's
  // width in mm, the widest module of whole dots that keeps it within the layout's own share.
  function barkodOlcusu(u, s, ayar) {
    if (!ayar.gBarkod || !u.barkod) return null;
    const cozum = TN.barkodCoz(u.barkod);
    if (!cozum) return null;
    const moduller = TN.barkodEni(cozum);
    const tur = cozum.tur === "code128" ? "code128" : "ean";
    const ic = s.en - 2 * icBosluk(ayar.bosluk);
    const raf = s.duzen === "raf";
    const pay = raf
      ? (1 - RAF_ARALIGI) * ic - fiyatGenisligi(fiyatParcalari(u).lira) * FIYAT_BOYU * s.boy
      : BARKOD_SUTUNU * ic;
    const sinir = raf ? (1 - RAF_ARALIGI - RAF_FIYAT_PAYI) * ic : ic;
    const nokta = 25.4 / s.dpi;
    const k = Math.max(EN_DAR_NOKTA[s.dpi][tur], Math.floor(pay / (moduller * nokta) + 1e-9));
    const en = moduller * k * nokta;
    return en > sinir + 1e-9 ? { sigmaz: true } : { modul: k * nokta, en };
  }

  // The drawing at its module width; a code that fits nowhere is written out instead.
  function barkodHtml(u, s, olcu, boy) {
    if (olcu.sigmaz) return '<div class="etk-bk etk-bk-yazi">' + TN.esc(TN.barkodCoz(u.barkod).yazi) + "</div>";
    const svg = TN.barkodSvg(u.barkod, s.boy >= RAKAM_ESIGI, {
      modul: olcu.modul, boy: Math.max(boy, EN_AZ_BARKOD_BOYU), incelt: (BAR_INCELTME[s.dpi] * 25.4) / s.dpi,
    });
    return '<div class="etk-bk" style="width:' + olcu.en.toFixed(4) + 'mm">' + svg + "</div>";
  }

  // Where a label's barcode drawing stands, for its place on the page to put its bars on whole
  // printer dots: mm from the label's left edge, its width, and whether it keeps to the label's
  // right edge (standard) or its left (strip). Null when the label draws none.
  function barkodYeri(u, s, ayar) {
    const olcu = barkodOlcusu(u, s, ayar);
    if (!olcu || olcu.sigmaz) return null;
    const m = icBosluk(ayar.bosluk);
    const sagda = s.duzen !== "raf";
    return { sol: sagda ? s.en - m - olcu.en : m, en: olcu.en, sagda };
  }

  function altbilgiHtml(u, ayar, s) {
    if (s.duzen === "raf" || s.boy < ALTBILGI_ESIGI) return "";
    const ogeler = [];
    if (ayar.gMagaza && ayar.magaza) ogeler.push(ayar.magaza);
    if (ayar.gRaf && u.raf) ogeler.push("Raf " + u.raf);
    if (ayar.gMensei && u.mensei) ogeler.push("Menşe: " + u.mensei);
    if (ayar.gTarih) ogeler.push(kisaTarih(new Date()));
    if (!ogeler.length) return "";
    return '<div class="etk-alt">' + ogeler.map((o) => "<span>" + TN.esc(o) + "</span>").join("") + "</div>";
  }

  // The price row: the price at the left, the old price and the barcode in a column at the right
  // that is 42 % of the inner width or as wide as the barcode; a barcode that would leave the
  // price too little room, or a code written out, goes under the row instead, at the right.
  function standartGovde(u, ayar, s, m, eski, olcu) {
    const ic = s.en - 2 * m;
    const bkEni = olcu && !olcu.sigmaz ? olcu.en : 0;
    const altta = Boolean(olcu) && (olcu.sigmaz || bkEni > (1 - SATIR_ARALIGI - YAN_FIYAT_PAYI) * ic);
    const barkod = olcu ? barkodHtml(u, s, olcu, 0.24 * s.boy) : "";
    const sagda = eski + (altta ? "" : barkod);
    const sagEni = altta || !olcu ? BARKOD_SUTUNU * ic : Math.max(BARKOD_SUTUNU * ic, bkEni);
    const sag = sagda ? '<div class="etk-sag" style="flex-basis:' + sagEni.toFixed(4) + 'mm">' + sagda + "</div>" : "";
    const sutunEni = sag ? ic * (1 - SATIR_ARALIGI) - sagEni : ic;
    return '<div class="etk-ad">' + TN.esc(u.ad) + "</div>" +
      '<div class="etk-satir"><div class="etk-sol">' + fiyatHtml(u, s.boy, sutunEni) + birimHtml(u, ayar) + "</div>" +
      sag + "</div>" + (altta ? barkod : "") + altbilgiHtml(u, ayar, s);
  }

  // On the strip the price takes the width it needs and the name gives way; the barcode keeps
  // its width and the price what is left beside it.
  function rafGovde(u, ayar, s, m, eski, olcu) {
    const ic = s.en - 2 * m;
    const bkEni = olcu && !olcu.sigmaz ? olcu.en : 0;
    const barkod = olcu ? barkodHtml(u, s, olcu, 0.3 * s.boy) : "";
    const govde = bkEni ? ' style="min-width:' + bkEni.toFixed(4) + 'mm"' : "";
    const fiyatEni = bkEni ? (1 - RAF_ARALIGI) * ic - bkEni : ic;
    return '<div class="etk-govde"' + govde + '><div class="etk-ad">' + TN.esc(u.ad) + "</div>" + barkod + "</div>" +
      '<div class="etk-fiyatlar">' + (eski || '<div class="etk-eski"></div>') + fiyatHtml(u, s.boy, fiyatEni) +
      birimHtml(u, ayar) + "</div>";
  }

  // One label of template s for product u, filling a cell of the label size. Cut lines belong to
  // the preview only, so the caller says whether to draw them.
  function etiketCiz(u, s, ayar, kesimli) {
    // A discount that rounds below 1 % would read "İNDİRİM %0": the label shows it as a plain price.
    const indirimli = Boolean(ayar.gIndirim) && TN.indirimde(u) && TN.indirimYuzdesi(u) >= 1;
    const eski = indirimli ? '<div class="etk-eski">' + TN.para(u.eski) + "</div>" : "";
    const serit = indirimli
      ? '<div class="etk-serit"><span class="etk-rozet">İNDİRİM %' + TN.indirimYuzdesi(u) + "</span></div>"
      : "";
    const m = icBosluk(ayar.bosluk);
    const govde = (s.duzen === "raf" ? rafGovde : standartGovde)(u, ayar, s, m, eski, barkodOlcusu(u, s, ayar));
    const kesim = kesimli && ayar.gCer ? '<div class="etk-kesim"></div>' : "";
    return '<div class="etk etk-' + s.duzen + (indirimli ? " etk-indirimli" : "") + '" style="width:' + s.en +
      "mm;height:" + s.boy + "mm;--h:" + s.boy + "mm;--m:" + m + "mm;--renk:" +
      vurguRengi(ayar.renk) + '">' + serit + govde + kesim + "</div>";
  }

  BEMRA.SABLON = SABLON;
  BEMRA.sablonBul = sablonBul;
  BEMRA.etiketCiz = etiketCiz;
  BEMRA.barkodYeri = barkodYeri;
  // Whether the product's barcode is written out as text on the labels of the chosen template.
  BEMRA.BARKOD_SIGMIYOR = "Barkod bu şablonun etiketine sığmıyor; etikete yazı olarak basılır";
  BEMRA.barkodSigmiyor = (u) => Boolean(barkodOlcusu(u, sablonBul(BEMRA.ayar.sablon), BEMRA.ayar)?.sigmaz);
})();
