// Header, clock, colours and the ticker: what the settings change on the kiosk screen.

const RENK_BICIMI = /^#[0-9a-f]{6}$/i;
const SAAT = new Intl.DateTimeFormat('tr-TR', { hour: '2-digit', minute: '2-digit' });
const TARIH = new Intl.DateTimeFormat('tr-TR', { weekday: 'long', day: 'numeric', month: 'long' });

function saatCiz() {
  const simdi = new Date();
  $('saat').textContent = SAAT.format(simdi);
  $('tarih').textContent = TARIH.format(simdi);
}

// The light tint is the accent mixed 70 % with 30 % white.
function renkUygula(renk) {
  const vurgu = RENK_BICIMI.test(renk) ? renk : VARS.renk;
  const kanallar = [1, 3, 5].map((i) => parseInt(vurgu.slice(i, i + 2), 16));
  const acik = kanallar.map((k) => Math.round(k * 0.7 + 255 * 0.3));
  const stil = document.documentElement.style;
  stil.setProperty('--vurgu', vurgu);
  stil.setProperty('--vurgu-rgb', kanallar.join(','));
  stil.setProperty('--acik', `rgb(${acik.join(',')})`);
  stil.setProperty('--acik-rgb', acik.join(','));
}

function ayarUygula() {
  renkUygula(ayar.renk);
  $('magazaAd').textContent = metin(ayar.ad);
  $('magazaAlt').textContent = metin(ayar.alt);
  kayanKur();
}

// Restarts a CSS entrance even when the element is already showing.
function yenidenOynat(eleman, sinif) {
  eleman.classList.remove(sinif);
  void eleman.offsetWidth;
  eleman.classList.add(sinif);
}
