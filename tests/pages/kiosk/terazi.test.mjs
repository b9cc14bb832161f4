// Scale labels read in Node: the kiosk's state and scale scripts run on the shared library.
// The Chromium tests in tarama.test.mjs show the card; these decide the cases.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { describe, test } from 'node:test';
import vm from 'node:vm';
import { ortakYukle, yerli } from '../yardimci/ortak.mjs';

function kioskYukle() {
  const { window } = ortakYukle({ structuredClone });
  for (const ad of ['durum.js', 'terazi.js']) {
    vm.runInContext(readFileSync(new URL(`../../../pages/kiosk/${ad}`, import.meta.url), 'utf8'), window, { filename: ad });
  }
  return window.KUVIL;
}

function ean13(on12) {
  const toplam = [...on12].reduce((t, r, i) => t + Number(r) * (i % 2 ? 3 : 1), 0);
  return on12 + ((10 - (toplam % 10)) % 10);
}

const K = kioskYukle();
const urun = (barkod, ad, fiyat, ek = {}) => ({ barkod, ad, fiyat, eski: 0, birim: 'adet', miktar: 0, ...ek });

function etiket(urunler, ayar, kod) {
  K.ayar = K.ayarKur(ayar);
  K.kodlar = new Map(urunler.map((u) => [u.barkod, u]));
  const sonuc = K.teraziEtiketi(kod);
  return sonuc && yerli({ ad: sonuc.urun.ad, fiyat: sonuc.gosterilen.fiyat, eski: sonuc.gosterilen.eski, miktar: sonuc.gosterilen.miktar, birimFiyati: sonuc.birimFiyati });
}

describe('scale labels', () => {
  test('the prefixes named in the setting, in any writing', () => {
    const tablo = [['27 28 29', ['27', '28', '29']], ['27,28', ['27', '28']], ['20; 31 2a 29 29', ['20', '29']], ['', []], [null, []], ['270', []], ['127 28', ['28']]];
    for (const [yazi, beklenen] of tablo) assert.deepEqual(yerli(K.teraziOnekleri(yazi)), beklenen, String(yazi));
  });

  test('a product number is found however many leading zeros the list keeps it with', () => {
    // digits the scale prints, the number it prints, the code the list keeps
    const tablo = [
      [5, '00123', '0123'], [5, '00123', '00123'], [5, '00123', '123'], [5, '00123', '000123'],
      [4, '0123', '00123'], [4, '0123', '000123'], [4, '0123', '123'], [6, '000123', '0123'],
      [5, '12345', '12345'], [5, '01234', '1234'], [4, '0000', '0'],
    ];
    for (const [hane, numara, kayitli] of tablo) {
      const kod = ean13('27' + numara + '0'.repeat(10 - hane - 1) + '5');
      const ayar = { terazi: 'fiyat', teraziOnek: '27', teraziHane: hane };
      assert.equal(etiket([urun(kayitli, 'Ürün', 10)], ayar, kod)?.ad, 'Ürün', `${hane} digits, ${numara} kept as ${kayitli}`);
    }
    const ayar = { terazi: 'fiyat', teraziOnek: '27', teraziHane: 5 };
    assert.equal(etiket([urun('124', 'Başka', 10)], ayar, ean13('270012300500')), null);
    assert.equal(etiket([urun('1230', 'Başka', 10)], ayar, ean13('270012300500')), null);
  });

  test('weighed and priced labels: price, weight and the price of a kilogram', () => {
    const urunler = [
      urun('00123', 'Domates', 30, { birim: 'kg', miktar: 1 }),
      urun('45', 'Peynir', 240, { eski: 300, birim: 'kg', miktar: 1 }),
      urun('7', 'Kıyma', 55, { birim: 'g', miktar: 100 }),
      urun('8', 'Zeytin', 90, { birim: 'kg', miktar: 0.5 }),
      urun('9', 'Ekmek', 12),
    ];
    const agirlik = { terazi: 'agirlik', teraziOnek: '27 28', teraziHane: 5 };
    const fiyat = { terazi: 'fiyat', teraziOnek: '27', teraziHane: 5 };
    const tablo = [
      [agirlik, '270012300750', { ad: 'Domates', fiyat: 22.5, eski: 0, miktar: 750, birimFiyati: '₺30,00 / kg' }],
      [agirlik, '280004501500', { ad: 'Peynir', fiyat: 360, eski: 450, miktar: 1500, birimFiyati: '₺240,00 / kg' }],
      [agirlik, '270000700250', { ad: 'Kıyma', fiyat: 137.5, eski: 0, miktar: 250, birimFiyati: '₺550,00 / kg' }],
      [agirlik, '270000800200', { ad: 'Zeytin', fiyat: 36, eski: 0, miktar: 200, birimFiyati: '₺180,00 / kg' }],
      [agirlik, '270000900500', { ad: 'Ekmek', fiyat: 6, eski: 0, miktar: 500, birimFiyati: '₺12,00 / kg' }],
      [fiyat, '270012301250', { ad: 'Domates', fiyat: 12.5, eski: 0, miktar: 0, birimFiyati: '₺30,00 / kg' }],
      [fiyat, '280012301250', null],
      [{ ...agirlik, terazi: '' }, '270012300750', null],
    ];
    for (const [ayar, on12, beklenen] of tablo) assert.deepEqual(etiket(urunler, ayar, ean13(on12)), beklenen, on12);
    const kod = ean13('270012300750');
    const bozuk = kod.slice(0, 12) + ((Number(kod[12]) + 1) % 10);
    assert.equal(etiket(urunler, agirlik, bozuk), null);
    assert.equal(etiket(urunler, agirlik, '2' + kod), null);
  });
});
