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

  // A long list comes in parts after its first records: scans are answered meanwhile (see
  // goster). Its first part is taken at once, since the rest goes into the page's list as it comes.
  // The rest waits for the answers to the scans made while the kiosk opened: its parts
  // would go before them through the window's thread and the page's.
  const okunan = ['fiyat-ayar', 'fiyat-istatistik'].map((ad) => TN.oku(ad).catch(() => null));
  let ilkTaramalar;
  const kalanOnce = new Promise((coz) => (ilkTaramalar = coz));
  K.depo.yukle({ ilk: 200, geldi: K.listeGeldi, kalanOnce })
    .then((urunler) => {
      K.urunler = urunler;
      K.indeksle();
      return Promise.all(okunan);
    })
    .then(([ayarVerisi, istatistikVerisi]) => {
      K.ayar = K.ayarKur(ayarVerisi);
      K.istatistik = K.istatistikKur(istatistikVerisi);
      K.ayarUygula();
      K.pencereyiOdakla();
      ilkTaramalar(K.listeHazir());
      K.guncellikBaslat();
      K.surumCiz();
      if (typeof window.tnSurum === 'function') {
        window.tnSurum().then((yazi) => { K.surum = TN.metin(yazi); K.surumCiz(); }, () => {});
      }
    });
})(window.KUVIL);
