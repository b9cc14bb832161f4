// Steps that wait until the calls stop coming (searches while typing, previews
// while resizing, a scanner's last character, delayed writes) or until the page
// has drawn.
(function (TN) {
  "use strict";

  // The returned function runs `adim` once `ms` have passed since its last
  // call. simdi() runs a waiting step at once (a window that closes must not
  // lose a write); birak() drops it.
  function sonra(adim, ms) {
    let zamanlayici = 0;
    let bekliyor = false;

    function birak() {
      clearTimeout(zamanlayici);
      bekliyor = false;
    }

    function simdi() {
      if (!bekliyor) return;
      birak();
      adim();
    }

    function cagir() {
      clearTimeout(zamanlayici);
      bekliyor = true;
      zamanlayici = setTimeout(simdi, ms);
    }

    cagir.simdi = simdi;
    cagir.birak = birak;
    return cagir;
  }

  // Settles once the page has drawn what it changed: after the next frame, or
  // after a moment when the window draws none (out of sight).
  function cizilince() {
    return new Promise((cizildi) => {
      requestAnimationFrame(() => setTimeout(cizildi, 0));
      setTimeout(cizildi, 250);
    });
  }

  TN.sonra = sonra;
  TN.cizilince = cizilince;
})(window.TN);
