// A product list file that cannot be replaced: both pages say so, keep what
// was typed, and store it once the file can be written again.
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { chmodSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { bemraAc, acilinca, kapaninca, bildirimler } from "../etiket/yardimci.mjs";
import { kioskAc, kioskIle, sekmeSec, yonetimeGir, kosul, bildirimler as kioskBildirimleri } from "../kiosk/yardimci.mjs";

const HATA = { metin: "Ürün listesi kaydedilemedi; değişiklik kaydedilmedi.", tur: "h" };

// Root writes read-only files and folders all the same: it gets an immutable file instead.
function saltOkunur(veriKlasoru, acik, ad = "urunler") {
  if (process.getuid() === 0) {
    execFileSync("chattr", [acik ? "+i" : "-i", join(veriKlasoru, `${ad}.json`)], { stdio: "ignore" });
  } else {
    chmodSync(veriKlasoru, acik ? 0o555 : 0o755);
  }
}

test("a read-only product list: error notices on both pages, nothing typed lost", async (t) => {
  const klasor = mkdtempSync(join(tmpdir(), "tanzo-salt-"));
  const urun = { id: "a", barkod: "1001", ad: "Çay", fiyat: 10, eski: 0, raf: "A1", adet: 1, fiyatTarih: 1000, basildi: 2000 };
  const b = await bemraAc({ urunler: [urun] }, { klasor });
  const k = await kioskAc({ klasor });
  const ilk = b.oku("urunler");
  try {
    try {
      saltOkunur(b.veriKlasoru, true);
    } catch {
      t.skip("the data file cannot be made read-only here (chattr)");
      return;
    }
    const { page: bp } = b;
    await bp.click('tr[data-id="a"] .duzenle');
    await acilinca(bp, "dlg-urun");
    await bp.fill("#d-raf", "R5");
    await bp.click("#d-kaydet");
    await bp.waitForSelector("#bildirim .bld.h");
    assert.deepEqual((await bildirimler(bp)).at(-1), { metin: HATA.metin, tur: "bld h" });
    assert.equal(await bp.isVisible("#dlg-urun"), true);
    assert.equal(await bp.inputValue("#d-raf"), "R5");
    assert.equal(await bp.evaluate(() => BEMRA.urunler[0].raf), "A1", "the change is taken back until stored");

    const { page: kp } = k;
    await yonetimeGir(kp);
    await kp.evaluate(() => document.getElementById("bildirim").replaceChildren());
    await kp.fill("#hizliAra", "1001");
    await kp.fill("#hizliFiyat", "12");
    await kp.click("#hizliKaydet");
    await kosul(kp, () => document.querySelector("#bildirim .bld.h"));
    await kp.fill("#iceMetin", "1002;Şeker;30");
    await kp.click("#aktar");
    await kosul(kp, () => document.querySelectorAll("#bildirim .bld.h").length === 2);
    assert.deepEqual((await kioskBildirimleri(kp)).map((x) => x.metin), [HATA.metin, HATA.metin]);
    assert.deepEqual([await kp.inputValue("#hizliFiyat"), await kp.inputValue("#iceMetin")], ["12", "1002;Şeker;30"]);
    assert.equal(b.oku("urunler"), ilk);

    // Writable again: the same buttons store what was kept.
    saltOkunur(b.veriKlasoru, false);
    await bp.click("#d-kaydet");
    await kapaninca(bp, "dlg-urun");
    await kp.click("#hizliKaydet");
    await kp.click("#aktar");
    const liste = await b.kayitli((l) => l.length === 2 && l[0].fiyat === 12);
    assert.deepEqual([liste[0].raf, liste[0].fiyat, liste[1].ad], ["R5", 12, "Şeker"]);
  } finally {
    try {
      saltOkunur(b.veriKlasoru, false);
    } catch {}
    await k.kapat();
    await b.kapat();
    rmSync(klasor, { recursive: true, force: true });
  }
});

test("a settings file that cannot be replaced: a new kiosk PIN is refused with a notice, the old one stays", async (t) => {
  await kioskIle({ veri: { "fiyat-ayar": { bilinmeyen: 5 } } }, async (oturum, page) => {
    await yonetimeGir(page);
    const oncekiPin = await page.evaluate(() => KUVIL.ayar.pin);
    try {
      saltOkunur(oturum.veriKlasoru, true, "fiyat-ayar");
    } catch {
      t.skip("the data file cannot be made read-only here (chattr)");
      return;
    }
    try {
      await page.evaluate(() => document.getElementById("bildirim").replaceChildren());
      await sekmeSec(page, "Ayarlar");
      await page.fill("#ayar-pin", "4321");
      await page.press("#ayar-pin", "Tab");
      await page.fill("#ayar-pin-tekrar", "4321");
      await page.press("#ayar-pin-tekrar", "Tab");
      await kosul(page, () => document.querySelector("#bildirim .bld.h"));
      assert.deepEqual((await kioskBildirimleri(page)).map((x) => x.metin), ["PIN kaydedilemedi; eski PIN geçerli."]);
      assert.equal(await page.evaluate(() => KUVIL.ayar.pin), oncekiPin);
    } finally {
      saltOkunur(oturum.veriKlasoru, false, "fiyat-ayar");
    }
  });
});

// The server in a user and mount namespace of its own, its data folder on a
// small tmpfs that another file has filled: a disk that is really full.
const DOLU_DISK = [
  "unshare", "-Urm", "sh", "-c",
  'veri="$LOCALAPPDATA/TANZO/Veri"; kopya=$(mktemp -d) && cp -a "$veri/." "$kopya/" && ' +
    'mount -t tmpfs -o size=64k tanzo "$veri" && cp -a "$kopya/." "$veri/" || exit 1; ' +
    'dd if=/dev/zero of="$veri/dolgu" bs=1k 2>/dev/null; exec "$@"',
  "sh",
];

test("a full disk: the product list's notice says so and the dialog keeps what was typed", async (t) => {
  try {
    execFileSync("unshare", ["-Urm", "true"], { stdio: "ignore" });
  } catch {
    t.skip("no user namespace for an unprivileged process here");
    return;
  }
  const urun = { id: "a", barkod: "1001", ad: "Çay", fiyat: 10, eski: 0, raf: "A1", adet: 1, fiyatTarih: 1000, basildi: 2000 };
  const b = await bemraAc({ urunler: [urun] }, { sarmalayici: DOLU_DISK });
  try {
    const { page } = b;
    await page.click('tr[data-id="a"] .duzenle');
    await acilinca(page, "dlg-urun");
    await page.fill("#d-raf", "R5");
    await page.click("#d-kaydet");
    await page.waitForSelector("#bildirim .bld.h");
    assert.deepEqual(await bildirimler(page), [
      { metin: "Ürün listesi kaydedilemedi: diskte yer kalmadı; değişiklik kaydedilmedi.", tur: "bld h" },
    ]);
    assert.equal(await page.inputValue("#d-raf"), "R5");
    assert.equal(await page.evaluate(() => BEMRA.urunler[0].raf), "A1");
  } finally {
    await b.kapat();
  }
});
