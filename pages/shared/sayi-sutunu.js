// How a price column of an imported file writes its numbers. Turkish
// spreadsheets save whole liras as "1.011" (a thousands point), others save
// "12.5" (a decimal point); one value cannot tell which, so the column decides.
(function (TN) {
  "use strict";

  const SILINECEK = /₺|\s|tl/gi;
  // One point and three digits after it: "1.011" is a thousand and eleven or one and a bit.
  const UC_HANELI = /^[-+]?\d{1,3}\.\d{3}$/;
  // Only a decimal point reads so: "12.5", "3.75", "0.1234", or grouped the English way, "1,250.50".
  const ONDALIK_NOKTA = /^[-+]?(?:\d*\.(?:\d{1,2}|\d{4,})|\d{4,}\.\d+|\d{1,3}(?:,\d{3})+\.\d+)$/;
  // A decimal comma, several points, or points before a comma: "12,50", "1.000.000", "1.250,50".
  const TURK = /^[-+]?(?:\d+,\d{1,2}|\d{1,3}(?:\.\d{3}){2,}|\d{1,3}(?:\.\d{3})+,\d+)$/;

  // Nearly every cell is digits and marks alone: only the others are cleaned.
  const YALNIZ_SAYI = /^[\d.,+-]*$/;

  function temiz(v) {
    if (typeof v !== "string") return "";
    return YALNIZ_SAYI.test(v) ? v : v.replace(SILINECEK, "");
  }

  function turu(s) {
    // Without a point only a decimal comma tells anything.
    if (s.indexOf(".") < 0) return s.indexOf(",") >= 0 && TURK.test(s) ? "turk" : "";
    if (UC_HANELI.test(s)) return "uc";
    if (ONDALIK_NOKTA.test(s)) return "ondalik";
    if (TURK.test(s)) return "turk";
    return "";
  }

  /**
   * Counts the kinds of a column's values as they come (ekle); okuma() then
   * gives the column's reading of its points: nokta is "binlik" (thousands
   * marks), "ondalik" (a decimal mark) or "" (no point to read); belirsiz(v)
   * tells a value that the column leaves open, to be read only as the user
   * says. Cells that are numbers already (a spreadsheet's own) need no reading.
   */
  function sutunSayaci() {
    let turk = 0, ondalik = 0, uc = 0;
    return {
      ekle(v) {
        const t = turu(temiz(v));
        if (t === "turk") turk++;
        else if (t === "ondalik") ondalik++;
        else if (t === "uc") uc++;
      },
      okuma() {
        const acik = new Set();
        let nokta = "";
        if (ondalik > 0) {
          nokta = turk > 0 ? "binlik" : "ondalik";
          acik.add("uc");
          if (turk > 0) acik.add("ondalik");
        } else if (turk > 0 || uc > 0) {
          nokta = "binlik";
        }
        return { nokta, belirsiz: (v) => acik.size > 0 && acik.has(turu(temiz(v))) };
      },
    };
  }

  // A cell's number when its points are thousands marks ("binlik") or a decimal mark.
  function noktayla(v, nokta) {
    if (typeof v === "number") return TN.sayi(v);
    return TN.sayi(nokta === "binlik" ? temiz(v).replace(/\./g, "") : v);
  }

  TN.sutunSayaci = sutunSayaci;
  TN.noktayla = noktayla;
})(window.TN);
