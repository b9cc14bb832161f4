// Opening the launcher over a user profile of the test's own, so installing,
// the status and application starts act on temporary folders only.
import { chmodSync, existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { sayfaAc } from "../yardimci/tarayici.mjs";

// A stand-in installed executable that appends each start's arguments as one line.
function kayitciKur(profil) {
  const klasor = join(profil.yerel, "Programs", "TANZO");
  mkdirSync(klasor, { recursive: true });
  const program = join(klasor, "TANZO.exe");
  writeFileSync(program, `#!/bin/sh\necho "$*" >> '${profil.kayit}'\n`);
  chmodSync(program, 0o755);
}

// Options: `kurulu` puts a stand-in installed copy in place; `saat` installs the page clock.
export async function baslaticiAc({ kurulu = false, saat = false } = {}) {
  const kok = mkdtempSync(join(tmpdir(), "tanzo-baslatici-"));
  const profil = {
    kok,
    ev: join(kok, "ev"),
    yerel: join(kok, "ev", ".local", "share"),
    kayit: join(kok, "baslatilanlar.txt"),
  };
  mkdirSync(profil.ev, { recursive: true });
  if (kurulu) kayitciKur(profil);
  const oturum = await sayfaAc("baslatici", {
    saat,
    ortam: {
      HOME: profil.ev,
      LOCALAPPDATA: profil.yerel,
      XDG_DATA_HOME: join(profil.ev, ".local", "share"),
      XDG_CONFIG_HOME: join(profil.ev, ".config"),
    },
  });
  const { page } = oturum;
  oturum.profil = profil;
  oturum.hatalar = [];
  page.on("pageerror", (h) => oturum.hatalar.push(h.message));
  await page.waitForFunction(() => document.querySelectorAll("#liste .kart").length > 0);
  const kapat = oturum.kapat;
  oturum.kapat = async () => {
    await kapat();
    rmSync(kok, { recursive: true, force: true });
  };
  // The arguments of each start of the stand-in, one line per start.
  oturum.baslatilanlar = () => (existsSync(profil.kayit) ? readFileSync(profil.kayit, "utf8").split("\n").filter(Boolean) : []);
  return oturum;
}

// Replaces a binding with a recorder; answers come from `cevap(args)`.
export async function casusKur(page, ad, cevap = "null") {
  await page.evaluate(
    ([ad, cevap]) => {
      window.__cagrilar = window.__cagrilar || {};
      window.__cagrilar[ad] = [];
      const yanit = new Function("args", "return " + cevap);
      window[ad] = (...args) => {
        window.__cagrilar[ad].push(args);
        return Promise.resolve(yanit(args));
      };
    },
    [ad, cevap],
  );
}

export function cagrilar(page, ad) {
  return page.evaluate((ad) => window.__cagrilar[ad], ad);
}

export function kartlar(page) {
  return page.$$eval("#liste .kart", (k) => k.map((e) => e.dataset.k));
}

export function gruplar(page) {
  return page.$$eval("#liste .grup", (g) => g.map((e) => e.textContent));
}

export function bilgi(page) {
  return page.$eval("#bilgi", (b) => (b.hidden ? null : b.textContent));
}
