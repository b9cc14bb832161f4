// "Geri al" (Ctrl+Z): takes back the latest changes of the list one after
// another. Each change is kept as the products it touched, as they were
// before it, so that taking it back leaves alone what the kiosk or another
// window changed elsewhere in the list meanwhile.
(function (B) {
  "use strict";

  const EN_COK = 20;
  const dugme = B.el("btn-geri-al");
  const yigin = [];

  function goster() {
    const son = yigin.at(-1);
    dugme.disabled = !son;
    dugme.title = son ? `Geri al: ${son.ad} (Ctrl+Z)` : "Geri alınacak değişiklik yok";
  }

  function ekle(ad, degisenler) {
    if (!degisenler.length) return;
    yigin.push({ ad, degisenler });
    if (yigin.length > EN_COK) yigin.shift();
    goster();
  }

  // Notes a change as `ad`: `gordu(degisenler)` takes what it did (the
  // products it added, the fields it changed with their values before, the
  // products it deleted with their places; see TN.degisimNotu), right after
  // it was made; `tut()` keeps the note once the change was stored.
  function izle(ad) {
    let degisenler = [];
    return {
      gordu: (yapilan) => (degisenler = yapilan),
      tut: () => ekle(ad, degisenler),
    };
  }

  // Makes the change `islem(not)` now, which names on `not` each product it
  // touches (TN.degisimNotu), and notes it as `ad`. Answers the ids it touched.
  function yap(ad, islem) {
    const not = TN.degisimNotu(B.urunler);
    islem(not);
    ekle(ad, not.farki(B.urunler));
    return not.kimlikler();
  }

  // Puts back what the change did: removes what it added, gives the fields it
  // changed their values before (and no other field), and brings back what it
  // deleted, in its place.
  function geriKoy(degisenler, not) {
    const simdi = new Map(B.urunler.map((u) => [u.id, u]));
    const silinecek = new Set();
    const donenler = [];
    for (const d of degisenler) {
      const u = simdi.get(d.id);
      if (u) not.degisecek(u);
      if (d.tur === "ekle") silinecek.add(d.id);
      else if (d.tur === "sil") {
        if (!u) donenler.push(d);
      } else if (u) {
        for (const [alan, { once }] of Object.entries(d.alanlar)) {
          if (once === undefined) delete u[alan];
          else u[alan] = once;
        }
      }
    }
    const liste = silinecek.size ? B.urunler.filter((u) => !silinecek.has(u.id)) : B.urunler.slice();
    donenler.sort((a, b) => a.sira - b.sira);
    for (const d of donenler) {
      const u = { ...d.once };
      liste.splice(Math.min(d.sira, liste.length), 0, u);
      not.eklendi(u);
    }
    for (const id of silinecek) B.secim.delete(id);
    B.urunler = liste;
  }

  async function geriAl() {
    const son = yigin.at(-1);
    if (!son || dugme.dataset.suruyor) return;
    dugme.dataset.suruyor = "1";
    const tamam = await B.listeyiDegistir((not) => geriKoy(son.degisenler, not), null, true).finally(() => delete dugme.dataset.suruyor);
    // Not stored: the store has said why, and the change can be taken back later.
    if (!tamam) return;
    yigin.splice(yigin.lastIndexOf(son), 1);
    goster();
    TN.bildir(`Geri alındı: ${son.ad}.`, "ok");
  }

  dugme.addEventListener("click", geriAl);
  goster();

  B.geriAlma = { izle, yap, geriAl };
})(window.BEMRA);
