// Opens the kiosk page for a test: the carried document over the real data store, with the clock
// paused under the test's control and the audio output replaced by a recorder of tones.
import { sayfaAc } from '../yardimci/tarayici.mjs';

export const FABRIKA_PIN = process.env.TANZO_KIOSK_PIN ?? '1234';

export async function kioskAc(secenekler = {}) {
  const oturum = await sayfaAc('kuvil', { saat: true, ...secenekler });
  try {
    await hazirla(oturum.page);
  } catch (hata) {
    await oturum.kapat();
    throw hata;
  }
  return oturum;
}

async function hazirla(page) {
  const simdi = await page.evaluate(() => Date.now());
  await page.clock.pauseAt(simdi + 1000);
  await page.evaluate(() => {
    window.__tonlar = [];
    window.AudioContext = class {
      constructor() { this.currentTime = 0; this.state = 'running'; this.destination = {}; }
      createGain() { this.kazanc = { gain: { value: 1 }, connect: (n) => n }; return this.kazanc; }
      createOscillator() {
        const ton = { frequency: { value: 440 }, type: 'sine', connect: (n) => n, start() {} };
        ton.stop = (t) => window.__tonlar.push({ hz: ton.frequency.value, sn: t, kazanc: this.kazanc.gain.value, tur: ton.type });
        return ton;
      }
    };
  });
  await kosul(page, () => document.getElementById('magazaAd').textContent !== '');
}

// Waits (in real time) until the function, run in the page, gives a truthy value.
export async function kosul(page, islev, arg) {
  return page.waitForFunction(islev, arg, { polling: 20, timeout: 8000 });
}

// Polls a Node-side check, for data that the host writes behind a promise.
export async function bekleyin(islev, sure = 8000) {
  const son = Date.now() + sure;
  for (;;) {
    const deger = await islev();
    if (deger || Date.now() > son) return deger;
    await new Promise((coz) => setTimeout(coz, 25));
  }
}

export async function okut(page, kod) {
  await page.keyboard.type(kod);
  await page.keyboard.press('Enter');
}

export const gorunur = (page, secici) => page.isVisible(secici);
export const yazi = (page, secici) => page.textContent(secici);
export const tonlar = (page) => page.evaluate(() => window.__tonlar);

// The stored data set, parsed; null when nothing is stored.
export async function okuJson(oturum, ad) {
  const metin = await oturum.oku(ad);
  return metin ? JSON.parse(metin) : null;
}

// Delayed writes wait 350 ms of page time, and some saves first wait for a digest in real
// time: the clock moves on in small steps until the stored data set passes the check.
export async function yazilanaKadar(oturum, ad, kontrol) {
  return bekleyin(async () => {
    await oturum.page.clock.runFor(100);
    const kayit = await okuJson(oturum, ad);
    return kontrol(kayit) ? kayit : null;
  });
}

// Statistics are written 350 ms after the last count. Waits until the stored record is the
// expected one (an earlier write may still be on disk), else gives what is stored.
export async function istatistikYazildi(oturum, beklenen) {
  await oturum.page.clock.runFor(400);
  const ayni = async () => (await oturum.oku('fiyat-istatistik')) === JSON.stringify(beklenen);
  await bekleyin(ayni);
  return okuJson(oturum, 'fiyat-istatistik');
}

// Typed digits are checked once their burst is over, 250 ms after the last one.
export async function pinGir(page, rakamlar) {
  for (const rakam of rakamlar) await page.keyboard.press(rakam);
  await page.clock.runFor(250);
}

// The PIN that the first entry with the factory PIN sets, on the pages where it was set.
export const YENI_PIN = '2580';
const pinDegisti = new WeakSet();

export const pinIpucu = (page) => page.textContent('#pinIpucu');

export async function yonetimeGir(page, pin = pinDegisti.has(page) ? YENI_PIN : FABRIKA_PIN) {
  await page.keyboard.press('F10');
  await pinGir(page, pin);
  await kosul(page, () => !document.getElementById('yonetim').hidden
    || document.getElementById('pinIpucu').textContent.startsWith('Fabrika PIN'));
  if (await page.isVisible('#yonetim')) return;
  await pinGir(page, YENI_PIN);
  await kosul(page, () => document.getElementById('pinIpucu').textContent.includes('tekrar'));
  await pinGir(page, YENI_PIN);
  await kosul(page, () => !document.getElementById('yonetim').hidden);
  pinDegisti.add(page);
}

// Waits for an "ok" notice other than the one of the PIN set at the first entry.
export async function okNotu(page) {
  await kosul(page, () => [...document.querySelectorAll('#bildirim .bld.ok')].some((b) => b.textContent !== 'PIN güncellendi.'));
}

export async function sekmeSec(page, ad) {
  await page.click(`#yonetim .sekme:text-is("${ad}")`);
}

export function urun(barkod, ad, fiyat, ek = {}) {
  return { id: 'u' + barkod + ad.length, barkod, ad, fiyat, eski: 0, birim: 'adet', miktar: 0, mensei: '', raf: '', kategori: '', ...ek };
}

export async function bildirimler(page) {
  return page.$$eval('#bildirim .bld', (liste) => liste.map((b) => ({ metin: b.textContent, tur: [...b.classList].filter((s) => s !== 'bld').join(' ') })));
}

export async function kioskIle(secenekler, islev) {
  const oturum = await kioskAc(secenekler);
  try {
    return await islev(oturum, oturum.page);
  } finally {
    await oturum.kapat();
  }
}
