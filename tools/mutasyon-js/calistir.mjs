// Mutation testing of the pages' pure logic with Stryker: each planted fault is switched on in
// turn and the Node tests of its folder run against it (one file after the other, stopping at the
// first failure). Only Node tests take part: the Chromium tests run the documents that the build
// embedded, which never see the instrumented sources.
//
//   node tools/mutasyon-js/calistir.mjs <stryker> <tohum> <oran> <bolum>...
//
// With an `oran` below 1 only that share of each file's lines, drawn by the seed, is mutated.
import { spawnSync } from "node:child_process";
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { join, relative } from "node:path";
import { rastgele } from "../../tests/pages/ortak/rastgele.mjs";

const kok = join(import.meta.dirname, "..", "..");

// The sources of each folder, and the Node tests that exercise them: fast, telling ones first.
const BOLUMLER = {
  ortak: {
    kaynaklar: ["metin", "urun", "kodlar", "barkod", "urunler", "sonra", "bildirim", "depo", "urun-deposu", "birlesim"]
      .map((ad) => `pages/shared/${ad}.js`),
    testler: ["metin", "urun", "kodlar", "barkod", "urunler", "birlesim", "depo", "urun-deposu", "bildirim"]
      .map((ad) => `tests/pages/ortak/${ad}.test.mjs`),
  },
  kiosk: {
    kaynaklar: ["pages/kiosk/pin-ozet.js", "pages/kiosk/terazi.js"],
    testler: ["tests/pages/kiosk/pin-ozet.test.mjs", "tests/pages/kiosk/terazi.test.mjs"],
  },
  etiket: {
    kaynaklar: ["pages/label/sablon.js", "pages/label/kaydirma.js"],
    testler: ["tests/pages/etiket-yazdir/sablon.test.mjs", "tests/pages/etiket-yazdir/kaydirma.test.mjs"],
  },
};

function satirSecimi(kaynak, r, oran) {
  if (oran >= 1) return [kaynak];
  const satirlar = readFileSync(join(kok, kaynak), "utf8").split("\n");
  const secilen = [];
  satirlar.forEach((satir, i) => {
    if (satir.trim() !== "" && !satir.trim().startsWith("//") && r() < oran) secilen.push(`${kaynak}:${i + 1}-${i + 1}`);
  });
  return secilen;
}

function calistir(stryker, tohum, oran, bolum) {
  const { kaynaklar, testler } = BOLUMLER[bolum];
  const r = rastgele(tohum);
  const klasor = join(kok, "build", "mutasyon", bolum);
  mkdirSync(klasor, { recursive: true });
  const rapor = join(klasor, "mutasyon.json");
  const ayar = {
    testRunner: "command",
    commandRunner: { command: testler.map((t) => `node --test ${t} > /dev/null`).join(" && ") },
    mutate: kaynaklar.flatMap((k) => satirSecimi(k, r, oran)),
    coverageAnalysis: "off",
    // Leaves the files without a "// @ts-nocheck" line: a test checks how the joined library begins.
    disableTypeChecks: false,
    concurrency: 2,
    timeoutMS: 20000,
    // The sandbox needs only the pages and their tests.
    ignorePatterns: ["/*", "!/pages", "!/tests", "/tests/*", "!/tests/pages", "!/package.json"],
    tempDirName: relative(kok, join(klasor, "sandbox")),
    reporters: ["json", "progress"],
    jsonReporter: { fileName: relative(kok, rapor) },
    plugins: [],
    cleanTempDir: "always",
  };
  const ayarYolu = join(klasor, "stryker.config.json");
  writeFileSync(ayarYolu, JSON.stringify(ayar, null, 2));
  const sonuc = spawnSync(stryker, ["run", ayarYolu], { cwd: kok, stdio: ["ignore", "inherit", "inherit"] });
  if (sonuc.status !== 0) return `${bolum}: Stryker ended with ${sonuc.status ?? sonuc.signal}`;
  return ozet(bolum, JSON.parse(readFileSync(rapor, "utf8")));
}

// The score counts caught faults (a failing test or a time-out) against every fault that was
// run; faults that did not even load are left out, as Stryker does.
function ozet(bolum, rapor) {
  let yakalanan = 0, kacan = 0;
  const kacanlar = [];
  for (const [dosya, { mutants, source }] of Object.entries(rapor.files)) {
    const satirlar = source.split("\n");
    for (const m of mutants) {
      if (m.status === "Killed" || m.status === "Timeout") yakalanan++;
      else if (m.status === "Survived" || m.status === "NoCoverage") {
        kacan++;
        const { start } = m.location;
        kacanlar.push(`  ${dosya}:${start.line}:${start.column} ${m.mutatorName}: ${satirlar[start.line - 1].trim()}  →  ${m.replacement}`);
      }
    }
  }
  const toplam = yakalanan + kacan;
  const skor = toplam ? ((100 * yakalanan) / toplam).toFixed(1) : "-";
  return [`${bolum}: ${skor}% (${yakalanan} of ${toplam} caught)`, ...kacanlar].join("\n");
}

const [stryker, tohum, oran, ...bolumler] = process.argv.slice(2);
const ozetler = bolumler.map((b) => calistir(stryker, Number(tohum), Number(oran), b));
console.log(`\nseed ${tohum}, share of lines ${oran}\n` + ozetler.join("\n"));
