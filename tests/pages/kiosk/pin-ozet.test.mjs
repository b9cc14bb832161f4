// The kiosk's PIN digests in Node: the script road (used without Web Crypto) against Node's own
// PBKDF2, and the digest text read back on both roads.
import assert from 'node:assert/strict';
import { pbkdf2Sync, webcrypto } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { describe, test } from 'node:test';
import vm from 'node:vm';
import { mutantSecimi } from '../yardimci/ortak.mjs';

function yukle(crypto) {
  const KUVIL = {};
  const TN = { metin: (d) => (d == null ? '' : String(d)) };
  const baglam = vm.createContext({ TextEncoder, btoa, atob, crypto, TN, window: { KUVIL, TN }, ...mutantSecimi() });
  baglam.globalThis = baglam;
  vm.runInContext(readFileSync(new URL('../../../pages/kiosk/pin-ozet.js', import.meta.url), 'utf8'), baglam);
  return KUVIL;
}

const betikle = yukle({ getRandomValues: (d) => webcrypto.getRandomValues(d) });
const webCryptoIle = yukle(webcrypto);

describe('PIN digests', () => {
  test('the script road gives the same bytes as PBKDF2-HMAC-SHA-256', () => {
    const baytlar = (n, adim) => Buffer.from(Array.from({ length: n }, (_, i) => (i * adim + 7) & 0xff));
    const durumlar = [['1234', Buffer.alloc(16), 1], ['0000', baytlar(16, 37), 2], ['9876', baytlar(16, 101), 1000],
      ['x'.repeat(65), baytlar(40, 13), 3], ['', Buffer.alloc(0), 2]];
    for (const [pin, tuz, tur] of durumlar) {
      const bizim = Buffer.from(betikle.pbkdf2Betik(new TextEncoder().encode(pin), new Uint8Array(tuz), tur));
      assert.deepEqual(bizim, pbkdf2Sync(pin, tuz, tur, 32, 'sha256'), `${pin.length} ${tuz.length} ${tur}`);
    }
  });

  for (const [ad, baglam] of [['Web Crypto', webCryptoIle], ['script', betikle]]) {
    test(`a digest made on the ${ad} road matches its PIN only`, async () => {
      const ozet = await baglam.pinOzeti('4321');
      assert.match(ozet, /^pbkdf2-sha256\$100000\$[A-Za-z0-9+/]{22}==\$[A-Za-z0-9+/]{43}=$/);
      const [, tur, tuz, deger] = ozet.split('$');
      assert.equal(pbkdf2Sync('4321', Buffer.from(tuz, 'base64'), Number(tur), 32, 'sha256').toString('base64'), deger);
      assert.equal(await baglam.pinOzetiTutar(ozet, '4321'), true);
      assert.equal(await baglam.pinOzetiTutar(ozet, '4322'), false);
    });
  }

  test('a stored digest that differs from the PIN\'s in any one byte matches nothing', async () => {
    const tuz = Buffer.from('000102030405060708090a0b0c0d0e0f', 'hex');
    const dogru = pbkdf2Sync('1234', tuz, 100000, 32, 'sha256');
    const metin = (deger) => `pbkdf2-sha256$100000$${tuz.toString('base64')}$${deger.toString('base64')}`;
    assert.equal(await webCryptoIle.pinOzetiTutar(metin(dogru), '1234'), true);
    for (const bayt of [0, 1, 16, 30, 31]) {
      const yanlis = Buffer.from(dogru);
      yanlis[bayt] ^= 0x01;
      assert.equal(await webCryptoIle.pinOzetiTutar(metin(yanlis), '1234'), false, `byte ${bayt}`);
    }
  });

  test('digest texts in any other form, or of another iteration count, match nothing', async () => {
    const tuz = Buffer.alloc(16).toString('base64');
    const deger = (tur) => pbkdf2Sync('1234', Buffer.alloc(16), tur, 32, 'sha256').toString('base64');
    const dogru = `pbkdf2-sha256$100000$${tuz}$${deger(100000)}`;
    assert.equal(await webCryptoIle.pinOzetiTutar(dogru, '1234'), true);
    assert.equal(webCryptoIle.pinOzetiGecerli(dogru), true);
    const d = deger(100000);
    for (const metin of ['', '1234', '{{FABRIKA_PIN}}', `pbkdf2-sha512$100000$${tuz}$${d}`, `pbkdf2-sha256$0$${tuz}$${d}`,
      `pbkdf2-sha256$10$${tuz}$${deger(10)}`, `pbkdf2-sha256$0100000$${tuz}$${d}`, `pbkdf2-sha256$999999999$${tuz}$${d}`,
      `pbkdf2-sha256$100000$${tuz}$${d.slice(0, 20)}`, `pbkdf2-sha256$100000$%%%$${d}`, `pbkdf2-sha256$100000$${tuz}$${d}$x`]) {
      assert.equal(await webCryptoIle.pinOzetiTutar(metin, '1234'), false, metin);
      assert.equal(webCryptoIle.pinOzetiGecerli(metin), false, metin);
    }
  });
});
