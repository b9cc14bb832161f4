// The product table: search and filters, rows, the row actions and select-all.
(function (B) {
  "use strict";

  const EN_COK_SATIR = 600;
  const ARAMA_GECIKMESI_MS = 120;
  const { para, sayi } = TN;

  const el = B.el;
  const govde = el("urun-satirlari");
  const hepsiniSec = el("hepsini-sec");

  const DURUMLAR = {
    degisen: B.degisti,
    indirim: TN.indirimde,
    secili: (u) => B.secim.has(u.id),
    hatali: (u) => B.barkodHatali(u) || B.barkodSigmiyor(u),
  };

  function suzulmus() {
    const kategori = el("filtre-kategori").value;
    const durum = DURUMLAR[el("filtre-durum").value];
    const aranan = TN.aramaAnahtari(el("ara").value.trim());
    return B.urunler.filter(
      (u) =>
        (kategori === "" || String(u.kategori) === kategori) &&
        (!durum || durum(u)) &&
        (aranan === "" || TN.urunAramaMetni(u).includes(aranan)),
    );
  }

  // Drawn rows are kept and refilled: making a row's form fields costs far
  // more than changing its texts, and every search keystroke redraws.
  const satirSablonu = el("urun-satiri").content.firstElementChild;
  const bosDurum = el("urun-yok").content.firstElementChild;
  const havuz = [];

  function oge(ad, sinif, metin) {
    const e = document.createElement(ad);
    if (sinif) e.className = sinif;
    if (metin) e.textContent = metin;
    return e;
  }

  const sinirSatiri = oge("tr", "sinir");
  sinirSatiri.appendChild(oge("td")).colSpan = 8;

  function satirYap() {
    const tr = satirSablonu.cloneNode(true);
    const h = tr.cells;
    const isaret = oge("span", "isaret", "!");
    return {
      tr,
      hucreler: h,
      bicimler: [],
      sec: h[0].firstElementChild,
      kod: document.createTextNode(""),
      bosKod: oge("span", "soluk", "—"),
      isaret,
      ad: oge("b"),
      yeni: oge("span", "etiket kirmizi", "yeni fiyat"),
      indirim: oge("span", "etiket mor"),
      eski: oge("s", "soluk"),
      fiyat: oge("b"),
      birimFiyat: h[4].appendChild(document.createTextNode("")),
      yer: h[5].appendChild(document.createTextNode("")),
      adet: h[6].firstElementChild,
    };
  }

  function metinKoy(dugum, metin) {
    if (dugum.textContent !== metin) dugum.textContent = metin;
  }

  // A cell whose parts come and go is rebuilt only when its shape changes.
  function bicimle(s, sutun, bicim, parcalar) {
    if (s.bicimler[sutun] === bicim) return;
    s.bicimler[sutun] = bicim;
    s.hucreler[sutun].replaceChildren(...parcalar());
  }

  function doldur(s, u) {
    const id = String(u.id);
    if (s.tr.dataset.id !== id) s.tr.dataset.id = id;
    const secili = B.secim.has(u.id);
    s.tr.classList.toggle("secili", secili);
    s.sec.checked = secili;

    const kod = TN.metin(u.barkod);
    const hatali = kod !== "" && B.barkodHatali(u);
    const sigmiyor = kod !== "" && !hatali && B.barkodSigmiyor(u);
    metinKoy(s.kod, kod);
    bicimle(s, 1, kod === "" ? "bos" : hatali ? "hatali" : sigmiyor ? "sigmiyor" : "kod", () => {
      if (kod === "") return [s.bosKod];
      if (!hatali && !sigmiyor) return [s.kod];
      s.isaret.title = hatali ? "Barkod doğrulanamadı" : B.BARKOD_SIGMIYOR;
      return [s.kod, " ", s.isaret];
    });

    const degisti = B.degisti(u);
    const indirimde = TN.indirimde(u);
    metinKoy(s.ad, String(u.ad ?? ""));
    if (indirimde) metinKoy(s.indirim, `%${TN.indirimYuzdesi(u)} indirim`);
    bicimle(s, 2, `${degisti} ${indirimde}`, () => {
      const parcalar = [s.ad];
      if (degisti) parcalar.push(" ", s.yeni);
      if (indirimde) parcalar.push(" ", s.indirim);
      return parcalar;
    });

    metinKoy(s.fiyat, para(u.fiyat));
    if (indirimde) metinKoy(s.eski, para(u.eski));
    bicimle(s, 3, indirimde, () => (indirimde ? [s.eski, " ", s.fiyat] : [s.fiyat]));

    metinKoy(s.birimFiyat, TN.birimFiyat(u));
    metinKoy(s.yer, [u.raf, u.kategori].filter((x) => x != null && x !== "").join(" · "));
    const adet = String(u.adet ?? 1);
    if (s.adet.value !== adet) s.adet.value = adet;
  }

  // The body holds exactly the given rows; rows already in place stay there.
  function govdeyeKoy(satirlar) {
    const mevcut = govde.children;
    let ayni = 0;
    while (ayni < mevcut.length && ayni < satirlar.length && mevcut[ayni] === satirlar[ayni]) ayni++;
    while (govde.childElementCount > ayni) govde.lastElementChild.remove();
    if (ayni < satirlar.length) govde.append(...satirlar.slice(ayni));
  }

  // Until the stored list is in, the table keeps its loading row: "no products" would be untrue.
  function ciz() {
    if (!B.yuklendi) return;
    B.kategorileriYenile();
    const liste = suzulmus();
    if (B.urunler.length === 0) {
      govdeyeKoy([bosDurum]);
    } else {
      const satirlar = [];
      for (const u of liste.slice(0, EN_COK_SATIR)) {
        if (satirlar.length === havuz.length) havuz.push(satirYap());
        const s = havuz[satirlar.length];
        doldur(s, u);
        satirlar.push(s.tr);
      }
      if (liste.length > EN_COK_SATIR) {
        metinKoy(sinirSatiri.cells[0], `İlk ${EN_COK_SATIR} ürün gösteriliyor — aramayı daraltın (${liste.length} sonuç).`);
        satirlar.push(sinirSatiri);
      }
      govdeyeKoy(satirlar);
    }
    hepsiniSec.checked = liste.length > 0 && liste.every((u) => B.secim.has(u.id));
    B.sayilariYaz();
  }

  function urunBul(id) {
    return B.urunler.find((u) => u.id === id);
  }

  const sonraCiz = TN.sonra(ciz, ARAMA_GECIKMESI_MS);
  el("ara").addEventListener("input", sonraCiz);
  el("filtre-durum").addEventListener("change", sonraCiz);
  el("filtre-kategori").addEventListener("change", sonraCiz);

  hepsiniSec.addEventListener("change", () => {
    for (const u of suzulmus()) {
      if (hepsiniSec.checked) B.secim.add(u.id);
      else B.secim.delete(u.id);
    }
    ciz();
  });

  govde.addEventListener("change", (olay) => {
    const alan = olay.target;
    const tr = alan.closest("tr[data-id]");
    if (!tr) return;
    if (alan.classList.contains("sec")) {
      if (alan.checked) B.secim.add(tr.dataset.id);
      else B.secim.delete(tr.dataset.id);
      tr.classList.toggle("secili", alan.checked);
      B.sayaclariYenile();
    } else if (alan.classList.contains("adet")) {
      const u = urunBul(tr.dataset.id);
      if (!u) return;
      const adet = Math.min(99, Math.max(1, Math.trunc(sayi(alan.value)) || 1));
      u.adet = adet;
      alan.value = String(adet);
      B.listeyiKaydet([u.id]);
    }
  });

  function duzenlemeyeAc(olay) {
    const tr = olay.target.closest("tr[data-id]");
    const u = tr && urunBul(tr.dataset.id);
    if (u) B.duzenleyici.ac(u);
  }
  govde.addEventListener("click", (olay) => {
    if (olay.target.closest(".duzenle")) duzenlemeyeAc(olay);
  });
  govde.addEventListener("dblclick", (olay) => {
    if (!olay.target.closest("input, button, select, textarea")) duzenlemeyeAc(olay);
  });

  B.tablo = { ciz, suzulmus };
})(window.BEMRA);
