// The administration overlay: opening, closing, tabs and the top-row buttons.
(function (K) {
  "use strict";

  const $ = K.$;

  K.yonAc = function (fabrikaPini) {
    K.yonetimAcik = true;
    $('yonetim').hidden = false;
    K.ayarAlanlariniDoldur();
    K.kampanyaCiz();
    K.istatistikCiz();
    if (fabrikaPini) TN.bildir('Güvenlik için Ayarlar sekmesinden PIN kodunu değiştirin.');
  };

  K.yonKapat = function () {
    K.yonetimAcik = false;
    $('yonetim').hidden = true;
    K.ayarUygula();
    K.bekle();
    K.sonAktivite = Date.now();
    K.taramaAlaniOdakla();
  };

  K.surumCiz = function () {
    $('surum').textContent = 'KUVIL Kiosk ' + K.surum + ' · TANZO ekosistemi';
  };

  document.querySelector('#yonetim .sekmeler').addEventListener('click', (e) => {
    const secilen = e.target.closest('.sekme');
    if (!secilen) return;
    for (const sekme of document.querySelectorAll('#yonetim .sekme')) {
      sekme.classList.toggle('secili', sekme === secilen);
      $('sekme-' + sekme.dataset.sekme).hidden = sekme !== secilen;
    }
  });

  $('tamEkran').addEventListener('click', () => {
    if (typeof window.tnTamEkran === 'function') window.tnTamEkran();
  });

  $('programKapat').addEventListener('click', () => {
    if (!confirm('KUVIL kapatılsın mı?')) return;
    if (typeof window.tnKapat === 'function') window.tnKapat();
    else window.close();
  });

  $('yonKapat').addEventListener('click', K.yonKapat);
})(window.KUVIL);
