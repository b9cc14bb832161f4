// Label templates and the drawing of one label. Lengths are millimetres. Every size on a label
// is a share of its height (the CSS variable --h), so one design serves every template.
(function () {
  const SABLON = [
    { id: "a4-3x8", ad: "A4 · 3×8 (70×37 mm) — 24 etiket",
      en: 70, boy: 37.125, sutun: 3, satir: 8, sayfaEn: 210, sayfaBoy: 297, sol: 0, ust: 0, duzen: "standart" },
    { id: "a4-3x7", ad: "A4 · 3×7 (70×42,3 mm) — 21 etiket",
      en: 70, boy: 42.3, sutun: 3, satir: 7, sayfaEn: 210, sayfaBoy: 297, sol: 0, ust: 0.45, duzen: "standart" },
    { id: "a4-4x10", ad: "A4 · 4×10 (52,5×29,7 mm) — 40 etiket",
      en: 52.5, boy: 29.7, sutun: 4, satir: 10, sayfaEn: 210, sayfaBoy: 297, sol: 0, ust: 0, duzen: "standart" },
    { id: "a4-2x5", ad: "A4 · 2×5 büyük raf etiketi (105×59,4 mm)",
      en: 105, boy: 59.4, sutun: 2, satir: 5, sayfaEn: 210, sayfaBoy: 297, sol: 0, ust: 0, duzen: "standart" },
    { id: "a4-raf", ad: "A4 · Raf şeridi 3×10 (70×29,7 mm)",
      en: 70, boy: 29.7, sutun: 3, satir: 10, sayfaEn: 210, sayfaBoy: 297, sol: 0, ust: 0, duzen: "raf" },
    { id: "t-58x40", ad: "Termal rulo · 58×40 mm",
      en: 58, boy: 40, sutun: 1, satir: 1, sayfaEn: 58, sayfaBoy: 40, sol: 0, ust: 0, duzen: "standart" },
    { id: "t-50x30", ad: "Termal rulo · 50×30 mm",
      en: 50, boy: 30, sutun: 1, satir: 1, sayfaEn: 50, sayfaBoy: 30, sol: 0, ust: 0, duzen: "standart" },
    { id: "t-40x30", ad: "Termal rulo · 40×30 mm",
      en: 40, boy: 30, sutun: 1, satir: 1, sayfaEn: 40, sayfaBoy: 30, sol: 0, ust: 0, duzen: "standart" },
    { id: "t-100x50", ad: "Termal rulo · 100×50 mm (raf)",
      en: 100, boy: 50, sutun: 1, satir: 1, sayfaEn: 100, sayfaBoy: 50, sol: 0, ust: 0, duzen: "standart" },
  ];

  // Heights from which a label has room for the digits under the barcode, and for a footer.
  const RAKAM_ESIGI = 33;
  const ALTBILGI_ESIGI = 28;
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

  // "1.234" large, then ",50 ₺" raised at half size. Given the width of its column, a price too
  // wide for it is drawn smaller rather than run into the barcode beside it.
  function fiyatHtml(u, h, sutunEni) {
    const metin = TN.para(u.fiyat, true);
    const virgul = metin.lastIndexOf(",");
    const lira = metin.slice(0, virgul);
    const sigan = sutunEni / fiyatGenisligi(lira);
    const boyut = sigan < 0.3 * h ? ' style="font-size:' + sigan.toFixed(2) + 'mm"' : "";
    return '<div class="etk-fiyat"' + boyut + ">" + lira +
      '<span class="etk-kurus">' + metin.slice(virgul) + " ₺</span></div>";
  }

  function birimHtml(u, ayar) {
    const metin = ayar.gBirim ? TN.birimFiyat(u) : "";
    return metin ? '<div class="etk-birim">' + TN.esc(metin) + "</div>" : "";
  }

  function barkodHtml(u, ayar, s) {
    const svg = ayar.gBarkod && u.barkod ? TN.barkodSvg(u.barkod, s.boy >= RAKAM_ESIGI) : "";
    return svg ? '<div class="etk-bk">' + svg + "</div>" : "";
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

  // The price column is the inner width, less the 42 % column and the 4 % gap when that exists.
  function standartGovde(u, ayar, s, m, eski, barkod) {
    const sag = eski || barkod ? '<div class="etk-sag">' + eski + barkod + "</div>" : "";
    const sutunEni = (s.en - 2 * m) * (sag ? 0.54 : 1);
    return '<div class="etk-ad">' + TN.esc(u.ad) + "</div>" +
      '<div class="etk-satir"><div class="etk-sol">' + fiyatHtml(u, s.boy, sutunEni) + birimHtml(u, ayar) + "</div>" +
      sag + "</div>" + altbilgiHtml(u, ayar, s);
  }

  // On the strip the price takes the width it needs and the name gives way.
  function rafGovde(u, ayar, s, m, eski, barkod) {
    return '<div class="etk-govde"><div class="etk-ad">' + TN.esc(u.ad) + "</div>" + barkod + "</div>" +
      '<div class="etk-fiyatlar">' + (eski || '<div class="etk-eski"></div>') + fiyatHtml(u, s.boy, s.en - 2 * m) +
      birimHtml(u, ayar) + "</div>";
  }

  // One label of template s for product u, filling a cell of the label size. Cut lines belong to
  // the preview only, so the caller says whether to draw them.
  function etiketCiz(u, s, ayar, kesimli) {
    const indirimli = Boolean(ayar.gIndirim) && BEMRA.indirimde(u);
    const eski = indirimli ? '<div class="etk-eski">' + TN.para(u.eski) + "</div>" : "";
    const serit = indirimli
      ? '<div class="etk-serit"><span class="etk-rozet">İNDİRİM %' + BEMRA.indirimYuzdesi(u) + "</span></div>"
      : "";
    const m = icBosluk(ayar.bosluk);
    const govde = (s.duzen === "raf" ? rafGovde : standartGovde)(u, ayar, s, m, eski, barkodHtml(u, ayar, s));
    const kesim = kesimli && ayar.gCer ? '<div class="etk-kesim"></div>' : "";
    return '<div class="etk etk-' + s.duzen + (indirimli ? " etk-indirimli" : "") + '" style="width:' + s.en +
      "mm;height:" + s.boy + "mm;--h:" + s.boy + "mm;--m:" + m + "mm;--renk:" +
      vurguRengi(ayar.renk) + '">' + serit + govde + kesim + "</div>";
  }

  BEMRA.SABLON = SABLON;
  BEMRA.sablonBul = sablonBul;
  BEMRA.etiketCiz = etiketCiz;
})();
