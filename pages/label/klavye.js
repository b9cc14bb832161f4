// Keyboard shortcuts of the whole page.
(function (B) {
  "use strict";

  const YAZI_GIRDISI = /^(?:text|search|number|email|tel|url|password|date|time|datetime-local|month|week)$/;

  // Where typing goes: "/" and Delete belong to the field then. Tick boxes and
  // buttons are not fields, so a row ticked with the mouse can be deleted at once.
  function alandaMi() {
    const odak = document.activeElement;
    if (!odak) return false;
    if (odak.tagName === "TEXTAREA" || odak.tagName === "SELECT" || odak.isContentEditable) return true;
    return odak.tagName === "INPUT" && YAZI_GIRDISI.test(odak.type);
  }

  function aramayaGit() {
    B.ekranaGit("urunler");
    B.el("ara").focus();
  }

  function seciliSil() {
    if (!window.confirm(`${B.secim.size} seçili ürün silinsin mi?`)) return;
    const silinen = B.geriAlma.yap(`${B.seciliSayisi()} ürünün silinmesi`, (not) => {
      B.urunler = B.urunler.filter((u) => {
        if (!B.secim.has(u.id)) return true;
        not.degisecek(u);
        return false;
      });
    });
    B.secim.clear();
    B.listeyiKaydet(silinen);
    B.yenidenCiz();
  }

  document.addEventListener("keydown", (olay) => {
    const ctrl = olay.ctrlKey || olay.metaKey;
    const harf = olay.key.length === 1 ? olay.key.toLowerCase() : "";
    const acikDiyalog = document.querySelector(".perde:not([hidden])");
    if (olay.key === "Escape") {
      if (acikDiyalog) B.diyaloguBirak(acikDiyalog);
    } else if (ctrl && harf === "z" && !olay.shiftKey && !alandaMi() && !acikDiyalog) {
      // In a field Ctrl+Z takes back typing, as everywhere.
      olay.preventDefault();
      B.geriAlma.geriAl();
    } else if (ctrl && harf === "n") {
      olay.preventDefault();
      B.duzenleyici.ac(null);
    } else if (ctrl && harf === "p") {
      olay.preventDefault();
      if (B.ekran !== "yazdir") B.ekranaGit("yazdir");
      else if (B.yazdir && B.yazdir.yazdir) B.yazdir.yazdir();
    } else if (ctrl && harf === "f") {
      olay.preventDefault();
      aramayaGit();
    } else if (olay.key === "/" && !ctrl && !alandaMi()) {
      olay.preventDefault();
      aramayaGit();
    } else if (olay.key === "Delete" && !alandaMi() && B.secim.size > 0 && B.ekran === "urunler") {
      seciliSil();
    } else if (olay.key === "F11" && typeof window.tnTamEkran === "function") {
      olay.preventDefault();
      Promise.resolve().then(() => window.tnTamEkran()).catch(() => {});
    }
  });
})(window.BEMRA);
