// The way into the administration: corner taps, F10, the PIN pad and the PIN in force.
import assert from 'node:assert/strict';
import { pbkdf2Sync, randomBytes } from 'node:crypto';
import { describe, test } from 'node:test';
import { FABRIKA_PIN, bildirimler, kioskIle, kosul, pinGir, sekmeSec, tonlar, yazilanaKadar, yonetimeGir } from './yardimci.mjs';

const FABRIKA_UYARISI = 'Güvenlik için Ayarlar sekmesinden PIN kodunu değiştirin.';
const pinAcik = (page) => page.isVisible('#pin');
const yonetimAcik = (page) => page.isVisible('#yonetim');
const doluNokta = (page) => page.$$eval('#pinNoktalar i.dolu', (n) => n.length);

function ozet(pin, tur = 100000) {
  const tuz = randomBytes(16);
  return `pbkdf2-sha256$${tur}$${tuz.toString('base64')}$${pbkdf2Sync(pin, tuz, tur, 32, 'sha256').toString('base64')}`;
}

function ozetTutar(metin, pin) {
  const [sema, tur, tuz, deger] = metin.split('$');
  return sema === 'pbkdf2-sha256'
    && pbkdf2Sync(pin, Buffer.from(tuz, 'base64'), Number(tur), 32, 'sha256').toString('base64') === deger;
}

// Enters a PIN that must be refused: the failure tone sounds once the check is done.
async function yanlisPin(page, pin) {
  const once = (await tonlar(page)).length;
  await pinGir(page, pin);
  await kosul(page, (n) => window.__tonlar.length > n, once);
  await page.clock.runFor(300);
  assert.equal(await yonetimAcik(page), false);
}

async function pinYeniden(page, pin) {
  await page.keyboard.press('Escape');
  await page.keyboard.press('F10');
  await pinGir(page, pin);
}

describe('the corner and F10', () => {
  test('five taps less than 1.8 s apart open the pad; a gap of 2 s starts over', async () => {
    await kioskIle({}, async (oturum, page) => {
      const dokun = () => page.mouse.click(1366 - 30, 30);
      for (let i = 0; i < 4; i++) {
        await dokun();
        await page.clock.runFor(1_000);
      }
      await page.clock.runFor(1_000);
      await dokun();
      assert.equal(await pinAcik(page), false);
      await page.clock.runFor(2_000);
      for (let i = 0; i < 4; i++) {
        await dokun();
        await page.clock.runFor(1_000);
        assert.equal(await pinAcik(page), false);
      }
      await dokun();
      assert.equal(await pinAcik(page), true);
      await page.click('#pinVazgec');
      assert.equal(await pinAcik(page), false);
    });
  });

  test('the corner works over a slide and the pad closes it; Escape closes the pad', async () => {
    await kioskIle({}, async (oturum, page) => {
      await page.clock.runFor(46_000);
      assert.equal(await page.isVisible('#slayt'), true);
      await page.keyboard.press('F10');
      assert.equal(await pinAcik(page), true);
      assert.equal(await page.isVisible('#slayt'), false);
      await page.keyboard.press('Escape');
      assert.equal(await pinAcik(page), false);
      for (let i = 0; i < 5; i++) await page.mouse.click(1366 - 30, 30);
      assert.equal(await pinAcik(page), true);
    });
  });
});

describe('the PIN pad', () => {
  test('keypad and keys build up to four digits; C and ← take them away', async () => {
    await kioskIle({}, async (oturum, page) => {
      await page.keyboard.press('F10');
      await page.click('[data-tus="7"]');
      await page.keyboard.press('8');
      assert.equal(await doluNokta(page), 2);
      await page.keyboard.press('Backspace');
      assert.equal(await doluNokta(page), 1);
      await page.click('[data-tus="C"]');
      assert.equal(await doluNokta(page), 0);
      await page.click('[data-tus="←"]');
      assert.equal(await doluNokta(page), 0);
    });
  });

  test('a wrong PIN sounds, ignores keys for 0.3 s and clears; the factory PIN opens with its notice', async () => {
    await kioskIle({}, async (oturum, page) => {
      await page.keyboard.press('F10');
      await pinGir(page, '9999');
      await kosul(page, () => window.__tonlar.length === 1);
      assert.deepEqual((await tonlar(page))[0], { hz: 330, sn: 0.25, kazanc: 0.08, tur: 'sine' });
      await page.keyboard.press('1');
      assert.equal(await doluNokta(page), 4);
      await page.clock.runFor(299);
      assert.equal(await doluNokta(page), 4);
      await page.clock.runFor(2);
      assert.equal(await doluNokta(page), 0);
      await pinGir(page, FABRIKA_PIN);
      await kosul(page, () => !document.getElementById('yonetim').hidden);
      assert.equal(await pinAcik(page), false);
      assert.deepEqual(await bildirimler(page), [{ metin: FABRIKA_UYARISI, tur: '' }]);
    });
  });

  test('the factory PIN also works where Web Crypto is missing', async () => {
    await kioskIle({}, async (oturum, page) => {
      await page.evaluate(() => Object.defineProperty(Crypto.prototype, 'subtle', { get: () => undefined }));
      await page.keyboard.press('F10');
      await yanlisPin(page, '0000');
      await pinYeniden(page, FABRIKA_PIN);
      await kosul(page, () => !document.getElementById('yonetim').hidden);
    });
  });
});

describe('the PIN in force', () => {
  test('a new PIN is stored as a digest; the factory PIN stops working and its notice goes', async () => {
    await kioskIle({ veri: { 'fiyat-ayar': { bilinmeyen: 5 } } }, async (oturum, page) => {
      await yonetimeGir(page);
      await sekmeSec(page, 'Ayarlar');
      await page.fill('#ayar-pin', '4321');
      await page.press('#ayar-pin', 'Tab');
      await kosul(page, () => document.getElementById('bildirim').textContent.includes('PIN güncellendi.'));
      assert.equal(await page.inputValue('#ayar-pin'), '');
      const kayit = await yazilanaKadar(oturum, 'fiyat-ayar', (k) => k?.pin);
      assert.match(kayit.pin, /^pbkdf2-sha256\$100000\$[A-Za-z0-9+/=]{24}\$[A-Za-z0-9+/=]{44}$/);
      assert.ok(ozetTutar(kayit.pin, '4321'));
      assert.equal(kayit.bilinmeyen, 5);

      await page.click('#yonKapat');
      await page.clock.runFor(4_000);
      await page.keyboard.press('F10');
      await yanlisPin(page, FABRIKA_PIN);
      await pinYeniden(page, '4321');
      await kosul(page, () => !document.getElementById('yonetim').hidden);
      assert.deepEqual(await bildirimler(page), []);
    });
  });

  const kayitlilar = [
    ['a digest made elsewhere', ozet('5555'), '5555', false],
    ['an older plain PIN', '2468', '2468', false],
    ['an older plain PIN equal to the factory PIN', FABRIKA_PIN, FABRIKA_PIN, true],
  ];
  for (const [ad, pin, dogru, uyari] of kayitlilar) {
    test(`stored ${ad} opens, and nothing else does`, async () => {
      await kioskIle({ veri: { 'fiyat-ayar': { pin } } }, async (oturum, page) => {
        await page.keyboard.press('F10');
        if (dogru !== FABRIKA_PIN) {
          await yanlisPin(page, FABRIKA_PIN);
          await pinYeniden(page, dogru);
        } else {
          await pinGir(page, dogru);
        }
        await kosul(page, () => !document.getElementById('yonetim').hidden);
        assert.deepEqual((await bildirimler(page)).map((b) => b.metin), uyari ? [FABRIKA_UYARISI] : []);
      });
    });
  }

  test('an older plain PIN leaves the store at the next save', async () => {
    await kioskIle({ veri: { 'fiyat-ayar': { pin: '2468', ad: 'Bakkal' } } }, async (oturum, page) => {
      await yonetimeGir(page, '2468');
      await sekmeSec(page, 'Ayarlar');
      await page.selectOption('#ayar-ses', '0');
      const kayit = await yazilanaKadar(oturum, 'fiyat-ayar', (k) => k?.ses === '0');
      assert.ok(!JSON.stringify(kayit).includes('2468'));
      assert.ok(ozetTutar(kayit.pin, '2468'));
      assert.equal(kayit.ad, 'Bakkal');
    });
  });

  test('a PIN with a letter or of three digits is refused and the old PIN still opens', async () => {
    await kioskIle({}, async (oturum, page) => {
      await yonetimeGir(page);
      await sekmeSec(page, 'Ayarlar');
      for (const pin of ['12a4', '123']) {
        await page.fill('#ayar-pin', pin);
        await page.press('#ayar-pin', 'Tab');
        assert.equal(await page.inputValue('#ayar-pin'), '');
      }
      const notlar = (await bildirimler(page)).slice(1);
      assert.deepEqual(notlar, [{ metin: 'PIN 4 rakam olmalı.', tur: 'h' }, { metin: 'PIN 4 rakam olmalı.', tur: 'h' }]);
      await page.clock.runFor(1_000);
      assert.equal(await oturum.oku('fiyat-ayar'), '');
      await page.keyboard.press('Escape');
      await yonetimeGir(page);
    });
  });
});
