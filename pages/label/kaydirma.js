// Nudging the print onto a sheet whose printer feeds slightly off: per template, a shift in
// millimetres and a scale, kept in the label settings (`kaydirma`, by template identifier) and
// applied to printed pages only. The calibration page shows how far off a printer is.
(function () {
  const KAYMA_SINIRI = 10;
  const KAYMA_ADIMI = 0.5;
  const OLCEK_ALT = 95;
  const OLCEK_UST = 105;
  const OLCEK_ADIMI = 0.1;
  const NOTR = Object.freeze({ x: 0, y: 0, olcek: 100 });

  const sinirla = (n, alt, ust) => Math.min(ust, Math.max(alt, n));
  const adima = (n, adim) => Math.round(n / adim) * adim;
  // Numbers as fields and texts show them: at most one decimal, without float noise.
  const yuvarla = (n) => Math.round(n * 10) / 10 + 0;

  // A stored or typed value within its range and on its step; anything unreadable is neutral
  // (`sayi` reads it as 0, which as a scale means none was given).
  function duzelt(k) {
    const kay = (v) => yuvarla(sinirla(adima(TN.sayi(v), KAYMA_ADIMI), -KAYMA_SINIRI, KAYMA_SINIRI));
    const olcek = TN.sayi(k?.olcek) || NOTR.olcek;
    return { x: kay(k?.x), y: kay(k?.y), olcek: yuvarla(sinirla(adima(olcek, OLCEK_ADIMI), OLCEK_ALT, OLCEK_UST)) };
  }

  function sablonunKaydirmasi(ayar, sablonId) {
    const hepsi = ayar.kaydirma;
    const kayitli = hepsi && typeof hepsi === "object" && !Array.isArray(hepsi) ? hepsi[sablonId] : null;
    return kayitli && typeof kayitli === "object" ? duzelt(kayitli) : { ...NOTR };
  }

  function kaydirmayiYaz(ayar, sablonId, k) {
    const hepsi = ayar.kaydirma && typeof ayar.kaydirma === "object" && !Array.isArray(ayar.kaydirma) ? ayar.kaydirma : {};
    ayar.kaydirma = { ...hepsi, [sablonId]: duzelt(k) };
  }

  // The CSS transform of a printed page's contents; empty when it changes nothing.
  function donusum(k) {
    if (!k.x && !k.y && k.olcek === 100) return "";
    return "translate(" + k.x + "mm," + k.y + "mm) scale(" + k.olcek / 100 + ")";
  }

  const mm = (n) => yuvarla(n).toLocaleString("tr-TR") + " mm";

  // One page of the template's paper: a frame `kenar` mm inside every edge, with crosses at its
  // corners and its centre, and how to read it. Drawn in page millimetres, so the shift and
  // scale move it exactly as they move the labels.
  function kalibrasyonHtml(s, k) {
    const W = s.sayfaEn;
    const H = s.sayfaBoy;
    const kenar = Math.min(10, Math.floor(Math.min(W, H) / 8));
    const kol = Math.min(4, kenar);
    const arti = (x, y) => "M" + (x - kol) + " " + y + "H" + (x + kol) + "M" + x + " " + (y - kol) + "V" + (y + kol);
    const artilar = [[kenar, kenar], [W - kenar, kenar], [kenar, H - kenar], [W - kenar, H - kenar], [W / 2, H / 2]]
      .map(([x, y]) => arti(x, y)).join("");
    const yazi = [
      "<b>Kalibrasyon · " + TN.esc(s.ad) + "</b>",
      "Doğru ayarda çerçeve kâğıdın her kenarından " + mm(kenar) + " içeride, sol ve sağ artıların ortaları arası " +
        mm(W - 2 * kenar) + ", üst ve alttakiler arası " + mm(H - 2 * kenar) + " basılır.",
      "Soldaki uzaklık " + mm(kenar) + "’den fazlaysa Kaydırma X’i farkı kadar azaltın, azsa artırın; " +
        "üstteki uzaklık için Kaydırma Y’yi aynı yolla değiştirin.",
      "Artıların arası kısa ya da uzunsa Ölçek’i şimdikinin (doğru uzaklık ÷ ölçülen) katı yapın.",
      "Şimdiki ayar: X " + mm(k.x) + " · Y " + mm(k.y) + " · Ölçek %" + yuvarla(k.olcek).toLocaleString("tr-TR"),
    ];
    const svg = '<svg class="kal-cizim" width="' + W + 'mm" height="' + H + 'mm" viewBox="0 0 ' + W + " " + H + '">' +
      '<rect x="' + kenar + '" y="' + kenar + '" width="' + (W - 2 * kenar) + '" height="' + (H - 2 * kenar) +
      '" fill="none" stroke="#000" stroke-width="0.2"/><path d="' + artilar + '" stroke="#000" stroke-width="0.2"/></svg>';
    const metin = '<div class="kal-yazi" style="left:' + (kenar + kol + 1) + "mm;right:" + (kenar + kol + 1) + "mm;top:" +
      (kenar + 1) + "mm;font-size:" + Math.min(3.2, H * 0.055).toFixed(2) + 'mm">' +
      yazi.map((satir) => "<p>" + satir + "</p>").join("") + "</div>";
    const ic = '<div class="sayfa-kay" style="transform:' + (donusum(k) || "none") + '">' + svg + metin + "</div>";
    return '<div class="sayfa kalibrasyon" style="width:' + W + "mm;height:" + H + 'mm">' + ic + "</div>";
  }

  BEMRA.kaydirma = { NOTR, duzelt, sablonunKaydirmasi, kaydirmayiYaz, donusum, kalibrasyonHtml };
})();
