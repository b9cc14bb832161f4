// Rules of the product record that both programs apply.
(function (TN) {
  "use strict";

  const { sayi, para } = TN;

  // The units a product may be kept in; the label's unit price and the cards know these.
  const BIRIMLER = Object.freeze(["adet", "g", "kg", "ml", "lt", "m"]);

  // On discount: an old price above a price that is still a price.
  function indirimde(u) {
    const fiyat = sayi(u?.fiyat);
    return sayi(u?.eski) > fiyat && fiyat > 0;
  }

  // The whole percentage shown on labels, cards and slides; for a product on discount.
  function indirimYuzdesi(u) {
    return Math.round(100 * (1 - sayi(u.fiyat) / sayi(u.eski)));
  }

  // The share taken off, unrounded, for putting the largest discounts first.
  function indirimOrani(u) {
    const eski = sayi(u.eski);
    return (eski - sayi(u.fiyat)) / eski;
  }

  // A typed price more than ten times above or below the old one is most
  // often a slip ("1.250" reads as 1,25): asked once before it is stored.
  function fiyatOnayla(eskiFiyat, yeniFiyat) {
    const eski = sayi(eskiFiyat);
    const yeni = sayi(yeniFiyat);
    if (!(eski > 0 && yeni > 0) || (yeni <= eski * 10 && yeni * 10 >= eski)) return true;
    return window.confirm(`Fiyat ${para(eski)} iken ${para(yeni)} olacak: 10 kattan fazla fark var. Kaydedilsin mi?`);
  }

  // The search key of a product (name, code, shelf, category). Not kept per product: at
  // 200,000 products such keys held some 130 MB; the search's prepared keys (TN.aramaDizini)
  // keep them as one text.
  function urunAramaMetni(u) {
    return TN.aramaAnahtari(`${u.ad ?? ""} ${u.barkod ?? ""} ${u.raf ?? ""} ${u.kategori ?? ""}`);
  }

  TN.BIRIMLER = BIRIMLER;
  TN.urunAramaMetni = urunAramaMetni;
  TN.indirimde = indirimde;
  TN.indirimYuzdesi = indirimYuzdesi;
  TN.indirimOrani = indirimOrani;
  TN.fiyatOnayla = fiyatOnayla;
})(window.TN);
