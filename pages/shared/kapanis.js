// Closing the program window: the program runs window.__tnKapanis when the
// user closes it, and closes once that settles, unless it answers false. What
// waits for its write delay is stored first; changes that cannot be stored yet
// (the shared list folder is away) are lost with the window, so the user is
// asked first, and the window waits for the answer (tnKapanisSorusu).
(function (TN) {
  "use strict";

  // Each answers what to ask before the window closes, "" when nothing.
  const sorular = [];
  const soru = () => sorular.map((s) => s()).filter(Boolean).join("\n\n");

  // true: the page asks the user, and the window waits without its bound;
  // false: the user stays, and a later close starts again.
  function pencereye(soruluyor) {
    if (typeof window.tnKapanisSorusu !== "function") return Promise.resolve();
    return new Promise((coz) => coz(window.tnKapanisSorusu(soruluyor))).catch(() => {});
  }

  // Whether the window may close now.
  async function kapanis() {
    // The window's bound is lifted first: writes that wait for the folder do not end in a moment.
    const soruluyor = soru() !== "";
    if (soruluyor) await pencereye(true);
    await TN.bekleyenleriYaz();
    const metin = soru();
    if (!metin) return true;
    if (!soruluyor) await pencereye(true);
    if (window.confirm(metin)) return true;
    await pencereye(false);
    return false;
  }

  window.__tnKapanis = kapanis;
  TN.kapanis = kapanis;
  TN.kapanmadanSor = (s) => void sorular.push(s);
})(window.TN);
