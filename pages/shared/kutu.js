// A box the user must close: for what may not pass unread, such as a product
// list found damaged. It carries its own look, so both programs show it alike.
(function (TN) {
  "use strict";

  const STIL =
    "max-width:34rem;padding:1.2rem 1.4rem;border:0;border-radius:10px;" +
    "font:15px/1.5 system-ui,sans-serif;color:#1d2430;background:#fff;box-shadow:0 12px 40px #0006";

  // Shows `mesaj` as plain text; settles once the user closed the box.
  function kutu(mesaj) {
    const belge = window.document;
    return new Promise((coz) => {
      const pencere = belge.createElement("dialog");
      pencere.className = "tn-kutu";
      pencere.setAttribute("role", "alertdialog");
      pencere.style.cssText = STIL;
      const yazi = belge.createElement("p");
      yazi.style.cssText = "margin:0 0 1rem;white-space:pre-line;overflow-wrap:anywhere";
      yazi.textContent = TN.metin(mesaj);
      const tamam = belge.createElement("button");
      tamam.type = "button";
      tamam.textContent = "Tamam";
      tamam.style.cssText = "float:right;padding:.45rem 1.4rem;font:inherit;cursor:pointer";
      tamam.addEventListener("click", () => pencere.close());
      pencere.addEventListener("close", () => {
        pencere.remove();
        coz();
      });
      pencere.append(yazi, tamam);
      (belge.body || belge.documentElement).appendChild(pencere);
      pencere.showModal();
      tamam.focus();
    });
  }

  TN.kutu = kutu;
})(window.TN);
