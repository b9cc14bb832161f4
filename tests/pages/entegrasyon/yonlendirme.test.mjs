// Which addresses stay in the window and which go to the user's browser.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { ortamKur, EV, BAGLANTILAR } from './yardimci.mjs';

let o;
before(async () => { o = await ortamKur(); });
after(() => o.kapat());

// The page records its own clicks (bubbling) so a test sees that the script did not stop them.
function baglantiSayfasi(baglantilar) {
  return `<!doctype html><title>Bağlantılar</title><body style="height:3000px">
${baglantilar.map(([id, nitelikler]) => `<a id="${id}" ${nitelikler}><span>${id}</span></a><br>`).join('\n')}
<p id="bolum">bölüm</p>
<script>
  window.__isaret = 'ilk belge';
  window.__tiklamalar = [];
  document.addEventListener('click', (e) => window.__tiklamalar.push(e.target.closest('a').id));
</script>`;
}

test('link clicks: home domain and own host stay, other hosts and mailto/tel go out, the rest is left alone', async () => {
  const hedef = (host) => o.adres(host, '/hedef');
  const satirlar = [
    // [description, link attributes, expected: {gider: address} | {disAc: address} | {kalir: true}]
    ['home domain', `href="${hedef(EV)}"`, { gider: hedef(EV) }],
    ['subdomain', `href="${hedef('muhasebe.' + EV)}"`, { gider: hedef('muhasebe.' + EV) }],
    ['relative address', 'href="hedef?a=1"', { gider: hedef('uygulama.' + EV) + '?a=1' }],
    ['other host', 'href="https://other.example/yol?q=1#x"', { disAc: 'https://other.example/yol?q=1#x' }],
    ['host in capitals', 'href="HTTP://OTHER.EXAMPLE/Yol"', { disAc: 'http://other.example/Yol' }],
    ['look-alike ending', `href="https://kotu${EV}/"`, { disAc: `https://kotu${EV}/` }],
    ['home domain as a prefix', `href="https://${EV}.other.example/"`, { disAc: `https://${EV}.other.example/` }],
    ['mailto', 'href="mailto:satis@tanzo.com.tr?subject=Teklif"', { disAc: 'mailto:satis@tanzo.com.tr?subject=Teklif' }],
    ['tel', 'href="tel:+905551112233"', { disAc: 'tel:+905551112233' }],
    ['javascript', 'href="javascript:window.__js = 1"', { kalir: true, js: 1 }],
    ['fragment', 'href="#bolum"', { kalir: true }],
    ['download to another host', `href="${o.adres('other.example', '/dosya')}" download`, { kalir: true, indirme: true }],
    ['_blank to a subdomain', `href="${hedef('muhasebe.' + EV)}" target="_blank"`, { gider: hedef('muhasebe.' + EV) }],
    ['_BLANK to the home domain', `href="${hedef(EV)}" target="_BLANK"`, { gider: hedef(EV) }],
    ['_blank to another host', 'href="https://other.example/" target="_blank"', { disAc: 'https://other.example/' }],
    ['_blank that does not resolve', 'href="http://[" target="_blank"', { kalir: true }],
  ];
  o.sayfaKoy('/baglantilar', baglantiSayfasi(satirlar.map(([, nitelikler], i) => [`b${i}`, nitelikler])));

  for (const [i, [ad, , beklenen]] of satirlar.entries()) {
    await o.sayfaIle({}, async ({ sayfa, baglam, cagrilariBul, cagriBekle, sirayiBekle }) => {
      await sayfa.goto(o.adres('uygulama.' + EV, '/baglantilar'));
      const indirme = beklenen.indirme ? sayfa.waitForEvent('download') : null;
      await sayfa.click(`#b${i} span`);
      if (beklenen.gider) {
        await sayfa.waitForURL(beklenen.gider);
        assert.equal(baglam.pages().length, 1, `${ad}: no second window`);
        assert.deepEqual(cagrilariBul('tnDisAc'), [], ad);
        return;
      }
      if (beklenen.disAc) assert.deepEqual(await cagriBekle('tnDisAc'), [[beklenen.disAc]], ad);
      if (indirme) await indirme;
      await sirayiBekle();
      assert.deepEqual(cagrilariBul('tnDisAc'), beklenen.disAc ? [[beklenen.disAc]] : [], ad);
      assert.equal(await sayfa.evaluate(() => window.__isaret), 'ilk belge', `${ad}: the window stays`);
      assert.deepEqual(await sayfa.evaluate(() => window.__tiklamalar), [`b${i}`], `${ad}: the page's handler ran`);
      assert.equal(baglam.pages().length, 1, `${ad}: no second window`);
      if (beklenen.js) assert.equal(await sayfa.evaluate(() => window.__js), beklenen.js, ad);
    });
  }
});

test('a page on another host keeps its own host inside', async () => {
  o.sayfaKoy('/kendi', baglantiSayfasi([['b', `href="${o.adres('other.example', '/hedef')}"`]]));
  await o.sayfaIle({}, async ({ sayfa, cagrilariBul }) => {
    await sayfa.goto(o.adres('other.example', '/kendi'));
    await sayfa.click('#b');
    await sayfa.waitForURL(o.adres('other.example', '/hedef'));
    assert.deepEqual(cagrilariBul('tnDisAc'), []);
  });
});

test('window.open: outside through tnDisAc, inside in this window, without address the page\'s own', async () => {
  const hedef = o.adres('muhasebe.' + EV, '/hedef');
  const satirlar = [
    // [description, arguments, answer, expected]
    ['other host', ['https://other.example/a'], 'null', { disAc: 'https://other.example/a' }],
    ['mailto', ['mailto:a@other.example'], 'null', { disAc: 'mailto:a@other.example' }],
    ['subdomain with features', [hedef, '_blank', 'noopener'], 'bu pencere', { gider: hedef }],
    ['relative', ['hedef'], 'bu pencere', { gider: o.adres('uygulama.' + EV, '/hedef') }],
    ['about:blank, a print preview', ['about:blank', '_blank'], 'yeni pencere', { yeniPencere: true }],
    ['no arguments', [], 'yeni pencere', { yeniPencere: true }],
    ['empty address', ['', '_blank'], 'yeni pencere', { yeniPencere: true }],
  ];
  for (const [ad, argumanlar, yanit, beklenen] of satirlar) {
    await o.sayfaIle({}, async ({ sayfa, baglam, cagrilariBul, sirayiBekle }) => {
      await sayfa.goto(o.adres('uygulama.' + EV, '/acilis'));
      const sonuc = await sayfa.evaluate((a) => {
        window.__isaret = 'ilk belge';
        const r = window.open(...a);
        return r === window ? 'bu pencere' : r === null ? 'null' : 'yeni pencere';
      }, argumanlar);
      assert.equal(sonuc, yanit, ad);
      if (beklenen.gider) {
        await sayfa.waitForURL(beklenen.gider);
      } else {
        await sirayiBekle();
        assert.equal(await sayfa.evaluate(() => window.__isaret), 'ilk belge', `${ad}: the window stays`);
      }
      assert.deepEqual(cagrilariBul('tnDisAc'), beklenen.disAc ? [[beklenen.disAc]] : [], ad);
      assert.equal(baglam.pages().length, beklenen.yeniPencere ? 2 : 1, ad);
    });
  }
});

test('window.open of a blob or data address (a PDF preview) opens beside the page, which keeps its work', async () => {
  await o.sayfaIle({}, async ({ sayfa, baglam, cagrilariBul, sirayiBekle }) => {
    await sayfa.goto(o.adres('uygulama.' + EV, '/acilis'));
    const sonuc = await sayfa.evaluate(() => {
      window.__isaret = 'kaydedilmemiş iş';
      const adres = URL.createObjectURL(new Blob(['<p>önizleme</p>'], { type: 'text/html' }));
      // Chromium itself refuses to show a data document in a new window, but the page stays either way.
      return [window.open(adres), window.open('data:text/html,<p>x</p>')].map((r) => r !== null && r !== window);
    });
    assert.deepEqual(sonuc, [true, true]);
    await sirayiBekle();
    assert.equal(await sayfa.evaluate(() => window.__isaret), 'kaydedilmemiş iş');
    assert.equal(baglam.pages().length, 2);
    assert.deepEqual(cagrilariBul('tnDisAc'), []);
  });
});

// A frame on another host, as chat, map, payment and e-invoice frames are. The
// frame's own binding stubs are removed: only the top document has the bridge.
const CERCEVE_BAGLANTISIZ = `if (window.top !== window) for (const ad of ${JSON.stringify(BAGLANTILAR)}) delete window[ad];`;

function cerceveliSayfa(cerceve) {
  o.sayfaKoy('/cerceveli', `<!doctype html><title>Çerçeveli</title>
<script>window.__isaret = 'ilk belge';</script><iframe id="c" src="${o.adres('other.example', cerceve)}"></iframe>`);
}

test('frames hand outside and here requests to the top document', async () => {
  const burada = o.adres('muhasebe.' + EV, '/hedef');
  cerceveliSayfa('/cerceve');
  o.sayfaKoy('/cerceve', `<!doctype html><title>Çerçeve</title>
<a id="disari" href="https://harita.example/yer?x=1">dışarı</a>
<a id="posta" href="mailto:satis@harita.example">posta</a>
<a id="burada" href="${burada}" target="_blank">burada</a>`);
  await o.sayfaIle({ once: CERCEVE_BAGLANTISIZ }, async ({ sayfa, cagriBekle, cagrilariBul }) => {
    await sayfa.goto(o.adres('uygulama.' + EV, '/cerceveli'));
    const cerceve = sayfa.frameLocator('#c');
    await cerceve.locator('#disari').click();
    assert.deepEqual(await cagriBekle('tnDisAc'), [['https://harita.example/yer?x=1']]);
    // Only web addresses are relayed: the frame's next request is the second call.
    await cerceve.locator('#posta').click();
    // window.open in the frame goes the same way.
    const acilan = sayfa.frames().find((f) => f.url().endsWith('/cerceve'));
    await acilan.evaluate(() => window.open('https://odeme.example/'));
    assert.deepEqual(await cagriBekle('tnDisAc', 2), [['https://harita.example/yer?x=1'], ['https://odeme.example/']]);
    assert.equal(await sayfa.evaluate(() => window.__isaret), 'ilk belge');
    await cerceve.locator('#burada').click();
    await sayfa.waitForURL(burada);
  });
});

test('the top document takes requests only from its frames, for web addresses, by its own rule', async () => {
  cerceveliSayfa('/bos');
  await o.sayfaIle({ once: CERCEVE_BAGLANTISIZ }, async ({ sayfa, cagriBekle, cagrilariBul, sirayiBekle }) => {
    await sayfa.goto(o.adres('uygulama.' + EV, '/cerceveli'));
    const istek = (istek, adres) => ({ tur: 'tanzo.cerceveIstegi', istek, adres });
    // Not from a frame: the document itself.
    await sayfa.evaluate((v) => window.postMessage(v, '*'), istek('disari', 'https://kotu.example/'));
    const cerceve = sayfa.frames().find((f) => f.url().endsWith('/bos'));
    for (const v of [istek('burada', 'javascript:window.top.__isaret = 1'), istek('burada', 'file:///etc/passwd'),
      istek('disari', 'mailto:a@kotu.example'), istek('ac', 'https://kotu.example/'), { tur: 'baska', adres: 'x' }]) {
      await cerceve.evaluate((d) => window.top.postMessage(d, '*'), v);
    }
    // "Here" to another site: the top's rule sends it outside instead of leaving the suite.
    // It is handled after every request before it, so it is the only call.
    await cerceve.evaluate((d) => window.top.postMessage(d, '*'), istek('burada', 'https://kotu.example/giris'));
    assert.deepEqual(await cagriBekle('tnDisAc'), [['https://kotu.example/giris']]);
    await sirayiBekle();
    assert.deepEqual(cagrilariBul('tnDisAc'), [['https://kotu.example/giris']]);
    assert.equal(await sayfa.evaluate(() => window.__isaret), 'ilk belge');
  });
});

test('window.open with an address that does not resolve raises the browser\'s error', async () => {
  await o.sayfaIle({}, async ({ sayfa }) => {
    await sayfa.goto(o.adres('uygulama.' + EV, '/acilis'));
    const hata = await sayfa.evaluate(() => {
      try { window.open('http://['); return 'hata yok'; } catch (e) { return e.name; }
    });
    assert.equal(hata, 'SyntaxError');
  });
});
