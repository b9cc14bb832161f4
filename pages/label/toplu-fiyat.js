// The bulk price dialog: one operation over every selected product.
(function (B) {
  "use strict";

  const el = B.el;
  const islem = el("t-islem");
  const deger = el("t-deger");
  const ONIZLEME_SATIRI = 4;

  // The same rounding as money on screen, so a preview and a label agree.
  const yakin = TN.tamYuvarla;

  function yuvarla(tutar, mod) {
    const kurus = yakin(tutar * 100) / 100;
    switch (mod) {
      case "0.5":
        return yakin(kurus * 2) / 2;
      case "1":
        return yakin(kurus);
      case "0.9":
        return yakin((Math.trunc(kurus) + 0.9) * 100) / 100;
      case "0.99":
        return yakin((Math.trunc(kurus) + 0.99) * 100) / 100;
      default:
        return kurus;
    }
  }

  // A price change of a product on discount moves its old (list) price by the same rule, so the
  // discount keeps its meaning; one that reaches the old price ends the discount.
  function ikisine(u, p, e, kural) {
    const fiyat = kural(p);
    if (!TN.indirimde(u)) return { fiyat, eski: e };
    const eski = kural(e);
    return { fiyat, eski: eski > fiyat ? eski : 0 };
  }

  // New price and old price of one product.
  function hesapla(u, tur, d, mod) {
    const p = TN.sayi(u.fiyat);
    const e = TN.sayi(u.eski);
    switch (tur) {
      case "yuzde":
        return ikisine(u, p, e, (x) => yuvarla(x * (1 + d / 100), mod));
      case "yuzdeAz":
        return ikisine(u, p, e, (x) => yuvarla(x * (1 - d / 100), mod));
      case "tutar":
        return ikisine(u, p, e, (x) => yuvarla(x + d, mod));
      case "indirim": {
        const liste = e > p ? e : p;
        return { fiyat: yuvarla(liste * (1 - d / 100), mod), eski: liste };
      }
      default:
        return { fiyat: e > p ? e : p, eski: 0 };
    }
  }

  function seciliUrunler() {
    return B.urunler.filter((u) => B.secim.has(u.id));
  }

  function hesaplayici() {
    const tur = islem.value;
    const d = TN.sayi(deger.value);
    const mod = TN.metin(B.ayar.yuv);
    return (u) => hesapla(u, tur, d, mod);
  }

  // What the change does to the discounts among the selected products, in words.
  function indirimNotu(secili, yeniFiyat) {
    if (islem.value === "indirim" || islem.value === "indirimBitir") return "";
    const indirimli = secili.filter(TN.indirimde);
    if (!indirimli.length) return "";
    const bitecek = indirimli.filter((u) => yeniFiyat(u).eski === 0).length;
    const bitis = bitecek ? `; ${bitecek} üründe yeni fiyat eski fiyata ulaştığı için indirim bitecek` : "";
    return ` ${indirimli.length} indirimli ürünün eski fiyatı da aynı kuralla değişecek${bitis}.`;
  }

  function onizle() {
    deger.disabled = islem.value === "indirimBitir";
    const secili = seciliUrunler();
    const yeniFiyat = hesaplayici();
    el("t-sayi").innerHTML = `<b>${secili.length}</b> seçili ürünün fiyatı değişecek.` + TN.esc(indirimNotu(secili, yeniFiyat));
    const satirlar = secili.slice(0, ONIZLEME_SATIRI).map((u) => {
      const yeni = yeniFiyat(u);
      const eski = yeni.eski > yeni.fiyat ? ` (eski ${TN.para(yeni.eski)})` : "";
      return `<div>${TN.esc(u.ad)}: ${TN.para(u.fiyat)} → <b>${TN.para(yeni.fiyat)}</b>${eski}</div>`;
    });
    if (secili.length > ONIZLEME_SATIRI) satirlar.push("<div>…</div>");
    el("t-onizleme").innerHTML = satirlar.join("");
  }

  function ac() {
    if (B.secim.size === 0) return;
    onizle();
    B.diyalogAc("dlg-toplu");
  }

  async function uygula() {
    const yeniFiyat = hesaplayici();
    let degisen = 0;
    const adi = `${B.seciliSayisi()} ürünün toplu fiyat değişikliği`;
    const tamam = await B.listeyiDegistir((not) => {
      const simdi = Date.now();
      for (const u of seciliUrunler()) {
        const yeni = yeniFiyat(u);
        if (yeni.fiyat > 0 && (yeni.fiyat !== TN.sayi(u.fiyat) || yeni.eski !== TN.sayi(u.eski))) {
          not.degisecek(u);
          u.fiyat = yeni.fiyat;
          u.eski = yeni.eski;
          u.fiyatTarih = simdi;
          degisen++;
        }
      }
    }, adi, true);
    if (!tamam) return;
    B.diyalogKapat("dlg-toplu");
    TN.bildir(`${degisen} ürünün fiyatı güncellendi. Etiketleri “Fiyatı değişenler” ile basabilirsiniz.`, "ok");
  }

  islem.addEventListener("input", onizle);
  deger.addEventListener("input", onizle);
  el("t-uygula").addEventListener("click", uygula);
  el("btn-toplu").addEventListener("click", ac);
})(window.BEMRA);
