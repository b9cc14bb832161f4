// Import of pasted rows or CSV files, merged by barcode, and the CSV export.
(function (B) {
  "use strict";

  const el = B.el;
  const metinAlani = el("i-metin");
  const dosyaSecici = el("i-dosya");
  const onizleme = el("i-onizleme");
  const aktar = el("i-aktar");

  // The import records of the last reading, waiting for "Aktar".
  let bekleyenler = [];

  function onizle() {
    const okuma = TN.urunleriOku(metinAlani.value);
    const atlanan = TN.atlananlar(okuma);
    bekleyenler = okuma.kayitlar;
    aktar.disabled = bekleyenler.length === 0;
    if (bekleyenler.length === 0) {
      onizleme.textContent = "Henüz okunacak satır yok." + (atlanan ? " " + atlanan + "." : "");
      return;
    }
    const dizin = TN.kodDizini(B.urunler);
    let guncelleme = 0;
    for (const k of bekleyenler) if (TN.kodBul(dizin, k.barkod)) guncelleme++;
    const ilk = bekleyenler[0];
    onizleme.innerHTML =
      `<b>${bekleyenler.length}</b> satır okundu · <b>${bekleyenler.length - guncelleme}</b> yeni ürün · ` +
      `<b>${guncelleme}</b> güncelleme. İlk satır: ${TN.esc(ilk.ad)} · ${TN.esc(TN.para(ilk.fiyat))}` +
      (atlanan ? ` · ${TN.esc(atlanan)}` : "");
  }

  function ac() {
    metinAlani.value = "";
    dosyaSecici.value = "";
    onizle();
    B.diyalogAc("dlg-ice");
    setTimeout(() => metinAlani.focus(), 30);
  }

  async function dosyaOku() {
    const dosya = dosyaSecici.files && dosyaSecici.files[0];
    if (!dosya) return;
    metinAlani.value = TN.dosyaMetni(await dosya.arrayBuffer());
    onizle();
  }

  function guncelle(u, k, simdi) {
    let fiyatDegisti = false;
    if (k.fiyat !== 0 && (k.fiyat !== TN.sayi(u.fiyat) || k.eski !== TN.sayi(u.eski))) {
      u.fiyatTarih = simdi;
      fiyatDegisti = true;
    }
    for (const ad of ["ad", "birim", "mensei", "raf", "kategori"]) {
      if (k[ad] !== "" && !(ad === "birim" && k.birim === "adet")) u[ad] = k[ad];
    }
    if (k.fiyat !== 0) {
      u.fiyat = k.fiyat;
      u.eski = k.eski;
    }
    if (k.miktar !== 0) u.miktar = k.miktar;
    return fiyatDegisti;
  }

  async function birlestir() {
    if (bekleyenler.length === 0) return;
    const kayitlar = bekleyenler;
    let eklenen = 0;
    let fiyatGuncellenen = 0;
    aktar.disabled = true;
    const tamam = await B.listeyiDegistir(() => {
      const simdi = Date.now();
      const dizin = TN.kodDizini(B.urunler);
      for (const k of kayitlar) {
        const urun = TN.kodBul(dizin, k.barkod);
        if (urun) {
          if (guncelle(urun, k, simdi)) fiyatGuncellenen++;
        } else if (k.ad !== "" && k.fiyat > 0) {
          const u = Object.assign({ id: TN.kimlik(), adet: 1, eklendi: simdi, fiyatTarih: simdi }, k);
          if (u.mensei === "") u.mensei = TN.metin(B.ayar.mensei);
          B.urunler.push(u);
          eklenen++;
          TN.kodEkle(dizin, u);
        }
      }
    }, `${kayitlar.length} satırın içe aktarılması`);
    aktar.disabled = bekleyenler.length === 0;
    // Not stored: the dialog keeps the text for another try.
    if (!tamam) return;
    bekleyenler = [];
    B.diyalogKapat("dlg-ice");
    TN.bildir(`${eklenen} ürün eklendi, ${fiyatGuncellenen} ürünün fiyatı güncellendi.`, "ok");
  }

  B.disaAktar = async function () {
    const ad = "urunler-" + new Date().toISOString().slice(0, 10) + ".csv";
    const yol = await TN.disaKaydet(ad, TN.csvYaz(B.urunler));
    if (yol) TN.bildir("Kaydedildi: " + yol, "ok");
  };

  metinAlani.addEventListener("input", onizle);
  dosyaSecici.addEventListener("change", dosyaOku);
  aktar.addEventListener("click", birlestir);
  el("btn-ice-aktar").addEventListener("click", ac);
  el("btn-disa-aktar").addEventListener("click", B.disaAktar);
})(window.BEMRA);
