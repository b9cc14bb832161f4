// Campaigns tab: the slide records and the ticker text; every edit saves the settings.
(function (K) {
  "use strict";

  const { $ } = K;
  const { metin } = TN;
  const KAMPANYA_ALANLARI = [['b', 'Başlık'], ['a', 'Alt yazı'], ['e', 'Etiket']];

  K.kampanyaCiz = function () {
    if (!Array.isArray(K.ayar.slaytlar)) K.ayar.slaytlar = [];
    $('kampanyaListesi').replaceChildren(...K.ayar.slaytlar.map(kampanyaSatiri));
    $('oto').checked = !!K.ayar.oto;
    $('kayanMetin').value = metin(K.ayar.kayan);
  };

  function kampanyaSatiri(slayt) {
    const satir = document.createElement('div');
    satir.className = 'kampanya-satir';
    for (const [alan, ad] of KAMPANYA_ALANLARI) {
      const giris = document.createElement('input');
      giris.type = 'text';
      giris.className = 'kampanya-' + alan;
      giris.placeholder = ad;
      giris.title = ad;
      giris.value = metin(slayt?.[alan]);
      giris.addEventListener('input', () => {
        slayt[alan] = giris.value;
        K.ayarKaydet();
      });
      satir.append(giris);
    }
    const sil = document.createElement('button');
    sil.type = 'button';
    sil.className = 'kampanya-sil';
    sil.textContent = '×';
    sil.addEventListener('click', () => {
      K.ayar.slaytlar.splice(K.ayar.slaytlar.indexOf(slayt), 1);
      K.ayarKaydet();
      K.kampanyaCiz();
    });
    satir.append(sil);
    return satir;
  }

  $('slaytEkle').addEventListener('click', () => {
    K.ayar.slaytlar.push({ e: 'Kampanya', b: '', a: '' });
    K.ayarKaydet();
    K.kampanyaCiz();
  });

  $('oto').addEventListener('change', () => {
    K.ayar.oto = $('oto').checked;
    K.ayarKaydet();
  });

  $('kayanMetin').addEventListener('input', () => {
    K.ayar.kayan = $('kayanMetin').value;
    K.ayarKaydet();
  });
})(window.KUVIL);
