// The way into the administration: five quick taps in the corner (or F10), then the PIN pad.
// The factory PIN opens only once: it must be replaced, typed twice, before the administration
// opens. Wrong PINs in a row lock the pad for a while, and the lock survives a reload.
(function (K) {
  "use strict";

  const $ = K.$;
  const ACIK_KALMA_MS = 30_000;
  const SERBEST_DENEME = 5;
  const ILK_KILIT_MS = 30_000;
  const EN_UZUN_KILIT_MS = 15 * 60_000;
  const IPUCLARI = {
    giris: 'PIN kodunu girin',
    yeni: 'Fabrika PIN kodu değişmeli: yeni PIN kodunu girin',
    tekrar: 'Yeni PIN kodunu tekrar girin',
  };

  let kose = 0;
  // Taps more than 1.8 s apart start the count again.
  const koseyiSifirla = TN.sonra(() => { kose = 0; }, 1800);
  let girilen = '';
  let ilkYeni = '';
  let asama = 'giris';
  let pinMesgul = false;
  let kilitSayaci = 0;

  $('kose').addEventListener('click', () => {
    kose++;
    koseyiSifirla();
    if (kose < 5) return;
    kose = 0;
    K.pinAc();
  });

  // The build puts the factory PIN's digest into the page; the page never sees its digits.
  function fabrikaOzeti() {
    return document.querySelector('meta[name="fabrika-pin"]')?.content ?? '';
  }

  // The stored PIN when it is usable; a damaged one leaves the factory PIN in force, so that
  // the administration can still be entered and then asks for a new PIN.
  function kayitliPin() {
    const kayitli = K.pinMetni();
    return K.DUZ_PIN.test(kayitli) || K.pinOzetiGecerli(kayitli) ? kayitli : '';
  }

  async function pinGecerliMi(pin) {
    const kayitli = kayitliPin();
    if (!kayitli) return K.pinOzetiTutar(fabrikaOzeti(), pin);
    if (K.DUZ_PIN.test(kayitli)) return pin === kayitli;
    return K.pinOzetiTutar(kayitli, pin);
  }

  // Sets a new PIN typed twice; gives the reason when it is refused.
  K.pinDegistir = async function (pin, tekrar) {
    if (!K.DUZ_PIN.test(pin)) return 'PIN 4 rakam olmalı.';
    if (pin !== tekrar) return 'PIN kodları aynı değil.';
    if (await K.pinOzetiTutar(fabrikaOzeti(), pin)) return 'Fabrika PIN kodu kullanılamaz.';
    const eski = K.ayar.pin;
    K.ayar.pin = await K.pinOzeti(pin);
    if (await K.ayarKaydet(true)) return '';
    K.ayar.pin = eski;
    return 'PIN kaydedilemedi; eski PIN geçerli.';
  };

  function hataSayisi() {
    const n = Math.floor(Number(K.ayar.pinHata));
    return n > 0 ? n : 0;
  }

  // 30 s after the fifth wrong PIN in a row, doubling with each further one up to 15 min.
  function kilitSuresi(hata) {
    if (hata < SERBEST_DENEME) return 0;
    return Math.min(EN_UZUN_KILIT_MS, ILK_KILIT_MS * 2 ** Math.min(hata - SERBEST_DENEME, 10));
  }

  // A lock end further away than the lock's own length (the clock was set back) is moved
  // closer, so that the pad never stays locked for longer than that.
  function kalanKilit() {
    const sure = kilitSuresi(hataSayisi());
    const kalan = Number(K.ayar.pinKilit) - Date.now();
    if (!(kalan > 0) || sure === 0) return 0;
    if (kalan > sure) K.ayar.pinKilit = Date.now() + sure;
    return Math.min(kalan, sure);
  }

  function hataKaydet(hata) {
    K.ayar.pinHata = hata;
    K.ayar.pinKilit = hata >= SERBEST_DENEME ? Date.now() + kilitSuresi(hata) : 0;
    return K.ayarKaydet(true);
  }

  K.pinAcikMi = function () {
    return !$('pin').hidden;
  };

  K.pinAc = function () {
    asamaKur('giris');
    $('pin').hidden = false;
    K.slaytKapat();
    acikKalmaKur();
    kilitCiz();
  };

  K.pinKapat = function () {
    $('pin').hidden = true;
    girilen = '';
    ilkYeni = '';
    acikKalmaKur.birak();
    clearTimeout(kilitSayaci);
  };

  function asamaKur(yeni) {
    asama = yeni;
    girilen = '';
    $('pinIpucu').textContent = IPUCLARI[asama];
    noktalariCiz();
  }

  const acikKalmaKur = TN.sonra(() => K.pinKapat(), ACIK_KALMA_MS);

  // While locked, the hint counts the seconds down; the pad takes keys again when it ends.
  function kilitCiz() {
    clearTimeout(kilitSayaci);
    const kalan = kalanKilit();
    $('pin').classList.toggle('kilitli', kalan > 0);
    if (!kalan) {
      $('pinIpucu').textContent = IPUCLARI[asama];
      return;
    }
    $('pinIpucu').textContent = `Çok fazla yanlış deneme: ${Math.ceil(kalan / 1000)} sn sonra yeniden deneyin.`;
    kilitSayaci = setTimeout(kilitCiz, kalan % 1000 || 1000);
  }

  function noktalariCiz() {
    [...$('pinNoktalar').children].forEach((nokta, i) => nokta.classList.toggle('dolu', i < girilen.length));
  }

  // While four digits are being checked, for 0.3 s after a wrong PIN and while locked, keys are ignored.
  function pinTus(tus) {
    acikKalmaKur();
    if (pinMesgul || kalanKilit()) return;
    if (tus === 'C') girilen = '';
    else if (tus === '←') girilen = girilen.slice(0, -1);
    else if (/^\d$/.test(tus) && girilen.length < 4) girilen += tus;
    noktalariCiz();
  }

  // Checks four entered digits: keypad taps at once, typed keys once their burst is over.
  K.pinDene = async function () {
    if (pinMesgul || girilen.length < 4 || kalanKilit()) return;
    pinMesgul = true;
    const pin = girilen;
    try {
      if (asama === 'giris') await girisDene(pin);
      else await yeniPinDene(pin);
    } finally {
      pinMesgul = false;
    }
  };

  async function girisDene(pin) {
    if (await pinGecerliMi(pin)) {
      const fabrikaPini = !kayitliPin() || await K.pinOzetiTutar(fabrikaOzeti(), pin);
      if (hataSayisi()) hataKaydet(0);
      if (!K.pinAcikMi()) return;
      if (fabrikaPini) {
        asamaKur('yeni');
        return;
      }
      K.pinKapat();
      K.yonAc();
      return;
    }
    K.bip(false);
    const hata = hataSayisi() + 1;
    hataKaydet(hata);
    await new Promise((bitti) => setTimeout(bitti, 300));
    girilen = '';
    noktalariCiz();
    kilitCiz();
    if (hata < SERBEST_DENEME && K.pinAcikMi()) $('pinIpucu').textContent = yanlisPinMetni(SERBEST_DENEME - hata);
  }

  // Staff learn the PIN was wrong and how close the pad is to its pause.
  function yanlisPinMetni(kalanDeneme) {
    return `Yanlış PIN. Bekleme süresinden önce ${kalanDeneme} deneme hakkınız kaldı.`;
  }

  async function yeniPinDene(pin) {
    if (asama === 'yeni') {
      ilkYeni = pin;
      asamaKur('tekrar');
      return;
    }
    const hata = await K.pinDegistir(ilkYeni, pin);
    ilkYeni = '';
    if (!K.pinAcikMi()) return;
    if (hata) {
      TN.bildir(hata, 'h');
      asamaKur('yeni');
      return;
    }
    TN.bildir('PIN güncellendi.', 'ok');
    K.pinKapat();
    K.yonAc();
  }

  // Typed digits go to the pad; the check waits for the scan handling to see the burst end.
  K.pinKlavye = function (e) {
    if (/^\d$/.test(e.key)) pinTus(e.key);
    else if (e.key === 'Backspace') pinTus('←');
    else if (e.key === 'Escape') K.pinKapat();
    else return;
    e.preventDefault();
  };

  $('pin').querySelector('.tus-takimi').addEventListener('click', (e) => {
    const tus = e.target.closest('button[data-tus]');
    if (!tus) return;
    pinTus(tus.dataset.tus);
    K.pinDene();
  });
  $('pinVazgec').addEventListener('click', K.pinKapat);
})(window.KUVIL);
