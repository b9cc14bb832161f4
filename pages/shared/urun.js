// Rules of the product record that both programs apply.
(function (TN) {
  "use strict";

  const { sayi, para } = TN;

  // A typed price more than ten times above or below the old one is most
  // often a slip ("1.250" reads as 1,25): asked once before it is stored.
  function fiyatOnayla(eskiFiyat, yeniFiyat) {
    const eski = sayi(eskiFiyat);
    const yeni = sayi(yeniFiyat);
    if (!(eski > 0 && yeni > 0) || (yeni <= eski * 10 && yeni * 10 >= eski)) return true;
    return window.confirm(`Fiyat ${para(eski)} iken ${para(yeni)} olacak: 10 kattan fazla fark var. Kaydedilsin mi?`);
  }

  TN.fiyatOnayla = fiyatOnayla;
})(window.TN);
