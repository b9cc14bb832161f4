// The rows of an Excel workbook (.xlsx) with the browser's own means: the ZIP
// container read by hand, its parts inflated by DecompressionStream, the XML
// read by DOMParser. Number cells stay numbers; date cells are left empty.
(function (TN) {
  "use strict";

  const ZIP_BASI = 0x04034b50, MERKEZ = 0x02014b50, MERKEZ_SONU = 0x06054b50;

  // A ZIP file, a legacy Excel file (an OLE compound file), or other bytes.
  function dosyaTuru(b) {
    if (b.length >= 4 && new DataView(b.buffer, b.byteOffset).getUint32(0, true) === ZIP_BASI) return "zip";
    if (b[0] === 0xd0 && b[1] === 0xcf && b[2] === 0x11 && b[3] === 0xe0) return "xls";
    return "";
  }

  // Bytes no text file has: NUL and the control characters that no editor writes.
  function ikiliMi(b) {
    if ((b[0] === 0xff && b[1] === 0xfe) || (b[0] === 0xfe && b[1] === 0xff)) return false;
    const n = Math.min(b.length, 65536);
    for (let i = 0; i < n; i++) {
      const c = b[i];
      if (c < 9 || (c > 13 && c < 32 && c !== 26)) return true;
    }
    return false;
  }

  // Name → {yontem, bas, boy} of each part, from the central directory.
  function zipIcerigi(b) {
    const v = new DataView(b.buffer, b.byteOffset, b.byteLength);
    let son = -1;
    for (let i = b.length - 22; i >= Math.max(0, b.length - 22 - 65535); i--) {
      if (v.getUint32(i, true) === MERKEZ_SONU) {
        son = i;
        break;
      }
    }
    if (son < 0) throw new Error("ZIP dizini yok");
    const sayi = v.getUint16(son + 10, true);
    let p = v.getUint32(son + 16, true);
    const ad = new TextDecoder();
    const parcalar = new Map();
    for (let i = 0; i < sayi; i++) {
      if (v.getUint32(p, true) !== MERKEZ) throw new Error("ZIP dizini bozuk");
      const yontem = v.getUint16(p + 10, true);
      const boy = v.getUint32(p + 20, true);
      const adBoyu = v.getUint16(p + 28, true);
      const ekBoyu = v.getUint16(p + 30, true);
      const notBoyu = v.getUint16(p + 32, true);
      const yerel = v.getUint32(p + 42, true);
      const isim = ad.decode(b.subarray(p + 46, p + 46 + adBoyu));
      const bas = yerel + 30 + v.getUint16(yerel + 26, true) + v.getUint16(yerel + 28, true);
      parcalar.set(isim, { yontem, bas, boy });
      p += 46 + adBoyu + ekBoyu + notBoyu;
    }
    return parcalar;
  }

  async function parcaOku(b, parcalar, isim) {
    const p = parcalar.get(isim);
    if (!p) return null;
    const veri = b.subarray(p.bas, p.bas + p.boy);
    if (p.yontem === 0) return new TextDecoder().decode(veri);
    if (p.yontem !== 8) throw new Error("desteklenmeyen sıkıştırma");
    const akis = new Blob([veri]).stream().pipeThrough(new DecompressionStream("deflate-raw"));
    return new Response(akis).text();
  }

  const xml = (metin) => new DOMParser().parseFromString(metin, "application/xml");
  const ogeler = (belge, ad) => Array.from(belge.getElementsByTagNameNS("*", ad));
  const yazisi = (oge) => ogeler(oge, "t").map((t) => t.textContent).join("");

  // Built-in number formats that show dates and times.
  const TARIH_BICIMLERI = new Set([14, 15, 16, 17, 18, 19, 20, 21, 22, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 45, 46, 47, 50, 51, 52, 53, 54, 55, 56, 57, 58]);

  // Which cell styles show a date.
  function tarihStilleri(stiller) {
    if (!stiller) return [];
    const belge = xml(stiller);
    const ozel = new Map(ogeler(belge, "numFmt").map((f) => [Number(f.getAttribute("numFmtId")), f.getAttribute("formatCode") || ""]));
    const tarihMi = (id) => {
      if (TARIH_BICIMLERI.has(id)) return true;
      // Quoted text and [colour] parts are no date parts.
      const bicim = (ozel.get(id) || "").replace(/"[^"]*"|\[[^\]]*\]/g, "");
      return /[dmyhs]/i.test(bicim);
    };
    const xf = ogeler(belge, "cellXfs")[0];
    return xf ? ogeler(xf, "xf").map((x) => tarihMi(Number(x.getAttribute("numFmtId") || 0))) : [];
  }

  // "C12" → 2.
  function sutunNo(ref) {
    let n = 0;
    for (let i = 0; i < ref.length; i++) {
      const c = ref.charCodeAt(i);
      if (c < 65 || c > 90) break;
      n = n * 26 + (c - 64);
    }
    return n - 1;
  }

  function hucreDegeri(c, paylasilan, tarihler) {
    const tur = c.getAttribute("t") || "n";
    if (tur === "inlineStr") return yazisi(c);
    const v = ogeler(c, "v")[0];
    if (!v) return "";
    if (tur === "s") return paylasilan[Number(v.textContent)] ?? "";
    if (tur === "str") return v.textContent;
    if (tur === "n" && !tarihler[Number(c.getAttribute("s") || 0)]) {
      const n = Number(v.textContent);
      return Number.isFinite(n) ? n : "";
    }
    return "";
  }

  /**
   * The workbook's sheets by name, and the rows [row number, cells] of one
   * (the first unless named). Rejects a file that is no workbook.
   */
  async function xlsxOku(baytlar, sayfaAdi = "") {
    const b = baytlar instanceof Uint8Array ? baytlar : new Uint8Array(baytlar);
    const parcalar = zipIcerigi(b);
    const kitap = await parcaOku(b, parcalar, "xl/workbook.xml");
    const baglar = await parcaOku(b, parcalar, "xl/_rels/workbook.xml.rels");
    if (!kitap || !baglar) throw new Error("Excel çalışma kitabı değil");
    const hedefler = new Map(ogeler(xml(baglar), "Relationship").map((r) => [r.getAttribute("Id"), r.getAttribute("Target")]));
    const sayfalar = ogeler(xml(kitap), "sheet").map((s) => {
      const hedef = hedefler.get(s.getAttributeNS("http://schemas.openxmlformats.org/officeDocument/2006/relationships", "id")) || "";
      return { ad: s.getAttribute("name"), yol: hedef.startsWith("/") ? hedef.slice(1) : "xl/" + hedef };
    });
    const sayfa = sayfalar.find((s) => s.ad === sayfaAdi) || sayfalar[0];
    if (!sayfa) throw new Error("çalışma sayfası yok");
    const paylasilanMetin = await parcaOku(b, parcalar, "xl/sharedStrings.xml");
    const paylasilan = paylasilanMetin ? ogeler(xml(paylasilanMetin), "si").map(yazisi) : [];
    const tarihler = tarihStilleri(await parcaOku(b, parcalar, "xl/styles.xml"));
    const sayfaMetni = await parcaOku(b, parcalar, sayfa.yol);
    if (!sayfaMetni) throw new Error("çalışma sayfası okunamadı");
    const satirlar = [];
    for (const r of ogeler(xml(sayfaMetni), "row")) {
      const hucreler = [];
      let sira = 0;
      for (const c of ogeler(r, "c")) {
        const ref = c.getAttribute("r");
        const i = ref ? sutunNo(ref) : sira;
        while (hucreler.length < i) hucreler.push("");
        hucreler[i] = hucreDegeri(c, paylasilan, tarihler);
        sira = i + 1;
      }
      if (hucreler.some((h) => h !== "")) satirlar.push([Number(r.getAttribute("r")) || satirlar.length + 1, hucreler]);
    }
    return { sayfalar: sayfalar.map((s) => s.ad), sayfa: sayfa.ad, satirlar };
  }

  TN.dosyaTuru = dosyaTuru;
  TN.ikiliMi = ikiliMi;
  TN.xlsxOku = xlsxOku;
})(window.TN);
