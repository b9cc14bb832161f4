// The page a web application's window shows when its address cannot load, as the Windows
// program puts it in place (a document given as text, with the integration script): in
// Chromium, WebView2's engine, it goes back to the application by hand, when the network
// returns, and when a server that was down answers again.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { ortamKur, EV } from './yardimci.mjs';

let o;
before(async () => { o = await ortamKur(); });
after(() => o.kapat());

// Filled as the window fills it (the filling itself is a unit test of the program's).
const SABLON = readFileSync(new URL('../../../window/pages/cevrimdisi.html', import.meta.url), 'utf8');
const sayfaMetni = (adres) =>
  SABLON.replaceAll('{{UYGULAMA}}', 'ROVEK').replaceAll('{{NEDEN}}', 'İnternet bağlantısı yok').replaceAll('{{ADRES}}', adres);

// The offline page on a fresh window with the clock in the test's hand; `once` sets the network up first.
function cevrimdisiIle(once, is) {
  const adres = o.adres('rovek.' + EV, '/cari');
  return o.sayfaIle({}, async (s) => {
    await s.sayfa.clock.install();
    await once(s.sayfa, adres);
    await s.sayfa.setContent(sayfaMetni(adres));
    await is({ ...s, adres });
    assert.deepEqual(s.hatalar, []);
  });
}

async function uygulamayiBekle(sayfa, adres) {
  await sayfa.waitForURL(adres, { timeout: 10_000 });
  assert.equal(await sayfa.locator('body').innerText(), '/cari');
}

test('"Tekrar dene" has the focus and loads the address', async () => {
  await cevrimdisiIle(async () => {}, async ({ sayfa, adres }) => {
    assert.equal(await sayfa.evaluate(() => document.activeElement.textContent), 'Tekrar dene');
    await sayfa.keyboard.press('Enter');
    await uygulamayiBekle(sayfa, adres);
  });
});

test('without a network it waits quietly; the network coming back opens the application', async () => {
  await cevrimdisiIle((sayfa) => sayfa.context().setOffline(true), async ({ sayfa, adres, baglam }) => {
    const istekler = [];
    sayfa.on('request', (istek) => istekler.push(istek.url()));
    await sayfa.clock.runFor(60_000);
    assert.deepEqual(istekler, [], 'nothing is asked for while the browser knows it is offline');
    assert.equal(await sayfa.locator('#neden').innerText(), 'İnternet bağlantısı yok');
    await baglam.setOffline(false);
    await uygulamayiBekle(sayfa, adres);
  });
});

test('a server that was down is found again by the look every 15 s, without an "online" event', async () => {
  let sunucuYok = true;
  await cevrimdisiIle(
    (sayfa, adres) => sayfa.route(adres, (r) => (sunucuYok ? r.abort('connectionrefused') : r.fallback())),
    async ({ sayfa, adres }) => {
      const istekler = [];
      sayfa.on('request', (istek) => istekler.push(istek.url()));
      await sayfa.clock.runFor(14_000);
      assert.deepEqual(istekler, [], 'no look before 15 s');
      const bakis = sayfa.waitForEvent('requestfailed');
      await sayfa.clock.runFor(1_000);
      assert.equal((await bakis).url(), adres);
      assert.equal(await sayfa.locator('#neden').innerText(), 'İnternet bağlantısı yok', 'a refused look stays here');
      sunucuYok = false;
      await sayfa.clock.runFor(15_000);
      await uygulamayiBekle(sayfa, adres);
    },
  );
});
