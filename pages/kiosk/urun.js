// Reading product records, which may come from older or hand-edited lists.
(function (K) {
  "use strict";

  K.metin = function (deger) {
    return deger == null ? '' : String(deger);
  };

  K.indirimde = function (urun) {
    const fiyat = TN.sayi(urun?.fiyat);
    return TN.sayi(urun?.eski) > fiyat && fiyat > 0;
  };

  K.indirimYuzde = function (urun) {
    return Math.round(100 * (1 - TN.sayi(urun.fiyat) / TN.sayi(urun.eski)));
  };

  K.indirimOrani = function (urun) {
    const eski = TN.sayi(urun.eski);
    return (eski - TN.sayi(urun.fiyat)) / eski;
  };
})(window.KUVIL);
