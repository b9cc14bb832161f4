// Statistics tab: most scanned products, codes not found, reset and export.
(function (K) {
  "use strict";

  const { $ } = K;
  const { metin } = TN;

  K.istatistikCiz = function () {
    const enCok = Object.entries(K.istatistik.o)
      .sort((x, y) => (Number(y[1]) || 0) - (Number(x[1]) || 0))
      .slice(0, 30);
    const govde = $('enCok');
    if (!enCok.length) {
      const satir = document.createElement('tr');
      const hucre = satir.insertCell();
      hucre.colSpan = 3;
      hucre.textContent = 'Henüz okutma yok.';
      govde.replaceChildren(satir);
    } else {
      govde.replaceChildren(...enCok.map(([kod, sayi]) => {
        const satir = document.createElement('tr');
        satir.insertCell().textContent = metin(K.kodlar.get(kod)?.ad) || '—';
        satir.insertCell().textContent = kod;
        satir.insertCell().textContent = metin(sayi);
        satir.cells[1].className = 'mono';
        satir.cells[2].className = 'sag kalin';
        return satir;
      }));
    }
    const bulunamayan = Object.keys(K.istatistik.y).slice(0, 40);
    const kodlarYazisi = document.createElement('span');
    kodlarYazisi.className = 'mono';
    kodlarYazisi.textContent = bulunamayan.join(', ');
    $('bulunamayanlar').replaceChildren('Bulunamayan barkodlar: ', bulunamayan.length ? kodlarYazisi : 'yok');
  };

  $('istatistikSifirla').addEventListener('click', () => {
    if (!confirm('İstatistik sıfırlansın mı?')) return;
    K.istatistik = K.istatistikKur(null);
    TN.yaz('fiyat-istatistik', K.istatistik, true);
    K.istatistikCiz();
  });

  $('bulunamayanAktar').addEventListener('click', async () => {
    const satirlar = Object.entries(K.istatistik.y).map(([kod, sayi]) => TN.csvHucre(kod) + ';' + sayi);
    const yol = await TN.disaKaydet('bulunamayan-barkodlar.csv', 'Barkod;Okutma\r\n' + satirlar.join('\r\n'));
    if (yol) TN.bildir('Kaydedildi: ' + yol, 'ok');
  });
})(window.KUVIL);
