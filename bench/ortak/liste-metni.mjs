// A deterministic product list as a Turkish shop's CSV: every run of every
// benchmark that reads it measures the same text.
const MARKA = ["Yayla", "Tat", "Sütaş", "Pınar", "Ülker", "Eti", "Torku", "Tamek", "Komili", "Doğuş", "Çaykur", "Filiz"];
const URUN = ["Ayçiçek Yağı", "Tam Yağlı Süt", "Çay", "Makarna", "Pirinç", "Domates Salçası", "Beyaz Peynir", "Bisküvi", "Zeytin", "Şeker", "Un", "Maden Suyu", "Kırmızı Mercimek"];
const OLCU = [["1", "lt"], ["500", "g"], ["1", "kg"], ["250", "ml"], ["5", "kg"], ["", "adet"], ["2", "lt"], ["200", "g"]];
const KATEGORI = ["Temel Gıda", "Süt Ürünleri", "İçecek", "Kahvaltılık", "Atıştırmalık", "Yağ & Sirke"];
const MENSEI = ["Türkiye", "Rize", "Konya", "İzmir", "Bursa", "Gaziantep"];

// `TN` gives the check digit and the price form, as the page writes them.
export function listeMetni(TN, satirSayisi) {
  let tohum = 1;
  const r = () => ((tohum = (Math.imul(tohum, 48271) % 2147483647 + 2147483647) % 2147483647) / 2147483647);
  const sec = (dizi) => dizi[Math.floor(r() * dizi.length)];
  // A distinct EAN-13 code with its right check digit: the import refuses wrong ones.
  const kod = (i) => {
    const yuk = "869" + String(i).padStart(9, "0");
    return yuk + TN.eanKontrol(yuk);
  };
  const satirlar = ["Barkod;Ürün adı;Fiyat;Eski fiyat;Birim;Miktar;Menşe;Raf;Kategori"];
  for (let i = 0; i < satirSayisi; i++) {
    const [miktar, birim] = sec(OLCU);
    const fiyat = Math.round(r() * 200000) / 100;
    const eski = r() < 0.3 ? TN.para(fiyat * 1.15, true) : "";
    let ad = `${sec(MARKA)} ${sec(URUN)} ${miktar} ${birim}`;
    if (r() < 0.05) ad = `"${ad}; ""kampanyalı"""`;
    satirlar.push(
      [
        kod(i),
        ad,
        TN.para(fiyat, true),
        eski,
        birim,
        miktar,
        sec(MENSEI),
        `${sec("ABCDEFGH")}-${1 + Math.floor(r() * 40)}`,
        sec(KATEGORI),
      ].join(";"),
    );
  }
  return satirlar.join("\r\n");
}
