// Browser keys that the locked-down web view lacks, and the local programs' opt-out.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { ortamKur, EV, BAGLANTILAR } from './yardimci.mjs';

let o;
before(async () => { o = await ortamKur(); });
after(() => o.kapat());

// The page records, after the script, whether each key's default was cancelled,
// and counts print requests instead of opening a print dialog.
const KAYITCI = `<script>
  window.__tuslar = [];
  window.__yazdirma = 0;
  window.print = () => { window.__yazdirma++; };
  window.addEventListener('keydown', (e) => window.__tuslar.push([e.key, e.defaultPrevented]));
</script>`;

function sayfa(ek = '') {
  return `<!doctype html><title>Tuşlar</title><body style="height:3000px">${KAYITCI}${ek}
<a id="dis" href="https://other.example/">dış</a>`;
}

const yenidenYuklendiMi = (s) => s.evaluate(() => performance.getEntriesByType('navigation')[0].type === 'reload');

async function ac(yol, html, secenekler) {
  o.sayfaKoy(yol, html);
  const s = await o.sayfaAc(secenekler);
  await s.sayfa.goto(o.adres('uygulama.' + EV, yol));
  return s;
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
    const s = await ac('/tuslar', sayfa());
    try {
      await s.sayfa.keyboard.press(tuslar);
      const kayit = await s.sayfa.evaluate(() => ({ tuslar: window.__tuslar, yazdirma: window.__yazdirma }));
      assert.equal(kayit.tuslar.at(-1)[1], true, `${tuslar}: default cancelled`);
      assert.equal(kayit.yazdirma, yazdirma, tuslar);
      for (const ad of ['tnTamEkran', 'tnKucult']) {
        assert.deepEqual(s.cagrilariBul(ad), ad === baglanti ? [[]] : [], `${tuslar}: ${ad}`);
      }
    } finally {
      await s.kapat();
    }
  }
});

test('without the bindings F11 is still cancelled and Ctrl+M is left to the page', async () => {
  const s = await ac('/tuslar', sayfa(), { baglantilar: BAGLANTILAR.filter((ad) => ad !== 'tnKucult' && ad !== 'tnTamEkran') });
  try {
    await s.sayfa.keyboard.press('F11');
    await s.sayfa.keyboard.press('Control+KeyM');
    assert.deepEqual(await s.sayfa.evaluate(() => window.__tuslar), [['F11', true], ['Control', false], ['m', false]]);
    assert.deepEqual(s.hatalar, []);
  } finally {
    await s.kapat();
  }
});

test('F5, Ctrl+R and Ctrl+Shift+R reload the document', async () => {
  for (const tuslar of ['F5', 'Control+KeyR', 'Control+Shift+KeyR', 'Meta+KeyR']) {
    const s = await ac('/tuslar', sayfa());
    try {
      assert.equal(await yenidenYuklendiMi(s.sayfa), false);
      await Promise.all([s.sayfa.waitForEvent('load'), s.sayfa.keyboard.press(tuslar)]);
      assert.equal(await yenidenYuklendiMi(s.sayfa), true, tuslar);
    } finally {
      await s.kapat();
    }
  }
});

test('Alt+ArrowLeft and Alt+ArrowRight walk the window\'s history', async () => {
  const s = await o.sayfaAc();
  try {
    const a = o.adres('uygulama.' + EV, '/a');
    const b = o.adres('uygulama.' + EV, '/b');
    await s.sayfa.goto(a);
    await s.sayfa.goto(b);
    await s.sayfa.keyboard.press('Alt+ArrowLeft');
    await s.sayfa.waitForURL(a);
    await s.sayfa.keyboard.press('Alt+ArrowRight');
    await s.sayfa.waitForURL(b);
  } finally {
    await s.kapat();
  }
});

test('a key the page already cancelled is left to the page', async () => {
  const onceIptal = `<script>window.addEventListener('keydown', (e) => { if (e.key === 'F11' || e.key === 'p') e.preventDefault(); }, true);</script>`;
  const s = await ac('/iptal', sayfa(onceIptal));
  try {
    await s.sayfa.keyboard.press('F11');
    await s.sayfa.keyboard.press('Control+KeyP');
    assert.deepEqual(s.cagrilariBul('tnTamEkran'), []);
    assert.equal(await s.sayfa.evaluate(() => window.__yazdirma), 0);
  } finally {
    await s.kapat();
  }
});

test('with window.__msKabuk set, keys and Ctrl+wheel are the page\'s while links and titles still work', async () => {
  const s = await ac('/kabuk', sayfa('<script>window.__msKabuk = true;</script>'));
  try {
    const { sayfa: p } = s;
    for (const tuslar of ['F5', 'Control+KeyR', 'F11', 'Control+KeyP', 'Control+Equal', 'Control+Minus', 'Control+KeyM', 'Alt+ArrowLeft']) {
      await p.keyboard.press(tuslar);
    }
    await p.mouse.move(200, 200);
    await p.keyboard.down('Control');
    await p.mouse.wheel(0, -100);
    await p.keyboard.up('Control');
    await p.waitForTimeout(300);
    const kayit = await p.evaluate(() => ({
      iptaller: window.__tuslar.filter(([, iptal]) => iptal),
      yazdirma: window.__yazdirma,
      zoom: document.documentElement.style.zoom,
      kayit: localStorage.getItem('tn.zoom'),
    }));
    assert.deepEqual(kayit, { iptaller: [], yazdirma: 0, zoom: '', kayit: null });
    assert.equal(await yenidenYuklendiMi(p), false);
    assert.equal(p.url(), o.adres('uygulama.' + EV, '/kabuk'));
    assert.deepEqual(s.cagrilariBul('tnTamEkran'), []);
    assert.deepEqual(s.cagrilariBul('tnKucult'), []);

    await p.click('#dis');
    assert.deepEqual(await s.cagriBekle('tnDisAc'), [['https://other.example/']]);
    assert.deepEqual(s.cagrilariBul('tnBaslik'), [['Tuşlar']]);
  } finally {
    await s.kapat();
  }
});
