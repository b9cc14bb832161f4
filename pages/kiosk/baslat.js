// Start-up: timers and handlers at once, then the three data sets read together.

sonAktivite = Date.now();
renkUygula(VARS.renk);
saatCiz();
setInterval(saatCiz, 15000);
setInterval(bosKontrol, 1000);
setInterval(() => { if (!yonetimAcik) taramaAlaniOdakla(); }, 1500);
setInterval(() => { if (!yonetimAcik) yukleUrun(); }, 60000);

Promise.all(['urunler', 'fiyat-ayar', 'fiyat-istatistik'].map((ad) => TN.oku(ad).catch(() => null)))
  .then(([urunVerisi, ayarVerisi, istatistikVerisi]) => {
    urunler = Array.isArray(urunVerisi) ? urunVerisi : [];
    indeksle();
    ayar = ayarKur(ayarVerisi);
    istatistik = istatistikKur(istatistikVerisi);
    ayarUygula();
    taramaAlaniOdakla();
    surumCiz();
    if (typeof window.tnSurum === 'function') {
      window.tnSurum().then((yazi) => { surum = metin(yazi); surumCiz(); }, () => {});
    }
  });
