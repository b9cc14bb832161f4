// Text, numbers, money, escaping, Turkish lower case and identifiers.
(function (TN) {
  "use strict";

  // "1.234,50" and "1,234.50" both mean 1234.5.
  // A sign is allowed here too, so that "-1,234.50" is read as a whole number.
  const INGILIZ_GRUP = /^[-+]?\d{1,3}(?:,\d{3})+(?:\.\d+)?$/;
  const SILINECEK = /₺|\s|tl/gi;
  const BAS_SAYI = /^[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?/;
  // The cells of nearly every import: "12", "89,90", "1.234,50". Read without
  // the general road; both give the same number.
  const DUZ_ONDALIK = /^-?\d{1,15}(?:,\d{1,2})?$/;
  const DUZ_TURK_GRUPLU = /^-?\d{1,3}(?:\.\d{3})+,\d{1,3}$/;

  function sayi(v) {
    if (typeof v === "number") return Number.isFinite(v) ? v : 0;
    let s;
    try {
      s = v == null ? "" : String(v);
    } catch (_) {
      return 0;
    }
    if (s === "") return 0;
    if (DUZ_ONDALIK.test(s)) return Number(s.replace(",", "."));
    if (DUZ_TURK_GRUPLU.test(s)) return Number(s.replace(/\./g, "").replace(",", "."));
    s = s.trim().replace(SILINECEK, "");
    if (s === "") return 0;
    const ilkNokta = s.indexOf(".");
    const sonNokta = s.lastIndexOf(".");
    if (ilkNokta >= 0 && s.indexOf(",", sonNokta) > sonNokta) {
      // Points before a comma group digits: "12.345,6789".
      s = s.replace(/\./g, "").replace(",", ".");
    } else if (sonNokta > ilkNokta && s.indexOf(",") < 0) {
      // Several points never make one decimal point: "1.000.000".
      s = s.replace(/\./g, "");
    } else if (INGILIZ_GRUP.test(s)) {
      s = s.replace(/,/g, "");
    } else {
      s = s.replace(",", ".");
    }
    const m = BAS_SAYI.exec(s);
    if (!m) return 0;
    const n = Number(m[0]);
    return Number.isFinite(n) ? n : 0;
  }

  function binlikli(tam) {
    // Integers from 1e21 on print with an exponent; BigInt gives their digits.
    const rakamlar = tam < 1e21 ? String(tam) : BigInt(tam).toString();
    let i = rakamlar.length % 3 || 3;
    let sonuc = rakamlar.slice(0, i);
    for (; i < rakamlar.length; i += 3) sonuc += "." + rakamlar.slice(i, i + 3);
    return sonuc;
  }

  // Nearest integer, halves away from zero, decided on the decimal value: a
  // scaled amount may fall a little short of its half (1.005 × 100 is
  // 100.49999999999999), by far less than this.
  const IKILIK_PAYI = 5e-7;

  function tamYuvarla(x) {
    const mutlak = Math.floor(Math.abs(x) + 0.5 + IKILIK_PAYI);
    return x < 0 ? -mutlak : mutlak;
  }

  function para(n, birimsiz) {
    const deger = sayi(n);
    const kurusla = tamYuvarla(deger * 100);
    let tam, kurus, eksi;
    if (Math.abs(kurusla) <= Number.MAX_SAFE_INTEGER) {
      const mutlak = Math.abs(kurusla);
      tam = Math.floor(mutlak / 100);
      kurus = mutlak % 100;
      eksi = kurusla < 0;
    } else {
      // Too large to count in kuruş exactly: show the whole lira only.
      tam = Math.floor(Math.abs(deger));
      kurus = 0;
      eksi = deger < 0;
    }
    const yazi = (eksi ? "-" : "") + binlikli(tam) + "," + (kurus < 10 ? "0" : "") + kurus;
    return birimsiz ? yazi : "₺" + yazi;
  }

  // A stored field as text: an older or hand-edited list may leave it out or hold a number.
  function metin(v) {
    return v == null ? "" : String(v);
  }

  // A typed or scanned code without the spaces that a hand or a scanner put in.
  function bosluksuz(s) {
    return s.replace(/\s+/g, "");
  }

  const HTML_KARSILIK = { "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;", "'": "&#39;" };
  const HTML_OZEL = /[&<>"']/g;

  function esc(s) {
    if (s == null) return "";
    let t;
    try {
      t = String(s);
    } catch (_) {
      return "";
    }
    return t.replace(HTML_OZEL, (c) => HTML_KARSILIK[c]);
  }

  // Done by hand rather than with toLocaleLowerCase("tr"): the same result in
  // every engine, whatever locale data it carries.
  function kucuk(s) {
    if (!s) return "";
    let t;
    try {
      t = String(s);
    } catch (_) {
      return "";
    }
    return t.replace(/I/g, "ı").replace(/İ/g, "i").toLowerCase();
  }

  // People type "cay" for "çay" and "ispanak" for "Ispanak": search compares texts with
  // Turkish letters folded to their plain forms, and marks written apart dropped.
  const KATLANAN = /[çşğıöüâîû\u0300-\u036f]/g;
  const KATLAMA = { ç: "c", ş: "s", ğ: "g", ı: "i", ö: "o", ü: "u", â: "a", î: "i", û: "u" };

  function aramaAnahtari(s) {
    return kucuk(s).replace(KATLANAN, (c) => KATLAMA[c] ?? "");
  }

  const B36 = "0123456789abcdefghijklmnopqrstuvwxyz";
  let sonMs = -1;
  let buMsEkler = new Set();

  // Time plus five random characters. Within one millisecond (an import makes
  // thousands) no random part is handed out twice, so identifiers stay unique.
  function kimlik() {
    const ms = Date.now();
    if (ms !== sonMs) {
      sonMs = ms;
      buMsEkler = new Set();
    }
    let ek;
    do {
      ek = "";
      for (let i = 0; i < 5; i++) ek += B36[Math.floor(Math.random() * 36)];
    } while (buMsEkler.has(ek));
    buMsEkler.add(ek);
    return ms.toString(36) + ek;
  }

  TN.metin = metin;
  TN.bosluksuz = bosluksuz;
  TN.sayi = sayi;
  TN.para = para;
  TN.tamYuvarla = tamYuvarla;
  TN.esc = esc;
  TN.kucuk = kucuk;
  TN.aramaAnahtari = aramaAnahtari;
  TN.kimlik = kimlik;
})(window.TN);
