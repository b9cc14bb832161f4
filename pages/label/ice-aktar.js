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

  const ilerlemeAlani = el("i-ilerleme");
  const ilerlemeCubugu = el("i-ilerleme-cubugu");
  const ilerlemeYazisi = el("i-ilerleme-yazisi");
  const metinIpucu = metinAlani.placeholder;

  // The chosen file's text or its workbook's rows, or null when the text field is the source.
  let dosyaKaynagi = null;
  // The bytes of the chosen workbook, read again when another sheet is picked.
  let kitapBaytlari = null;
  // Lines of the chosen file that were not UTF-8.
  let farkliSatirlar = [];
  // The reading of the last preview and its plan, waiting for "Aktar".
  let okuma = null;
  let sonPlan = null;
  // Each preview has its number; a newer one ends the one still reading.
  let onizlemeNo = 0;

  // A long step shows how far it is; without a share, only that it works.
  function ilerlemeGoster(yazi, oran) {
    ilerlemeAlani.hidden = false;
    if (oran === undefined) {
      ilerlemeCubugu.removeAttribute("value");
      ilerlemeYazisi.textContent = `${yazi}…`;
    } else {
      ilerlemeCubugu.value = Math.round(oran * 100);
      ilerlemeYazisi.textContent = `${yazi}… %${Math.round(oran * 100)}`;
    }
  }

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

  async function onizle() {
    const no = ++onizlemeNo;
    const secim = secilenNokta();
    const kaynak = dosyaKaynagi ?? metinAlani.value;
    const urunler = B.urunler;
    okuma = null;
    aktar.disabled = true;
    function* adimlar() {
      const okunan = yield* TN.payli(TN.okumaAdimlari(kaynak, secim), 0, 0.7);
      const plan = yield* TN.payli(TN.planAdimlari(urunler, okunan), 0.7, 1);
      return { okunan, plan };
    }
    const sonuc = await TN.dilimle(adimlar(), (oran) => ilerlemeGoster("Okunuyor", oran), () => no === onizlemeNo);
    // A newer preview has taken over.
    if (!sonuc) return;
    ilerlemeAlani.hidden = true;
    okuma = sonuc.okunan;
    const plan = (sonPlan = sonuc.plan);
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
    ilerlemeAlani.hidden = true;
    dosyaSecici.value = "";
    kaynakBirak();
    belirsizAlani.querySelectorAll("input").forEach((r) => (r.checked = false));
    onizle();
    B.diyalogAc("dlg-ice");
    setTimeout(() => metinAlani.focus(), 30);
  }

  function kaynakBirak() {
    dosyaKaynagi = null;
    metinAlani.placeholder = metinIpucu;
    kitapBaytlari = null;
    farkliSatirlar = [];
    sayfaAlani.hidden = true;
  }

  // Nothing of a file that is no list goes in.
  function okunamadi(neden) {
    onizlemeNo++;
    ilerlemeAlani.hidden = true;
    kaynakBirak();
    metinAlani.value = "";
    okuma = null;
    aktar.disabled = true;
    belirsizAlani.hidden = true;
    nedenler.textContent = "";
    onizleme.textContent = neden;
  }

  const dosyaIpucu = (dosya) => `${dosya.name} dosyası seçildi. Buraya yazılan metin dosyanın yerine geçer.`;

  // The chosen file, or the named sheet of its workbook, as the preview's source. A large
  // file's text would take seconds to lay out in the field: the field stays empty.
  async function dosyaOku(baytlar, sayfaAdi = "") {
    // Typing or another file meanwhile takes over.
    const no = ++onizlemeNo;
    const okunan = await TN.iceDosyaOku(baytlar, {
      sayfaAdi,
      ilerleme: (oran) => ilerlemeGoster("Dosya açılıyor", oran),
      surmeli: () => no === onizlemeNo,
    });
    if (no !== onizlemeNo) return;
    kaynakBirak();
    if (okunan.okunamadi) {
      okunamadi(okunan.okunamadi);
      return;
    }
    metinAlani.value = "";
    metinAlani.placeholder = dosyaIpucu(dosyaSecici.files[0]);
    if (okunan.kitap) {
      const { kitap } = okunan;
      kitapBaytlari = baytlar;
      dosyaKaynagi = kitap.satirlar;
      sayfaSecici.replaceChildren(...kitap.sayfalar.map((ad) => new Option(ad, ad, false, ad === kitap.sayfa)));
      sayfaAlani.hidden = kitap.sayfalar.length < 2;
    } else {
      dosyaKaynagi = okunan.metin;
      farkliSatirlar = okunan.farkliSatirlar;
    }
    onizle();
  }

  async function dosyaSecildi() {
    const dosya = dosyaSecici.files && dosyaSecici.files[0];
    if (dosya) await dosyaOku(new Uint8Array(await dosya.arrayBuffer()));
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
    if (!supheliOnayi(sonPlan)) return;
    aktar.disabled = true;
    // The plan is made again on the list as it is now, in slices: the other
    // program may have changed it since the preview.
    const planlanan = B.urunler;
    const simdi = Date.now();
    const mensei = B.ayar.mensei;
    function* adimlar() {
      const plan = yield* TN.payli(TN.planAdimlari(planlanan, bekleyen), 0, 0.35);
      const yeniler = yield* TN.payli(TN.yeniUrunAdimlari(plan, simdi, mensei), 0.35, 0.5);
      return { plan, yeniler };
    }
    const hazir = await TN.dilimle(adimlar(), (oran) => ilerlemeGoster("Aktarılıyor", oran), () => !el("dlg-ice").hidden);
    // Closed meanwhile: nothing is imported.
    if (!hazir) {
      aktar.disabled = false;
      ilerlemeAlani.hidden = true;
      return;
    }
    let { plan, yeniler } = hazir;
    ilerlemeGoster("Aktarılıyor");
    const tamam = await B.listeyiDegistir((not) => {
      // A merge of the other program's changes gives the page a new list.
      if (B.urunler !== planlanan) {
        plan = TN.aktarimPlani(B.urunler, bekleyen);
        yeniler = TN.sonaKadar(TN.yeniUrunAdimlari(plan, simdi, mensei));
      }
      not.eklendiler(yeniler.kimlikler);
      for (const { urun } of plan.guncel) not.degisecek(urun);
      TN.aktarimiUygula(plan, B.urunler, simdi, yeniler);
    }, `${bekleyen.kayitlar.length} satırın içe aktarılması`, true);
    aktar.disabled = false;
    ilerlemeAlani.hidden = true;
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
  sayfaSecici.addEventListener("change", () => dosyaOku(kitapBaytlari, sayfaSecici.value));
  belirsizAlani.addEventListener("change", onizle);
  dosyaSecici.addEventListener("change", dosyaSecildi);
  aktar.addEventListener("click", birlestir);
  el("btn-ice-aktar").addEventListener("click", ac);
  el("btn-disa-aktar").addEventListener("click", B.disaAktar);
})(window.BEMRA);
