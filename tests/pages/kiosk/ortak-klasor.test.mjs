// The kiosk on a shared list folder, over the program's own bindings: set in the
// administration, scans answered from the list in hand while the folder is away
// with a mark saying since when it is not known current, and caught up once it is back.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { mkdirSync, mkdtempSync, renameSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { kioskAc, kosul, okNotu, okut, sekmeSec, urun, yazi, yonetimeGir } from './yardimci.mjs';

const ISARET = /^liste güncel değil · \d\d\.\d\d\.\d{4} \d\d:\d\d$/;
const KOD = '8690000000012';

async function fiyatOkut(page) {
  await okut(page, KOD);
  await kosul(page, () => !document.getElementById('sonuc').hidden);
  const fiyat = (await yazi(page, '#fiyatTam')) + (await yazi(page, '#fiyatKurus'));
  await page.clock.runFor(9_000);
  return fiyat;
}

test('the folder away: scans answered from the list in hand, marked with its time in the corner and the administration; caught up once back; a start meanwhile answers from the host\'s copy', async () => {
  const kok = mkdtempSync(join(tmpdir(), 'tanzo-kiosk-ortak-'));
  const yol = join(kok, 'ortak');
  const uzakta = join(kok, 'uzakta');
  const veriKlasoru = join(kok, 'pc');
  const liste = (fiyat) => JSON.stringify([urun(KOD, 'Çay 1 kg', fiyat)]);
  mkdirSync(yol);
  writeFileSync(join(yol, 'urunler.json'), liste(89.9));
  let o = await kioskAc({ klasor: veriKlasoru });
  try {
    let { page } = o;
    await yonetimeGir(page);
    await sekmeSec(page, 'Ayarlar');
    await page.fill('#ortakKlasorYolu', yol);
    await page.click('#ortakKlasorKaydet');
    await okNotu(page);
    assert.equal(await yazi(page, '#ortakKlasorDurum'), 'Ürün listesi bu klasörde, diğer bilgisayarlarla ortak.');
    await page.click('#yonKapat');
    assert.equal(await fiyatOkut(page), '89,90 ₺');

    renameSync(yol, uzakta);
    await page.clock.runFor(3_000);
    await kosul(page, () => !document.getElementById('guncellik').hidden);
    assert.match(await yazi(page, '#guncellik'), ISARET);
    assert.equal(await fiyatOkut(page), '89,90 ₺', 'answered from the list in hand');
    await yonetimeGir(page);
    await sekmeSec(page, 'Ürünler');
    assert.match(await yazi(page, '#yonGuncellik'), ISARET);
    await page.click('#yonKapat');

    // Started again while the folder is away: the host's copy of the last good read.
    await o.kapat();
    o = await kioskAc({ klasor: veriKlasoru });
    page = o.page;
    await kosul(page, () => !document.getElementById('guncellik').hidden);
    assert.match(await yazi(page, '#guncellik'), ISARET);
    assert.equal(await fiyatOkut(page), '89,90 ₺');

    // Back, with a price the other PC set meanwhile.
    writeFileSync(join(uzakta, 'urunler.json'), liste(95.5));
    renameSync(uzakta, yol);
    await page.clock.runFor(3_000);
    await kosul(page, () => document.getElementById('guncellik').hidden);
    assert.equal(await fiyatOkut(page), '95,50 ₺');
  } finally {
    await o.kapat();
    rmSync(kok, { recursive: true, force: true });
  }
});
