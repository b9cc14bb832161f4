// A file chosen for an import, read as what it is: an Excel workbook's rows,
// a text, or nothing at all for any other binary file.
(function (TN) {
  "use strict";

  const OKUNAMADI = "Bu dosya okunamadı: Excel'de 'CSV UTF-8' olarak kaydedip tekrar deneyin.";

  /**
   * {kitap} (TN.xlsxOku of the named sheet, the first when none is named),
   * {metin, farkliSatirlar} (TN.dosyaOkumasi, in slices: see TN.dilimle for
   * `ilerleme` and `surmeli`; null once no longer wanted), or {okunamadi}
   * with the user's words for a legacy .xls, a broken workbook or any other
   * binary file.
   */
  async function iceDosyaOku(baytlar, { sayfaAdi = "", ilerleme, surmeli } = {}) {
    const tur = TN.dosyaTuru(baytlar);
    if (tur === "zip") {
      try {
        return { kitap: await TN.xlsxOku(baytlar, sayfaAdi) };
      } catch (_) {
        return { okunamadi: OKUNAMADI };
      }
    }
    if (tur === "xls" || TN.ikiliMi(baytlar)) return { okunamadi: OKUNAMADI };
    return TN.dilimle(TN.dosyaOkumaAdimlari(baytlar), ilerleme, surmeli);
  }

  TN.iceDosyaOku = iceDosyaOku;
})(window.TN);
