// The administration overlay: opening, closing (also by itself after two quiet minutes), tabs
// and the top-row buttons.
(function (K) {
  "use strict";

  const $ = K.$;
  const KILIT_MS = 2 * 60_000;
  const kilitKur = TN.sonra(() => K.yonKapat(), KILIT_MS);

  // A slide that started under the PIN pad ends here, so that the show starts afresh once the
  // administration closes.
  K.yonAc = function () {
    K.yonetimAcik = true;
    K.slaytKapat();
    $('yonetim').hidden = false;
    K.ayarAlanlariniDoldur();
    K.kampanyaCiz();
    K.istatistikCiz();
    kilitKur();
    K.hasarlariGoster();
  };

  // What the store found damaged, each in a box the administrator must close.
  K.hasarlar = [];
  K.hasarlariGoster = async function () {
    while (K.yonetimAcik && K.hasarlar.length && !document.querySelector('dialog.tn-kutu[open]')) {
      await TN.kutu(K.hasarlar.shift());
    }
  };

  K.yonKapat = function () {
    kilitKur.birak();
    K.yonetimAcik = false;
    // A box left open (the administration closed by itself) comes again at the next opening.
    const acikKutu = document.querySelector('dialog.tn-kutu[open]');
    if (acikKutu) {
      K.hasarlar.unshift(acikKutu.querySelector('p').textContent);
      acikKutu.close();
    }
    $('yonetim').hidden = true;
    K.ayarUygula();
    K.bekle();
    K.sonAktivite = Date.now();
    K.pencereyiOdakla();
  };

  K.surumCiz = function () {
    $('surum').textContent = 'KUVIL Kiosk ' + K.surum + ' · TANZO ekosistemi';
  };

  for (const tur of ['keydown', 'pointerdown', 'input', 'wheel']) {
    document.addEventListener(tur, () => { if (K.yonetimAcik) kilitKur(); }, true);
  }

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

  // What waits is stored first, and changes that cannot be stored yet are asked about.
  $('programKapat').addEventListener('click', async () => {
    if (!confirm('KUVIL kapatılsın mı?') || !(await TN.kapanis())) return;
    if (typeof window.tnKapat === 'function') window.tnKapat();
    else window.close();
  });

  $('yonKapat').addEventListener('click', K.yonKapat);
})(window.KUVIL);
