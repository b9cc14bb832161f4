// Fitting drawn labels to their paper. How much room the name has depends on the font and on
// which parts a label carries, so it is measured: the labels are laid out off screen at their
// size, all at once, so that each step costs one layout whatever their number. Where the parts
// do not fit, the name shrinks to a legible least size, then keeps fewer lines and ends with "…",
// and only then does the price shrink; the name never disappears. Texts that stay on one line
// and are wider than their place are drawn smaller to fit it.
(function () {
  const AD_SATIR_BOYU = 1.12; // the name's line height, in ems
  const AD_EN_AZ_PAY = 0.08; // the least name size, as a share of the label height…
  const AD_EN_AZ_MM = 2.2; // …and never below about 6 pt
  const FIYAT_TURU = 2;
  const FIYAT_EN_AZ = 0.5; // the price keeps at least half its size
  const PAY_PX = 0.5;
  const TEK_SATIRLIK = ".etk-fiyat, .etk-eski, .etk-birim";

  let olcuKabi = null;

  function kap() {
    if (!olcuKabi || !olcuKabi.isConnected) {
      olcuKabi = document.createElement("div");
      olcuKabi.setAttribute("aria-hidden", "true");
      olcuKabi.style.cssText = "position:absolute;left:-10000px;top:0;visibility:hidden;contain:layout";
      document.body.appendChild(olcuKabi);
    }
    return olcuKabi;
  }

  // How far the stacked parts of the name's column run past its bottom, in px.
  function tasma(sutun) {
    const stil = getComputedStyle(sutun);
    const alt = sutun.getBoundingClientRect().bottom - parseFloat(stil.paddingBottom) - parseFloat(stil.borderBottomWidth);
    let son = -Infinity;
    for (const c of sutun.children) {
      const cs = getComputedStyle(c);
      if (cs.position === "absolute" || cs.display === "none") continue;
      son = Math.max(son, c.getBoundingClientRect().bottom + parseFloat(cs.marginBottom));
    }
    return son - alt;
  }

  const boyutu = (el) => parseFloat(getComputedStyle(el).fontSize);

  // The name's size and lines for the room it has: smaller on as many lines, else one line.
  function adOlcusu(ad, fazla, enAz) {
    const boyut = boyutu(ad);
    const yukseklik = ad.getBoundingClientRect().height;
    const satir = Math.max(1, Math.round(yukseklik / (boyut * AD_SATIR_BOYU)));
    const kalan = yukseklik - fazla;
    if (kalan / (satir * AD_SATIR_BOYU) >= enAz) return [kalan / (satir * AD_SATIR_BOYU), satir];
    if (satir > 1 && kalan / AD_SATIR_BOYU >= enAz) return [Math.min(boyut, kalan / AD_SATIR_BOYU), 1];
    return [enAz, 1];
  }

  // Everything the fitting needs of one label, read in one go.
  function oku(etk, enAz) {
    const ad = etk.querySelector(".etk-ad");
    const fiyat = etk.querySelector(".etk-fiyat");
    const yana = Array.from(etk.querySelectorAll(TEK_SATIRLIK))
      .filter((el) => el.scrollWidth > el.clientWidth + PAY_PX)
      .map((el) => [el, (boyutu(el) * el.clientWidth) / el.scrollWidth]);
    const fazla = ad ? tasma(ad.parentElement) : 0;
    const adSigan = fazla > PAY_PX ? adOlcusu(ad, fazla, enAz) : null;
    return { etk, ad, fiyat, yana, adSigan, fiyatBoyu: fiyat ? boyutu(fiyat) : 0 };
  }

  function yaz({ ad, yana, adSigan }) {
    for (const [el, px] of yana) el.style.fontSize = px.toFixed(2) + "px";
    if (!adSigan) return;
    ad.style.fontSize = adSigan[0].toFixed(2) + "px";
    ad.style.webkitLineClamp = String(adSigan[1]);
    ad.style.maxHeight = "none";
  }

  // The markups of labels of template s, each with the sizes that make its parts fit. Every label
  // is read before any is changed, so the page lays them out once; only labels whose name still
  // has no room after that are laid out again, as their price shrinks.
  function sigdir(htmller, s) {
    const k = kap();
    k.innerHTML = htmller.join("");
    const pxMm = k.firstElementChild ? k.firstElementChild.getBoundingClientRect().height / s.boy : 0;
    const enAz = Math.max(AD_EN_AZ_PAY * s.boy, AD_EN_AZ_MM) * pxMm;
    const etiketler = Array.from(k.children, (etk) => oku(etk, enAz));
    etiketler.forEach(yaz);

    // The price's line shrinks by as much as the label is short of room; a second round takes up
    // what the raised kuruş or a taller right column kept.
    let sikisik = etiketler.filter((e) => e.adSigan && e.fiyat && e.adSigan[0] <= enAz);
    for (let tur = 0; tur < FIYAT_TURU && sikisik.length; tur++) {
      const olcum = sikisik.map((e) => [e, tasma(e.ad.parentElement), e.fiyat.getBoundingClientRect().height]);
      sikisik = [];
      for (const [e, fazla, boy] of olcum) {
        if (fazla <= PAY_PX) continue;
        const simdiki = parseFloat(e.fiyat.style.fontSize) || e.fiyatBoyu;
        const yeni = Math.max(FIYAT_EN_AZ * e.fiyatBoyu, simdiki * (1 - fazla / boy));
        e.fiyat.style.fontSize = yeni.toFixed(2) + "px";
        if (yeni > FIYAT_EN_AZ * e.fiyatBoyu) sikisik.push(e);
      }
    }

    const sonuc = etiketler.map((e, i) => (e.yana.length || e.adSigan ? e.etk.outerHTML : htmller[i]));
    k.innerHTML = "";
    return sonuc;
  }

  BEMRA.etiketleriSigdir = sigdir;
})();
