// Runs the page integration script in Debian's Chromium, behind binding stubs
// that record their calls, on pages served under real host names so that
// routing by host is exercised for real.
import { readFileSync, statSync, readdirSync } from 'node:fs';
import { createServer } from 'node:http';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const kok = join(dirname(fileURLToPath(import.meta.url)), '../../..');
const kaynak = join(kok, 'window/pages/entegrasyon.js');
const YER_TUTUCU = '@TANZO_EV_ALANI@';

// The built copy when it is at least as new as the source, else the source
// with the default home domain filled in the way the build does.
function betikOku() {
  const kaynakZamani = statSync(kaynak).mtimeMs;
  let klasorler = [];
  try { klasorler = readdirSync(join(kok, 'build')); } catch { /* no build yet */ }
  for (const klasor of klasorler) {
    const yol = join(kok, 'build', klasor, 'uretilen/betik/entegrasyon.js');
    try {
      if (statSync(yol).mtimeMs >= kaynakZamani) return readFileSync(yol, 'utf8');
    } catch { /* not built here */ }
  }
  return readFileSync(kaynak, 'utf8').replaceAll(YER_TUTUCU, 'tanzo.com.tr');
}

export const BETIK = betikOku();
export const EV = /var EV_ALANI = "([^"]*)"/.exec(BETIK)[1];
export const BAGLANTILAR = ['tnDisAc', 'tnBaslik', 'tnTamEkran', 'tnKucult'];
// Makes local storage throw, as it does where the origin may not use it.
export const DEPO_ATAN = `Object.defineProperty(window, 'localStorage', { get() { throw new DOMException('kapalı', 'SecurityError'); } });`;

// Any path serves a small page titled by its path unless a test put a page there.
function sunucuBaslat() {
  const sayfalar = new Map();
  const sunucu = createServer((istek, yanit) => {
    const yol = new URL(istek.url, 'http://x').pathname;
    if (yol === '/dosya') {
      yanit.writeHead(200, { 'content-type': 'text/plain', 'content-disposition': 'attachment; filename="dosya.txt"' });
      yanit.end('veri');
      return;
    }
    yanit.writeHead(200, { 'content-type': 'text/html; charset=utf-8' });
    yanit.end(sayfalar.get(yol) ?? `<!doctype html><title>Sayfa ${yol}</title><p>${yol}</p>`);
  });
  return new Promise((coz) => sunucu.listen(0, '127.0.0.1', () => coz({ sunucu, sayfalar })));
}

// One browser and one server per test file.
export async function ortamKur() {
  const { sunucu, sayfalar } = await sunucuBaslat();
  const port = sunucu.address().port;
  const tarayici = await chromium.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      `--host-resolver-rules=MAP *.${EV} 127.0.0.1, MAP ${EV} 127.0.0.1, MAP other.example 127.0.0.1`],
  });
  return {
    // Address on a host name that resolves to the test server.
    adres: (host, yol = '/') => `http://${host}:${port}${yol}`,
    sayfaKoy: (yol, html) => sayfalar.set(yol, html),

    // A fresh context (own storage) with the given bindings stubbed; `once`
    // runs before the integration script, as the host's own stubs do.
    async sayfaAc({ baglantilar = BAGLANTILAR, once = '' } = {}) {
      const baglam = await tarayici.newContext();
      const sayfa = await baglam.newPage();
      const cagrilar = [];
      const hatalar = [];
      sayfa.on('pageerror', (hata) => hatalar.push(hata));
      await sayfa.exposeFunction('__tnKayit', (ad, argumanlar) => { cagrilar.push({ ad, argumanlar }); });
      await sayfa.addInitScript(`(${(adlar) => {
        for (const ad of adlar) {
          window[ad] = (...argumanlar) => {
            window.__tnKayit(ad, argumanlar);
            return Promise.resolve(ad === 'tnTamEkran' ? true : null);
          };
        }
      }})(${JSON.stringify(baglantilar)});\n${once}`);
      await sayfa.addInitScript(BETIK);
      const cagrilariBul = (ad) => cagrilar.filter((c) => c.ad === ad).map((c) => c.argumanlar);
      return {
        sayfa, baglam, cagrilar, hatalar, cagrilariBul,
        // Waits until the binding has been called n times; answers its argument lists.
        async cagriBekle(ad, n = 1) {
          for (let i = 0; i < 100 && cagrilariBul(ad).length < n; i++) await sayfa.waitForTimeout(30);
          return cagrilariBul(ad);
        },
        // Waits until everything the page has done so far has reached the test: messages
        // posted to the page are handled in the order they were posted, and binding calls
        // arrive in the order they were made, so a marker sent through both comes back last.
        // What has not arrived by then was never sent.
        async sirayiBekle() {
          await sayfa.evaluate(() => new Promise((bitti) => {
            const isaret = '__sira' + Math.random();
            window.addEventListener('message', function dinle(olay) {
              if (olay.data !== isaret) return;
              window.removeEventListener('message', dinle);
              bitti(window.__tnKayit('__sira', []));
            });
            window.postMessage(isaret, '*');
          }));
        },
        kapat: () => baglam.close(),
      };
    },

    // Runs `is` on a fresh page and closes its context whatever happens.
    async sayfaIle(secenekler, is) {
      const s = await this.sayfaAc(secenekler);
      try {
        return await is(s);
      } finally {
        await s.kapat();
      }
    },

    async kapat() {
      await tarayici.close();
      await new Promise((coz) => sunucu.close(coz));
    },
  };
}
