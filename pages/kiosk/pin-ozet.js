// PIN digests in the form "pbkdf2-sha256$<iterations>$<salt base64>$<digest base64>". The scheme
// travels in the text so that it can change later; the build makes the factory PIN's digest alike.
(function (K) {
  "use strict";

  const { metin } = TN;
  const PIN_SEMASI = 'pbkdf2-sha256';
  const PIN_TURU = 100000;
  const DUZ_PIN = /^\d{4}$/;

  async function pinOzeti(pin) {
    const tuz = crypto.getRandomValues(new Uint8Array(16));
    const ozet = await pbkdf2(pin, tuz, PIN_TURU);
    return [PIN_SEMASI, PIN_TURU, base64Yaz(tuz), base64Yaz(ozet)].join('$');
  }

  // Salt and digest of a digest text in this program's own form, else null. Only its own
  // iteration count is taken: a stored text must not make the page hash for minutes.
  function ozetCoz(ozetMetni) {
    const [sema, tur, tuz64, ozet64, ...fazla] = metin(ozetMetni).split('$');
    if (sema !== PIN_SEMASI || tur !== String(PIN_TURU) || fazla.length) return null;
    try {
      const tuz = base64Oku(tuz64);
      const beklenen = base64Oku(ozet64);
      return beklenen.length === 32 ? { tuz, beklenen } : null;
    } catch {
      return null;
    }
  }

  function pinOzetiGecerli(ozetMetni) {
    return ozetCoz(ozetMetni) !== null;
  }

  // A digest text in any other form matches no PIN.
  async function pinOzetiTutar(ozetMetni, pin) {
    const cozum = ozetCoz(ozetMetni);
    if (!cozum) return false;
    const ozet = await pbkdf2(pin, cozum.tuz, PIN_TURU);
    return ozet.every((bayt, i) => bayt === cozum.beklenen[i]);
  }

  function base64Yaz(baytlar) {
    return btoa(String.fromCharCode(...baytlar));
  }

  function base64Oku(yazi) {
    return Uint8Array.from(atob(yazi ?? ''), (h) => h.charCodeAt(0));
  }

  async function pbkdf2(pin, tuz, tur) {
    const sifre = new TextEncoder().encode(pin);
    if (!globalThis.crypto?.subtle) return pbkdf2Betik(sifre, tuz, tur);
    const anahtar = await crypto.subtle.importKey('raw', sifre, 'PBKDF2', false, ['deriveBits']);
    const bitler = await crypto.subtle.deriveBits({ name: 'PBKDF2', hash: 'SHA-256', salt: tuz, iterations: tur }, anahtar, 256);
    return new Uint8Array(bitler);
  }

  // Web Crypto exists only in secure contexts, and a document loaded from text (about:blank) is
  // not one in WebKitGTK; there the same PBKDF2-HMAC-SHA-256 (one 32-byte block) runs in script.
  const SHA_K = new Uint32Array([
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2
  ]);
  const SHA_BASI = [0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19];

  // One 64-byte block: w holds its 16 words (and room for 64); durum is updated in place.
  function shaBlok(durum, w) {
    for (let i = 16; i < 64; i++) {
      const a = w[i - 15], b = w[i - 2];
      const s0 = ((a >>> 7) | (a << 25)) ^ ((a >>> 18) | (a << 14)) ^ (a >>> 3);
      const s1 = ((b >>> 17) | (b << 15)) ^ ((b >>> 19) | (b << 13)) ^ (b >>> 10);
      w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    let [a, b, c, d, e, f, g, h] = durum;
    for (let i = 0; i < 64; i++) {
      const t1 = (h + (((e >>> 6) | (e << 26)) ^ ((e >>> 11) | (e << 21)) ^ ((e >>> 25) | (e << 7)))
        + ((e & f) ^ (~e & g)) + SHA_K[i] + w[i]) | 0;
      const t2 = ((((a >>> 2) | (a << 30)) ^ ((a >>> 13) | (a << 19)) ^ ((a >>> 22) | (a << 10)))
        + ((a & b) ^ (a & c) ^ (b & c))) | 0;
      h = g; g = f; f = e; e = (d + t1) | 0;
      d = c; c = b; b = a; a = (t1 + t2) | 0;
    }
    [a, b, c, d, e, f, g, h].forEach((x, i) => { durum[i] += x; });
  }

  // Hashes the bytes with padding, continuing from a state that has already taken oncekiBayt bytes.
  function shaSon(baslangic, baytlar, oncekiBayt) {
    const durum = Uint32Array.from(baslangic);
    const uzunluk = Math.ceil((baytlar.length + 9) / 64) * 64;
    const dolu = new Uint8Array(uzunluk);
    dolu.set(baytlar);
    dolu[baytlar.length] = 0x80;
    new DataView(dolu.buffer).setUint32(uzunluk - 4, (baytlar.length + oncekiBayt) * 8);
    const gorunum = new DataView(dolu.buffer);
    const w = new Uint32Array(64);
    for (let blok = 0; blok < uzunluk; blok += 64) {
      for (let i = 0; i < 16; i++) w[i] = gorunum.getUint32(blok + i * 4);
      shaBlok(durum, w);
    }
    return durum;
  }

  function kelimeBayt(kelimeler) {
    const baytlar = new Uint8Array(kelimeler.length * 4);
    const gorunum = new DataView(baytlar.buffer);
    kelimeler.forEach((k, i) => gorunum.setUint32(i * 4, k));
    return baytlar;
  }

  function pbkdf2Betik(sifre, tuz, tur) {
    const anahtar = new Uint8Array(64);
    anahtar.set(sifre.length > 64 ? kelimeBayt(shaSon(SHA_BASI, sifre, 0)) : sifre);
    const icDurum = hmacDurumu(anahtar, 0x36);
    const disDurum = hmacDurumu(anahtar, 0x5c);
    const ilk = new Uint8Array(tuz.length + 4);
    ilk.set(tuz);
    ilk[tuz.length + 3] = 1;
    let u = shaSon(disDurum, kelimeBayt(shaSon(icDurum, ilk, 64)), 64);
    const sonuc = Uint32Array.from(u);
    const w = new Uint32Array(64);
    for (let i = 1; i < tur; i++) {
      u = hmacOzet(icDurum, u, w);
      u = hmacOzet(disDurum, u, w);
      for (let j = 0; j < 8; j++) sonuc[j] ^= u[j];
    }
    return kelimeBayt(sonuc);
  }

  // The state after the key block of HMAC's inner or outer hash.
  function hmacDurumu(anahtar, dolgu) {
    const durum = Uint32Array.from(SHA_BASI);
    const w = new Uint32Array(64);
    const blok = new DataView(anahtar.map((b) => b ^ dolgu).buffer);
    for (let i = 0; i < 16; i++) w[i] = blok.getUint32(i * 4);
    shaBlok(durum, w);
    return durum;
  }

  // Hash of one 32-byte message after a key block: a single padded block of 96 bytes in all.
  function hmacOzet(baslangic, mesaj, w) {
    const durum = Uint32Array.from(baslangic);
    w.fill(0);
    w.set(mesaj);
    w[8] = 0x80000000;
    w[15] = 96 * 8;
    shaBlok(durum, w);
    return durum;
  }

  // The script road is named too, so that it can be checked against another PBKDF2.
  Object.assign(K, { DUZ_PIN, pinOzeti, pinOzetiGecerli, pinOzetiTutar, pbkdf2Betik });
})(window.KUVIL);
