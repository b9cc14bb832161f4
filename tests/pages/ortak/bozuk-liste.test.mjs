// A product list file as accidents leave it (a power cut, another editor, a
// restore with the wrong owner), opened by BEMRA and by KUVIL over the real
// store: what can be read is read, anything else is kept aside as it was, the
// newest good generation is opened, the user is told, and no edit loses a product.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, mkdirSync, writeFileSync, readFileSync, readdirSync, lstatSync, symlinkSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { sayfaAc } from '../yardimci/tarayici.mjs';

const urun = (id, barkod, fiyat) => ({ id, barkod, ad: 'Ürün ' + id, fiyat, eski: 0, raf: '', fiyatTarih: 1000 });
const ESKI = [urun('cay', '8690000000011', 42.5), urun('seker', '8690000000028', 31)];
const ESKI_METIN = JSON.stringify(ESKI);

const utf16 = (metin) => Buffer.concat([Buffer.from([0xff, 0xfe]), Buffer.from(metin, 'utf16le')]);

// How the data-set file is left; `okunur`: read as it stands (no box).
const DOSYALAR = [
  { ad: 'cut short', okunur: false, koy: (yol) => writeFileSync(yol, ESKI_METIN.slice(0, 40)) },
  { ad: 'empty', okunur: false, koy: (yol) => writeFileSync(yol, '') },
  { ad: 'NULs after the text', okunur: true, koy: (yol) => writeFileSync(yol, Buffer.concat([Buffer.from(ESKI_METIN), Buffer.alloc(512)])) },
  { ad: 'UTF-8 byte-order mark', okunur: true, koy: (yol) => writeFileSync(yol, '\uFEFF' + ESKI_METIN) },
  { ad: 'UTF-16', okunur: true, koy: (yol) => writeFileSync(yol, utf16(ESKI_METIN)) },
  { ad: 'wrapped in an object', okunur: false, koy: (yol) => writeFileSync(yol, JSON.stringify({ urunler: ESKI })) },
  { ad: 'a folder', okunur: false, koy: (yol) => mkdirSync(join(yol, 'icinde'), { recursive: true }) },
  // The test runs as root, whom no permission stops: a link to itself cannot be opened by anyone.
  { ad: 'unreadable', okunur: false, koy: (yol) => symlinkSync('urunler.json', yol) },
];

const klasorler = [];
after(() => klasorler.forEach((k) => rmSync(k, { recursive: true, force: true })));

// A data folder whose previous save holds the good list and whose list file is left as `dosya` says.
function hazirla(dosya) {
  const klasor = mkdtempSync(join(tmpdir(), 'tanzo-bozuk-'));
  klasorler.push(klasor);
  const veri = join(klasor, 'yerel', 'TANZO', 'Veri');
  mkdirSync(veri, { recursive: true });
  writeFileSync(join(veri, 'urunler.json.bak'), ESKI_METIN);
  dosya.koy(join(veri, 'urunler.json'));
  const bilgi = lstatSync(join(veri, 'urunler.json'));
  const icerik = bilgi.isFile() ? readFileSync(join(veri, 'urunler.json')) : null;
  return { klasor, veri, icerik, turu: turu(bilgi) };
}

const turu = (bilgi) => (bilgi.isSymbolicLink() ? 'bağ' : bilgi.isDirectory() ? 'klasör' : 'dosya');

const PROGRAMLAR = {
  bemra: {
    // The store tells of damage before it hands the list over, and the box opens at once.
    acilinca: (page) => page.waitForFunction(() => window.BEMRA && BEMRA.yuklendi),
    kutuyuGoster: async () => {},
    urunler: (page) => page.evaluate(() => BEMRA.urunler.map((u) => u.id)),
    ekle: (page, u) => page.evaluate((u) => BEMRA.listeyiDegistir(() => void BEMRA.urunler.push(u)), u),
  },
  kuvil: {
    acilinca: (page) => page.waitForFunction(() => window.KUVIL && KUVIL.hazir),
    // Shoppers never see the box: it waits for the administration.
    kutuyuGoster: async (page) => {
      assert.equal(await page.$('dialog.tn-kutu'), null, 'no box on the kiosk screen');
      await page.evaluate(() => KUVIL.yonAc());
    },
    urunler: (page) => page.evaluate(() => KUVIL.urunler.map((u) => u.id)),
    ekle: (page, u) => page.evaluate((u) => KUVIL.depo.degistir(() => void KUVIL.urunler.push(u)), u),
  },
};

for (const [program, p] of Object.entries(PROGRAMLAR)) {
  test(`${program}: every stored file of the table opens its products, is told when damaged, and loses none after two edits`, async () => {
    for (const dosya of DOSYALAR) {
      const h = hazirla(dosya);
      const oturum = await sayfaAc(program, { klasor: h.klasor });
      try {
        const { page } = oturum;
        await p.acilinca(page);
        const saklananlar = () => readdirSync(h.veri).filter((ad) => ad.startsWith('urunler.json.bozuk-'));
        if (dosya.okunur) {
          assert.equal(await page.$('dialog.tn-kutu'), null, dosya.ad);
          assert.deepEqual(saklananlar(), [], dosya.ad);
        } else {
          await p.kutuyuGoster(page);
          const kutu = await page.waitForSelector('dialog.tn-kutu[open]', { timeout: 5000 });
          const [saklanan] = saklananlar();
          assert.ok(saklanan, dosya.ad + ': kept aside');
          const metin = await kutu.evaluate((k) => k.querySelector('p').textContent);
          assert.match(metin, /^Ürün listesi bozuk bulundu; \d\d\.\d\d\.\d{4} \d\d:\d\d tarihli yedek açıldı\. Bozuk dosya saklandı: /, dosya.ad);
          assert.ok(metin.endsWith(join(h.veri, saklanan)), dosya.ad + ': ' + metin);
          await page.click('dialog.tn-kutu button');
          await page.waitForSelector('dialog.tn-kutu', { state: 'detached' });
        }
        assert.deepEqual(await p.urunler(page), ['cay', 'seker'], dosya.ad);

        assert.equal(await p.ekle(page, urun('un', '8690000000035', 20)), true, dosya.ad);
        assert.equal(await p.ekle(page, urun('tuz', '8690000000042', 9)), true, dosya.ad);
        const kayitli = JSON.parse(readFileSync(join(h.veri, 'urunler.json'), 'utf8'));
        assert.deepEqual(kayitli.map((u) => u.id), ['cay', 'seker', 'un', 'tuz'], dosya.ad);
        if (!dosya.okunur) {
          const [saklanan] = saklananlar();
          const yol = join(h.veri, saklanan);
          assert.equal(turu(lstatSync(yol)), h.turu, dosya.ad + ': kept as it was');
          if (h.icerik) assert.deepEqual(readFileSync(yol), h.icerik, dosya.ad + ': not a byte changed');
        }
      } finally {
        await oturum.kapat();
      }
    }
  });
}

test('kuvil: a damaged list with no good generation opens empty and says where the file is, until the administrator closed the box', async () => {
  const klasor = mkdtempSync(join(tmpdir(), 'tanzo-bozuk-'));
  klasorler.push(klasor);
  const veri = join(klasor, 'yerel', 'TANZO', 'Veri');
  mkdirSync(veri, { recursive: true });
  writeFileSync(join(veri, 'urunler.json'), ESKI_METIN.slice(0, 30));
  const oturum = await sayfaAc('kuvil', { klasor });
  try {
    const { page } = oturum;
    await PROGRAMLAR.kuvil.acilinca(page);
    await page.evaluate(() => KUVIL.yonAc());
    const kutu = await page.waitForSelector('dialog.tn-kutu[open]', { timeout: 5000 });
    const [saklanan] = readdirSync(veri).filter((ad) => ad.startsWith('urunler.json.bozuk-'));
    assert.equal(
      await kutu.evaluate((k) => k.querySelector('p').textContent),
      'Ürün listesi bozuk bulundu ve sağlam bir yedeği yok; liste boş açıldı. Bozuk dosya saklandı: ' + join(veri, saklanan),
    );
    assert.equal(readFileSync(join(veri, saklanan), 'utf8'), ESKI_METIN.slice(0, 30));
    // The administration closing by itself leaves the box for its next opening.
    await page.evaluate(() => KUVIL.yonKapat());
    await page.waitForSelector('dialog.tn-kutu', { state: 'detached' });
    await page.evaluate(() => KUVIL.yonAc());
    await page.waitForSelector('dialog.tn-kutu[open]', { timeout: 5000 });
    await page.click('dialog.tn-kutu button');
    await page.waitForSelector('dialog.tn-kutu', { state: 'detached' });
    await page.evaluate(() => {
      KUVIL.yonKapat();
      KUVIL.yonAc();
    });
    // The administration shows what waits for it as it opens.
    assert.equal(await page.$('dialog.tn-kutu'), null, 'a closed box does not come again');
    assert.deepEqual(await page.evaluate(() => KUVIL.urunler), []);
  } finally {
    await oturum.kapat();
  }
});
