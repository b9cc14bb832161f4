// Scans on the kiosk screen: capture, lookup, result card, timing, tones and statistics.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { sayfaAc } from '../yardimci/tarayici.mjs';
import { bekleyin, gorunur, istatistikYazildi, kioskIle, kosul, okut, sekmeSec, tonlar, urun, yazi, yonetimeGir } from './yardimci.mjs';

describe('finding the product of a scan', () => {
  test('stored and scanned forms of a code find each other; a change of the stored list is seen within 3 s', async () => {
    const durumlar = [
      ['8690000000012', '8690000000012'],
      ['869000000001', '8690000000012'],
      ['0012345678905', '012345678905'],
      ['012345678905', '0012345678905'],
      ['  1234567  ', '12345670'],
    ];
    await kioskIle({}, async (oturum, page) => {
      for (const [kayitli, okunan] of durumlar) {
        await oturum.yaz('urunler', [urun(kayitli, 'Ürün ' + kayitli.trim(), 10)]);
        await page.clock.runFor(3_000);
        await kosul(page, (b) => document.getElementById('urunSayisi').textContent === '1' && KUVIL.kodlar.has(b), kayitli);
        await okut(page, okunan);
        assert.equal(await yazi(page, '#kartAd'), 'Ürün ' + kayitli.trim(), `${kayitli} okutulan ${okunan}`);
      }
    });
  });

  test('a scan typed before the list is read is answered once it is in, never as not found', async () => {
    const oturum = await sayfaAc('kuvil', { veri: { urunler: [urun('8690000000012', 'Çay 1 kg', 89.9)] }, saat: true });
    const { page } = oturum;
    try {
      let birak;
      const liste = new Promise((r) => (birak = r));
      await page.route('**/rpc', async (yol) => {
        const govde = yol.request().postData() ?? '';
        if (/"tnVeri(?:Ac)?"/.test(govde) && govde.includes('"urunler"')) await liste;
        await yol.continue();
      });
      await page.reload({ waitUntil: 'commit' });
      await page.waitForFunction(() => window.KUVIL?.sahne && document.getElementById('tarama'));
      // As a scanner types: all keys in one burst.
      await page.evaluate((kod) => {
        for (const key of [...kod, 'Enter']) document.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true }));
      }, '8690000000012');
      await page.clock.runFor(1000); // past the scanner's pause and every delayed step
      assert.equal(await page.evaluate(() => KUVIL.sahne), 'bekle', 'nothing shown before the list is in');
      birak();
      await kosul(page, () => KUVIL.sahne === 'sonuc');
      assert.equal(await yazi(page, '#kartAd'), 'Çay 1 kg');
      assert.deepEqual(await page.evaluate(() => JSON.parse(JSON.stringify(KUVIL.istatistik))), { o: { '8690000000012': 1 }, y: {} });
    } finally {
      await oturum.kapat();
    }
  });

  test('while a long list comes in parts, a code in its rest is found by the host at once; one nowhere waits for the whole list, and answers keep the order of the scans', async () => {
    const kod = (i) => String(8690000000000 + i);
    const urunler = Array.from({ length: 450 }, (_, i) => urun(kod(i), 'Ürün ' + i, 10 + i));
    const oturum = await sayfaAc('kuvil', { veri: { urunler }, saat: true });
    const { page } = oturum;
    try {
      // The page holds its asks for the rest: the test server's channel sends one request after the other.
      await page.addInitScript(() => {
        let asil;
        const kalan = new Promise((r) => (window.__kalaniBirak = r));
        Object.defineProperty(window, 'tnVeriKalani', {
          configurable: true,
          get: () => (...a) => kalan.then(() => asil(...a)),
          set: (f) => (asil = f),
        });
      });
      await page.reload({ waitUntil: 'commit' });
      await kosul(page, () => window.KUVIL?.hazir && KUVIL.listeGeliyor);
      await okut(page, kod(431));
      await kosul(page, () => KUVIL.sahne === 'sonuc');
      assert.equal(await yazi(page, '#kartAd'), 'Ürün 431');
      await okut(page, '999');
      await okut(page, kod(7));
      await page.clock.runFor(1000);
      assert.equal(await yazi(page, '#kartAd'), 'Ürün 431', 'an unknown code is not "not found" before the whole list is in, nor overtaken');
      await page.evaluate(() => window.__kalaniBirak());
      await kosul(page, () => !KUVIL.listeGeliyor && KUVIL.sahne === 'sonuc' && document.getElementById('kartAd').textContent === 'Ürün 7');
      await page.clock.runFor(400);
      assert.deepEqual(await page.evaluate(() => JSON.parse(JSON.stringify(KUVIL.istatistik))), { o: { [kod(431)]: 1, [kod(7)]: 1 }, y: { 999: 1 } });
      assert.equal(await yazi(page, '#urunSayisi'), '450');
    } finally {
      await oturum.kapat();
    }
  });

  test('a scan typed while the kiosk opens on a long list is looked up by the host before the rest of the list is asked for', async () => {
    const kod = (i) => String(8690000000000 + i);
    const urunler = Array.from({ length: 450 }, (_, i) => urun(kod(i), 'Ürün ' + i, 10 + i));
    const oturum = await sayfaAc('kuvil', { veri: { urunler }, saat: true });
    const { page } = oturum;
    try {
      const cagrilar = [];
      let birak;
      const liste = new Promise((r) => (birak = r));
      await page.route('**/rpc', async (yol) => {
        const ad = /"(tnVeriAc|tnVeriKalani|tnKalandaBul)"/.exec(yol.request().postData() ?? '')?.[1];
        if (ad) cagrilar.push(ad);
        if (ad === 'tnVeriAc') await liste;
        await yol.continue();
      });
      await page.reload({ waitUntil: 'commit' });
      cagrilar.length = 0;  // the calls of the page before the reload
      await page.waitForFunction(() => window.KUVIL?.sahne && document.getElementById('tarama'));
      await page.evaluate((kod) => {
        for (const key of [...kod, 'Enter']) document.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true }));
      }, kod(431));
      birak();
      await kosul(page, () => KUVIL.sahne === 'sonuc');
      assert.equal(await yazi(page, '#kartAd'), 'Ürün 431');
      await page.clock.runFor(1000);
      await kosul(page, () => !KUVIL.listeGeliyor);
      assert.deepEqual(cagrilar.slice(0, 3), ['tnVeriAc', 'tnKalandaBul', 'tnVeriKalani']);
      assert.equal(await yazi(page, '#urunSayisi'), '450');
    } finally {
      await oturum.kapat();
    }
  });

  test('of two products with the same code the later one is shown', async () => {
    const veri = { urunler: [urun('8690000000029', 'Önceki', 5), urun('8690000000029', 'Sonraki', 6)] };
    await kioskIle({ veri }, async (oturum, page) => {
      await okut(page, '8690000000029');
      assert.equal(await yazi(page, '#kartAd'), 'Sonraki');
    });
  });

  test('a found scan counts under the stored code, a missing one under the code as scanned', async () => {
    const veri = { urunler: [urun('869000000001', 'Çay', 80)] };
    await kioskIle({ veri }, async (oturum, page) => {
      await okut(page, '8690000000012');
      await okut(page, ' 999 ');
      await okut(page, '8690000000012');
      const beklenen = { o: { '869000000001': 2 }, y: { '999': 1 } };
      assert.deepEqual(await istatistikYazildi(oturum, beklenen), beklenen);
    });
  });

  test('a list that is not an array, or damaged settings, leave the kiosk on its defaults', async () => {
    const veri = { urunler: '{"barkod":"123456"}', 'fiyat-ayar': '{bozuk', 'fiyat-istatistik': '{"y":{"1":1}}' };
    await kioskIle({ veri }, async (oturum, page) => {
      assert.equal(await yazi(page, '#magazaAd'), 'Mağazamız');
      assert.equal(await yazi(page, '#magazaAlt'), 'Fiyat gör');
      await okut(page, '123456');
      assert.ok(await gorunur(page, '#yok'));
      const beklenen = { o: {}, y: { '123456': 1 } };
      assert.deepEqual(await istatistikYazildi(oturum, beklenen), beklenen);
    });
  });

  test('a reload that finds no data set keeps the products in hand', async () => {
    const veri = { urunler: [urun('8690000000012', 'Çay', 80)] };
    await kioskIle({ veri }, async (oturum, page) => {
      await oturum.yaz('urunler', '');
      await page.clock.runFor(60_000);
      await okut(page, '8690000000012');
      assert.equal(await yazi(page, '#kartAd'), 'Çay');
      await oturum.yaz('urunler', []);
      await page.clock.runFor(60_000);
      await kosul(page, () => document.getElementById('urunSayisi').textContent === '0');
      await okut(page, '8690000000012');
      assert.ok(await gorunur(page, '#yok'));
    });
  });
});

describe('scanner input', () => {
  test('without Enter, a pause of 250 ms ends a code of at least six characters', async () => {
    const veri = { urunler: [urun('123456', 'Altı haneli', 3)] };
    await kioskIle({ veri }, async (oturum, page) => {
      await page.keyboard.type('12345');
      await page.clock.runFor(300);
      assert.ok(await gorunur(page, '#bekle'), 'five characters show nothing');
      await page.keyboard.type('123456');
      await page.clock.runFor(249);
      assert.ok(await gorunur(page, '#bekle'));
      await page.clock.runFor(2);
      assert.ok(await gorunur(page, '#sonuc'));
      assert.equal(await yazi(page, '#kartAd'), 'Altı haneli');
      const beklenen = { o: { '123456': 1 }, y: {} };
      assert.deepEqual(await istatistikYazildi(oturum, beklenen), beklenen);
    });
  });

  test('a scan that reaches a starved page in two pieces is one code; a stray piece is not', async () => {
    const durumlar = [
      // first keys, the stall, the rest: what is shown
      ['869', 400, '0000000012', 'Çay 1 kg'],
      ['5', 400, '8690000000012', 'Çay 1 kg'],
      ['869', 6000, '0000000012', null],
    ];
    await kioskIle({ veri: { urunler: [urun('8690000000012', 'Çay 1 kg', 89.9)] } }, async (oturum, page) => {
      for (const [bas, durak, son, ad] of durumlar) {
        await page.keyboard.type(bas);
        await page.clock.runFor(durak);
        await okut(page, son);
        const durum = `${bas} | ${durak} ms | ${son}`;
        if (ad) assert.equal(await yazi(page, '#kartAd'), ad, durum);
        assert.equal(await gorunur(page, '#sonuc'), Boolean(ad), durum);
        await page.clock.runFor(10_000);
      }
    });
  });

  test('leaving the administration asks the window for the keyboard again; a scan typed then is served', async () => {
    await kioskIle({ veri: { urunler: [urun('8690000000012', 'Çay 1 kg', 89.9)] } }, async (oturum, page) => {
      let odakIstekleri = 0;
      await page.route('**/rpc', (yol) => {
        if ((yol.request().postData() ?? '').includes('"tnOdak"')) odakIstekleri += 1;
        return yol.continue();
      });
      await yonetimeGir(page);
      await sekmeSec(page, 'Ayarlar');
      await page.click('#ayar-ad');
      assert.equal(odakIstekleri, 0);
      await page.keyboard.press('Escape');
      await kosul(page, () => document.activeElement?.id === 'tarama');
      assert.ok(await bekleyin(() => odakIstekleri === 1), `the window was asked ${odakIstekleri} times`);
      await okut(page, '8690000000012');
      assert.equal(await yazi(page, '#kartAd'), 'Çay 1 kg');
    });
  });

  test('with Enter even one character is looked up and counted when not found', async () => {
    await kioskIle({}, async (oturum, page) => {
      await okut(page, '7');
      assert.ok(await gorunur(page, '#yok'));
      const beklenen = { o: {}, y: { '7': 1 } };
      assert.deepEqual(await istatistikYazildi(oturum, beklenen), beklenen);
    });
  });

  test('Enter with an empty buffer does nothing, not even closing a slide', async () => {
    await kioskIle({ veri: { 'fiyat-ayar': { slaytlar: [{ b: 'Bir' }] } } }, async (oturum, page) => {
      await page.clock.runFor(46_000);
      assert.ok(await gorunur(page, '#slayt'));
      await page.keyboard.press('Enter');
      assert.ok(await gorunur(page, '#slayt'));
      assert.ok(await gorunur(page, '#bekle'));
      assert.deepEqual(await tonlar(page), []);
    });
  });
});

describe('result and not-found timing', () => {
  test('with no stored settings a result stays 8 s under the default header', async () => {
    const veri = { urunler: [urun('8690000000012', 'Çay', 80)] };
    await kioskIle({ veri }, async (oturum, page) => {
      assert.equal(await yazi(page, '#magazaAd'), 'Mağazamız');
      assert.equal(await yazi(page, '#magazaAlt'), 'Fiyat gör');
      await okut(page, '8690000000012');
      assert.match(await page.$eval('#zaman', (c) => c.style.transition), /8000ms linear/);
      await page.clock.runFor(7_900);
      assert.ok(await gorunur(page, '#sonuc'));
      await page.clock.runFor(200);
      assert.ok(await gorunur(page, '#bekle'));
      assert.ok(!(await gorunur(page, '#sonuc')));
    });
  });

  test('a code not found leaves after 4.5 s even when results stay 60 s', async () => {
    const veri = { urunler: [urun('8690000000012', 'Çay', 80)], 'fiyat-ayar': { sure: 60 } };
    await kioskIle({ veri }, async (oturum, page) => {
      await okut(page, '1111111');
      await page.clock.runFor(4_400);
      assert.ok(await gorunur(page, '#yok'));
      await page.clock.runFor(200);
      assert.ok(await gorunur(page, '#bekle'));
      await okut(page, '8690000000012');
      await page.clock.runFor(59_000);
      assert.ok(await gorunur(page, '#sonuc'));
      await page.clock.runFor(1_100);
      assert.ok(await gorunur(page, '#bekle'));
    });
  });

  test('a second scan replaces the result, replays the entrance and restarts the time', async () => {
    const veri = { urunler: [urun('8690000000012', 'Çay', 80), urun('8690000000029', 'Kahve', 120)] };
    await kioskIle({ veri }, async (oturum, page) => {
      await page.evaluate(() => {
        window.__girisler = 0;
        document.getElementById('kart').addEventListener('animationstart', () => window.__girisler++);
      });
      await okut(page, '8690000000012');
      await kosul(page, () => window.__girisler === 1);
      await page.clock.runFor(5_000);
      await okut(page, '8690000000029');
      await kosul(page, () => window.__girisler === 2);
      assert.equal(await yazi(page, '#kartAd'), 'Kahve');
      await page.clock.runFor(7_900);
      assert.ok(await gorunur(page, '#sonuc'), 'the return timer started again');
      await page.clock.runFor(200);
      assert.ok(await gorunur(page, '#bekle'));
    });
  });
});

describe('the result card', () => {
  test('a product on discount shows badge, struck old price and the price in the light tint', async () => {
    const veri = { urunler: [urun('8690000000012', 'Çay', 75, { eski: 100 }), urun('8690000000029', 'Bedava', 0, { eski: 100 })] };
    await kioskIle({ veri }, async (oturum, page) => {
      await okut(page, '8690000000012');
      assert.equal(await yazi(page, '#kartRozet'), '%25 İNDİRİM');
      assert.equal(await yazi(page, '#kartEski'), '₺100,00');
      assert.equal(await yazi(page, '#fiyatTam'), '75');
      assert.equal(await yazi(page, '#fiyatKurus'), ',00 ₺');
      const renk = await page.$eval('#kartFiyat', (f) => getComputedStyle(f).color);
      assert.equal(renk, 'rgb(234, 97, 109)', 'light tint of #e11d2e');
      assert.equal(await page.$eval('#kartRozet', (r) => getComputedStyle(r).backgroundColor), 'rgb(225, 29, 46)');

      await okut(page, '8690000000029');
      assert.ok(!(await gorunur(page, '#kartRozet')));
      assert.ok(!(await gorunur(page, '#kartEski')));
      assert.notEqual(await page.$eval('#kartFiyat', (f) => getComputedStyle(f).color), 'rgb(234, 97, 109)');
    });
  });

  test('chips in order, the unit price and a price with thousands', async () => {
    const veri = {
      urunler: [
        urun('8690000000012', 'Peynir', 45, { miktar: 500, birim: 'g', mensei: 'Edirne', raf: 'B2', kategori: 'Şarküteri' }),
        urun('8690000000029', 'Halı', 1234.5, { miktar: 1.5, birim: 'koli' }),
      ],
    };
    await kioskIle({ veri }, async (oturum, page) => {
      await okut(page, '8690000000012');
      assert.deepEqual(await page.$$eval('#kartCipler .cip', (c) => c.map((x) => x.textContent)),
        ['500 g', 'Menşe: Edirne', 'Reyon B2', 'Şarküteri']);
      assert.equal(await yazi(page, '#kartBirim'), '₺90,00 / kg');

      await okut(page, '8690000000029');
      assert.deepEqual(await page.$$eval('#kartCipler .cip', (c) => c.map((x) => x.textContent)), ['1,5']);
      assert.equal(await yazi(page, '#fiyatTam'), '1.234');
      assert.equal(await yazi(page, '#fiyatKurus'), ',50 ₺');
      assert.ok(!(await gorunur(page, '#kartBirim')));
    });
  });
});

describe('tones', () => {
  test('success and failure tones, and none with sound off', async () => {
    const veri = { urunler: [urun('8690000000012', 'Çay', 80)] };
    await kioskIle({ veri }, async (oturum, page) => {
      await okut(page, '8690000000012');
      await okut(page, '404404');
      assert.deepEqual(await tonlar(page), [
        { hz: 1320, sn: 0.09, kazanc: 0.08, tur: 'sine' },
        { hz: 330, sn: 0.25, kazanc: 0.08, tur: 'sine' },
      ]);
    });
    await kioskIle({ veri: { ...veri, 'fiyat-ayar': { ses: '0' } } }, async (oturum, page) => {
      await okut(page, '8690000000012');
      await okut(page, '404404');
      assert.deepEqual(await tonlar(page), []);
    });
  });
});

describe('outside the program', () => {
  test('without host bindings the page keeps its data in the browser', async () => {
    const oturum = await sayfaAc('kuvil', { tarayiciYolu: true });
    const { page } = oturum;
    try {
      await page.evaluate((liste) => localStorage.setItem('tn.urunler', JSON.stringify(liste)), [urun('8690000000012', 'Çay', 80)]);
      await page.reload();
      await kosul(page, () => document.getElementById('urunSayisi').textContent === '1');
      await okut(page, '8690000000012');
      assert.equal(await yazi(page, '#kartAd'), 'Çay');
      const kayit = await page.waitForFunction(() => localStorage.getItem('tn.fiyat-istatistik'), null, { timeout: 5000 });
      assert.equal(await kayit.jsonValue(), '{"o":{"8690000000012":1},"y":{}}');
    } finally {
      await oturum.kapat();
    }
  });
});

describe('scale labels', () => {
  function ean13(on12) {
    const toplam = [...on12].reduce((t, r, i) => t + Number(r) * (i % 2 ? 3 : 1), 0);
    return on12 + ((10 - (toplam % 10)) % 10);
  }
  const kart = (page) => page.evaluate(() => {
    const $ = (id) => document.getElementById(id);
    const gorunen = (id) => ($(id).hidden ? '' : $(id).textContent);
    return $('sonuc').hidden ? null : {
      ad: $('kartAd').textContent,
      fiyat: $('fiyatTam').textContent + $('fiyatKurus').textContent,
      cipler: [...$('kartCipler').children].map((c) => c.textContent),
      birim: gorunen('kartBirim'),
      rozet: gorunen('kartRozet'),
      eski: gorunen('kartEski'),
    };
  });
  const OZEL_PAKET = ean13('270012300500');
  const urunler = [
    urun('00123', 'Domates', 30, { birim: 'kg', miktar: 1 }),
    urun('00124', 'Maydanoz', 0.75, { birim: 'kg', miktar: 1 }),
    urun('45', 'Beyaz peynir', 240, { eski: 300, birim: 'kg', miktar: 1 }),
    urun('7', 'Kuzu kıyma', 55, { birim: 'g', miktar: 100 }),
    urun(OZEL_PAKET, 'Özel paket', 99),
  ];
  const sade = { cipler: [], birim: '', rozet: '', eski: '' };

  test('weighed labels: weight × price of a kilogram, a half kuruş rounded up; unknown numbers, other prefixes and bad check digits are not found', async () => {
    const ayar = { terazi: 'agirlik', teraziOnek: '27 28', teraziHane: 5 };
    const yanlisDenetim = ean13('270012300750').slice(0, 12) + ((Number(ean13('270012300750')[12]) + 1) % 10);
    const durumlar = [
      [ean13('270012300750'), { ad: 'Domates', fiyat: '22,50 ₺', cipler: ['750 g'], birim: '₺30,00 / kg', rozet: '', eski: '' }],
      [ean13('280004501500'), { ad: 'Beyaz peynir', fiyat: '360,00 ₺', cipler: ['1.500 g'], birim: '₺240,00 / kg', rozet: '%20 İNDİRİM', eski: '₺450,00' }],
      [ean13('270000700250'), { ad: 'Kuzu kıyma', fiyat: '137,50 ₺', cipler: ['250 g'], birim: '₺550,00 / kg', rozet: '', eski: '' }],
      // 0,435 falls just short of its half in binary.
      [ean13('270012400580'), { ad: 'Maydanoz', fiyat: '0,44 ₺', cipler: ['580 g'], birim: '₺0,75 / kg', rozet: '', eski: '' }],
      [OZEL_PAKET, { ad: 'Özel paket', fiyat: '99,00 ₺', ...sade }],
      [ean13('279999900750'), null],
      [ean13('290012300750'), null],
      [yanlisDenetim, null],
    ];
    await kioskIle({ veri: { urunler, 'fiyat-ayar': ayar } }, async (oturum, page) => {
      for (const [kod, beklenen] of durumlar) {
        await okut(page, kod);
        assert.deepEqual(await kart(page), beklenen, kod);
        assert.equal(await gorunur(page, '#yok'), beklenen === null, kod);
      }
      const sayim = { o: { '00123': 1, '45': 1, '7': 1, '00124': 1, [OZEL_PAKET]: 1 }, y: Object.fromEntries(durumlar.slice(5).map(([kod]) => [kod, 1])) };
      assert.deepEqual(await istatistikYazildi(oturum, sayim), sayim);
    });
  });

  test('priced labels show the label price; a shorter product number finds the product kept with more zeros', async () => {
    const ayar = { terazi: 'fiyat', teraziOnek: '27', teraziHane: 4 };
    await kioskIle({ veri: { urunler, 'fiyat-ayar': ayar } }, async (oturum, page) => {
      await okut(page, ean13('270123001250'));
      assert.deepEqual(await kart(page), { ad: 'Domates', fiyat: '12,50 ₺', cipler: [], birim: '₺30,00 / kg', rozet: '', eski: '' });
      await okut(page, ean13('270045003600'));
      assert.deepEqual(await kart(page), { ad: 'Beyaz peynir', fiyat: '36,00 ₺', cipler: [], birim: '₺240,00 / kg', rozet: '', eski: '' });
    });
  });

  test('off by default', async () => {
    await kioskIle({ veri: { urunler } }, async (oturum, page) => {
      await okut(page, ean13('270012300750'));
      assert.equal(await gorunur(page, '#yok'), true);
    });
  });
});
