// The way into the administration: corner taps, F10, the PIN pad and the PIN in force.
import assert from 'node:assert/strict';
import { pbkdf2Sync, randomBytes } from 'node:crypto';
import { describe, test } from 'node:test';
import { FABRIKA_PIN, YENI_PIN, bekleyin, bildirimler, kioskIle, kosul, okuJson, pinGir, pinIpucu, sekmeSec, tonlar, yazilanaKadar, yonetimeGir } from './yardimci.mjs';

const YENI_PIN_ISTENIR = 'Fabrika PIN kodu değişmeli: yeni PIN kodunu girin';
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
    await kioskIle({ veri: { 'fiyat-ayar': { slaytlar: [{ b: 'Bir' }] } } }, async (oturum, page) => {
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

  test('a wrong PIN sounds, ignores keys for 0.3 s and clears; the factory PIN asks for a new one', async () => {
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
      await kosul(page, (ipucu) => document.getElementById('pinIpucu').textContent === ipucu, YENI_PIN_ISTENIR);
      assert.equal(await pinAcik(page), true);
      assert.equal(await yonetimAcik(page), false);
    });
  });

  test('the factory PIN also works where Web Crypto is missing', async () => {
    await kioskIle({}, async (oturum, page) => {
      await page.evaluate(() => Object.defineProperty(Crypto.prototype, 'subtle', { get: () => undefined }));
      await page.keyboard.press('F10');
      await yanlisPin(page, '0000');
      await page.keyboard.press('Escape');
      await yonetimeGir(page);
    });
  });
});

describe('the first entry with the factory PIN', () => {
  test('a new PIN, typed twice, is set before the administration opens; mismatches and the factory PIN are refused', async () => {
    await kioskIle({ veri: { 'fiyat-ayar': { bilinmeyen: 5 } } }, async (oturum, page) => {
      await page.keyboard.press('F10');
      await pinGir(page, FABRIKA_PIN);
      await kosul(page, (ipucu) => document.getElementById('pinIpucu').textContent === ipucu, YENI_PIN_ISTENIR);
      for (const [ilk, ikinci, not] of [['5678', '5679', 'PIN kodları aynı değil.'], [FABRIKA_PIN, FABRIKA_PIN, 'Fabrika PIN kodu kullanılamaz.']]) {
        await pinGir(page, ilk);
        assert.equal(await pinIpucu(page), 'Yeni PIN kodunu tekrar girin');
        const notSayisi = (await bildirimler(page)).length;
        await pinGir(page, ikinci);
        await kosul(page, (n) => document.querySelectorAll('#bildirim .bld').length === n, notSayisi + 1);
        assert.deepEqual((await bildirimler(page)).at(-1), { metin: not, tur: 'h' });
        assert.equal(await pinIpucu(page), YENI_PIN_ISTENIR);
        assert.equal(await yonetimAcik(page), false);
      }
      assert.equal(await oturum.oku('fiyat-ayar'), '{"bilinmeyen":5}');
      await pinGir(page, '5678');
      await pinGir(page, '5678');
      await kosul(page, () => !document.getElementById('yonetim').hidden);
      assert.deepEqual((await bildirimler(page)).at(-1), { metin: 'PIN güncellendi.', tur: 'ok' });
      const kayit = await okuJson(oturum, 'fiyat-ayar');
      assert.ok(ozetTutar(kayit.pin, '5678'), 'stored at once, as a digest');
      assert.equal(kayit.bilinmeyen, 5);

      await page.keyboard.press('Escape');
      await page.keyboard.press('F10');
      await yanlisPin(page, FABRIKA_PIN);
      await pinYeniden(page, '5678');
      await kosul(page, () => !document.getElementById('yonetim').hidden);
    });
  });

  test('leaving the pad before the new PIN is set opens nothing and keeps the factory PIN', async () => {
    await kioskIle({}, async (oturum, page) => {
      await page.keyboard.press('F10');
      await pinGir(page, FABRIKA_PIN);
      await kosul(page, (ipucu) => document.getElementById('pinIpucu').textContent === ipucu, YENI_PIN_ISTENIR);
      await pinGir(page, '5678');
      await page.keyboard.press('Escape');
      assert.equal(await yonetimAcik(page), false);
      await page.keyboard.press('F10');
      assert.equal(await pinIpucu(page), 'PIN kodunu girin');
      await pinGir(page, FABRIKA_PIN);
      await kosul(page, (ipucu) => document.getElementById('pinIpucu').textContent === ipucu, YENI_PIN_ISTENIR);
      assert.equal(await oturum.oku('fiyat-ayar'), '');
    });
  });
});

describe('the PIN in force', () => {
  test('a new PIN set in the settings is typed twice and stored as a digest; the earlier PIN stops working', async () => {
    await kioskIle({ veri: { 'fiyat-ayar': { bilinmeyen: 5 } } }, async (oturum, page) => {
      await yonetimeGir(page);
      await sekmeSec(page, 'Ayarlar');
      await page.fill('#ayar-pin', '4321');
      await page.press('#ayar-pin', 'Tab');
      assert.equal(await page.inputValue('#ayar-pin'), '4321', 'a valid first entry waits for the second');
      await page.fill('#ayar-pin-tekrar', '4321');
      await page.press('#ayar-pin-tekrar', 'Tab');
      await kosul(page, () => document.querySelectorAll('#bildirim .bld.ok').length === 2);
      assert.deepEqual([await page.inputValue('#ayar-pin'), await page.inputValue('#ayar-pin-tekrar')], ['', '']);
      const kayit = await yazilanaKadar(oturum, 'fiyat-ayar', (k) => k?.pin && ozetTutar(k.pin, '4321'));
      assert.match(kayit.pin, /^pbkdf2-sha256\$100000\$[A-Za-z0-9+/=]{24}\$[A-Za-z0-9+/=]{44}$/);
      assert.equal(kayit.bilinmeyen, 5);

      await page.click('#yonKapat');
      await page.clock.runFor(4_000);
      await page.keyboard.press('F10');
      await yanlisPin(page, YENI_PIN);
      await pinYeniden(page, '4321');
      await kosul(page, () => !document.getElementById('yonetim').hidden);
    });
  });

  const rastgele = () => randomBytes(32).toString('base64');
  const kayitlilar = [
    ['a digest made elsewhere', ozet('5555'), '5555', false],
    ['an older plain PIN', '2468', '2468', false],
    ['an older plain PIN equal to the factory PIN', FABRIKA_PIN, FABRIKA_PIN, true],
    ['a damaged PIN', 'pbkdf2-sha256$100000$bozuk', FABRIKA_PIN, true],
    ['a digest of another iteration count', ozet('5555', 1000), FABRIKA_PIN, true],
    ['a digest asking for 999,999,999 rounds', `pbkdf2-sha256$999999999$${rastgele()}$${rastgele()}`, FABRIKA_PIN, true],
    ['a PIN that is not text', { pin: 5555 }, FABRIKA_PIN, true],
  ];
  for (const [ad, pin, dogru, yeniIstenir] of kayitlilar) {
    test(`stored ${ad}: ${yeniIstenir ? 'the factory PIN opens and asks for a new one' : 'it opens, and nothing else does'}`, async () => {
      await kioskIle({ veri: { 'fiyat-ayar': { pin } } }, async (oturum, page) => {
        await page.keyboard.press('F10');
        if (dogru !== FABRIKA_PIN) {
          await yanlisPin(page, FABRIKA_PIN);
          await pinYeniden(page, dogru);
          await kosul(page, () => !document.getElementById('yonetim').hidden);
        } else {
          await pinGir(page, dogru);
          await kosul(page, (ipucu) => document.getElementById('pinIpucu').textContent === ipucu, YENI_PIN_ISTENIR);
        }
        assert.equal(await yonetimAcik(page), !yeniIstenir);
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

  test('a new PIN that is not four digits, differs between its two entries or is the factory PIN is refused', async () => {
    await kioskIle({}, async (oturum, page) => {
      await yonetimeGir(page);
      await sekmeSec(page, 'Ayarlar');
      const once = (await bildirimler(page)).length;
      const girisler = [['12a4', ''], ['123', ''], ['', '1111'], ['1111', '2222'], [FABRIKA_PIN, FABRIKA_PIN]];
      for (const [i, [pin, tekrar]] of girisler.entries()) {
        await page.fill('#ayar-pin', pin);
        await page.fill('#ayar-pin-tekrar', tekrar);
        await page.press('#ayar-pin-tekrar', 'Tab');
        await kosul(page, (n) => document.querySelectorAll('#bildirim .bld').length === n, once + i + 1);
        assert.deepEqual([await page.inputValue('#ayar-pin'), await page.inputValue('#ayar-pin-tekrar')], ['', '']);
      }
      const notlar = (await bildirimler(page)).slice(once).map((b) => `${b.tur} ${b.metin}`);
      assert.deepEqual(notlar, ['h PIN 4 rakam olmalı.', 'h PIN 4 rakam olmalı.', 'h PIN 4 rakam olmalı.',
        'h PIN kodları aynı değil.', 'h Fabrika PIN kodu kullanılamaz.']);
      await page.clock.runFor(1_000);
      assert.ok(ozetTutar((await okuJson(oturum, 'fiyat-ayar')).pin, YENI_PIN));
      await page.keyboard.press('Escape');
      await yonetimeGir(page);
    });
  });
});

describe('wrong PINs in a row', () => {
  const KILITLI = /^Çok fazla yanlış deneme: (\d+) sn sonra yeniden deneyin\.$/;
  const kilitSaniyesi = async (page) => Number((await pinIpucu(page)).match(KILITLI)?.[1] ?? 0);

  test('five lock the pad for 30 s, each further one twice as long; typed PINs are ignored meanwhile; a right PIN ends it', async () => {
    await kioskIle({ veri: { 'fiyat-ayar': { pin: '2468' } } }, async (oturum, page) => {
      await page.keyboard.press('F10');
      for (const kalan of [4, 3, 2, 1]) {
        await yanlisPin(page, '1111');
        const beklenen = `Yanlış PIN. Bekleme süresinden önce ${kalan} deneme hakkınız kaldı.`;
        await kosul(page, (ipucu) => document.getElementById('pinIpucu').textContent === ipucu, beklenen);
      }
      await yanlisPin(page, '1111');
      assert.equal(await kilitSaniyesi(page), 30);
      const kayit = await bekleyin(async () => (await okuJson(oturum, 'fiyat-ayar'))?.pinHata === 5 && okuJson(oturum, 'fiyat-ayar'));
      assert.equal(kayit.pinKilit - await page.evaluate(() => Date.now()), 29_700);

      const tonSayisi = (await tonlar(page)).length;
      await pinGir(page, '2468');
      assert.equal(await doluNokta(page), 0);
      await page.clock.runFor(20_000);
      assert.equal(await kilitSaniyesi(page), 10);
      assert.equal(await yonetimAcik(page), false);
      assert.equal((await tonlar(page)).length, tonSayisi);
      await page.clock.runFor(9_500);
      assert.equal(await pinIpucu(page), 'PIN kodunu girin');

      await yanlisPin(page, '1111');
      assert.equal(await kilitSaniyesi(page), 60);
      assert.ok(await bekleyin(async () => (await okuJson(oturum, 'fiyat-ayar'))?.pinHata === 6));
      await page.clock.runFor(60_000);
      await page.keyboard.press('F10');
      await pinGir(page, '2468');
      await kosul(page, () => !document.getElementById('yonetim').hidden);
      assert.ok(await yazilanaKadar(oturum, 'fiyat-ayar', (k) => k?.pinHata === 0 && k.pinKilit === 0));
    });
  });

  // A reload reads the stored count and end: the wait goes on, never longer than the count's
  // own wait (the clock may have been set back), and never longer than 15 minutes.
  const saklananlar = [
    ['six wrong PINs, an end 10 min away', 6, 600_000, 60],
    ['twelve wrong PINs, an end an hour away', 12, 3_600_000, 900],
    ['four wrong PINs', 4, 60_000, 0],
  ];
  for (const [ad, pinHata, kalan, beklenen] of saklananlar) {
    test(`stored ${ad}`, async () => {
      const veri = { 'fiyat-ayar': { pin: '2468', pinHata, pinKilit: Date.now() + kalan } };
      await kioskIle({ veri }, async (oturum, page) => {
        await page.keyboard.press('F10');
        const sn = await kilitSaniyesi(page);
        assert.equal(sn, beklenen);
        await pinGir(page, '2468');
        if (sn) {
          assert.equal(await yonetimAcik(page), false);
          await page.clock.runFor(sn * 1000);
          await page.keyboard.press('F10');
          await pinGir(page, '2468');
        }
        await kosul(page, () => !document.getElementById('yonetim').hidden);
      });
    });
  }
});

describe('leaving by itself', () => {
  test('the pad closes after 30 s without a key; the administration locks after 2 min without input', async () => {
    await kioskIle({ veri: { 'fiyat-ayar': { pin: '2468' } } }, async (oturum, page) => {
      await page.keyboard.press('F10');
      await page.clock.runFor(29_000);
      await page.keyboard.press('1');
      await page.clock.runFor(29_000);
      assert.equal(await pinAcik(page), true);
      await page.clock.runFor(1_100);
      assert.equal(await pinAcik(page), false);

      await yonetimeGir(page, '2468');
      await sekmeSec(page, 'Ayarlar');
      await page.clock.runFor(119_000);
      await page.fill('#ayar-ad', 'Bakkal');
      await page.clock.runFor(119_000);
      await page.mouse.wheel(0, 100);
      await page.clock.runFor(119_000);
      assert.equal(await yonetimAcik(page), true);
      await page.clock.runFor(1_100);
      assert.equal(await yonetimAcik(page), false);
      assert.equal(await page.isVisible('#bekle'), true);
      assert.equal(await page.textContent('#magazaAd'), 'Bakkal');
    });
  });
});

describe('a scan while the pad is open', () => {
  test('closes the pad and shows the price, with or without Enter, and never counts as a wrong PIN', async () => {
    const veri = { urunler: [{ id: 'c', barkod: '8690000000012', ad: 'Çay', fiyat: 80 }], 'fiyat-ayar': { pin: '2468' } };
    await kioskIle({ veri }, async (oturum, page) => {
      for (const enterIle of [true, false]) {
        await page.keyboard.press('F10');
        await page.keyboard.type('8690000000012');
        if (enterIle) await page.keyboard.press('Enter');
        else await page.clock.runFor(250);
        assert.equal(await pinAcik(page), false, enterIle ? 'with Enter' : 'without Enter');
        assert.equal(await page.textContent('#kartAd'), 'Çay');
        assert.ok(await page.isVisible('#sonuc'));
      }
      assert.deepEqual((await tonlar(page)).map((t) => t.hz), [1320, 1320]);
      await page.keyboard.press('F10');
      await page.keyboard.type('1111');
      await page.keyboard.press('Enter');
      await kosul(page, () => window.__tonlar.length === 3);
      assert.equal(await pinAcik(page), true, 'four digits and Enter are a PIN');
      assert.ok(await bekleyin(async () => (await okuJson(oturum, 'fiyat-ayar'))?.pinHata === 1));
    });
  });
});
