// The script starts in any document without throwing, before the page's own scripts.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { ortamKur, EV, DEPO_ATAN } from './yardimci.mjs';

let o;
before(async () => { o = await ortamKur(); });
after(() => o.kapat());

const DIS_BAGLANTI = '<a id="dis" href="https://other.example/">dış</a>';

test('the page\'s first script already sees TANZO_MASAUSTU', async () => {
  o.sayfaKoy('/ilk', '<!doctype html><script>window.__gordu = window.TANZO_MASAUSTU;</script><title>İlk</title>');
  await o.sayfaIle({}, async ({ sayfa }) => {
    await sayfa.goto(o.adres('uygulama.' + EV, '/ilk'));
    assert.equal(await sayfa.evaluate(() => window.__gordu), true);
  });
});

test('no bindings and no storage: clicks, keys and window.open raise nothing', async () => {
  o.sayfaKoy('/yalin', `<!doctype html><title>Yalın</title>${DIS_BAGLANTI}`);
  await o.sayfaIle({ baglantilar: [], once: DEPO_ATAN }, async ({ sayfa, hatalar, sirayiBekle }) => {
    await sayfa.goto(o.adres('uygulama.' + EV, '/yalin'));
    await sayfa.click('#dis');
    for (const tuslar of ['F11', 'Control+KeyM', 'Control+Equal']) await sayfa.keyboard.press(tuslar);
    assert.equal(await sayfa.evaluate(() => window.open('https://other.example/')), null);
    await sirayiBekle();
    assert.equal(sayfa.url(), o.adres('uygulama.' + EV, '/yalin'));
    assert.equal(await sayfa.evaluate(() => document.documentElement.style.zoom), '1.1');
    assert.deepEqual(hatalar, []);
  });
});

test('a binding that throws or rejects does not reach the page', async () => {
  const bozuk = `window.tnBaslik = () => { throw new Error('bozuk'); };
    window.tnDisAc = () => Promise.reject(new Error('red'));`;
  o.sayfaKoy('/bozuk', `<!doctype html><title>Bozuk</title>${DIS_BAGLANTI}`);
  await o.sayfaIle({ baglantilar: [], once: bozuk }, async ({ sayfa, hatalar, sirayiBekle }) => {
    await sayfa.goto(o.adres('uygulama.' + EV, '/bozuk'));
    await sayfa.click('#dis');
    await sirayiBekle();
    assert.deepEqual(hatalar, []);
    assert.equal(sayfa.url(), o.adres('uygulama.' + EV, '/bozuk'));
  });
});

test('about:blank and data documents: the script runs and reports without errors', async () => {
  const satirlar = [
    // [address, reported title]
    ['data:text/html,<title>Veri</title><p>x', 'Veri'],
    ['about:blank', ''],
  ];
  for (const [adres, baslik] of satirlar) {
    await o.sayfaIle({}, async ({ sayfa, hatalar, cagriBekle }) => {
      await sayfa.goto(adres);
      assert.equal(await sayfa.evaluate(() => window.TANZO_MASAUSTU), true, adres);
      assert.deepEqual((await cagriBekle('tnBaslik')).at(-1), [baslik], adres);
      await sayfa.keyboard.press('Control+Equal');
      assert.equal(await sayfa.evaluate(() => document.documentElement.style.zoom), '1.1', adres);
      assert.deepEqual(hatalar, [], adres);
    });
  }
});
