// Fitting drawn labels to their paper. How much room the name has depends on the font and on
// which parts a label carries, so it is measured, on the labels where they stand (the preview's
// pages, scaled or not): every label is read before any is changed, so each step costs one
// layout whatever their number. Where the parts do not fit, the name shrinks to a legible least
// size, then keeps fewer lines and ends with "…", and only then does the price shrink; the name
// never disappears. Texts that stay on one line and are wider than their place are drawn smaller
// to fit it.
(function () {
  const AD_SATIR_BOYU = 1.12; // the name's line height, in ems
  const AD_EN_AZ_PAY = 0.08; // the least name size, as a share of the label height…
  const AD_EN_AZ_MM = 2.2; // …and never below about 6 pt
  const FIYAT_TURU = 2;
  const FIYAT_EN_AZ = 0.5; // the price keeps at least half its size
  const PAY_PX = 0.5;
  const PX_MM = 96 / 25.4;
  const TEK_SATIRLIK = ".etk-fiyat, .etk-eski, .etk-birim";

  const boyutu = (el) => parseFloat(getComputedStyle(el).fontSize);

  // How far the stacked parts of the name's column run past its bottom, in px of the label's own
  // size (`olcek` is how much larger it is drawn on the screen).
  function tasma(sutun, olcek) {
    const stil = getComputedStyle(sutun);
    const alt = sutun.getBoundingClientRect().bottom / olcek - parseFloat(stil.paddingBottom) - parseFloat(stil.borderBottomWidth);
    let son = -Infinity;
    for (const c of sutun.children) {
      const cs = getComputedStyle(c);
      if (cs.position === "absolute" || cs.display === "none") continue;
      son = Math.max(son, c.getBoundingClientRect().bottom / olcek + parseFloat(cs.marginBottom));
    }
    return son - alt;
  }

  // The part after the name takes the column's spare room in its top margin: where it stands
  // clear of the name, nothing in the column runs over, and no style needs to be read.
  function yerVar(ad, olcek) {
    const sonraki = ad.nextElementSibling;
    return Boolean(sonraki) && sonraki.getBoundingClientRect().top - ad.getBoundingClientRect().bottom > PAY_PX * olcek;
  }

  // The name's size and lines for the room it has: smaller on as many lines, else one line.
  function adOlcusu(ad, fazla, enAz, olcek) {
    const boyut = boyutu(ad);
    const yukseklik = ad.getBoundingClientRect().height / olcek;
    const satir = Math.max(1, Math.round(yukseklik / (boyut * AD_SATIR_BOYU)));
    const kalan = yukseklik - fazla;
    if (kalan / (satir * AD_SATIR_BOYU) >= enAz) return [kalan / (satir * AD_SATIR_BOYU), satir];
    if (satir > 1 && kalan / AD_SATIR_BOYU >= enAz) return [Math.min(boyut, kalan / AD_SATIR_BOYU), 1];
    return [enAz, 1];
  }

  // Everything the fitting needs of one label, read in one go: of a label whose name is at its
  // least size, also the price that will give way.
  function oku(etk, s, enAz) {
    const olcek = etk.getBoundingClientRect().height / (s.boy * PX_MM);
    const ad = etk.querySelector(".etk-ad");
    const yana = [];
    for (const el of etk.querySelectorAll(TEK_SATIRLIK)) {
      if (el.scrollWidth > el.clientWidth + PAY_PX) yana.push([el, (boyutu(el) * el.clientWidth) / el.scrollWidth]);
    }
    const fazla = ad && !yerVar(ad, olcek) ? tasma(ad.parentElement, olcek) : 0;
    const adSigan = fazla > PAY_PX ? adOlcusu(ad, fazla, enAz, olcek) : null;
    const fiyat = adSigan && adSigan[0] <= enAz ? etk.querySelector(".etk-fiyat") : null;
    return { ad, olcek, yana, adSigan, fiyat, fiyatBoyu: fiyat ? boyutu(fiyat) : 0 };
  }

  function yaz({ ad, yana, adSigan }) {
    for (const [el, px] of yana) el.style.fontSize = px.toFixed(2) + "px";
    if (!adSigan) return;
    ad.style.fontSize = adSigan[0].toFixed(2) + "px";
    ad.style.webkitLineClamp = String(adSigan[1]);
    ad.style.maxHeight = "none";
  }

  // Fits the drawn labels `etiketler` of template s where they stand. Only labels whose name still
  // has no room after the first round are laid out again, as their price shrinks.
  function olc(etiketler, s) {
    const enAz = Math.max(AD_EN_AZ_PAY * s.boy, AD_EN_AZ_MM) * PX_MM;
    const okunan = etiketler.map((etk) => oku(etk, s, enAz));
    okunan.forEach(yaz);

    // The price's line shrinks by as much as the label is short of room; a second round takes up
    // what the raised kuruş or a taller right column kept.
    let sikisik = okunan.filter((e) => e.fiyat);
    for (let tur = 0; tur < FIYAT_TURU && sikisik.length; tur++) {
      const olcum = sikisik.map((e) => [e, tasma(e.ad.parentElement, e.olcek), e.fiyat.getBoundingClientRect().height / e.olcek]);
      sikisik = [];
      for (const [e, fazla, boy] of olcum) {
        if (fazla <= PAY_PX) continue;
        const simdiki = parseFloat(e.fiyat.style.fontSize) || e.fiyatBoyu;
        const yeni = Math.max(FIYAT_EN_AZ * e.fiyatBoyu, simdiki * (1 - fazla / boy));
        e.fiyat.style.fontSize = yeni.toFixed(2) + "px";
        if (yeni > FIYAT_EN_AZ * e.fiyatBoyu) sikisik.push(e);
      }
    }
  }

  // A label's markup decides its fit: the styles its parts were given, kept for the copies of a
  // label and for the next time it is drawn, which then need no layout to be fitted.
  const PARCALAR = ".etk-ad, " + TEK_SATIRLIK;
  const EN_COK_KAYIT = 5000;
  const sigdirilmis = new Map();
  const durumu = (etk) => Array.from(etk.querySelectorAll(PARCALAR), (el) => el.style.cssText);
  function uygula(etk, durum) {
    etk.querySelectorAll(PARCALAR).forEach((el, i) => {
      if (el.style.cssText !== durum[i]) el.style.cssText = durum[i];
    });
  }

  // `anahtarlar` holds the markup each label was drawn from, where known.
  function sigdir(etiketler, s, anahtarlar = []) {
    const olculecek = [];
    const ilkleri = new Map();
    const kopyalar = [];
    Array.from(etiketler).forEach((etk, i) => {
      const anahtar = anahtarlar[i] === undefined ? undefined : devicePixelRatio + " " + anahtarlar[i];
      const durum = anahtar && sigdirilmis.get(anahtar);
      if (durum) uygula(etk, durum);
      else if (ilkleri.has(anahtar)) kopyalar.push([etk, anahtar]);
      else {
        olculecek.push(etk);
        if (anahtar) ilkleri.set(anahtar, etk);
      }
    });
    olc(olculecek, s);
    if (sigdirilmis.size + ilkleri.size > EN_COK_KAYIT) sigdirilmis.clear();
    for (const [anahtar, etk] of ilkleri) sigdirilmis.set(anahtar, durumu(etk));
    for (const [etk, anahtar] of kopyalar) uygula(etk, sigdirilmis.get(anahtar));
  }

  BEMRA.etiketleriSigdir = sigdir;
})();
