// Header, clock, colours and the ticker: what the settings change on the kiosk screen.
(function (K) {
  "use strict";

  const { $ } = K;
  const { metin } = TN;
  const RENK_BICIMI = /^#[0-9a-f]{6}$/i;
  const SAAT = new Intl.DateTimeFormat('tr-TR', { hour: '2-digit', minute: '2-digit' });
  const TARIH = new Intl.DateTimeFormat('tr-TR', { weekday: 'long', day: 'numeric', month: 'long' });

  K.saatCiz = function () {
    const simdi = new Date();
    $('saat').textContent = SAAT.format(simdi);
    $('tarih').textContent = TARIH.format(simdi);
  };

  // The light tint is the accent mixed 70 % with 30 % white.
  K.renkUygula = function (renk) {
    const vurgu = RENK_BICIMI.test(renk) ? renk : K.VARS.renk;
    const kanallar = [1, 3, 5].map((i) => parseInt(vurgu.slice(i, i + 2), 16));
    const acik = kanallar.map((k) => Math.round(k * 0.7 + 255 * 0.3));
    const stil = document.documentElement.style;
    stil.setProperty('--vurgu', vurgu);
    stil.setProperty('--vurgu-rgb', kanallar.join(','));
    stil.setProperty('--acik', `rgb(${acik.join(',')})`);
    stil.setProperty('--acik-rgb', acik.join(','));
  };

  K.ayarUygula = function () {
    K.renkUygula(K.ayar.renk);
    $('magazaAd').textContent = metin(K.ayar.ad);
    $('magazaAlt').textContent = metin(K.ayar.alt);
    K.kayanKur();
  };

  // Restarts a CSS entrance even when the element is already showing.
  K.yenidenOynat = function (eleman, sinif) {
    eleman.classList.remove(sinif);
    void eleman.offsetWidth;
    eleman.classList.add(sinif);
  };
})(window.KUVIL);
