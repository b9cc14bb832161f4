// Measures where the parts of one drawn label lie: boxes in px relative to the label, widened by
// text that runs out of an element sideways (a line that does not wrap), since the paper shows it.
// Heights are the line boxes: a large price's font ascends above its tight line height.
export const PARCALAR = {
  ad: ".etk-ad", fiyat: ".etk-fiyat", eski: ".etk-eski", birim: ".etk-birim", barkod: ".etk-bk", alt: ".etk-alt", serit: ".etk-serit",
};

export function parcalariOlc(page, u, sablon, ayarFarki = {}) {
  return page.evaluate(
    ([u, sablon, fark, parcalar]) => {
      let kutu = document.getElementById("olcu-etiketi");
      if (!kutu) {
        kutu = document.createElement("div");
        kutu.id = "olcu-etiketi";
        kutu.style.cssText = "position:fixed;left:0;top:0;z-index:100";
        document.body.appendChild(kutu);
      }
      const s = BEMRA.sablonBul(sablon);
      kutu.innerHTML = BEMRA.etiketCiz(u, s, { ...BEMRA.ayar, ...fark }, false);
      BEMRA.etiketleriSigdir([kutu.firstElementChild], s);
      const etk = kutu.firstElementChild;
      const e = etk.getBoundingClientRect();
      const goreli = (r) => ({ sol: r.left - e.left, ust: r.top - e.top, sag: r.right - e.left, alt: r.bottom - e.top });
      const sonuc = { en: e.width, boy: e.height, parcalar: {} };
      for (const [ad, secici] of Object.entries(parcalar)) {
        const el = etk.querySelector(secici);
        if (!el) continue;
        const r = goreli(el.getBoundingClientRect());
        if (getComputedStyle(el).overflow === "visible" && el.scrollWidth > el.clientWidth) {
          // Text runs out to the side the element's own alignment sends it.
          const fazla = el.scrollWidth - el.clientWidth;
          if (getComputedStyle(el).textAlign === "right" || getComputedStyle(el).direction === "rtl") r.sol -= fazla;
          else r.sag += fazla;
        }
        const stil = getComputedStyle(el);
        sonuc.parcalar[ad] = { ...r, metin: el.textContent, boyut: parseFloat(stil.fontSize), satirlar: Math.round(el.clientHeight / (parseFloat(stil.lineHeight) || 1)) };
      }
      return sonuc;
    },
    [u, sablon, ayarFarki, PARCALAR],
  );
}

// Pairs of parts that overlap (by more than `pay` px each way) and parts that leave the label.
export function yerlesimHatalari({ en, boy, parcalar }, pay = 0.5) {
  const hatalar = [];
  const adlar = Object.keys(parcalar);
  for (const ad of adlar) {
    const p = parcalar[ad];
    if (p.sol < -pay || p.ust < -pay || p.sag > en + pay || p.alt > boy + pay) hatalar.push(`${ad} leaves the label`);
  }
  for (let i = 0; i < adlar.length; i++) {
    for (let j = i + 1; j < adlar.length; j++) {
      const a = parcalar[adlar[i]];
      const b = parcalar[adlar[j]];
      const yatay = Math.min(a.sag, b.sag) - Math.max(a.sol, b.sol);
      const dikey = Math.min(a.alt, b.alt) - Math.max(a.ust, b.ust);
      if (yatay > pay && dikey > pay) hatalar.push(`${adlar[i]} overlaps ${adlar[j]}`);
    }
  }
  return hatalar;
}
