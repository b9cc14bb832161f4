// Import of pasted rows or CSV files, merged by barcode, and the CSV export.
(function (B) {
  "use strict";

  const el = B.el;
  const metinAlani = el("i-metin");
  const dosyaSecici = el("i-dosya");
  const onizleme = el("i-onizleme");
  const aktar = el("i-aktar");

  const belirsizAlani = el("i-belirsiz");
  const nedenler = el("i-nedenler");

  const sayfaAlani = el("i-sayfa-alani");
  const sayfaSecici = el("i-sayfa");
  const OKUNAMADI = "Bu dosya okunamadı: Excel'de 'CSV UTF-8' olarak kaydedip tekrar deneyin.";

  // The rows of the chosen workbook, or null when the text field is the source.
  let dosyaSatirlari = null;
  // The bytes of the chosen workbook, read again when another sheet is picked.
  let kitapBaytlari = null;
  // Lines of the chosen file that were not UTF-8.
  let farkliSatirlar = [];
  // The reading of the last preview, waiting for "Aktar".
  let okuma = null;

  const secilenNokta = () => {
    const secili = belirsizAlani.querySelector("input:checked");
    return secili ? secili.value : "";
  };

  function satirListesi(satirlar) {
    const d = document.createElement("details");
    d.appendChild(document.createElement("summary")).textContent = "göster";
    d.append(" " + satirlar.map((s) => (s.not ? `${s.satir} (${s.not})` : String(s.satir))).join(", "));
    return d;
  }

  function nedenYaz(yazi, satirlar) {
    const li = document.createElement("li");
    li.append(`${yazi} `, satirListesi(satirlar));
    nedenler.appendChild(li);
  }

  // Open prices: the user says once how the file's points read.
  function belirsizleriGoster(belirsiz) {
    belirsizAlani.hidden = belirsiz.length === 0;
    if (belirsiz.length === 0) return;
    const ornek = belirsiz[0].deger;
    el("i-belirsiz-baslik").textContent =
      `${belirsiz.length} fiyat iki türlü okunabilir (satır ${belirsiz[0].satir}: “${ornek}”). Dosyadaki nokta:`;
    el("i-binlik").textContent = `binlik ayırıcı: ${ornek} = ${TN.para(TN.noktayla(ornek, "binlik"))}`;
    el("i-ondalik").textContent = `ondalık ayırıcı: ${ornek} = ${TN.para(TN.noktayla(ornek, "ondalik"))}`;
  }

  function onizle() {
    const secim = secilenNokta();
    okuma = dosyaSatirlari ? TN.tablodanOku(dosyaSatirlari, secim) : TN.urunleriOku(metinAlani.value, secim);
    const plan = TN.aktarimPlani(B.urunler, okuma);
    nedenler.textContent = "";
    if (!secim) belirsizleriGoster(okuma.belirsiz);
    const aktarilacak = plan.yeni.length + plan.guncel.length;
    aktar.disabled = aktarilacak === 0 || (okuma.belirsiz.length > 0 && !secim);
    const ozet =
      `<b>${plan.yeni.length + plan.guncel.length + plan.degismeyen + plan.atlananSayisi}</b> satır okundu · ` +
      `<b>${plan.yeni.length}</b> yeni ürün · <b>${plan.guncel.length}</b> güncelleme (<b>${plan.fiyatDegisen}</b> fiyat değişiyor) · ` +
      `<b>${plan.degismeyen}</b> değişmeyen · <b>${plan.atlananSayisi}</b> atlanan`;
    if (okuma.kayitlar.length === 0) {
      onizleme.innerHTML = plan.atlananSayisi ? ozet + "." : "Henüz okunacak satır yok.";
    } else {
      const ilk = okuma.kayitlar[0];
      onizleme.innerHTML = `${ozet}. İlk satır: ${TN.esc(ilk.ad)} · ${TN.esc(TN.para(ilk.fiyat))}`;
    }
    for (const [neden, yazi] of Object.entries(TN.ATLAMA_NEDENLERI)) {
      const satirlar = plan.atlanan[neden];
      if (satirlar.length) nedenYaz(`${satirlar.length} satır atlandı: ${yazi}`, satirlar);
    }
    for (const [tur, yazi] of Object.entries(TN.SUPHELER)) {
      const satirlar = plan.supheli[tur];
      if (satirlar.length) nedenYaz(`${satirlar.length} satırın ${yazi}; aktarmadan önce sorulur`, satirlar);
    }
    if (farkliSatirlar.length) {
      nedenYaz(`${farkliSatirlar.length} satır farklı kodlamayla okundu`, farkliSatirlar.map((satir) => ({ satir })));
    }
    if (okuma.bilinmeyenBirim.length) {
      nedenYaz(`${okuma.bilinmeyenBirim.length} satırın birimi tanınmadı, "adet" alındı`, okuma.bilinmeyenBirim);
    }
  }

  function ac() {
    metinAlani.value = "";
    dosyaSecici.value = "";
    kaynakBirak();
    belirsizAlani.querySelectorAll("input").forEach((r) => (r.checked = false));
    onizle();
    B.diyalogAc("dlg-ice");
    setTimeout(() => metinAlani.focus(), 30);
  }

  function kaynakBirak() {
    dosyaSatirlari = null;
    kitapBaytlari = null;
    farkliSatirlar = [];
    sayfaAlani.hidden = true;
  }

  // Nothing of a file that is no list goes in.
  function okunamadi() {
    kaynakBirak();
    metinAlani.value = "";
    okuma = null;
    aktar.disabled = true;
    belirsizAlani.hidden = true;
    nedenler.textContent = "";
    onizleme.textContent = OKUNAMADI;
  }

  async function kitapOku(sayfaAdi) {
    let kitap;
    try {
      kitap = await TN.xlsxOku(kitapBaytlari, sayfaAdi);
    } catch (_) {
      okunamadi();
      return;
    }
    dosyaSatirlari = kitap.satirlar;
    metinAlani.value = "";
    sayfaSecici.replaceChildren(...kitap.sayfalar.map((ad) => new Option(ad, ad, false, ad === kitap.sayfa)));
    sayfaAlani.hidden = kitap.sayfalar.length < 2;
    onizle();
  }

  async function dosyaOku() {
    const dosya = dosyaSecici.files && dosyaSecici.files[0];
    if (!dosya) return;
    const baytlar = new Uint8Array(await dosya.arrayBuffer());
    kaynakBirak();
    const tur = TN.dosyaTuru(baytlar);
    if (tur === "zip") {
      kitapBaytlari = baytlar;
      await kitapOku("");
      return;
    }
    if (tur === "xls" || TN.ikiliMi(baytlar)) {
      okunamadi();
      return;
    }
    const okunan = TN.dosyaOkumasi(baytlar);
    metinAlani.value = okunan.metin;
    farkliSatirlar = okunan.farkliSatirlar;
    onizle();
  }

  // Doubtful prices go in only when the user says so.
  function supheliOnayi(plan) {
    if (plan.supheliSayisi === 0) return true;
    const turler = Object.entries(TN.SUPHELER)
      .filter(([tur]) => plan.supheli[tur].length)
      .map(([tur, yazi]) => `${plan.supheli[tur].length} satırın ${yazi}`);
    return window.confirm(`${turler.join("; ")}.\nBu satırlar da aktarılsın mı?`);
  }

  async function birlestir() {
    if (!okuma || aktar.disabled) return;
    const bekleyen = okuma;
    if (!supheliOnayi(TN.aktarimPlani(B.urunler, bekleyen))) return;
    let plan;
    aktar.disabled = true;
    // The plan is made again on the list as stored now: the other program may have changed it.
    const tamam = await B.listeyiDegistir(() => {
      plan = TN.aktarimPlani(B.urunler, bekleyen);
      TN.aktarimiUygula(plan, B.urunler, Date.now(), B.ayar.mensei);
    }, `${bekleyen.kayitlar.length} satırın içe aktarılması`);
    aktar.disabled = false;
    // Not stored: the dialog keeps the text for another try.
    if (!tamam) return;
    okuma = null;
    B.diyalogKapat("dlg-ice");
    TN.bildir(
      `${plan.yeni.length} ürün eklendi, ${plan.guncel.length} ürün güncellendi (${plan.fiyatDegisen} fiyat değişti), ` +
        `${plan.degismeyen} ürün değişmedi, ${plan.atlananSayisi} satır atlandı.`,
      "ok",
    );
  }

  B.disaAktar = async function () {
    const ad = "urunler-" + new Date().toISOString().slice(0, 10) + ".csv";
    const yol = await TN.disaKaydet(ad, TN.csvYaz(B.urunler));
    if (yol) TN.bildir("Kaydedildi: " + yol, "ok");
  };

  metinAlani.addEventListener("input", () => {
    kaynakBirak();
    onizle();
  });
  sayfaSecici.addEventListener("change", () => kitapOku(sayfaSecici.value));
  belirsizAlani.addEventListener("change", onizle);
  dosyaSecici.addEventListener("change", dosyaOku);
  aktar.addEventListener("click", birlestir);
  el("btn-ice-aktar").addEventListener("click", ac);
  el("btn-disa-aktar").addEventListener("click", B.disaAktar);
})(window.BEMRA);
