// Labels printed by shop scales: an EAN-13 code made of an in-store prefix (20 to 29), the
// product's number, the label's price in kuruş or the weighed grams, and the check digit.
(function (K) {
  "use strict";

  const { metin } = TN;
  const TURLER = new Set(['fiyat', 'agirlik']);

  // The two-digit prefixes 20 to 29 named in the setting's text, in any writing ("27, 28" or "27 28").
  K.teraziOnekleri = function (yazi) {
    const bulunan = metin(yazi).match(/\d+/g) ?? [];
    return [...new Set(bulunan.filter((onek) => /^2\d$/.test(onek)))];
  };

  // The product number and the value of a scale label, or null when the code is not one.
  K.teraziCoz = function (kod, ayar) {
    if (!TURLER.has(ayar.terazi) || !/^2\d{12}$/.test(kod)) return null;
    if (!K.teraziOnekleri(ayar.teraziOnek).includes(kod.slice(0, 2))) return null;
    if (TN.barkodCoz(kod)?.tur !== 'ean13') return null;
    const hane = K.tamSayiSiniri('teraziHane', ayar.teraziHane);
    return { numara: kod.slice(2, 2 + hane), deger: Number(kod.slice(2 + hane, 12)) };
  };

  // The list may keep the number with or without leading zeros, or padded to another length.
  function numaradanBul(numara) {
    const yalin = numara.replace(/^0+(?=\d)/, '');
    const adaylar = [numara, yalin, ...[4, 5, 6].map((hane) => yalin.padStart(hane, '0'))];
    for (const aday of adaylar) {
      const urun = K.kodlar.get(aday);
      if (urun) return urun;
    }
    return null;
  }

  // The price of one kilogram: a product kept per gram or kilogram is converted, any other
  // price is taken as the price of a kilogram, which is how weighed goods are priced.
  function kiloFiyati(urun, fiyat) {
    const miktar = TN.sayi(urun.miktar);
    if (miktar > 0 && urun.birim === 'kg') return fiyat / miktar;
    if (miktar > 0 && urun.birim === 'g') return (fiyat / miktar) * 1000;
    return fiyat;
  }

  // Rounded as money is shown everywhere: a half kuruş goes up even where binary falls just short of it.
  const kurusa = (tutar) => TN.tamYuvarla(tutar * 100) / 100;

  // What the card shows for a scale label: the product as it stands, with the label's price
  // (or weight × price of a kilogram) and the price of a kilogram as its unit price.
  K.teraziEtiketi = function (kod) {
    const cozum = K.teraziCoz(kod, K.ayar);
    const urun = cozum && numaradanBul(cozum.numara);
    if (!urun) return null;
    if (K.ayar.terazi === 'fiyat') {
      return { urun, gosterilen: { ...urun, fiyat: cozum.deger / 100, eski: 0, miktar: 0 }, birimFiyati: TN.birimFiyat(urun) };
    }
    const kilo = cozum.deger / 1000;
    const kiloBasi = kiloFiyati(urun, TN.sayi(urun.fiyat));
    const gosterilen = {
      ...urun,
      fiyat: kurusa(kilo * kiloBasi),
      eski: TN.indirimde(urun) ? kurusa(kilo * kiloFiyati(urun, TN.sayi(urun.eski))) : 0,
      miktar: cozum.deger,
      birim: 'g',
    };
    return { urun, gosterilen, birimFiyati: kiloBasi > 0 ? TN.para(kiloBasi) + ' / kg' : '' };
  };
})(window.KUVIL);
