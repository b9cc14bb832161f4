// Settings tab. Texts, colour and sound save at every change, timings and the PIN when left.
(function (K) {
  "use strict";

  const { $, metin } = K;

  K.ayarAlanlariniDoldur = function () {
    $('ayar-ad').value = metin(K.ayar.ad);
    $('ayar-alt').value = metin(K.ayar.alt);
    for (const alan of Object.keys(K.SINIR)) $('ayar-' + alan).value = metin(K.ayar[alan]);
    $('ayar-pin').value = '';
    $('ayar-ses').value = metin(K.ayar.ses) === '0' ? '0' : '1';
    renkSeciliCiz();
  };

  function renkSeciliCiz() {
    for (const dugme of $('renkler').children) dugme.classList.toggle('secili', dugme.dataset.renk === K.ayar.renk);
  }

  for (const alan of ['ad', 'alt']) {
    $('ayar-' + alan).addEventListener('input', (e) => {
      K.ayar[alan] = e.target.value;
      K.ayarKaydet();
    });
  }

  for (const alan of Object.keys(K.SINIR)) {
    $('ayar-' + alan).addEventListener('change', (e) => {
      K.ayar[alan] = K.saniyeSiniri(alan, e.target.value);
      e.target.value = K.ayar[alan];
      K.ayarKaydet();
    });
  }

  $('renkler').addEventListener('click', (e) => {
    const dugme = e.target.closest('button[data-renk]');
    if (!dugme) return;
    K.ayar.renk = dugme.dataset.renk;
    renkSeciliCiz();
    K.ayarKaydet();
  });

  $('ayar-ses').addEventListener('change', (e) => {
    K.ayar.ses = e.target.value;
    K.ayarKaydet();
  });

  $('ayar-pin').addEventListener('change', async (e) => {
    const pin = e.target.value;
    e.target.value = '';
    if (!K.DUZ_PIN.test(pin)) {
      TN.bildir('PIN 4 rakam olmalı.', 'h');
      return;
    }
    K.ayar.pin = await K.pinOzeti(pin);
    await K.ayarKaydet();
    TN.bildir('PIN güncellendi.', 'ok');
  });
})(window.KUVIL);
