// Browser keys that the locked-down web view lacks, and the local programs' opt-out.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { ortamKur, EV, BAGLANTILAR } from './yardimci.mjs';

let o;
before(async () => { o = await ortamKur(); });
after(() => o.kapat());

// The page records, after the script, whether each key's default was cancelled,
// and counts print requests instead of opening a print dialog.
function tusSayfasi(ek = '') {
  return `<!doctype html><title>Tuşlar</title><body style="height:3000px">
<script>
  window.__tuslar = [];
  window.__yazdirma = 0;
  window.print = () => { window.__yazdirma++; };
  window.addEventListener('keydown', (e) => window.__tuslar.push([e.key, e.defaultPrevented]));
</script>${ek}
<a id="dis" href="https://other.example/">dış</a>`;
}

const yenidenYuklendiMi = (sayfa) => sayfa.evaluate(() => performance.getEntriesByType('navigation')[0].type === 'reload');

function tusSayfasiIle(yol, ek, secenekler, is) {
  o.sayfaKoy(yol, tusSayfasi(ek));
  return o.sayfaIle(secenekler, async (s) => {
    await s.sayfa.goto(o.adres('uygulama.' + EV, yol));
    return is(s);
  });
}

test('keys act and cancel their default', async () => {
  const satirlar = [
    // [keys, binding expected to be called, prints]
    ['F11', 'tnTamEkran', 0],
    ['Control+KeyM', 'tnKucult', 0],
    ['Control+Shift+KeyM', 'tnKucult', 0],
    ['Control+KeyP', null, 1],
    ['Meta+KeyP', null, 1],
    ['Control+Shift+KeyP', null, 1],
  ];
  for (const [tuslar, baglanti, yazdirma] of satirlar) {
    await tusSayfasiIle('/tuslar', '', {}, async ({ sayfa, cagrilariBul }) => {
      await sayfa.keyboard.press(tuslar);
      const kayit = await sayfa.evaluate(() => ({ tuslar: window.__tuslar, yazdirma: window.__yazdirma }));
      assert.equal(kayit.tuslar.at(-1)[1], true, `${tuslar}: default cancelled`);
      assert.equal(kayit.yazdirma, yazdirma, tuslar);
      for (const ad of ['tnTamEkran', 'tnKucult']) {
        assert.deepEqual(cagrilariBul(ad), ad === baglanti ? [[]] : [], `${tuslar}: ${ad}`);
      }
    });
  }
});

test('without the bindings F11 is still cancelled and Ctrl+M is left to the page', async () => {
  const baglantilar = BAGLANTILAR.filter((ad) => ad !== 'tnKucult' && ad !== 'tnTamEkran');
  await tusSayfasiIle('/tuslar', '', { baglantilar }, async ({ sayfa, hatalar }) => {
    await sayfa.keyboard.press('F11');
    await sayfa.keyboard.press('Control+KeyM');
    assert.deepEqual(await sayfa.evaluate(() => window.__tuslar), [['F11', true], ['Control', false], ['m', false]]);
    assert.deepEqual(hatalar, []);
  });
});

test('F5, Ctrl+R and Ctrl+Shift+R reload the document', async () => {
  for (const tuslar of ['F5', 'Control+KeyR', 'Control+Shift+KeyR', 'Meta+KeyR']) {
    await tusSayfasiIle('/tuslar', '', {}, async ({ sayfa }) => {
      assert.equal(await yenidenYuklendiMi(sayfa), false);
      await Promise.all([sayfa.waitForEvent('load'), sayfa.keyboard.press(tuslar)]);
      assert.equal(await yenidenYuklendiMi(sayfa), true, tuslar);
    });
  }
});

test('Alt+ArrowLeft and Alt+ArrowRight walk the window\'s history', async () => {
  await o.sayfaIle({}, async ({ sayfa }) => {
    const a = o.adres('uygulama.' + EV, '/a');
    const b = o.adres('uygulama.' + EV, '/b');
    await sayfa.goto(a);
    await sayfa.goto(b);
    await sayfa.keyboard.press('Alt+ArrowLeft');
    await sayfa.waitForURL(a);
    await sayfa.keyboard.press('Alt+ArrowRight');
    await sayfa.waitForURL(b);
  });
});

test('a key the page already cancelled is left to the page', async () => {
  const onceIptal = `<script>window.addEventListener('keydown', (e) => { if (e.key === 'F11' || e.key === 'p') e.preventDefault(); }, true);</script>`;
  await tusSayfasiIle('/iptal', onceIptal, {}, async ({ sayfa, cagrilariBul }) => {
    await sayfa.keyboard.press('F11');
    await sayfa.keyboard.press('Control+KeyP');
    assert.deepEqual(cagrilariBul('tnTamEkran'), []);
    assert.equal(await sayfa.evaluate(() => window.__yazdirma), 0);
  });
});

test('with window.__msKabuk set, keys and Ctrl+wheel are the page\'s while links and titles still work', async () => {
  await tusSayfasiIle('/kabuk', '<script>window.__msKabuk = true;</script>', {}, async ({ sayfa, cagrilariBul, cagriBekle }) => {
    for (const tuslar of ['F5', 'Control+KeyR', 'F11', 'Control+KeyP', 'Control+Equal', 'Control+Minus', 'Control+KeyM', 'Alt+ArrowLeft']) {
      await sayfa.keyboard.press(tuslar);
    }
    await sayfa.mouse.move(200, 200);
    await sayfa.keyboard.down('Control');
    await sayfa.mouse.wheel(0, -100);
    await sayfa.keyboard.up('Control');
    // A title change after the keys: once it is reported, the keys' calls would have come too.
    await sayfa.evaluate(() => { document.title = 'Bitti'; });
    await cagriBekle('tnBaslik', 2);
    const kayit = await sayfa.evaluate(() => ({
      iptaller: window.__tuslar.filter(([, iptal]) => iptal),
      yazdirma: window.__yazdirma,
      zoom: document.documentElement.style.zoom,
      kayit: localStorage.getItem('tn.zoom'),
    }));
    assert.deepEqual(kayit, { iptaller: [], yazdirma: 0, zoom: '', kayit: null });
    assert.equal(await yenidenYuklendiMi(sayfa), false);
    assert.equal(sayfa.url(), o.adres('uygulama.' + EV, '/kabuk'));
    assert.deepEqual(cagrilariBul('tnTamEkran'), []);
    assert.deepEqual(cagrilariBul('tnKucult'), []);

    await sayfa.click('#dis');
    assert.deepEqual(await cagriBekle('tnDisAc'), [['https://other.example/']]);
    assert.deepEqual(cagrilariBul('tnBaslik'), [['Tuşlar'], ['Bitti']]);
  });
});
