// A Map for the ids and codes of a long product list in a fraction of its
// memory: the engine's Map takes some 80 bytes an entry, more at 200,000
// products than the list's base or code index hold besides. Here an entry is
// its key and value in two arrays and a slot of a typed hash table (linear
// probing). It answers as a Map does, in the order keys were first set; keys
// that are no text are kept in a Map of their own and walked after the texts.
(function (TN) {
  "use strict";

  // A slot's content: 0 never used, -1 its entry deleted (a lookup goes on past
  // it), else the place of the entry in the arrays plus one.
  const BOS = 0;
  const SILINMIS = -1;
  const EN_AZ = 16;

  // FNV-1a over the text's UTF-16 units.
  function ozetle(metin) {
    let h = 0x811c9dc5;
    for (let i = 0; i < metin.length; i++) h = Math.imul(h ^ metin.charCodeAt(i), 0x01000193);
    return h >>> 0;
  }

  class AnahtarTablosu {
    // A deleted entry leaves a hole (its key undefined) until the arrays are packed.
    #anahtarlar = [];
    #degerler = [];
    #yuvalar = new Int32Array(EN_AZ);
    #sayi = 0;
    #silinmis = 0;
    #delik = 0;
    // Walks under way: the arrays are not packed meanwhile, so a walk sees each entry once.
    #gezen = 0;
    #digerleri = new Map();

    constructor(ogeler) {
      if (ogeler != null) for (const [anahtar, deger] of ogeler) this.set(anahtar, deger);
    }

    get size() {
      return this.#sayi + this.#digerleri.size;
    }

    // The slot that holds `anahtar`, or -1 minus the slot where it would go.
    #yuva(anahtar) {
      const maske = this.#yuvalar.length - 1;
      let bos = -1;
      for (let y = ozetle(anahtar) & maske; ; y = (y + 1) & maske) {
        const yer = this.#yuvalar[y];
        if (yer === BOS) return -1 - (bos >= 0 ? bos : y);
        if (yer === SILINMIS) {
          if (bos < 0) bos = y;
        } else if (this.#anahtarlar[yer - 1] === anahtar) return y;
      }
    }

    // Slots for the entries anew, the arrays packed when no walk is under way.
    #yeniden() {
      if (this.#gezen === 0 && this.#delik > 0) {
        let j = 0;
        for (let i = 0; i < this.#anahtarlar.length; i++) {
          if (this.#anahtarlar[i] === undefined) continue;
          this.#anahtarlar[j] = this.#anahtarlar[i];
          this.#degerler[j++] = this.#degerler[i];
        }
        this.#anahtarlar.length = this.#degerler.length = j;
        this.#delik = 0;
      }
      // Half full at most (a lookup then meets few others), a quarter full after growing.
      let boy = EN_AZ;
      while (boy <= this.#sayi * 2) boy *= 2;
      const yuvalar = new Int32Array(boy);
      const maske = boy - 1;
      for (let i = 0; i < this.#anahtarlar.length; i++) {
        const anahtar = this.#anahtarlar[i];
        if (anahtar === undefined) continue;
        let y = ozetle(anahtar) & maske;
        while (yuvalar[y] !== BOS) y = (y + 1) & maske;
        yuvalar[y] = i + 1;
      }
      this.#yuvalar = yuvalar;
      this.#silinmis = 0;
    }

    get(anahtar) {
      if (typeof anahtar !== "string") return this.#digerleri.get(anahtar);
      const y = this.#yuva(anahtar);
      return y < 0 ? undefined : this.#degerler[this.#yuvalar[y] - 1];
    }

    has(anahtar) {
      if (typeof anahtar !== "string") return this.#digerleri.has(anahtar);
      return this.#yuva(anahtar) >= 0;
    }

    set(anahtar, deger) {
      if (typeof anahtar !== "string") {
        this.#digerleri.set(anahtar, deger);
        return this;
      }
      const y = this.#yuva(anahtar);
      if (y >= 0) {
        this.#degerler[this.#yuvalar[y] - 1] = deger;
        return this;
      }
      const bos = -1 - y;
      if (this.#yuvalar[bos] === SILINMIS) this.#silinmis--;
      this.#anahtarlar.push(anahtar);
      this.#degerler.push(deger);
      this.#yuvalar[bos] = this.#anahtarlar.length;
      this.#sayi++;
      if ((this.#sayi + this.#silinmis) * 2 > this.#yuvalar.length) this.#yeniden();
      return this;
    }

    delete(anahtar) {
      if (typeof anahtar !== "string") return this.#digerleri.delete(anahtar);
      const y = this.#yuva(anahtar);
      if (y < 0) return false;
      const yer = this.#yuvalar[y] - 1;
      this.#anahtarlar[yer] = this.#degerler[yer] = undefined;
      this.#yuvalar[y] = SILINMIS;
      this.#sayi--;
      this.#silinmis++;
      this.#delik++;
      if (this.#delik > EN_AZ && this.#delik * 2 > this.#anahtarlar.length) this.#yeniden();
      return true;
    }

    clear() {
      for (let i = 0; i < this.#anahtarlar.length; i++) this.#anahtarlar[i] = this.#degerler[i] = undefined;
      this.#delik += this.#sayi;
      this.#sayi = 0;
      this.#yeniden();
      this.#digerleri.clear();
    }

    // 0: keys, 1: values, 2: [key, value].
    *#gez(tur) {
      this.#gezen++;
      try {
        for (let i = 0; i < this.#anahtarlar.length; i++) {
          const anahtar = this.#anahtarlar[i];
          if (anahtar !== undefined) yield tur === 0 ? anahtar : tur === 1 ? this.#degerler[i] : [anahtar, this.#degerler[i]];
        }
      } finally {
        this.#gezen--;
      }
      yield* tur === 0 ? this.#digerleri.keys() : tur === 1 ? this.#digerleri.values() : this.#digerleri.entries();
    }

    keys() {
      return this.#gez(0);
    }

    values() {
      return this.#gez(1);
    }

    entries() {
      return this.#gez(2);
    }

    [Symbol.iterator]() {
      return this.#gez(2);
    }

    forEach(islev, bu) {
      for (const [anahtar, deger] of this.#gez(2)) islev.call(bu, deger, anahtar, this);
    }
  }

  TN.AnahtarTablosu = AnahtarTablosu;
})(window.TN);
