// Timing helpers shared by the benchmarks of the shared library. Each figure is
// a median of wall time; the process's CPU time is printed beside it, since on
// a busy machine wall time also counts the waiting for a core.
import { performance } from "node:perf_hooks";

export function medyan(sayilar) {
  const s = [...sayilar].sort((a, b) => a - b);
  const o = s.length >> 1;
  return s.length % 2 ? s[o] : (s[o - 1] + s[o]) / 2;
}

// Medians of `tekrar` runs of f, in milliseconds, after one warm-up run.
export function olc(f, tekrar = 9) {
  f();
  const duvar = [];
  const islemci = [];
  for (let i = 0; i < tekrar; i++) {
    const cpu = process.cpuUsage();
    const bas = performance.now();
    f();
    duvar.push(performance.now() - bas);
    const fark = process.cpuUsage(cpu);
    islemci.push((fark.user + fark.system) / 1000);
  }
  return { ms: medyan(duvar), cpu: medyan(islemci) };
}

export function yaz(ad, { ms, cpu }, hedef) {
  const durum = hedef === undefined ? "" : `  (hedef ≤ ${hedef} ms: ${ms <= hedef ? "tamam" : "AŞILDI"})`;
  console.log(`${ad.padEnd(44)} ${ms.toFixed(1).padStart(9)} ms  işlemci ${cpu.toFixed(1).padStart(8)} ms${durum}`);
}

// A ratio of wall times and of CPU times; with a target, whether the wall ratio meets it.
export function oranYaz(ad, pay, payda, hedef) {
  const oran = pay.ms / payda.ms;
  const durum = hedef === undefined ? "" : `     (hedef ≤ ${hedef}: ${oran <= hedef ? "tamam" : "AŞILDI"})`;
  console.log(`${ad.padEnd(44)} ${oran.toFixed(2).padStart(9)}     işlemci ${(pay.cpu / payda.cpu).toFixed(2).padStart(8)}${durum}`);
}
