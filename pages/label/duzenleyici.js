// The product dialog: adds, changes and deletes one product.
(function (B) {
  "use strict";

  const el = B.el;
  const alan = {
    barkod: el("d-barkod"),
    kategori: el("d-kategori"),
    ad: el("d-ad"),
    fiyat: el("d-fiyat"),
    eski: el("d-eski"),
    miktar: el("d-miktar"),
    birim: el("d-birim"),
    mensei: el("d-mensei"),
    raf: el("d-raf"),
  };
  const SEMBOLOJI = { ean13: "EAN13", ean8: "EAN8" };

  // The product being edited; null while a new one is being made.
  let duzenlenen = null;
  // The fields as the dialog opened: a save changes only what the user changed
  // since, so the kiosk's changes merged in meanwhile stay.
  let acilis = null;

  const { metin, bosluksuz } = TN;

  function paraAlani(v) {
    const n = TN.sayi(v);
    return n === 0 ? "" : TN.para(n, true);
  }

  const kontrolHanesiYazisi = (hane) => `EAN barkodunun kontrol hanesi yanlış: Kontrol hanesi ${hane} olmalı`;

  // What a typed price will be stored as, so that "1.250" cannot pass unseen.
  function fiyatAnlami() {
    for (const ad of ["fiyat", "eski"]) {
      const yazi = alan[ad].value.trim();
      el(`d-${ad}-anlam`).textContent = yazi === "" ? "" : `${TN.para(TN.sayi(yazi))} olarak kaydedilecek`;
    }
  }

  function ipucuYenile() {
    fiyatAnlami();
    const parcalar = [];
    const kod = bosluksuz(alan.barkod.value);
    const dogruHane = TN.yanlisKontrolHanesi(kod);
    if (dogruHane !== null) {
      parcalar.push(kontrolHanesiYazisi(dogruHane));
    } else if (kod !== "") {
      const cozum = TN.barkodCoz(kod);
      if (!cozum) {
        parcalar.push("Barkod okunamadı");
      } else {
        let yazi = SEMBOLOJI[cozum.tur] ? SEMBOLOJI[cozum.tur] + " barkod geçerli" : "Code128 barkod";
        if (cozum.yazi !== kod) yazi += ` (kontrol hanesiyle: ${cozum.yazi})`;
        parcalar.push(yazi);
        if (B.barkodSigmiyor({ barkod: kod, fiyat: TN.sayi(alan.fiyat.value) })) {
          parcalar.push(B.BARKOD_SIGMIYOR);
        }
      }
    }
    const birimFiyat = TN.birimFiyat({
      fiyat: TN.sayi(alan.fiyat.value),
      miktar: TN.sayi(alan.miktar.value),
      birim: alan.birim.value,
    });
    if (birimFiyat) parcalar.push("Birim fiyat: " + birimFiyat);
    el("d-ipucu").textContent = parcalar.join(" · ");
  }

  // Opens on what is stored now: the kiosk may have changed the product meanwhile.
  async function ac(u) {
    await B.depo.tazele();
    if (u && !B.urunler.includes(u)) {
      TN.bildir(`“${metin(u.ad)}” diğer programda silinmiş.`, "h");
      return;
    }
    duzenlenen = u || null;
    if (u) {
      alan.barkod.value = metin(u.barkod);
      alan.ad.value = metin(u.ad);
      alan.fiyat.value = paraAlani(u.fiyat);
      alan.eski.value = paraAlani(u.eski);
      alan.miktar.value = TN.sayi(u.miktar) === 0 ? "" : String(TN.sayi(u.miktar));
      alan.birim.value = TN.BIRIMLER.includes(u.birim) ? u.birim : "adet";
      alan.mensei.value = metin(u.mensei);
      alan.raf.value = metin(u.raf);
      alan.kategori.value = metin(u.kategori);
    } else {
      for (const girdi of Object.values(alan)) girdi.value = "";
      alan.birim.value = "adet";
      alan.mensei.value = metin(B.ayar.mensei);
    }
    acilis = alanDegerleri();
    el("d-baslik").textContent = u ? "Ürünü düzenle" : "Yeni ürün";
    el("d-sil").hidden = !u;
    ipucuYenile();
    B.diyalogAc("dlg-urun");
    // After the key or click that opened the dialog; a field of it that the
    // user went into meanwhile (a scanner typing a code) keeps the focus.
    const perde = el("dlg-urun");
    setTimeout(() => {
      if (!perde.hidden && !perde.contains(document.activeElement)) (u ? alan.fiyat : alan.barkod).focus();
    }, 30);
  }

  // While a save waits for the store, another Enter must not save twice.
  let kaydediliyor = false;

  // The product as the dialog's fields give it.
  function alanDegerleri() {
    let barkod = bosluksuz(alan.barkod.value);
    const cozum = barkod === "" ? null : TN.barkodCoz(barkod);
    if (cozum && SEMBOLOJI[cozum.tur]) barkod = cozum.yazi;
    return {
      barkod,
      ad: alan.ad.value.trim(),
      fiyat: TN.sayi(alan.fiyat.value),
      eski: TN.sayi(alan.eski.value),
      miktar: TN.sayi(alan.miktar.value),
      birim: alan.birim.value,
      mensei: alan.mensei.value.trim(),
      raf: alan.raf.value.trim(),
      kategori: alan.kategori.value.trim(),
    };
  }

  async function kaydet() {
    if (kaydediliyor) return;
    const degerler = alanDegerleri();
    const { ad, fiyat, eski, barkod } = degerler;
    if (ad === "" || !(fiyat > 0)) {
      TN.bildir("Ürün adı ve fiyat zorunlu.", "h");
      return;
    }
    const dogruHane = TN.yanlisKontrolHanesi(barkod);
    if (dogruHane !== null) {
      TN.bildir(kontrolHanesiYazisi(dogruHane) + ".", "h");
      alan.barkod.focus();
      return;
    }
    if (barkod !== "") {
      const sahibi = B.urunler.find((u) => u !== duzenlenen && metin(u.barkod) === barkod);
      if (sahibi) {
        TN.bildir("Bu barkod zaten kayıtlı: " + metin(sahibi.ad), "h");
        return;
      }
    }
    if (duzenlenen && fiyat !== acilis.fiyat && !TN.fiyatOnayla(acilis.fiyat, fiyat)) {
      alan.fiyat.focus();
      return;
    }
    const yeni = !duzenlenen;
    const degisen = {};
    for (const [k, v] of Object.entries(degerler)) if (yeni || v !== acilis[k]) degisen[k] = v;
    // A price goes with its old price and date, as the user sees them together.
    const fiyatDegisti = "fiyat" in degisen || "eski" in degisen;
    if (fiyatDegisti) Object.assign(degisen, { fiyat, eski });
    kaydediliyor = true;
    const adi = `“${degerler.ad}” ${yeni ? "ürününün eklenmesi" : "ürününün düzenlenmesi"}`;
    const tamam = await B.listeyiDegistir((not) => {
      const simdi = Date.now();
      const u = duzenlenen || { id: TN.kimlik(), adet: 1, eklendi: simdi };
      const listede = !yeni && B.urunler.includes(u);
      if (listede) not.degisecek(u);
      if (fiyatDegisti) u.fiyatTarih = simdi;
      Object.assign(u, degisen);
      // A product deleted elsewhere since the dialog opened comes back with the edit.
      if (!listede) {
        B.urunler.unshift(u);
        not.eklendi(u);
      }
      if (yeni) B.secim.add(u.id);
    }, adi, true).finally(() => (kaydediliyor = false));
    // Not stored: the dialog keeps what was typed; the store's notice says why.
    if (!tamam) return;
    B.diyalogKapat("dlg-urun");
    // The store has said what the other window changed and what stands now.
    if (duzenlenen && B.depo.ikisiDegistirdiMi(duzenlenen.id)) return;
    TN.bildir(yeni ? "Ürün eklendi ve yazdırma için seçildi." : "Ürün güncellendi.", "ok");
  }

  function sil() {
    const u = duzenlenen;
    if (!u || !window.confirm(`“${metin(u.ad)}” silinsin mi?`)) return;
    const silinen = B.geriAlma.yap(`“${metin(u.ad)}” ürününün silinmesi`, (not) => {
      not.degisecek(u);
      B.urunler = B.urunler.filter((x) => x !== u);
    });
    B.secim.delete(u.id);
    B.listeyiKaydet(silinen);
    B.yenidenCiz();
    B.diyalogKapat("dlg-urun");
  }

  // Typed work is not lost to Escape or "Vazgeç" without a question.
  B.kapatmadanSor["dlg-urun"] = () =>
    JSON.stringify(alanDegerleri()) === JSON.stringify(acilis) ||
    window.confirm("Üründe yaptığınız değişiklikler kaydedilmedi. Yine de kapatılsın mı?");

  for (const ad of ["barkod", "fiyat", "eski", "miktar", "birim"]) alan[ad].addEventListener("input", ipucuYenile);
  for (const ad of ["ad", "fiyat"]) {
    alan[ad].addEventListener("keydown", (olay) => {
      if (olay.key === "Enter") {
        olay.preventDefault();
        kaydet();
      }
    });
  }
  el("d-kaydet").addEventListener("click", kaydet);
  el("d-sil").addEventListener("click", sil);
  el("btn-yeni").addEventListener("click", () => ac(null));

  B.duzenleyici = { ac };
})(window.BEMRA);
