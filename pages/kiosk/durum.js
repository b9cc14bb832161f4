// The kiosk's frame: state shared by its scripts (product list and code index, settings,
// statistics). The other scripts hang their parts on this object.
window.KUVIL = (function () {
  "use strict";

  const VARS = {
    ad: 'Mağazamız',
    alt: 'Fiyat gör',
    sure: 8,
    bos: 45,
    sl: 7,
    renk: '#e11d2e',
    pin: '',
    ses: '1',
    // No campaign of our own making: customers see only offers the owner wrote.
    slaytlar: [],
    oto: true,
    kayan: '',
    pinHata: 0,
    pinKilit: 0,
    terazi: '',
    teraziOnek: '27 28 29',
    teraziHane: 5
  };

  // Whole numbers each numeric setting may take: seconds, and the digits of a scale label's product number.
  const SINIR = { sure: [3, 60], bos: [10, 600], sl: [3, 60], teraziHane: [4, 6] };

  const K = {
    VARS,
    SINIR,
    urunler: [],
    kodlar: new Map(),
    // The products' search keys for the administration's quick price fix, made at its first
    // search by name and let go whenever the list changes (K.indeksle, K.dizinGuncelle).
    arama: TN.aramaDizini(),
    sonAktivite: Date.now(),
    yonetimAcik: false,
    // False until the product list has been read at start.
    hazir: false,
    surum: '',
    $: (id) => document.getElementById(id),
  };

  // Stored fields replace the defaults whole; fields this page does not know are kept for the next save.
  K.ayarKur = function (kayit) {
    const yeni = structuredClone(VARS);
    if (kayit && typeof kayit === 'object' && !Array.isArray(kayit)) Object.assign(yeni, kayit);
    return yeni;
  };

  // Tables without a prototype, so that any scanned text, "__proto__" included, is just a code.
  function sayimTablosu(kayit) {
    return Object.assign(Object.create(null), kayit && typeof kayit === 'object' ? kayit : {});
  }

  K.istatistikKur = function (kayit) {
    const gecerli = kayit && typeof kayit === 'object' && Object.hasOwn(kayit, 'o');
    return { o: sayimTablosu(gecerli && kayit.o), y: sayimTablosu(gecerli && kayit.y) };
  };

  K.ayar = K.ayarKur(null);
  K.istatistik = K.istatistikKur(null);

  K.say = function (tablo, kod) {
    tablo[kod] = (Number(tablo[kod]) || 0) + 1;
    TN.yaz('fiyat-istatistik', K.istatistik);
  };

  // A numeric setting read as a base-10 integer; empty, unreadable or 0 gives the minimum.
  K.tamSayiSiniri = function (alan, deger) {
    const [enAz, enCok] = SINIR[alan];
    const n = parseInt(String(deger ?? ''), 10);
    return n ? Math.min(enCok, Math.max(enAz, n)) : enAz;
  };

  K.sureMs = function (alan) {
    return K.tamSayiSiniri(alan, K.ayar[alan]) * 1000;
  };

  // Stores the whole settings record, delayed unless asked for at once. A PIN that an older
  // version kept as plain digits leaves the store with this save: it is replaced by its digest first.
  K.ayarKaydet = async function (hemen) {
    const duz = K.pinMetni();
    if (K.DUZ_PIN.test(duz)) {
      const ozet = await K.pinOzeti(duz);
      if (K.pinMetni() === duz) K.ayar.pin = ozet;
    }
    return TN.yaz('fiyat-ayar', K.ayar, hemen);
  };

  K.pinMetni = function () {
    return TN.metin(K.ayar.pin);
  };

  return K;
})();
