// A small seeded generator (mulberry32), so a failing random case can be replayed.
export function rastgele(tohum) {
  let s = tohum >>> 0;
  const r = () => {
    s = (s + 0x6d2b79f5) >>> 0;
    let t = s;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  r.sec = (dizi) => dizi[Math.floor(r() * dizi.length)];
  r.tam = (n) => Math.floor(r() * n);
  return r;
}
