// Short notices at the page's corner; each leaves by itself.
(function (TN) {
  "use strict";

  const GORUNUR_MS = 3200;
  const SOLMA_MS = 400;

  function yigin(belge) {
    let kutu = belge.getElementById("bildirim");
    if (!kutu) {
      kutu = belge.createElement("div");
      kutu.id = "bildirim";
      (belge.body || belge.documentElement).appendChild(kutu);
    }
    return kutu;
  }

  function bildir(m, tur) {
    const belge = window.document;
    if (!belge) return;
    const bld = belge.createElement("div");
    bld.className = tur ? "bld " + tur : "bld";
    // Always plain text: messages carry product names.
    bld.textContent = TN.metin(m);
    yigin(belge).appendChild(bld);
    setTimeout(() => {
      bld.classList.add("git");
      setTimeout(() => bld.remove(), SOLMA_MS);
    }, GORUNUR_MS);
  }

  TN.bildir = bildir;
})(window.TN);
