// The shop's shared product list folder ("Ortak ürün listesi klasörü"): the
// host keeps the setting per user and tells whether the folder can be reached
// now. An ordinary browser has none: its list is its own.
(function (TN) {
  "use strict";

  // The host's reason while the folder is set and cannot be reached.
  const ULASILAMIYOR = "ortak ürün listesi klasörüne ulaşılamıyor";

  const varMi = () => typeof window.tnOrtakKlasor === "function";
  // A binding that throws instead of rejecting still gives a promise.
  const cagir = (ad, ...argumanlar) => new Promise((coz) => coz(window[ad](...argumanlar)));

  // { klasor: the folder, "" for the user's own data folder; ulasilir }.
  async function durum() {
    if (!varMi()) return { klasor: "", ulasilir: true };
    const d = await cagir("tnOrtakKlasor");
    return { klasor: TN.metin(d && d.klasor), ulasilir: !(d && d.ulasilir === false) };
  }

  // Whether a folder is set and cannot be reached now; false when the host cannot tell.
  const ulasilamiyor = () => durum().then((d) => d.klasor !== "" && !d.ulasilir, () => false);

  // The folder the user picked in the system's picker; "" when cancelled.
  const sec = () => cagir("tnOrtakKlasorSec").then(TN.metin);

  // Stores the setting ("": the user's own data folder again): "" when taken,
  // else the host's reason for refusing it, as it put it.
  const koy = (yol) =>
    cagir("tnOrtakKlasorKoy", yol).then(
      () => "",
      (neden) => TN.metin(neden) || "klasör ayarlanamadı",
    );

  TN.ortakKlasor = { ULASILAMIYOR, varMi, durum, ulasilamiyor, sec, koy };
})(window.TN);
