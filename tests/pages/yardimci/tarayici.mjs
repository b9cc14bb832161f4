// Opens a page that the program carries in Debian's Chromium. The page is
// served by sayfa-sunucu, which prepares it with the program's own window code
// and answers binding calls with the program's own bindings over a data
// folder of the test's own.
import { spawn } from 'node:child_process';
import { mkdtempSync, mkdirSync, readFileSync, writeFileSync, existsSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { createInterface } from 'node:readline';
import { chromium } from 'playwright-core';

const kok = resolve(dirname(fileURLToPath(import.meta.url)), '../../..');
export const sunucuYolu = process.env.TANZO_SAYFA_SUNUCU || join(kok, 'build/linux/tests/sayfa-sunucu');

export const CHROMIUM_ARGUMANLARI = [
  '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
];

let tarayici = null;
let acikSayfa = 0;

async function tarayiciAl() {
  if (!tarayici) {
    tarayici = chromium.launch({ executablePath: '/usr/bin/chromium', args: CHROMIUM_ARGUMANLARI });
  }
  acikSayfa += 1;
  return tarayici;
}

async function tarayiciBirak() {
  acikSayfa -= 1;
  if (acikSayfa === 0 && tarayici) {
    const t = tarayici;
    tarayici = null;
    await (await t).close();
  }
}

function sunucuBaslat(anahtar, tarayiciYolu, ortam, sarmalayici = []) {
  return new Promise((ok, hata) => {
    const argumanlar = [sunucuYolu, anahtar, ...(tarayiciYolu ? ['--tarayici-yolu'] : [])];
    const [komut, ...geri] = [...sarmalayici, ...argumanlar];
    const surec = spawn(komut, geri, { env: ortam, stdio: ['ignore', 'pipe', 'inherit'] });
    surec.on('error', hata);
    surec.on('exit', (kod) => hata(new Error(`sayfa-sunucu ended early (${kod})`)));
    createInterface({ input: surec.stdout }).once('line', (satir) => ok({ surec, adres: satir.trim() }));
  });
}

/**
 * Opens "bemra", "kuvil" or "baslatici".
 * secenekler.veri: data-set name → value (a text or bytes are stored as they are, anything else as JSON)
 * secenekler.tarayiciYolu: serve the document alone, as an ordinary browser would open it
 * secenekler.saat: install Playwright's clock before the page loads
 * secenekler.ortam: extra environment variables for the server
 * secenekler.gorunum: Playwright viewport, default 1366 × 860
 * secenekler.klasor: a folder of the caller's (two pages on one data folder); kept on close
 * secenekler.sarmalayici: a command and its arguments that start the server (given after them)
 */
export async function sayfaAc(anahtar, secenekler = {}) {
  const klasor = secenekler.klasor || mkdtempSync(join(tmpdir(), 'tanzo-sayfa-'));
  const yerel = join(klasor, 'yerel');
  const ev = join(klasor, 'ev');
  const veriKlasoru = join(yerel, 'TANZO', 'Veri');
  const disaKlasor = join(ev, 'Documents', 'TANZO');
  mkdirSync(veriKlasoru, { recursive: true });
  mkdirSync(ev, { recursive: true });

  const yaz = (ad, deger) =>
    writeFileSync(
      join(veriKlasoru, `${ad}.json`),
      typeof deger === 'string' || deger instanceof Uint8Array ? deger : JSON.stringify(deger),
    );
  for (const [ad, deger] of Object.entries(secenekler.veri || {})) yaz(ad, deger);

  const ortam = {
    PATH: process.env.PATH,
    LOCALAPPDATA: yerel,
    HOME: ev,
    USERPROFILE: ev,
    XDG_DATA_HOME: join(ev, '.local', 'share'),
    XDG_CONFIG_HOME: join(ev, '.config'),
    // Nothing the page starts (file manager, browser) may reach a desktop.
    DBUS_SESSION_BUS_ADDRESS: 'disabled:',
    ...secenekler.ortam,
  };
  const { surec, adres } = await sunucuBaslat(anahtar, secenekler.tarayiciYolu, ortam, secenekler.sarmalayici);
  surec.removeAllListeners('exit');

  const t = await tarayiciAl();
  const baglam = await t.newContext({ viewport: secenekler.gorunum || { width: 1366, height: 860 } });
  const page = await baglam.newPage();
  if (secenekler.saat) await page.clock.install();
  await page.goto(adres);

  let kapandi = false;
  return {
    page,
    adres,
    veriKlasoru,
    disaKlasor,
    oku(ad) {
      const yol = join(veriKlasoru, `${ad}.json`);
      return existsSync(yol) ? readFileSync(yol, 'utf8') : '';
    },
    yaz,
    async durum() {
      const yanit = await fetch(new URL('/durum', adres));
      return yanit.json();
    },
    async kapat() {
      if (kapandi) return;
      kapandi = true;
      await baglam.close();
      await tarayiciBirak();
      surec.kill('SIGTERM');
      if (!secenekler.klasor) rmSync(klasor, { recursive: true, force: true });
    },
  };
}
