// Title reports to the window: on load, after every change, only from the top document.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { ortamKur, EV } from './yardimci.mjs';

let o;
before(async () => { o = await ortamKur(); });
after(() => o.kapat());

function basliklar(html, degistir) {
  o.sayfaKoy('/baslik', html);
  return o.sayfaIle({}, async ({ sayfa, cagriBekle, cagrilariBul }) => {
    await sayfa.goto(o.adres('uygulama.' + EV, '/baslik'));
    await cagriBekle('tnBaslik');
    if (degistir) {
      await sayfa.evaluate(degistir);
      await cagriBekle('tnBaslik', 2);
    }
    return cagrilariBul('tnBaslik').map(([baslik]) => baslik);
  });
}

test('the title is reported once the content is ready', async () => {
  const satirlar = [
    // [document, reported titles]
    ['<!doctype html><title>Faturalar</title><p>x', ['Faturalar']],
    ['<!doctype html><title>  ROVEK   -  Giriş </title>', ['ROVEK - Giriş']],
    ['<!doctype html><p>başlıksız', ['']],
    ['<!doctype html><title>İlk</title><script>document.title = "Betikle";</script>', ['Betikle']],
  ];
  for (const [html, beklenen] of satirlar) {
    assert.deepEqual(await basliklar(html), beklenen, html);
  }
});

test('a title changed by a script is reported again', async () => {
  const satirlar = [
    // [description, change, reported titles]
    ['document.title', () => { document.title = 'Cariler'; }, ['Faturalar', 'Cariler']],
    ['text node edited', () => { document.querySelector('title').firstChild.data = 'Kasa'; }, ['Faturalar', 'Kasa']],
    ['emptied', () => { document.querySelector('title').textContent = ''; }, ['Faturalar', '']],
  ];
  for (const [ad, degistir, beklenen] of satirlar) {
    assert.deepEqual(await basliklar('<!doctype html><title>Faturalar</title>', degistir), beklenen, ad);
  }
});

test('an embedded frame does not report its title', async () => {
  o.sayfaKoy('/cerceve', '<!doctype html><title>Reklam</title><p>çerçeve');
  o.sayfaKoy('/ana', '<!doctype html><title>Ana</title><iframe src="/cerceve"></iframe>');
  await o.sayfaIle({}, async ({ sayfa, cagriBekle }) => {
    await sayfa.goto(o.adres('uygulama.' + EV, '/ana'), { waitUntil: 'load' });
    // The frame ran the script too: it knows it is inside the program.
    assert.equal(await sayfa.frames()[1].evaluate(() => window.TANZO_MASAUSTU), true);
    // The frame's title changes first; once the top document's later change is reported, a
    // report from the frame would have come before it.
    await sayfa.frames()[1].evaluate(() => { document.title = 'Reklam 2'; });
    await sayfa.evaluate(() => { document.title = 'Ana 2'; });
    assert.deepEqual(await cagriBekle('tnBaslik', 2), [['Ana'], ['Ana 2']]);
  });
});
