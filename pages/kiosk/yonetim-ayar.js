// Settings tab. Texts, colour and sound save at every change, timings and the PIN when left;
// the shared list folder when "Kaydet" is pressed.
(function (K) {
  "use strict";

  const { $ } = K;
  const { metin } = TN;

  // After the folder changed, the list of the folder now set.
  const ortakKlasor = TN.ortakKlasorAlani(
    { oge: $('ortakKlasor'), girdi: $('ortakKlasorYolu'), sec: $('ortakKlasorSec'), kaydet: $('ortakKlasorKaydet'), durum: $('ortakKlasorDurum') },
    async () => {
      if (!(await K.yukleUrun())) TN.bildir('Ürün listesi okunamadı.', 'h');
      await K.guncellik.denetle();
    },
  );

  K.ayarAlanlariniDoldur = function () {
    ortakKlasor.goster();
    $('ayar-ad').value = metin(K.ayar.ad);
    $('ayar-alt').value = metin(K.ayar.alt);
    for (const alan of Object.keys(K.SINIR)) $('ayar-' + alan).value = metin(K.ayar[alan]);
    $('ayar-pin').value = '';
    $('ayar-pin-tekrar').value = '';
    $('ayar-ses').value = metin(K.ayar.ses) === '0' ? '0' : '1';
    $('ayar-terazi').value = ['fiyat', 'agirlik'].includes(K.ayar.terazi) ? K.ayar.terazi : '';
    $('ayar-teraziOnek').value = K.teraziOnekleri(K.ayar.teraziOnek).join(' ');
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
      K.ayar[alan] = K.tamSayiSiniri(alan, e.target.value);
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

  for (const alan of ['ses', 'terazi']) {
    $('ayar-' + alan).addEventListener('change', (e) => {
      K.ayar[alan] = e.target.value;
      K.ayarKaydet();
    });
  }

  $('ayar-teraziOnek').addEventListener('change', (e) => {
    K.ayar.teraziOnek = K.teraziOnekleri(e.target.value).join(' ');
    e.target.value = K.ayar.teraziOnek;
    K.ayarKaydet();
  });

  // A new PIN is typed twice: a valid first entry waits for the second one.
  async function pinAlanlari() {
    const pin = $('ayar-pin').value;
    const tekrar = $('ayar-pin-tekrar').value;
    if ((!pin && !tekrar) || (K.DUZ_PIN.test(pin) && !tekrar)) return;
    $('ayar-pin').value = '';
    $('ayar-pin-tekrar').value = '';
    const hata = await K.pinDegistir(pin, tekrar);
    TN.bildir(hata || 'PIN güncellendi.', hata ? 'h' : 'ok');
  }
  $('ayar-pin').addEventListener('change', pinAlanlari);
  $('ayar-pin-tekrar').addEventListener('change', pinAlanlari);
})(window.KUVIL);
