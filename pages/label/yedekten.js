// "Yedekten geri yükle": the earlier lists that the program keeps, each with
// its date, its product count and how far it is from the list now; one is
// previewed, then restored as one change that "Geri al" takes back.
(function (B) {
  "use strict";

  const el = B.el;
  const liste = el("y-liste");
  const onizleme = el("yd-onizleme");
  const yukle = el("y-yukle");
  const ONIZLEME_SATIRI = 5;

  // The kept lists as read when the dialog opened: { zaman, urunler, fark }.
  let yedekler = [];

  // What restoring `urunler` would do to the list now.
  function farkBul(urunler) {
    const simdi = new Map(B.urunler.map((u) => [u.id, u]));
    const gelen = new Set();
    const fark = { donen: [], degisen: [], silinen: [] };
    for (const u of urunler) {
      gelen.add(u.id);
      const o = simdi.get(u.id);
      if (!o) fark.donen.push(u);
      else if (JSON.stringify(o) !== JSON.stringify(u)) fark.degisen.push([o, u]);
    }
    for (const u of B.urunler) if (!gelen.has(u.id)) fark.silinen.push(u);
    fark.sayi = fark.donen.length + fark.degisen.length + fark.silinen.length;
    return fark;
  }

  function satir(y, i) {
    const etiket = document.createElement("label");
    etiket.className = "yedek-satiri";
    const secim = document.createElement("input");
    secim.type = "radio";
    secim.name = "yedek";
    secim.value = String(i);
    const tarih = document.createElement("b");
    tarih.textContent = TN.tarihYazisi(y.zaman);
    const bilgi = document.createElement("span");
    bilgi.textContent = `${y.urunler.length} ürün · ${y.fark.sayi ? `şimdikinden ${y.fark.sayi} ürün farklı` : "şimdikiyle aynı"}`;
    etiket.append(secim, tarih, bilgi);
    return etiket;
  }

  function secili() {
    const secim = liste.querySelector("input:checked");
    return secim ? yedekler[Number(secim.value)] : null;
  }

  function onizle() {
    const y = secili();
    yukle.disabled = !y || y.fark.sayi === 0;
    if (!y) {
      onizleme.textContent = yedekler.length ? "Geri yüklenecek yedeği seçin." : "";
      return;
    }
    const { donen, degisen, silinen } = y.fark;
    const satirlar = [
      ...donen.map((u) => `${TN.esc(u.ad)}: geri gelir (${TN.para(u.fiyat)})`),
      ...degisen.map(([o, u]) =>
        TN.sayi(o.fiyat) !== TN.sayi(u.fiyat)
          ? `${TN.esc(u.ad)}: ${TN.para(o.fiyat)} → <b>${TN.para(u.fiyat)}</b>`
          : `${TN.esc(u.ad)}: bilgileri eski hâline döner`,
      ),
      ...silinen.map((u) => `${TN.esc(u.ad)}: silinir`),
    ];
    const ozet =
      `<div>Geri yüklenirse <b>${donen.length}</b> ürün geri gelir, <b>${degisen.length}</b> ürün değişir, ` +
      `<b>${silinen.length}</b> ürün silinir.</div>`;
    const fazla = satirlar.length > ONIZLEME_SATIRI ? "<div>…</div>" : "";
    onizleme.innerHTML = ozet + satirlar.slice(0, ONIZLEME_SATIRI).map((s) => `<div>${s}</div>`).join("") + fazla;
  }

  // Reads the list now and the kept ones; the newest kept list comes first.
  async function ac() {
    if (!(await B.depo.tazele())) return;
    let kusaklar = [];
    try {
      kusaklar = await TN.kusaklar("urunler");
    } catch (_) {
      kusaklar = [];
    }
    yedekler = kusaklar
      .map((k) => ({ zaman: k.zaman, urunler: TN.urunKayitlari(TN.jsonCoz(k.metin)) }))
      .filter((y) => y.urunler)
      .map((y) => ({ ...y, fark: farkBul(y.urunler) }));
    liste.replaceChildren(...yedekler.map(satir));
    if (!yedekler.length) liste.textContent = "Henüz saklanmış bir yedek yok: liste ilk kez kaydedildiğinde önceki hâli saklanır.";
    onizle();
    B.diyalogAc("dlg-yedek");
  }

  // The list becomes the kept one; products in both keep their objects.
  function geriYukle(urunler) {
    const simdi = new Map(B.urunler.map((u) => [u.id, u]));
    B.urunler = urunler.map((kayit) => {
      const u = simdi.get(kayit.id);
      if (!u) return { ...kayit };
      for (const alan of Object.keys(u)) if (!(alan in kayit)) delete u[alan];
      return Object.assign(u, kayit);
    });
    const kalanlar = new Set(urunler.map((u) => u.id));
    for (const id of B.secim) if (!kalanlar.has(id)) B.secim.delete(id);
  }

  async function uygula() {
    const y = secili();
    if (!y) return;
    const tarih = TN.tarihYazisi(y.zaman);
    yukle.disabled = true;
    const tamam = await B.listeyiDegistir(() => geriYukle(y.urunler), `${tarih} tarihli yedeğin geri yüklenmesi`);
    yukle.disabled = false;
    if (!tamam) return;
    B.diyalogKapat("dlg-yedek");
    TN.bildir(`${tarih} tarihli yedek geri yüklendi (${y.urunler.length} ürün). “Geri al” ile geri alabilirsiniz.`, "ok");
  }

  liste.addEventListener("change", onizle);
  yukle.addEventListener("click", uygula);
  el("btn-yedekten").addEventListener("click", ac);
})(window.BEMRA);
