// Timing helpers shared by the benchmarks of the shared library.
import { performance } from "node:perf_hooks";

export function medyan(sayilar) {
  const s = [...sayilar].sort((a, b) => a - b);
  const o = s.length >> 1;
  return s.length % 2 ? s[o] : (s[o - 1] + s[o]) / 2;
}

// Median wall time of `tekrar` runs of f, in milliseconds, after one warm-up run.
export function olc(f, tekrar = 9) {
  f();
  const sureler = [];
  for (let i = 0; i < tekrar; i++) {
    const bas = performance.now();
    f();
    sureler.push(performance.now() - bas);
  }
  return medyan(sureler);
}

export function yaz(ad, ms, hedef) {
  const durum = hedef === undefined ? "" : ms <= hedef ? `  (hedef ≤ ${hedef} ms: tamam)` : `  (hedef ≤ ${hedef} ms: AŞILDI)`;
  console.log(`${ad.padEnd(44)} ${ms.toFixed(1).padStart(9)} ms${durum}`);
}
