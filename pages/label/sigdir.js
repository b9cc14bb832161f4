// Fitting a drawn label to its paper. How much room the name has depends on the font and on which
// parts the label carries, so it is measured: the label is laid out once, off screen, at its
// size. Where the parts do not fit, the name shrinks to a legible minimum, then keeps fewer lines
// and ends with "…", and only then does the price shrink; the name never disappears.
(function () {
  const AD_SATIR_BOYU = 1.12; // the name's line height, in ems
  const AD_EN_AZ_PAY = 0.08; // the least name size, as a share of the label height…
  const AD_EN_AZ_MM = 2.2; // …and never below about 6 pt
  const FIYAT_ADIMI = 0.9;
  const FIYAT_EN_AZ = 0.5; // the price keeps at least half its size
  const PAY_PX = 0.5;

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

  function adBoyutu(ad, px, satir) {
    ad.style.fontSize = px.toFixed(2) + "px";
    ad.style.webkitLineClamp = String(satir);
    ad.style.maxHeight = "none";
  }

  // Texts that stay on one line and are wider than their place are drawn smaller to fit it.
  function yanaSigdir(etk) {
    let degisti = false;
    for (const el of etk.querySelectorAll(".etk-fiyat, .etk-eski, .etk-birim")) {
      if (el.scrollWidth <= el.clientWidth + PAY_PX) continue;
      const boyut = parseFloat(getComputedStyle(el).fontSize);
      el.style.fontSize = ((boyut * el.clientWidth) / el.scrollWidth).toFixed(2) + "px";
      degisti = true;
    }
    return degisti;
  }

  // The label's markup with the sizes that make its parts fit; unchanged when they already do.
  function sigdir(html, s) {
    const k = kap();
    k.innerHTML = html;
    const etk = k.firstElementChild;
    const yana = yanaSigdir(etk);
    const ad = etk.querySelector(".etk-ad");
    const sutun = ad?.parentElement;
    let fazla = ad ? tasma(sutun) : 0;
    if (fazla <= PAY_PX) {
      const sonuc = yana ? etk.outerHTML : html;
      k.innerHTML = "";
      return sonuc;
    }

    const pxMm = etk.getBoundingClientRect().height / s.boy;
    const enAz = Math.max(AD_EN_AZ_PAY * s.boy, AD_EN_AZ_MM) * pxMm;
    const boyut = parseFloat(getComputedStyle(ad).fontSize);
    const satir = Math.max(1, Math.round(ad.getBoundingClientRect().height / (boyut * AD_SATIR_BOYU)));
    const kalan = ad.getBoundingClientRect().height - fazla;
    if (kalan / (satir * AD_SATIR_BOYU) >= enAz) adBoyutu(ad, kalan / (satir * AD_SATIR_BOYU), satir);
    else if (satir > 1 && kalan / AD_SATIR_BOYU >= enAz) adBoyutu(ad, Math.min(boyut, kalan / AD_SATIR_BOYU), 1);
    else adBoyutu(ad, enAz, 1);

    const fiyat = etk.querySelector(".etk-fiyat");
    const fiyatBoyu = fiyat ? parseFloat(getComputedStyle(fiyat).fontSize) : 0;
    for (let olcek = FIYAT_ADIMI; fiyat && (fazla = tasma(sutun)) > PAY_PX && olcek >= FIYAT_EN_AZ; olcek *= FIYAT_ADIMI) {
      fiyat.style.fontSize = (fiyatBoyu * olcek).toFixed(2) + "px";
    }
    const sonuc = etk.outerHTML;
    k.innerHTML = "";
    return sonuc;
  }

  BEMRA.etiketSigdir = sigdir;
})();
