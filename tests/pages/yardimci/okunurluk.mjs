// Readability measured from what the browser computed: the contrast of each element's text with
// the background it is drawn on, and text cut off by its own box.

// WCAG contrast of every element matched by the selector, as [{ ad, oran }]. The background is
// the element's own colour laid over its ancestors' colours down to the first opaque one (the
// canvas is white when none is); images and filters are left out.
export function karsitliklar(page, secici) {
  return page.$$eval(secici, (ogeler) => {
    const renk = (metin) => {
      const [r, g, b, a = 1] = metin.match(/[\d.]+/g).map(Number);
      return { r, g, b, a };
    };
    const ustuneKoy = (ust, alt) => ({
      r: ust.r * ust.a + alt.r * (1 - ust.a),
      g: ust.g * ust.a + alt.g * (1 - ust.a),
      b: ust.b * ust.a + alt.b * (1 - ust.a),
      a: 1,
    });
    const zemin = (oge) => {
      const katmanlar = [];
      for (let o = oge; o; o = o.parentElement) {
        const k = renk(getComputedStyle(o).backgroundColor);
        if (k.a > 0) katmanlar.push(k);
        if (k.a >= 1) break;
      }
      return katmanlar.reduceRight((alt, ust) => ustuneKoy(ust, alt), { r: 255, g: 255, b: 255, a: 1 });
    };
    const parlaklik = ({ r, g, b }) => {
      const kanal = (c) => (c / 255 <= 0.03928 ? c / 255 / 12.92 : ((c / 255 + 0.055) / 1.055) ** 2.4);
      return 0.2126 * kanal(r) + 0.7152 * kanal(g) + 0.0722 * kanal(b);
    };
    return ogeler.map((oge) => {
      const arka = zemin(oge);
      const yazi = ustuneKoy(renk(getComputedStyle(oge).color), arka);
      const [acik, koyu] = [parlaklik(yazi), parlaklik(arka)].sort((x, y) => y - x);
      const ad = oge.tagName.toLowerCase() + (oge.id ? '#' + oge.id : '') + ' "' + (oge.value ?? oge.textContent).trim().slice(0, 30) + '"';
      return { ad, oran: Math.round(((acik + 0.05) / (koyu + 0.05)) * 100) / 100 };
    });
  });
}

// Elements matched by the selector whose text is wider or taller than their box, with the sizes.
export function tasanlar(page, secici) {
  return page.$$eval(secici, (ogeler) => ogeler
    .filter((o) => o.getClientRects().length && (o.scrollWidth > o.clientWidth || o.scrollHeight > o.clientHeight))
    .map((o) => `${o.tagName.toLowerCase()} "${o.textContent.trim().slice(0, 40)}" ${o.scrollWidth}×${o.scrollHeight} in ${o.clientWidth}×${o.clientHeight}`));
}
