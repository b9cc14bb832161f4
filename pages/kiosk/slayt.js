// Idle slide show of campaigns and discounted products, and the announcement ticker.
(function (K) {
  "use strict";

  const { $ } = K;
  const { metin } = TN;
  let slaytSayaci = 0;
  let slaytZamanlayici = 0;
  let slaytAcik = false;

  // Built anew for every slide, so edits and reloaded prices show at the next one.
  function slaytlar() {
    const liste = (Array.isArray(K.ayar.slaytlar) ? K.ayar.slaytlar : [])
      .filter((s) => metin(s?.b))
      .map((s) => ({ e: metin(s.e), b: metin(s.b), a: metin(s.a) }));
    if (K.ayar.oto) {
      const indirimliler = K.urunler.filter(TN.indirimde)
        .map((urun) => ({ urun, oran: TN.indirimOrani(urun) }))
        .sort((x, y) => y.oran - x.oran)
        .slice(0, 8);
      for (const { urun } of indirimliler) {
        const fiyatlar = [TN.para(urun.eski), TN.para(urun.fiyat)];
        liste.push({ e: '%' + TN.indirimYuzdesi(urun) + ' indirim', b: metin(urun.ad), a: fiyatlar.join('  →  '), fiyatlar });
      }
    }
    return liste;
  }

  K.bosKontrol = function () {
    if (!K.yonetimAcik && !slaytAcik && K.sahne === 'bekle' && Date.now() - K.sonAktivite > K.sureMs('bos')) slaytGoster();
  };

  function slaytGoster() {
    const liste = slaytlar();
    if (!liste.length || K.yonetimAcik) return;
    const slayt = liste[slaytSayaci % liste.length];
    slaytSayaci++;

    $('slaytEtiket').textContent = slayt.e || 'Kampanya';
    $('slaytBaslik').textContent = slayt.b;
    const satir = $('slaytSatir');
    if (slayt.fiyatlar) {
      const eski = document.createElement('s');
      const yeni = document.createElement('b');
      eski.textContent = slayt.fiyatlar[0];
      yeni.textContent = slayt.fiyatlar[1];
      satir.replaceChildren(eski, ' \u00a0', yeni);
    } else {
      satir.textContent = slayt.a;
    }

    $('slayt').hidden = false;
    slaytAcik = true;
    K.yenidenOynat($('slayt'), 'gir');
    K.bekle();
    clearTimeout(slaytZamanlayici);
    slaytZamanlayici = setTimeout(slaytGoster, K.sureMs('sl'));
  }

  K.slaytKapat = function () {
    $('slayt').hidden = true;
    slaytAcik = false;
    clearTimeout(slaytZamanlayici);
  };

  // One pass of the strip lasts max(18, L / 6) seconds for L characters of announcements.
  K.kayanKur = function () {
    const satirlar = metin(K.ayar.kayan).split(/\r\n|\r|\n/).map((s) => s.trim()).filter(Boolean);
    const serit = $('kayanSerit');
    $('kayan').hidden = !satirlar.length;
    serit.replaceChildren(...[...satirlar, ...satirlar].map(kayanOgesi));
    if (!satirlar.length) return;
    serit.style.animationDuration = Math.max(18, [...satirlar.join('')].length / 6) + 's';
    K.yenidenOynat(serit, 'akar');
  };

  function kayanOgesi(satir) {
    const oge = document.createElement('span');
    const nokta = document.createElement('i');
    oge.className = 'kayan-oge';
    nokta.textContent = '●';
    oge.append(nokta, satir);
    return oge;
  }
})(window.KUVIL);
