// The administration: product import, quick price fix, campaigns, statistics and settings.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { karsitliklar } from '../yardimci/okunurluk.mjs';
import { bekleyin, bildirimler, istatistikYazildi, kioskIle, kosul, okNotu, okuJson, okut, sekmeSec, urun, yazi, yazilanaKadar, yonetimeGir } from './yardimci.mjs';

const DOSYALAR = join(dirname(fileURLToPath(import.meta.url)), '..', 'dosyalar');

async function ice(page, metin) {
  await page.fill('#iceMetin', metin);
  await page.click('#aktar');
  await okNotu(page);
}

describe('product import', () => {
  test('a row for a listed code sets price, old price and name, written at once after a reload', async () => {
    const veri = { urunler: [urun('8690000000012', 'Eski ad', 90, { mensei: 'Rize' })] };
    await kioskIle({ veri }, async (oturum, page) => {
      await yonetimeGir(page);
      // The label program adds a product after the kiosk read the list.
      oturum.yaz('urunler', [...veri.urunler, urun('8690000000029', 'BEMRA ürünü', 12)]);
      await page.fill('#iceMetin', '8690000000012;Çay;80;100');
      assert.equal(await yazi(page, '#iceDurum'), '1 satır okundu');
      const once = Date.now();
      await page.click('#aktar');
      await okNotu(page);
      assert.deepEqual((await bildirimler(page)).at(-1), { metin: '0 ürün eklendi, 1 fiyat güncellendi.', tur: 'ok' });
      const [cay, bemra] = await okuJson(oturum, 'urunler');
      assert.equal(bemra.ad, 'BEMRA ürünü');
      assert.deepEqual({ ...cay, fiyatTarih: undefined }, { ...urun('8690000000012', 'Çay', 80, { eski: 100, mensei: 'Rize' }), id: veri.urunler[0].id, fiyatTarih: undefined });
      assert.ok(cay.fiyatTarih >= once - 60_000);
      assert.equal(await page.inputValue('#iceMetin'), '');
      assert.equal(await yazi(page, '#urunSayisi'), '2');
    });
  });

  test('merge rules: same price renames only, price 0 adds nothing, new rows always add', async () => {
    const veri = { urunler: [urun('8690000000012', 'Çay', 90)] };
    await kioskIle({ veri }, async (oturum, page) => {
      await yonetimeGir(page);
      await ice(page, [
        'Barkod;Ürün adı;Fiyat;Eski fiyat;Birim;Miktar',
        '8690000000012;Rize çayı;90;;;',
        '8690000000036;Sıfır fiyat;0;;;',
        '8690000000043;Yeni;10;12;kg;2',
        '8690000000043;Yeni tekrar;11;;;',
        ';Barkodsuz;5;;;',
      ].join('\n'));
      assert.equal((await bildirimler(page)).at(-1).metin, '3 ürün eklendi, 0 fiyat güncellendi.');
      const liste = await okuJson(oturum, 'urunler');
      assert.deepEqual(liste.map((u) => [u.barkod, u.ad, u.fiyat]), [
        ['8690000000012', 'Rize çayı', 90], ['8690000000043', 'Yeni', 10], ['8690000000043', 'Yeni tekrar', 11], ['', 'Barkodsuz', 5],
      ]);
      assert.equal(liste[0].fiyatTarih, undefined, 'no price change, no new time');
      const yeni = liste[1];
      assert.deepEqual(Object.keys(yeni).slice(0, 4), ['id', 'adet', 'eklendi', 'fiyatTarih']);
      assert.deepEqual([yeni.adet, yeni.eski, yeni.birim, yeni.miktar, yeni.eklendi === yeni.fiyatTarih], [1, 12, 'kg', 2, true]);
      assert.notEqual(liste[1].id, liste[2].id);
    });
  });

  test('a chosen file that is not UTF-8 is read as Windows-1254', async () => {
    await kioskIle({}, async (oturum, page) => {
      await yonetimeGir(page);
      const buffer = Buffer.from([...Buffer.from('8690000000012;'), 0xde, 0x65, 0x6b, 0x65, 0x72, 0x20, 0xfd, ...Buffer.from(';55')]);
      await page.setInputFiles('#iceDosya', { name: 'liste.csv', mimeType: 'text/csv', buffer });
      await kosul(page, () => document.getElementById('iceMetin').value !== '');
      assert.equal(await page.inputValue('#iceMetin'), '8690000000012;Şeker ı;55');
      assert.equal(await yazi(page, '#iceDurum'), '1 satır okundu');
    });
  });
});

describe('spreadsheet files', () => {
  test('UTF-16 text and an Excel CSV: stored codes in other forms update, lost codes and negative prices are left out', async () => {
    const veri = { urunler: [urun('8690000000012', 'Yağ', 90), urun('8690000000029', 'Açacak', 20)] };
    await kioskIle({ veri }, async (oturum, page) => {
      await yonetimeGir(page);
      const oku = async (dosya, durum) => {
        await page.setInputFiles('#iceDosya', join(DOSYALAR, dosya));
        await kosul(page, () => document.getElementById('iceMetin').value !== '');
        assert.equal(await yazi(page, '#iceDurum'), durum, dosya);
        await page.click('#aktar');
        await kosul(page, () => document.getElementById('iceMetin').value === '');
      };
      await oku('excel-unicode.txt', '3 satır okundu');
      assert.deepEqual((await bildirimler(page)).at(-1).metin, '1 ürün eklendi, 2 fiyat güncellendi.');
      await oku('excel-bilimsel.csv', '2 satır okundu · 2 barkodu bozuk, 1 eksi fiyatlı satır atlandı');
      const liste = await okuJson(oturum, 'urunler');
      assert.deepEqual(liste.map((u) => [u.barkod, u.ad, u.fiyat, u.eski]), [
        ['8690000000012', 'Ayçiçek Yağı 1 Lt', 89.9, 99.9],
        ['8690000000029', 'Işıklı Şişe Açacağı', 1234.5, 0],
        ['8690000000036', 'Çay "Rize" 500 g', 45.5, 0],
        ['8690000000067', 'Monitör 24" LED', 5000, 0],
        ['8690000000081', 'Klavye', 1000000, 0],
      ]);
    });
  });
});

describe('workbooks and binary files', () => {
  test('an Excel workbook is read as it is; a legacy .xls is refused and leaves nothing to import', async () => {
    await kioskIle({ veri: { urunler: [] } }, async (oturum, page) => {
      await yonetimeGir(page);
      await page.setInputFiles('#iceDosya', join(DOSYALAR, 'eski-excel.xls'));
      await kosul(page, () => /okunamadı/.test(document.getElementById('iceDurum').textContent));
      assert.equal(await yazi(page, '#iceDurum'), "Bu dosya okunamadı: Excel'de 'CSV UTF-8' olarak kaydedip tekrar deneyin.");
      assert.equal(await page.inputValue('#iceMetin'), '');
      // Written by LibreOffice: prices are number cells, read with no marks at all.
      await page.setInputFiles('#iceDosya', join(DOSYALAR, 'excel-liste.xlsx'));
      await kosul(page, () => /satır okundu/.test(document.getElementById('iceDurum').textContent));
      assert.equal(await yazi(page, '#iceDurum'), '3 satır okundu');
      await page.click('#aktar');
      await kosul(page, () => document.getElementById('iceDurum').textContent === '');
      const liste = await okuJson(oturum, 'urunler');
      assert.deepEqual(liste.map((u) => [u.barkod, u.ad, u.fiyat, u.eski]), [
        ['8690000000005', 'Ayçiçek Yağı 5 L', 1011, 0],
        ['8690000000012', 'Işıklı Şişe Açacağı', 2761.5, 3000],
        ['8690000000029', 'Kablo', 45, 0],
      ]);
    });
  });
});

describe('quick price fix', () => {
  const veri = {
    urunler: [
      urun('8690000000012', 'Filiz çay 1 kg', 90, { eski: 120 }),
      urun('8690000000029', 'Çaykur çay', 70, { kategori: 'İçecek' }),
      urun('ça', 'Kısa kodlu', 5, { raf: 'Şeker rafı' }),
    ],
  };

  test('choosing by code, or by more than two letters of name, code, shelf or category, Turkish letters and case alike', async () => {
    await kioskIle({ veri }, async (oturum, page) => {
      await yonetimeGir(page);
      const durumlar = [
        ['çay', 'Filiz çay 1 kg · şu an ₺90,00'],
        ['ÇAY', 'Filiz çay 1 kg · şu an ₺90,00'],
        ['cay', 'Filiz çay 1 kg · şu an ₺90,00'],
        ['KISA', 'Kısa kodlu · şu an ₺5,00'],
        ['seker', 'Kısa kodlu · şu an ₺5,00'],
        ['icecek', 'Çaykur çay · şu an ₺70,00'],
        ['0000029', 'Çaykur çay · şu an ₺70,00'],
        [' 8690000000029 ', 'Çaykur çay · şu an ₺70,00'],
        ['ça', 'Kısa kodlu · şu an ₺5,00'],
        ['ka', 'Bulunamadı'],
        ['', ''],
      ];
      for (const [arama, durum] of durumlar) {
        await page.fill('#hizliAra', arama);
        assert.equal(await yazi(page, '#hizliDurum'), durum, arama);
      }
    });
  });

  test('saving changes price and its time only, after reading the list afresh', async () => {
    await kioskIle({ veri }, async (oturum, page) => {
      await yonetimeGir(page);
      await page.click('#hizliKaydet');
      assert.deepEqual((await bildirimler(page)).at(-1), { metin: 'Ürün ve fiyat seçin.', tur: 'h' });
      await page.fill('#hizliAra', 'filiz');
      await page.fill('#hizliFiyat', '0');
      await page.click('#hizliKaydet');
      assert.equal((await bildirimler(page)).length, 3);

      const tazeListe = structuredClone(veri.urunler);
      tazeListe[0].raf = 'BEMRA değiştirdi';
      oturum.yaz('urunler', tazeListe);
      // More than ten times the old price: asked once; no keeps everything as it was.
      await page.fill('#hizliFiyat', '1.234,50');
      const sorular = [];
      page.once('dialog', (d) => { sorular.push(d.message()); d.dismiss(); });
      await page.click('#hizliKaydet');
      assert.deepEqual(sorular, ['Fiyat ₺90,00 iken ₺1.234,50 olacak: 10 kattan fazla fark var. Kaydedilsin mi?']);
      assert.equal(await page.inputValue('#hizliFiyat'), '1.234,50');
      assert.deepEqual(await okuJson(oturum, 'urunler'), tazeListe);
      page.once('dialog', (d) => { sorular.push(d.message()); d.accept(); });
      await page.click('#hizliKaydet');
      await okNotu(page);
      assert.equal(sorular.length, 2);
      assert.equal((await bildirimler(page)).at(-1).metin, 'Filiz çay 1 kg: ₺1.234,50 (BEMRA\'da “fiyatı değişen” olarak işaretlendi)');
      const [filiz] = await okuJson(oturum, 'urunler');
      assert.deepEqual({ ...filiz, fiyatTarih: 0 }, { ...tazeListe[0], fiyat: 1234.5, fiyatTarih: 0 });
      assert.equal(typeof filiz.fiyatTarih, 'number');
      for (const alan of ['#hizliAra', '#hizliFiyat']) assert.equal(await page.inputValue(alan), '');
      assert.equal(await yazi(page, '#hizliDurum'), '');
    });
  });

  test('a product that vanished from the store is skipped without a word', async () => {
    await kioskIle({ veri }, async (oturum, page) => {
      await yonetimeGir(page);
      await page.fill('#hizliAra', 'filiz');
      await page.fill('#hizliFiyat', '99');
      oturum.yaz('urunler', veri.urunler.slice(1));
      await page.click('#hizliKaydet');
      await page.clock.runFor(1_000);
      assert.deepEqual((await okuJson(oturum, 'urunler')).map((u) => u.fiyat), [70, 5]);
      assert.equal((await bildirimler(page)).length, 1);
      assert.equal(await page.inputValue('#hizliAra'), 'filiz');
    });
  });
});

describe('settings', () => {
  const sinirlar = [['#ayar-bos', '5', 10, 'bos'], ['#ayar-bos', '1000', 600, 'bos'], ['#ayar-bos', '', 10, 'bos'],
    ['#ayar-sure', '7.9', 7, 'sure'], ['#ayar-sl', '0', 3, 'sl'], ['#ayar-sure', '-4', 3, 'sure'],
    ['#ayar-teraziHane', '9', 6, 'teraziHane'], ['#ayar-teraziHane', '', 4, 'teraziHane']];

  test('timings are cut to whole seconds and held within their limits when the field is left', async () => {
    await kioskIle({}, async (oturum, page) => {
      await yonetimeGir(page);
      await sekmeSec(page, 'Ayarlar');
      for (const [alan, girilen, beklenen, ad] of sinirlar) {
        await page.fill(alan, '42');
        await page.press(alan, 'Tab');
        await page.fill(alan, girilen);
        await page.press(alan, 'Tab');
        assert.equal(await page.inputValue(alan), String(beklenen), `${ad} ${girilen}`);
        assert.ok(await yazilanaKadar(oturum, 'fiyat-ayar', (k) => k?.[ad] === beklenen), `${ad} ${girilen} stored`);
      }
    });
  });

  test('scale labels are switched on with their kind, and only prefixes 20 to 29 are kept', async () => {
    await kioskIle({}, async (oturum, page) => {
      await yonetimeGir(page);
      await sekmeSec(page, 'Ayarlar');
      assert.deepEqual([await page.inputValue('#ayar-terazi'), await page.inputValue('#ayar-teraziOnek'), await page.inputValue('#ayar-teraziHane')],
        ['', '27 28 29', '5']);
      await page.selectOption('#ayar-terazi', 'agirlik');
      await page.fill('#ayar-teraziOnek', '20, 31; 2a 29 29');
      await page.press('#ayar-teraziOnek', 'Tab');
      assert.equal(await page.inputValue('#ayar-teraziOnek'), '20 29');
      const kayit = await yazilanaKadar(oturum, 'fiyat-ayar', (k) => k?.teraziOnek === '20 29');
      assert.equal(kayit?.terazi, 'agirlik');
    });
  });

  test('name, line and colour reach the screen when the administration closes', async () => {
    await kioskIle({}, async (oturum, page) => {
      await yonetimeGir(page);
      await sekmeSec(page, 'Ayarlar');
      await page.fill('#ayar-ad', 'Köşe Bakkal');
      await page.fill('#ayar-alt', 'Fiyat sorgula');
      await page.click('#renkler button:text-is("Mavi")');
      assert.equal(await yazi(page, '#magazaAd'), 'Mağazamız');
      await page.keyboard.press('Escape');
      assert.equal(await page.isVisible('#yonetim'), false);
      assert.equal(await yazi(page, '#magazaAd'), 'Köşe Bakkal');
      assert.equal(await yazi(page, '#magazaAlt'), 'Fiyat sorgula');
      const renkler = await page.evaluate(() => ['--vurgu', '--acik'].map((d) => document.documentElement.style.getPropertyValue(d)));
      assert.deepEqual(renkler, ['#2563eb', 'rgb(102,146,241)']);
      const kayit = await yazilanaKadar(oturum, 'fiyat-ayar', (k) => k?.renk === '#2563eb');
      assert.deepEqual([kayit.ad, kayit.alt], ['Köşe Bakkal', 'Fiyat sorgula']);
    });
  });

  test('every control of the settings, and each choice of its lists, reads at a contrast of 4.5:1 or more', async () => {
    await kioskIle({}, async (oturum, page) => {
      await yonetimeGir(page);
      await sekmeSec(page, 'Ayarlar');
      const olcumler = await karsitliklar(page, '#sekme-ayar :is(label, .alan, input, select, option, button, textarea)');
      assert.ok(olcumler.filter((o) => o.ad.startsWith('option')).length >= 5, 'the lists\' choices are measured');
      assert.deepEqual(olcumler.filter((o) => o.oran < 4.5), []);
    });
  });

  test('campaign rows and the ticker are edited and saved; a titleless slide stays out of the show', async () => {
    const veri = { 'fiyat-ayar': { slaytlar: [{ e: 'Kampanya', b: 'Bayram', a: '' }] } };
    await kioskIle({ veri }, async (oturum, page) => {
      await yonetimeGir(page);
      await sekmeSec(page, 'Kampanyalar');
      assert.equal(await page.isVisible('#sekme-urun'), false);
      await page.click('#slaytEkle');
      await page.fill('.kampanya-satir:nth-child(2) .kampanya-b', 'Okula dönüş');
      await page.click('.kampanya-satir:nth-child(1) .kampanya-sil');
      await page.uncheck('#oto');
      await page.fill('#kayanMetin', 'Duyuru bir\nDuyuru iki');
      const kayit = await yazilanaKadar(oturum, 'fiyat-ayar', (k) => k?.kayan === 'Duyuru bir\nDuyuru iki');
      assert.deepEqual(kayit.slaytlar, [{ e: 'Kampanya', b: 'Okula dönüş', a: '' }]);
      assert.equal(kayit.oto, false);
      assert.equal(await page.isVisible('#kayan'), false, 'the ticker changes only when the administration closes');
      await page.click('#yonKapat');
      assert.equal(await page.isVisible('#kayan'), true);
      await page.mouse.click(600, 400);
      await page.clock.runFor(46_000);
      assert.equal(await yazi(page, '#slaytBaslik'), 'Okula dönüş');
      await yonetimeGir(page);
      assert.equal(await page.isVisible('#sekme-kampanya'), true, 'the chosen tab stays chosen');
    });
  });
});

describe('statistics', () => {
  test('top codes with names, codes not found, and the export with CR LF', async () => {
    const veri = {
      urunler: [urun('8690000000012', 'Çay', 80)],
      'fiyat-istatistik': { o: { '111111': 2, '8690000000012': 5, '222222': 2 }, y: { '404': 1 } },
    };
    await kioskIle({ veri }, async (oturum, page) => {
      await okut(page, '55 5');
      await istatistikYazildi(oturum, { ...veri['fiyat-istatistik'], y: { '404': 1, '555': 1 } });
      await yonetimeGir(page);
      await sekmeSec(page, 'İstatistik');
      const satirlar = await page.$$eval('#enCok tr', (t) => t.map((s) => [...s.cells].map((h) => h.textContent)));
      assert.deepEqual(satirlar, [['Çay', '8690000000012', '5'], ['—', '111111', '2'], ['—', '222222', '2']]);
      assert.equal(await yazi(page, '#bulunamayanlar'), 'Bulunamayan barkodlar: 404, 555');
      await page.click('#bulunamayanAktar');
      await okNotu(page);
      const yol = join(oturum.disaKlasor, 'bulunamayan-barkodlar.csv');
      assert.equal((await bildirimler(page)).at(-1).metin, 'Kaydedildi: ' + yol);
      assert.equal(readFileSync(yol, 'utf8'), '\ufeffBarkod;Okutma\r\n404;1\r\n555;1');
    });
  });

  test('codes not found are exported as text cells: quoted, and never a formula', async () => {
    const veri = { 'fiyat-istatistik': { o: {}, y: { '=HYPERLINK("http://ornek.test")': 2, 'a;b': 1, '-5': 1 } } };
    await kioskIle({ veri }, async (oturum, page) => {
      await yonetimeGir(page);
      await sekmeSec(page, 'İstatistik');
      await page.click('#bulunamayanAktar');
      await okNotu(page);
      assert.equal(
        readFileSync(join(oturum.disaKlasor, 'bulunamayan-barkodlar.csv'), 'utf8'),
        '\ufeffBarkod;Okutma\r\n"\'=HYPERLINK(""http://ornek.test"")";2\r\n"a;b";1\r\n\'-5;1',
      );
    });
  });

  test('reset asks first; the export of nothing holds the header line alone', async () => {
    const veri = { 'fiyat-istatistik': { o: { '8690000000012': 5 }, y: { '404': 1 } } };
    await kioskIle({ veri }, async (oturum, page) => {
      await yonetimeGir(page);
      await sekmeSec(page, 'İstatistik');
      const sorular = [];
      page.once('dialog', (d) => { sorular.push(d.message()); d.dismiss(); });
      await page.click('#istatistikSifirla');
      assert.equal((await page.$$('#enCok tr')).length, 1);
      assert.deepEqual(await okuJson(oturum, 'fiyat-istatistik'), veri['fiyat-istatistik']);
      page.once('dialog', (d) => { sorular.push(d.message()); d.accept(); });
      await page.click('#istatistikSifirla');
      assert.deepEqual(sorular, ['İstatistik sıfırlansın mı?', 'İstatistik sıfırlansın mı?']);
      assert.equal(await yazi(page, '#enCok'), 'Henüz okutma yok.');
      assert.equal(await yazi(page, '#bulunamayanlar'), 'Bulunamayan barkodlar: yok');
      await bekleyin(async () => (await oturum.oku('fiyat-istatistik')) === '{"o":{},"y":{}}');
      assert.deepEqual(await okuJson(oturum, 'fiyat-istatistik'), { o: {}, y: {} });
      await page.click('#bulunamayanAktar');
      await okNotu(page);
      assert.equal(readFileSync(join(oturum.disaKlasor, 'bulunamayan-barkodlar.csv'), 'utf8'), '\ufeffBarkod;Okutma\r\n');
    });
  });

  test('closing the program asks first', async () => {
    await kioskIle({}, async (oturum, page) => {
      await yonetimeGir(page);
      let soru = '';
      page.once('dialog', (d) => { soru = d.message(); d.dismiss(); });
      await page.click('#programKapat');
      assert.equal(soru, 'KUVIL kapatılsın mı?');
      assert.equal(await page.isVisible('#yonetim'), true);
    });
  });
});
