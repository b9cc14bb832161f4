// Hostile text in stored data is shown literally and never runs.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { istatistikYazildi, kioskIle, okut, sekmeSec, urun, yazi, yonetimeGir } from './yardimci.mjs';

const KOTU = '<img src=x onerror="window.__saldiri=1">&amp; <script>window.__saldiri=2</script>"\'';

test('product, campaign, ticker and store texts are shown as plain text', async () => {
  const veri = {
    urunler: [urun('8690000000012', KOTU, 80, { eski: 100, mensei: KOTU, raf: KOTU, kategori: KOTU })],
    'fiyat-ayar': { ad: KOTU, alt: KOTU, kayan: KOTU, slaytlar: [{ e: KOTU, b: KOTU, a: KOTU }] },
    'fiyat-istatistik': { o: { '8690000000012': 1 }, y: { [KOTU]: 1 } },
  };
  await kioskIle({ veri }, async (oturum, page) => {
    assert.equal(await yazi(page, '#magazaAd'), KOTU);
    assert.equal(await yazi(page, '#magazaAlt'), KOTU);
    assert.equal(await page.$eval('#kayanSerit .kayan-oge', (o) => o.lastChild.textContent), KOTU);

    await okut(page, '8690000000012');
    assert.equal(await yazi(page, '#kartAd'), KOTU);
    assert.deepEqual(await page.$$eval('#kartCipler .cip', (c) => c.map((x) => x.textContent)),
      ['Menşe: ' + KOTU, 'Reyon ' + KOTU, KOTU]);

    await page.clock.runFor(60_000);
    const slaytlar = [];
    for (let i = 0; i < 2; i++) {
      slaytlar.push(await page.evaluate(() => ['slaytEtiket', 'slaytBaslik', 'slaytSatir'].map((id) => document.getElementById(id).textContent)));
      await page.clock.runFor(7_000);
    }
    assert.deepEqual(slaytlar, [[KOTU, KOTU, KOTU], ['%20 indirim', KOTU, '₺100,00 \u00a0₺80,00']]);

    await yonetimeGir(page);
    await page.fill('#hizliAra', 'img');
    assert.equal(await yazi(page, '#hizliDurum'), KOTU + ' · şu an ₺80,00');
    await sekmeSec(page, 'Kampanyalar');
    assert.deepEqual(await page.$$eval('.kampanya-satir input', (g) => g.map((x) => x.value)), [KOTU, KOTU, KOTU]);
    await sekmeSec(page, 'İstatistik');
    assert.equal(await page.$eval('#enCok td', (h) => h.textContent), KOTU);
    assert.equal(await yazi(page, '#bulunamayanlar'), 'Bulunamayan barkodlar: ' + KOTU);

    const izler = await page.evaluate(() => ({
      saldiri: window.__saldiri,
      resimler: document.querySelectorAll('img').length,
      betikler: [...document.querySelectorAll('script')].filter((b) => b.textContent.includes('__saldiri')).length,
    }));
    assert.deepEqual(izler, { saldiri: undefined, resimler: 0, betikler: 0 });
  });
});

test('hostile settings values do not break the screen', async () => {
  const veri = {
    urunler: [urun('8690000000012', 'Çay', 80)],
    'fiyat-ayar': { renk: 'red; background: url(x)', sure: 'çok', slaytlar: 'bozuk', oto: false, ses: 1 },
    'fiyat-istatistik': { o: {}, y: [] },
  };
  await kioskIle({ veri }, async (oturum, page) => {
    assert.equal(await page.evaluate(() => document.documentElement.style.getPropertyValue('--vurgu')), '#e11d2e');
    await okut(page, '8690000000012');
    assert.equal(await yazi(page, '#kartAd'), 'Çay');
    await page.clock.runFor(3_100);
    assert.equal(await page.isVisible('#bekle'), true, 'an unreadable time gives the minimum of 3 s');
    await okut(page, '__proto__');
    assert.equal(await page.isVisible('#yok'), true);
    await istatistikYazildi(oturum, JSON.parse('{"o":{"8690000000012":1},"y":{"__proto__":1}}'));
    assert.equal(oturum.oku('fiyat-istatistik'), '{"o":{"8690000000012":1},"y":{"__proto__":1}}');
    await page.clock.runFor(120_000);
    assert.equal(await page.isVisible('#slayt'), false);
  });
});
