// Zoom factor: steps, limits, what is stored under "tn.zoom", Ctrl+wheel.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { ortamKur, EV, DEPO_ATAN } from './yardimci.mjs';

let o;
before(async () => {
  o = await ortamKur();
  o.sayfaKoy('/uzun', '<!doctype html><title>Uzun</title><body style="height:5000px;margin:0"><p>uzun sayfa</p>');
});
after(() => o.kapat());

function durum(sayfa) {
  return sayfa.evaluate(() => ({ stil: document.documentElement.style.zoom, kayit: localStorage.getItem('tn.zoom') }));
}

// The long page, with `kayitli` in storage before the script starts (null: nothing stored).
function uzunSayfaIle(kayitli, is) {
  const once = kayitli === null ? '' : `localStorage.setItem('tn.zoom', ${JSON.stringify(kayitli)});`;
  return o.sayfaIle({ once }, async (s) => {
    await s.sayfa.goto(o.adres('uygulama.' + EV, '/uzun'));
    return is(s);
  });
}

test('zoom keys step by 0.1 within 0.67 to 1.75 and store every step', async () => {
  const satirlar = [
    // [stored at start, key, expected stored text after each press]
    [null, 'Control+Equal', ['1.1', '1.2', '1.3', '1.4', '1.5', '1.6', '1.7', '1.75', '1.75']],
    [null, 'Control+Shift+Equal', ['1.1']],
    [null, 'Control+Minus', ['0.9', '0.8', '0.7', '0.67', '0.67']],
    ['0.67', 'Control+Equal', ['0.77', '0.87']],
    ['1.7', 'Control+Equal', ['1.75', '1.75']],
    ['0.7', 'Control+Minus', ['0.67']],
    ['1.3', 'Control+Digit0', ['1']],
    ['1.3', 'Meta+Minus', ['1.2']],
  ];
  for (const [kayitli, tus, beklenen] of satirlar) {
    await uzunSayfaIle(kayitli, async ({ sayfa }) => {
      const gorulen = [];
      for (let i = 0; i < beklenen.length; i++) {
        await sayfa.keyboard.press(tus);
        const { stil, kayit } = await durum(sayfa);
        assert.equal(stil, kayit === '1' ? '' : kayit, `${kayitli} ${tus}: style follows the factor`);
        gorulen.push(kayit);
      }
      assert.deepEqual(gorulen, beklenen, `${kayitli} ${tus}`);
    });
  }
});

test('the stored factor is applied when the content is ready, and bad values give 1', async () => {
  const satirlar = [
    // [stored text, root zoom style after load]
    ['1.30', '1.3'],
    ['0.8', '0.8'],
    [null, ''],
    ['', ''],
    ['abc', ''],
    ['0', ''],
    ['-1', ''],
    ['1', ''],
    ['5', '1.75'],
  ];
  for (const [kayitli, stil] of satirlar) {
    await uzunSayfaIle(kayitli, async ({ sayfa }) => {
      const d = await durum(sayfa);
      assert.equal(d.stil, stil, `stored ${kayitli}`);
      assert.equal(d.kayit, kayitli, `stored ${kayitli}: not written back on load`);
    });
  }
});

test('the factor is shared by later documents of the same origin', async () => {
  await uzunSayfaIle(null, async ({ sayfa }) => {
    await sayfa.keyboard.press('Control+Equal');
    await sayfa.goto(o.adres('uygulama.' + EV, '/ikinci'));
    assert.equal((await durum(sayfa)).stil, '1.1');
    await sayfa.keyboard.press('Control+Equal');
    assert.equal((await durum(sayfa)).kayit, '1.2');
  });
});

test('zoom works without storage when local storage throws', async () => {
  await o.sayfaIle({ once: DEPO_ATAN }, async ({ sayfa, hatalar }) => {
    await sayfa.goto(o.adres('uygulama.' + EV, '/uzun'));
    await sayfa.keyboard.press('Control+Equal');
    await sayfa.keyboard.press('Control+Equal');
    assert.equal(await sayfa.evaluate(() => document.documentElement.style.zoom), '1.2');
    assert.deepEqual(hatalar, []);
  });
});

test('Ctrl+wheel zooms instead of scrolling; a plain or Windows-key wheel scrolls', async () => {
  const satirlar = [
    // [modifier held, vertical delta, expected stored factor, page scrolls]
    ['Control', -100, '1.1', false],
    ['Control', 100, '0.9', false],
    [null, 100, null, true],
    ['Meta', 100, null, true],
  ];
  for (const [tus, delta, kayit, kayar] of satirlar) {
    await uzunSayfaIle(null, async ({ sayfa }) => {
      await sayfa.mouse.move(200, 200);
      if (tus) await sayfa.keyboard.down(tus);
      await sayfa.mouse.wheel(0, delta);
      if (tus) await sayfa.keyboard.up(tus);
      // A wheel scroll lands asynchronously; two frames let it settle.
      await sayfa.evaluate(() => new Promise((coz) => requestAnimationFrame(() => requestAnimationFrame(coz))));
      if (kayar) await sayfa.waitForFunction(() => window.scrollY > 0);
      else assert.equal(await sayfa.evaluate(() => window.scrollY), 0, `${tus} ${delta}: no scroll`);
      assert.equal((await durum(sayfa)).kayit, kayit, `${tus} ${delta}`);
    });
  }
});
