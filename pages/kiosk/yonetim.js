// The administration overlay: opening, closing, tabs and the top-row buttons.

function yonAc(fabrikaPini) {
  yonetimAcik = true;
  $('yonetim').hidden = false;
  ayarAlanlariniDoldur();
  kampanyaCiz();
  istatistikCiz();
  if (fabrikaPini) TN.bildir('Güvenlik için Ayarlar sekmesinden PIN kodunu değiştirin.');
}

function yonKapat() {
  yonetimAcik = false;
  $('yonetim').hidden = true;
  ayarUygula();
  bekle();
  sonAktivite = Date.now();
  taramaAlaniOdakla();
}

function surumCiz() {
  $('surum').textContent = 'KUVIL Kiosk ' + surum + ' · TANZO ekosistemi';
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

$('programKapat').addEventListener('click', () => {
  if (!confirm('KUVIL kapatılsın mı?')) return;
  if (typeof window.tnKapat === 'function') window.tnKapat();
  else window.close();
});

$('yonKapat').addEventListener('click', yonKapat);
