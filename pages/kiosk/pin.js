// The way into the administration: five quick taps in the corner (or F10), then the PIN pad.
(function (K) {
  "use strict";

  const $ = K.$;
  let kose = 0;
  let koseSayaci = 0;
  let girilen = '';
  let pinMesgul = false;

  $('kose').addEventListener('click', () => {
    kose++;
    clearTimeout(koseSayaci);
    koseSayaci = setTimeout(() => { kose = 0; }, 1800);
    if (kose < 5) return;
    kose = 0;
    K.pinAc();
  });

  // The build puts the factory PIN's digest into the page; the page never sees its digits.
  function fabrikaOzeti() {
    return document.querySelector('meta[name="fabrika-pin"]')?.content ?? '';
  }

  async function pinGecerliMi(pin) {
    const kayitli = K.pinMetni();
    if (!kayitli) return K.pinOzetiTutar(fabrikaOzeti(), pin);
    if (K.DUZ_PIN.test(kayitli)) return pin === kayitli;
    return K.pinOzetiTutar(kayitli, pin);
  }

  K.pinAcikMi = function () {
    return !$('pin').hidden;
  };

  K.pinAc = function () {
    girilen = '';
    noktalariCiz();
    $('pin').hidden = false;
    K.slaytKapat();
  };

  function pinKapat() {
    $('pin').hidden = true;
    girilen = '';
  }

  function noktalariCiz() {
    [...$('pinNoktalar').children].forEach((nokta, i) => nokta.classList.toggle('dolu', i < girilen.length));
  }

  // While four digits are being checked, and for 0.3 s after a wrong PIN, keys are ignored.
  async function pinTus(tus) {
    if (pinMesgul) return;
    if (tus === 'C') girilen = '';
    else if (tus === '←') girilen = girilen.slice(0, -1);
    else if (/^\d$/.test(tus) && girilen.length < 4) girilen += tus;
    noktalariCiz();
    if (girilen.length < 4) return;

    pinMesgul = true;
    const pin = girilen;
    if (await pinGecerliMi(pin)) {
      const fabrikaPini = !K.pinMetni() || await K.pinOzetiTutar(fabrikaOzeti(), pin);
      pinMesgul = false;
      if (!K.pinAcikMi()) return;
      pinKapat();
      K.yonAc(fabrikaPini);
      return;
    }
    K.bip(false);
    setTimeout(() => {
      girilen = '';
      noktalariCiz();
      pinMesgul = false;
    }, 300);
  }

  K.pinKlavye = function (e) {
    if (/^\d$/.test(e.key)) pinTus(e.key);
    else if (e.key === 'Backspace') pinTus('←');
    else if (e.key === 'Escape') pinKapat();
    else return;
    e.preventDefault();
  };

  $('pin').querySelector('.tus-takimi').addEventListener('click', (e) => {
    const tus = e.target.closest('button[data-tus]');
    if (tus) pinTus(tus.dataset.tus);
  });
  $('pinVazgec').addEventListener('click', pinKapat);
})(window.KUVIL);
