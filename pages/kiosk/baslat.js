// Start-up: timers and handlers at once, then the three data sets read together.
(function (K) {
  "use strict";

  K.sonAktivite = Date.now();
  K.tuslariAc();
  K.renkUygula(K.VARS.renk);
  K.saatCiz();
  setInterval(K.saatCiz, 15000);
  setInterval(K.bosKontrol, 1000);
  setInterval(() => { if (!K.yonetimAcik) K.taramaAlaniOdakla(); }, 1500);
  setInterval(() => { if (!K.yonetimAcik) K.yukleUrun(); }, 60000);

  Promise.all([K.depo.yukle(), ...['fiyat-ayar', 'fiyat-istatistik'].map((ad) => TN.oku(ad).catch(() => null))])
    .then(([urunler, ayarVerisi, istatistikVerisi]) => {
      K.urunler = urunler;
      K.indeksle();
      K.ayar = K.ayarKur(ayarVerisi);
      K.istatistik = K.istatistikKur(istatistikVerisi);
      K.ayarUygula();
      K.pencereyiOdakla();
      K.listeHazir();
      K.surumCiz();
      if (typeof window.tnSurum === 'function') {
        window.tnSurum().then((yazi) => { K.surum = TN.metin(yazi); K.surumCiz(); }, () => {});
      }
    });
})(window.KUVIL);
