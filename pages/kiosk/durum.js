// The kiosk's state, shared by its scripts: product list and code index, settings, statistics.

const VARS = {
  ad: 'Mağazamız',
  alt: 'Fiyat gör',
  sure: 8,
  bos: 45,
  sl: 7,
  renk: '#e11d2e',
  pin: '',
  ses: '1',
  slaytlar: [{ e: 'Kampanya', b: 'Hafta sonu fırsatları', a: "Seçili ürünlerde %20'ye varan indirim" }],
  oto: true,
  kayan: ''
};

// Whole seconds each timing setting may take.
const SINIR = { sure: [3, 60], bos: [10, 600], sl: [3, 60] };

let urunler = [];
let kodlar = new Map();
let ayar = ayarKur(null);
let istatistik = istatistikKur(null);
let sonAktivite = Date.now();
let yonetimAcik = false;
let surum = '';

const $ = (id) => document.getElementById(id);

// Stored fields replace the defaults whole; fields this page does not know are kept for the next save.
function ayarKur(kayit) {
  const yeni = structuredClone(VARS);
  if (kayit && typeof kayit === 'object' && !Array.isArray(kayit)) Object.assign(yeni, kayit);
  return yeni;
}

// Tables without a prototype, so that any scanned text, "__proto__" included, is just a code.
function sayimTablosu(kayit) {
  return Object.assign(Object.create(null), kayit && typeof kayit === 'object' ? kayit : {});
}

function istatistikKur(kayit) {
  const gecerli = kayit && typeof kayit === 'object' && Object.hasOwn(kayit, 'o');
  return { o: sayimTablosu(gecerli && kayit.o), y: sayimTablosu(gecerli && kayit.y) };
}

function say(tablo, kod) {
  tablo[kod] = (Number(tablo[kod]) || 0) + 1;
  TN.yaz('fiyat-istatistik', istatistik);
}

// A timing setting read as a base-10 integer; empty, unreadable or 0 gives the minimum.
function saniyeSiniri(alan, deger) {
  const [enAz, enCok] = SINIR[alan];
  const n = parseInt(String(deger ?? ''), 10);
  return n ? Math.min(enCok, Math.max(enAz, n)) : enAz;
}

function sureMs(alan) {
  return saniyeSiniri(alan, ayar[alan]) * 1000;
}

// Stores the whole settings record (delayed). A PIN that an older version kept as plain digits
// leaves the store with this save: it is replaced by its digest first.
async function ayarKaydet() {
  const duz = pinMetni();
  if (DUZ_PIN.test(duz)) {
    const ozet = await pinOzeti(duz);
    if (pinMetni() === duz) ayar.pin = ozet;
  }
  return TN.yaz('fiyat-ayar', ayar);
}

function pinMetni() {
  return ayar.pin == null ? '' : String(ayar.pin);
}
