// The launcher page as the program assembles it, over the real bindings.
import { test } from "node:test";
import assert from "node:assert/strict";
import { existsSync, readdirSync } from "node:fs";
import { join } from "node:path";
import { baslaticiAc, bilgi, cagrilar, casusKur, gruplar, kartlar } from "./yardimci.mjs";

const ISLETME = ["rovek", "posna", "musta", "perko", "filom", "bayim", "pazyo", "depon"];
const TUMU = [...ISLETME, "randa", "yardo", "tanzo"];

async function bekle(kosul, ms = 5000) {
  for (let t = 0; t < ms; t += 50) {
    if (await kosul()) return true;
    await new Promise((r) => setTimeout(r, 50));
  }
  return false;
}

test("the catalogue is drawn in groups with its icons, the search has the focus", async () => {
  const o = await baslaticiAc();
  try {
    const { page } = o;
    assert.equal(await page.title(), "TANZO Masaüstü");
    assert.deepEqual(await gruplar(page), ["İşletme", "Hizmet", "Yönetim"]);
    assert.deepEqual(
      await page.$$eval("#liste .izgara", (iz) => iz.map((i) => i.querySelectorAll(".kart").length)),
      [8, 2, 1],
    );
    assert.deepEqual(await kartlar(page), TUMU);
    const kart = await page.$eval('.kart[data-k="tanzo"]', (k) => ({
      ad: k.querySelector(".ad").textContent,
      aciklama: k.querySelector(".aciklama").textContent,
      simge: k.querySelector("img").src,
      S: S.tanzo,
      logo: document.getElementById("logo").src,
      tab: k.tabIndex,
    }));
    assert.equal(kart.ad, "TANZO Yönetim");
    assert.equal(kart.aciklama, "Ekosistem yönetim paneli");
    assert.match(kart.S, /^data:image\/png;base64,/);
    assert.equal(kart.simge, kart.S);
    assert.equal(kart.logo, kart.S);
    assert.equal(kart.tab, 0);
    assert.equal(await page.evaluate(() => document.activeElement.id), "ara");
    assert.equal(await page.evaluate(() => getComputedStyle(document.querySelector(".grup")).textTransform), "uppercase");
    assert.deepEqual(o.hatalar, []);
  } finally {
    await o.kapat();
  }
});

test("search lower-cases with Turkish rules and does not trim", async () => {
  const o = await baslaticiAc();
  try {
    const { page } = o;
    const ara = async (q) => {
      await page.fill("#ara", q);
      return kartlar(page);
    };
    // "İ" finds "i"; "I" finds "ı" but not "i".
    assert.deepEqual(await ara("İZİN"), ["perko"]);
    assert.deepEqual(await ara("I"), ["posna", "musta", "filom", "bayim", "pazyo", "depon", "randa", "yardo"]);
    // The rows are lower-cased the same way: "FILOM" reads as "fılom".
    assert.deepEqual(await ara("fılom"), ["filom"]);
    assert.deepEqual(await ara("filom"), []);
    assert.deepEqual(await gruplar(page), []);
    assert.deepEqual(await ara("randevu"), ["randa"]);
    assert.deepEqual(await gruplar(page), ["Hizmet"]);
    assert.deepEqual(await ara(" "), TUMU);
    assert.deepEqual(await ara(" rovek"), []);
  } finally {
    await o.kapat();
  }
});

test("clicks open outside selection mode and tick inside it; Enter always opens", async () => {
  const o = await baslaticiAc();
  try {
    const { page } = o;
    await casusKur(page, "tnUygulamaAc");
    const secili = () => page.$$eval(".kart .sec", (s) => s.filter((x) => x.checked).map((x) => x.closest(".kart").dataset.k));

    await page.click('.kart[data-k="musta"] .ad');
    assert.deepEqual(await cagrilar(page, "tnUygulamaAc"), [["musta"]]);
    assert.equal(await bilgi(page), "MUSTA açılıyor…");

    // The invisible checkbox still toggles itself and opens nothing.
    await page.click('.kart[data-k="rovek"] .sec', { force: true });
    assert.deepEqual(await secili(), ["rovek"]);
    assert.equal((await cagrilar(page, "tnUygulamaAc")).length, 1);

    await page.click("#secBtn");
    assert.equal(await page.textContent("#secBtn"), "Seçimi bitir");
    assert.equal(await page.evaluate(() => document.body.classList.contains("kurulum")), true);
    await page.click('.kart[data-k="posna"]');
    await page.click('.kart[data-k="rovek"] img');
    assert.deepEqual(await secili(), ["posna"]);
    assert.equal((await cagrilar(page, "tnUygulamaAc")).length, 1);

    await page.focus('.kart[data-k="yardo"]');
    await page.keyboard.press("Enter");
    assert.deepEqual((await cagrilar(page, "tnUygulamaAc")).at(-1), ["yardo"]);
    assert.equal(await bilgi(page), "YARDO açılıyor…");

    await page.click("#secBtn");
    assert.equal(await page.textContent("#secBtn"), "Masaüstü kısayolu seç");
    assert.deepEqual(await secili(), ["posna"]);

    // Typing rebuilds the cards and so clears the selection.
    await page.fill("#ara", "a");
    assert.deepEqual(await secili(), []);
  } finally {
    await o.kapat();
  }
});

test("Enter in the search field opens the first card shown, or nothing", async () => {
  const o = await baslaticiAc();
  try {
    const { page } = o;
    await casusKur(page, "tnUygulamaAc");
    await page.fill("#ara", "hizmet yok");
    await page.press("#ara", "Enter");
    assert.deepEqual(await cagrilar(page, "tnUygulamaAc"), []);
    assert.equal(await bilgi(page), null);
    await page.fill("#ara", "destek");
    await page.press("#ara", "Enter");
    assert.deepEqual(await cagrilar(page, "tnUygulamaAc"), [["yardo"]]);
  } finally {
    await o.kapat();
  }
});

test("a notice stays 3500 ms after the latest one", async () => {
  const o = await baslaticiAc({ saat: true });
  try {
    const { page } = o;
    await casusKur(page, "tnUygulamaAc");
    // Time moves only when the test says so, however slow the machine.
    await page.clock.pauseAt((await page.evaluate(() => Date.now())) + 1000);
    await page.click('.kart[data-k="rovek"]');
    await page.clock.runFor(3000);
    assert.equal(await bilgi(page), "ROVEK açılıyor…");
    await page.click('.kart[data-k="depon"]');
    await page.clock.runFor(3000);
    assert.equal(await bilgi(page), "DEPON açılıyor…");
    await page.clock.runFor(499);
    assert.equal(await bilgi(page), "DEPON açılıyor…");
    await page.clock.runFor(2);
    assert.equal(await bilgi(page), null);
  } finally {
    await o.kapat();
  }
});

test("the install button is disabled while installing and sends the ticked cards shown", async () => {
  const o = await baslaticiAc();
  try {
    const { page } = o;
    await page.evaluate(() => {
      window.__kurCagrilari = [];
      window.tnKur = (k) => new Promise((bitir) => window.__kurCagrilari.push({ k, bitir }));
    });
    await page.click("#kurBtn");
    assert.equal(await page.textContent("#kurBtn"), "Kuruluyor…");
    assert.equal(await page.isDisabled("#kurBtn"), true);
    await page.evaluate(() => window.__kurCagrilari[0].bitir({ ok: false }));
    // The button's text comes back with the status, which the page asks for once more.
    await page.waitForFunction(() => {
      const dugme = document.getElementById("kurBtn");
      return !dugme.disabled && dugme.textContent !== "Kuruluyor…";
    });
    assert.equal(await page.textContent("#kurBtn"), "Bu bilgisayara kur");
    assert.equal(await bilgi(page), "");

    // Ticks are lost when the search rebuilds the cards; the array follows document order.
    await page.click("#secBtn");
    await page.click('.kart[data-k="bayim"]');
    await page.fill("#ara", "e");
    await page.click('.kart[data-k="tanzo"]');
    await page.click('.kart[data-k="rovek"]');
    await page.click("#kurBtn");
    assert.deepEqual(await page.evaluate(() => window.__kurCagrilari[1].k), ["rovek", "tanzo"]);
    await page.evaluate(() => window.__kurCagrilari[1].bitir({ ok: false, mesaj: "olmadı" }));
    await page.waitForFunction(() => !document.getElementById("kurBtn").disabled);
    assert.equal(await bilgi(page), "olmadı");
    assert.equal(await page.textContent("#durum"), "Kurulmadı");
  } finally {
    await o.kapat();
  }
});

test("installing for real makes the shortcuts and turns the status to installed", async () => {
  const o = await baslaticiAc();
  try {
    const { page, profil } = o;
    assert.equal(await page.textContent("#durum"), "Kurulmadı");
    assert.equal(await page.getAttribute("#durum", "class"), "durum yok");
    assert.equal(await page.textContent("#durumMetin"), "Programı kurarak uygulama menüsüne ve masaüstüne kısayolları ekleyin.");
    await page.click("#secBtn");
    await page.click('.kart[data-k="posna"]');
    await page.click("#kurBtn");
    await page.waitForFunction(() => document.getElementById("durum").textContent !== "Kurulmadı", null, { timeout: 20000 });
    const program = join(profil.yerel, "Programs", "TANZO", "TANZO.exe");
    assert.equal(await bilgi(page), "Kuruldu: " + program);
    assert.equal(await page.textContent("#durum"), "Kurulu · 1.1.0");
    assert.equal(await page.getAttribute("#durum", "class"), "durum");
    assert.equal(await page.textContent("#durumMetin"), "Uygulama menüsünde her uygulamanın kendi kısayolu var.");
    assert.equal(await page.textContent("#kurBtn"), "Kısayolları güncelle");
    assert.equal(existsSync(program), true);
    const masaustu = readdirSync(join(profil.ev, "Desktop")).sort();
    assert.deepEqual(masaustu, ["POSNA.desktop", "TANZO Masaüstü.desktop"]);
    assert.equal(existsSync(join(profil.ev, ".local", "share", "applications", "TANZO", "ROVEK.desktop")), true);
    // The selection survives an installation.
    assert.equal(await page.$eval('.kart[data-k="posna"] .sec', (s) => s.checked), true);
  } finally {
    await o.kapat();
  }
});

test("an installed suite shows its status at load and opens applications in a process of their own", async () => {
  const o = await baslaticiAc({ kurulu: true });
  try {
    const { page } = o;
    await page.waitForFunction(() => document.getElementById("durum").textContent === "Kurulu · 1.1.0");
    assert.equal(await page.textContent("#kurBtn"), "Kısayolları güncelle");
    const durum = await page.evaluate(() => tnDurum());
    assert.deepEqual(Object.keys(durum).sort(), ["klasor", "kurulu", "surum"]);
    assert.equal(durum.klasor, join(o.profil.yerel, "Programs", "TANZO"));

    await page.click('.kart[data-k="randa"]');
    assert.equal(await bekle(() => o.baslatilanlar().length === 1), true);
    assert.deepEqual(o.baslatilanlar(), ["--uygulama randa"]);
    // Keys are compared exactly: another letter case starts nothing.
    assert.equal(await page.evaluate(() => tnUygulamaAc("RANDA")), null);
    assert.equal(await page.evaluate(() => tnUygulamaAc("bemra")), null);
    await page.evaluate(() => tnUygulamaAc("tanzo"));
    assert.equal(await bekle(() => o.baslatilanlar().length === 2), true);
    assert.deepEqual(o.baslatilanlar(), ["--uygulama randa", "--uygulama tanzo"]);
  } finally {
    await o.kapat();
  }
});

test("the footer's texts and buttons stay whole and on screen from the smallest window up", async () => {
  const o = await baslaticiAc();
  try {
    // The smallest window, the launcher fitted to a 1366 × 768 screen with a taskbar, a wide one.
    for (const [width, height] of [[900, 600], [1080, 660], [1366, 700]]) {
      await o.page.setViewportSize({ width, height });
      const kesilenler = await o.page.$$eval("footer > *", (ogeler) =>
        ogeler
          .filter((e) => {
            const r = e.getBoundingClientRect();
            return e.scrollWidth > e.clientWidth || r.right > innerWidth || r.bottom > innerHeight;
          })
          .map((e) => e.id || e.className),
      );
      assert.deepEqual(kesilenler, [], `${width} × ${height}`);
    }
  } finally {
    await o.kapat();
  }
});
