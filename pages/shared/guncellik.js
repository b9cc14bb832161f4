// While the shared list folder cannot be reached a page goes on with the list
// it holds. This keeps since when that list is not known to be the stored one,
// for the mark "liste güncel değil · <time>", and sees the folder come back.
(function (TN) {
  "use strict";

  // tazele(): takes in what is stored, answering whether it could.
  // degisti(): the folder went away or came back.
  function guncellik({ tazele, degisti }) {
    // When the list in hand was last known to be the stored one (ms since 1970; null: never).
    let zaman = Date.now();
    let uzakta = false;
    function koy(yeni) {
      if (yeni === uzakta) return;
      uzakta = yeni;
      degisti();
    }
    return {
      // The list came from the host's copy of the last good read, made at `kopyaZamani` (null: there was none).
      kopyadan(kopyaZamani) {
        zaman = kopyaZamani;
        koy(true);
      },
      // A change could not be stored for it: the folder is away.
      uzaklasti: () => koy(true),
      // What waited was stored into the folder, merged with what it held.
      ulasildi() {
        zaman = Date.now();
        koy(false);
      },
      async denetle() {
        const tazelendi = await tazele();
        const yeni = await TN.ortakKlasor.ulasilamiyor();
        if (!yeni && tazelendi) zaman = Date.now();
        koy(yeni);
      },
      uzaktaMi: () => uzakta,
      yazi: () => (uzakta ? "liste güncel değil" + (zaman === null ? "" : " · " + TN.tarihYazisi(zaman)) : ""),
    };
  }

  TN.guncellik = guncellik;
})(window.TN);
