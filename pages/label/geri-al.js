// "Geri al" (Ctrl+Z): takes back the latest changes of the list one after
// another. Each change is kept as the products it touched, as they were
// before it, so that taking it back leaves alone what the kiosk or another
// window changed elsewhere in the list meanwhile.
(function (B) {
  "use strict";

  const EN_COK = 20;
  const dugme = B.el("btn-geri-al");
  const yigin = [];

  // The list as it is now: each product a copy, by id in the list's order.
  const anlik = () => new Map(B.urunler.map((u) => [u.id, { ...u }]));

  // What the change did since the snapshot `once`: the products it added, the
  // fields it changed (with their values before) and the products it deleted,
  // with their places.
  function fark(once) {
    const degisenler = TN.urunFarki(once, B.urunler);
    if (!degisenler.some((d) => d.tur === "sil")) return degisenler;
    const siralar = new Map(Array.from(once.keys(), (id, sira) => [id, sira]));
    for (const d of degisenler) if (d.tur === "sil") d.sira = siralar.get(d.id);
    return degisenler;
  }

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

  // Notes a change as `ad`: `gordu(once)` takes the products as they were
  // before it (by id), right after it was made; `tut()` keeps the note once
  // the change was stored.
  function izle(ad) {
    let degisenler = [];
    return {
      gordu: (once) => (degisenler = fark(once)),
      tut: () => ekle(ad, degisenler),
    };
  }

  // Makes the change `islem` now and notes it as `ad`.
  function yap(ad, islem) {
    const once = anlik();
    islem();
    ekle(ad, fark(once));
  }

  // Puts back what the change did: removes what it added, gives the fields it
  // changed their values before (and no other field), and brings back what it
  // deleted, in its place.
  function geriKoy(degisenler) {
    const simdi = new Map(B.urunler.map((u) => [u.id, u]));
    const silinecek = new Set();
    const donenler = [];
    for (const d of degisenler) {
      const u = simdi.get(d.id);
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
    for (const d of donenler) liste.splice(Math.min(d.sira, liste.length), 0, { ...d.once });
    for (const id of silinecek) B.secim.delete(id);
    B.urunler = liste;
  }

  async function geriAl() {
    const son = yigin.at(-1);
    if (!son || dugme.dataset.suruyor) return;
    dugme.dataset.suruyor = "1";
    const tamam = await B.listeyiDegistir(() => geriKoy(son.degisenler)).finally(() => delete dugme.dataset.suruyor);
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
