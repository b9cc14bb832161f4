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

  // The search key of a product (name, code, shelf, category), kept until one of those fields
  // changes: a keystroke then costs four comparisons per product, not a new text.
  const aramaOnbellegi = new WeakMap();
  function urunAramaMetni(u) {
    let k = aramaOnbellegi.get(u);
    if (!k || k.ad !== u.ad || k.barkod !== u.barkod || k.raf !== u.raf || k.kategori !== u.kategori) {
      k = { ad: u.ad, barkod: u.barkod, raf: u.raf, kategori: u.kategori };
      k.metin = TN.aramaAnahtari(`${u.ad ?? ""} ${u.barkod ?? ""} ${u.raf ?? ""} ${u.kategori ?? ""}`);
      aramaOnbellegi.set(u, k);
    }
    return k.metin;
  }

  TN.BIRIMLER = BIRIMLER;
  TN.urunAramaMetni = urunAramaMetni;
  TN.indirimde = indirimde;
  TN.indirimYuzdesi = indirimYuzdesi;
  TN.indirimOrani = indirimOrani;
  TN.fiyatOnayla = fiyatOnayla;
})(window.TN);
