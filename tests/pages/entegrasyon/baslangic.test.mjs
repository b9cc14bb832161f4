// The script starts in any document without throwing, before the page's own scripts.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { ortamKur, EV } from './yardimci.mjs';

let o;
before(async () => { o = await ortamKur(); });
after(() => o.kapat());

test('the page\'s first script already sees TANZO_MASAUSTU', async () => {
  o.sayfaKoy('/ilk', '<!doctype html><script>window.__gordu = window.TANZO_MASAUSTU;</script><title>İlk</title>');
  const s = await o.sayfaAc();
  try {
    await s.sayfa.goto(o.adres('uygulama.' + EV, '/ilk'));
    assert.equal(await s.sayfa.evaluate(() => window.__gordu), true);
  } finally {
    await s.kapat();
  }
});

test('no bindings and no storage: clicks, keys and window.open raise nothing', async () => {
  const atan = `Object.defineProperty(window, 'localStorage', { get() { throw new DOMException('kapalı', 'SecurityError'); } });`;
  o.sayfaKoy('/yalin', '<!doctype html><title>Yalın</title><a id="dis" href="https://other.example/">dış</a>');
  const s = await o.sayfaAc({ baglantilar: [], once: atan });
  try {
    const { sayfa } = s;
    await sayfa.goto(o.adres('uygulama.' + EV, '/yalin'));
    await sayfa.click('#dis');
    for (const tuslar of ['F11', 'Control+KeyM', 'Control+Equal']) await sayfa.keyboard.press(tuslar);
    assert.equal(await sayfa.evaluate(() => window.open('https://other.example/')), null);
    await sayfa.waitForTimeout(200);
    assert.equal(sayfa.url(), o.adres('uygulama.' + EV, '/yalin'));
    assert.equal(await sayfa.evaluate(() => document.documentElement.style.zoom), '1.1');
    assert.deepEqual(s.hatalar, []);
  } finally {
    await s.kapat();
  }
});

test('a binding that throws or rejects does not reach the page', async () => {
  const bozuk = `window.tnBaslik = () => { throw new Error('bozuk'); };
    window.tnDisAc = () => Promise.reject(new Error('red'));`;
  o.sayfaKoy('/bozuk', '<!doctype html><title>Bozuk</title><a id="dis" href="https://other.example/">dış</a>');
  const s = await o.sayfaAc({ baglantilar: [], once: bozuk });
  try {
    await s.sayfa.goto(o.adres('uygulama.' + EV, '/bozuk'));
    await s.sayfa.click('#dis');
    await s.sayfa.waitForTimeout(200);
    assert.deepEqual(s.hatalar, []);
    assert.equal(s.sayfa.url(), o.adres('uygulama.' + EV, '/bozuk'));
  } finally {
    await s.kapat();
  }
});

test('about:blank and data documents: the script runs and reports without errors', async () => {
  const satirlar = [
    // [address, reported title]
    ['data:text/html,<title>Veri</title><p>x', 'Veri'],
    ['about:blank', ''],
  ];
  for (const [adres, baslik] of satirlar) {
    const s = await o.sayfaAc();
    try {
      await s.sayfa.goto(adres);
      assert.equal(await s.sayfa.evaluate(() => window.TANZO_MASAUSTU), true, adres);
      assert.deepEqual((await s.cagriBekle('tnBaslik')).at(-1), [baslik], adres);
      await s.sayfa.keyboard.press('Control+Equal');
      assert.equal(await s.sayfa.evaluate(() => document.documentElement.style.zoom), '1.1', adres);
      assert.deepEqual(s.hatalar, [], adres);
    } finally {
      await s.kapat();
    }
  }
});
