// Idle slides and the announcement ticker.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { gorunur, kioskIle, kosul, okut, pinGir, urun } from './yardimci.mjs';

const slayt = (page) => page.evaluate(() => ({
  acik: !document.getElementById('slayt').hidden,
  etiket: document.getElementById('slaytEtiket').textContent,
  baslik: document.getElementById('slaytBaslik').textContent,
  satir: document.getElementById('slaytSatir').innerHTML,
}));

describe('idle slides', () => {
  test('a fresh kiosk shows no campaign of its own; a stored one shows after 45 s of quiet, and again every 7 s', async () => {
    await kioskIle({}, async (oturum, page) => {
      await page.clock.runFor(120_000);
      assert.equal((await slayt(page)).acik, false, 'no invented offer');
    });
    const kampanya = { e: 'Kampanya', b: 'Hafta sonu fırsatları', a: "Seçili ürünlerde %20'ye varan indirim" };
    await kioskIle({ veri: { 'fiyat-ayar': { slaytlar: [kampanya] } } }, async (oturum, page) => {
      await page.evaluate(() => {
        window.__slaytlar = 0;
        document.getElementById('slayt').addEventListener('animationstart', () => window.__slaytlar++);
      });
      await page.mouse.click(600, 400);
      await page.clock.runFor(44_000);
      assert.equal((await slayt(page)).acik, false);
      await page.clock.runFor(2_000);
      assert.deepEqual(await slayt(page), { acik: true, etiket: 'Kampanya', baslik: kampanya.b, satir: kampanya.a });
      for (const kacinci of [1, 2, 3]) {
        await kosul(page, (n) => window.__slaytlar === n, kacinci);
        await page.clock.runFor(7_000);
      }
      assert.equal((await slayt(page)).baslik, kampanya.b);
    });
  });

  test('campaigns first, then the eight largest discounts, largest first; empty titles never', async () => {
    const oranlar = [10, 55, 30, 80, 20, 45, 70, 5, 60, 40];
    const urunler = oranlar.map((oran, i) => urun(String(8690000000100 + i), 'İndirim ' + oran, 100 - oran, { eski: 100 }));
    urunler.push(urun('8690000000999', 'Normal', 50, { eski: 40 }), urun('8690000000998', 'Sıfır', 0, { eski: 40 }));
    const ayar = { slaytlar: [{ e: '', b: 'Yaz indirimi', a: 'Her şey ucuz' }, { e: 'Boş', b: '', a: 'görünmez' }] };
    await kioskIle({ veri: { urunler, 'fiyat-ayar': ayar } }, async (oturum, page) => {
      await page.clock.runFor(46_000);
      const gorulen = [];
      for (let i = 0; i < 10; i++) {
        gorulen.push(await slayt(page));
        await page.clock.runFor(7_000);
      }
      assert.deepEqual(gorulen.map((s) => s.baslik), [
        'Yaz indirimi', 'İndirim 80', 'İndirim 70', 'İndirim 60', 'İndirim 55',
        'İndirim 45', 'İndirim 40', 'İndirim 30', 'İndirim 20', 'Yaz indirimi',
      ]);
      assert.equal(gorulen[0].etiket, 'Kampanya');
      assert.equal(gorulen[0].satir, 'Her şey ucuz');
      assert.equal(gorulen[1].etiket, '%80 indirim');
    });
  });

  test('an automatic slide strikes the old price before the new one', async () => {
    const veri = { urunler: [urun('8690000000012', 'Zeytinyağı', 80, { eski: 100 })], 'fiyat-ayar': { slaytlar: [] } };
    await kioskIle({ veri }, async (oturum, page) => {
      await page.clock.runFor(46_000);
      assert.deepEqual(await slayt(page), {
        acik: true, etiket: '%20 indirim', baslik: 'Zeytinyağı', satir: '<s>₺100,00</s> &nbsp;<b>₺80,00</b>',
      });
    });
  });

  test('with no usable campaign and automatic slides off, no slide ever shows', async () => {
    const veri = {
      urunler: [urun('8690000000012', 'Zeytinyağı', 80, { eski: 100 })],
      'fiyat-ayar': { oto: false, slaytlar: [{ e: 'Kampanya', b: '', a: 'x' }] },
    };
    await kioskIle({ veri }, async (oturum, page) => {
      await page.clock.runFor(120_000);
      assert.equal((await slayt(page)).acik, false);
    });
  });

  test('no show over a result, and the quiet time counts from the scan', async () => {
    const veri = { urunler: [urun('8690000000012', 'Çay', 80)], 'fiyat-ayar': { sure: 60, slaytlar: [{ b: 'Bir' }] } };
    await kioskIle({ veri }, async (oturum, page) => {
      await page.clock.runFor(30_000);
      await okut(page, '8690000000012');
      await page.clock.runFor(59_000);
      assert.equal((await slayt(page)).acik, false, 'result still on the stage');
      await page.clock.runFor(2_000);
      assert.ok(await gorunur(page, '#bekle'));
      assert.equal((await slayt(page)).acik, true, '46 s after the scan');
    });
  });

  test('a key hides the slide until the next idle check; a touch hides it for the quiet time', async () => {
    const veri = { 'fiyat-ayar': { slaytlar: [{ b: 'Bir' }, { b: 'İki' }, { b: 'Üç' }] } };
    await kioskIle({ veri }, async (oturum, page) => {
      await page.clock.runFor(46_000);
      assert.equal((await slayt(page)).baslik, 'Bir');
      await page.keyboard.press('Shift');
      assert.equal((await slayt(page)).acik, false);
      await page.clock.runFor(1_000);
      assert.deepEqual([(await slayt(page)).acik, (await slayt(page)).baslik], [true, 'İki']);

      await page.mouse.click(600, 400);
      assert.equal((await slayt(page)).acik, false);
      await page.clock.runFor(44_000);
      assert.equal((await slayt(page)).acik, false);
      await page.clock.runFor(2_000);
      assert.deepEqual([(await slayt(page)).acik, (await slayt(page)).baslik], [true, 'Üç']);
    });
  });
});

describe('ticker', () => {
  const seritDurumu = (page) => page.evaluate(() => ({
    gorunur: !document.getElementById('kayan').hidden,
    ogeler: [...document.querySelectorAll('#kayanSerit .kayan-oge')].map((o) => o.lastChild.textContent),
    sure: document.getElementById('kayanSerit').style.animationDuration,
  }));

  test('lines are trimmed, empty ones dropped, and the strip holds them twice', async () => {
    const kayan = '  Açılış saatleri 09-22  \n\n   \r\nKartlı alışverişlerde 3 taksit';
    await kioskIle({ veri: { 'fiyat-ayar': { kayan } } }, async (oturum, page) => {
      const durum = await seritDurumu(page);
      assert.equal(durum.gorunur, true);
      assert.deepEqual(durum.ogeler, ['Açılış saatleri 09-22', 'Kartlı alışverişlerde 3 taksit', 'Açılış saatleri 09-22', 'Kartlı alışverişlerde 3 taksit']);
      assert.equal(await page.$eval('#kayanSerit .kayan-oge i', (i) => i.textContent), '●');
    });
  });

  const sureler = [
    ['empty', '', null],
    ['60 characters', 'a'.repeat(60), '18s'],
    ['240 characters over two lines', 'ş'.repeat(120) + '\n' + 'b'.repeat(120), '40s'],
  ];
  for (const [ad, kayan, sure] of sureler) {
    test(`ticker of ${ad}`, async () => {
      await kioskIle({ veri: { 'fiyat-ayar': { kayan } } }, async (oturum, page) => {
        const durum = await seritDurumu(page);
        assert.equal(durum.gorunur, sure !== null);
        if (sure) assert.equal(durum.sure, sure);
        else assert.equal(await page.isVisible('#kayan'), false);
      });
    });
  }
});

describe('after the administration', () => {
  test('a slide that started under the PIN pad does not stay once the administration is left with Escape', async () => {
    const veri = { 'fiyat-ayar': { pin: '2468', bos: 10, slaytlar: [{ b: 'Bir' }, { b: 'İki' }] } };
    await kioskIle({ veri }, async (oturum, page) => {
      await page.keyboard.press('F10');
      await page.clock.runFor(11_000);
      assert.equal((await slayt(page)).acik, true, 'the show starts under the pad');
      await pinGir(page, '2468');
      await kosul(page, () => !document.getElementById('yonetim').hidden);
      await page.keyboard.press('Escape');
      assert.equal((await slayt(page)).acik, false);
      await page.clock.runFor(11_000);
      const ilk = await slayt(page);
      assert.equal(ilk.acik, true, 'the show resumes after the quiet time');
      await page.clock.runFor(7_000);
      assert.notEqual((await slayt(page)).baslik, ilk.baslik, 'and moves on');
    });
  });
});
