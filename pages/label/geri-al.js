// "Geri al" (Ctrl+Z): takes back the latest changes of the list one after
// another. Each change is kept as the products it touched, as they were
// before it, so that taking it back leaves alone what the kiosk or another
// window changed elsewhere in the list meanwhile.
(function (B) {
  "use strict";

  const EN_COK = 20;
  const dugme = B.el("btn-geri-al");
  const yigin = [];

  const anlik = () => new Map(B.urunler.map((u, sira) => [u.id, { kopya: { ...u }, sira }]));
  const ayni = (a, b) => JSON.stringify(a) === JSON.stringify(b);

  // What the change did to the list since the snapshot `once`: the products
  // it added, the fields it changed (with their values before; undefined when
  // it added the field) and the products it deleted, with their places.
  function fark(once) {
    const degisenler = [];
    const simdi = new Set();
    for (const u of B.urunler) {
      simdi.add(u.id);
      const o = once.get(u.id);
      if (!o) {
        degisenler.push({ id: u.id, tur: "eklendi" });
        continue;
      }
      const alanlar = {};
      for (const alan of new Set([...Object.keys(o.kopya), ...Object.keys(u)]))
        if (!ayni(o.kopya[alan], u[alan])) alanlar[alan] = o.kopya[alan];
      if (Object.keys(alanlar).length) degisenler.push({ id: u.id, tur: "degisti", alanlar });
    }
    for (const [id, o] of once) if (!simdi.has(id)) degisenler.push({ id, tur: "silindi", kayit: o.kopya, sira: o.sira });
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

  // Wraps the change `islem` (which may answer false to give it up) so that it
  // is noted as `ad`; `tut()` keeps the note once the change was stored.
  function izle(ad, islem) {
    let degisenler = [];
    return {
      islem() {
        const once = anlik();
        const sonuc = islem();
        if (sonuc !== false) degisenler = fark(once);
        return sonuc;
      },
      tut: () => ekle(ad, degisenler),
    };
  }

  // Makes the change `islem` now and notes it as `ad`.
  function yap(ad, islem) {
    const izlenen = izle(ad, islem);
    izlenen.islem();
    izlenen.tut();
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
      if (d.tur === "eklendi") silinecek.add(d.id);
      else if (d.tur === "silindi") {
        if (!u) donenler.push(d);
      } else if (u) {
        for (const [alan, deger] of Object.entries(d.alanlar)) {
          if (deger === undefined) delete u[alan];
          else u[alan] = deger;
        }
      }
    }
    const liste = silinecek.size ? B.urunler.filter((u) => !silinecek.has(u.id)) : B.urunler.slice();
    donenler.sort((a, b) => a.sira - b.sira);
    for (const d of donenler) liste.splice(Math.min(d.sira, liste.length), 0, { ...d.kayit });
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
