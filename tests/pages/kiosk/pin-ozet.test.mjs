// The kiosk's PIN digests in Node: the script road (used without Web Crypto) against Node's own
// PBKDF2, and the digest text read back on both roads.
import assert from 'node:assert/strict';
import { pbkdf2Sync, randomBytes, webcrypto } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { describe, test } from 'node:test';
import vm from 'node:vm';

function yukle(crypto) {
  const KUVIL = {};
  const TN = { metin: (d) => (d == null ? '' : String(d)) };
  const baglam = vm.createContext({ TextEncoder, btoa, atob, crypto, TN, window: { KUVIL, TN } });
  baglam.globalThis = baglam;
  vm.runInContext(readFileSync(new URL('../../../pages/kiosk/pin-ozet.js', import.meta.url), 'utf8'), baglam);
  return KUVIL;
}

const betikle = yukle({ getRandomValues: (d) => webcrypto.getRandomValues(d) });
const webCryptoIle = yukle(webcrypto);

describe('PIN digests', () => {
  test('the script road gives the same bytes as PBKDF2-HMAC-SHA-256', () => {
    const durumlar = [['1234', Buffer.alloc(16), 1], ['0000', randomBytes(16), 2], ['9876', randomBytes(16), 1000],
      ['x'.repeat(65), randomBytes(40), 3], ['', Buffer.alloc(0), 2]];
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
