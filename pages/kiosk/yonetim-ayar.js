// Settings tab. Texts, colour and sound save at every change, timings and the PIN when left.

function ayarAlanlariniDoldur() {
  $('ayar-ad').value = metin(ayar.ad);
  $('ayar-alt').value = metin(ayar.alt);
  for (const alan of Object.keys(SINIR)) $('ayar-' + alan).value = metin(ayar[alan]);
  $('ayar-pin').value = '';
  $('ayar-ses').value = metin(ayar.ses) === '0' ? '0' : '1';
  renkSeciliCiz();
}

function renkSeciliCiz() {
  for (const dugme of $('renkler').children) dugme.classList.toggle('secili', dugme.dataset.renk === ayar.renk);
}

for (const alan of ['ad', 'alt']) {
  $('ayar-' + alan).addEventListener('input', (e) => {
    ayar[alan] = e.target.value;
    ayarKaydet();
  });
}

for (const alan of Object.keys(SINIR)) {
  $('ayar-' + alan).addEventListener('change', (e) => {
    ayar[alan] = saniyeSiniri(alan, e.target.value);
    e.target.value = ayar[alan];
    ayarKaydet();
  });
}

$('renkler').addEventListener('click', (e) => {
  const dugme = e.target.closest('button[data-renk]');
  if (!dugme) return;
  ayar.renk = dugme.dataset.renk;
  renkSeciliCiz();
  ayarKaydet();
});

$('ayar-ses').addEventListener('change', (e) => {
  ayar.ses = e.target.value;
  ayarKaydet();
});

$('ayar-pin').addEventListener('change', async (e) => {
  const pin = e.target.value;
  e.target.value = '';
  if (!DUZ_PIN.test(pin)) {
    TN.bildir('PIN 4 rakam olmalı.', 'h');
    return;
  }
  ayar.pin = await pinOzeti(pin);
  await ayarKaydet();
  TN.bildir('PIN güncellendi.', 'ok');
});
