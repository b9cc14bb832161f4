// Reading product records, which may come from older or hand-edited lists.

function metin(deger) {
  return deger == null ? '' : String(deger);
}

function indirimde(urun) {
  const fiyat = TN.sayi(urun?.fiyat);
  return TN.sayi(urun?.eski) > fiyat && fiyat > 0;
}

function indirimYuzde(urun) {
  return Math.round(100 * (1 - TN.sayi(urun.fiyat) / TN.sayi(urun.eski)));
}

function indirimOrani(urun) {
  const eski = TN.sayi(urun.eski);
  return (eski - TN.sayi(urun.fiyat)) / eski;
}
