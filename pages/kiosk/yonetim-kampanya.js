// Campaigns tab: the slide records and the ticker text; every edit saves the settings.

const KAMPANYA_ALANLARI = [['b', 'Başlık'], ['a', 'Alt yazı'], ['e', 'Etiket']];

function kampanyaCiz() {
  if (!Array.isArray(ayar.slaytlar)) ayar.slaytlar = [];
  $('kampanyaListesi').replaceChildren(...ayar.slaytlar.map(kampanyaSatiri));
  $('oto').checked = !!ayar.oto;
  $('kayanMetin').value = metin(ayar.kayan);
}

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
      ayarKaydet();
    });
    satir.append(giris);
  }
  const sil = document.createElement('button');
  sil.type = 'button';
  sil.className = 'kampanya-sil';
  sil.textContent = '×';
  sil.addEventListener('click', () => {
    ayar.slaytlar.splice(ayar.slaytlar.indexOf(slayt), 1);
    ayarKaydet();
    kampanyaCiz();
  });
  satir.append(sil);
  return satir;
}

$('slaytEkle').addEventListener('click', () => {
  ayar.slaytlar.push({ e: 'Kampanya', b: '', a: '' });
  ayarKaydet();
  kampanyaCiz();
});

$('oto').addEventListener('change', () => {
  ayar.oto = $('oto').checked;
  ayarKaydet();
});

$('kayanMetin').addEventListener('input', () => {
  ayar.kayan = $('kayanMetin').value;
  ayarKaydet();
});
