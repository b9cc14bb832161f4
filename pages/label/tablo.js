// The product table: search and filters, rows, the row actions and select-all.
(function (B) {
  "use strict";

  const EN_COK_SATIR = 600;
  const ARAMA_GECIKMESI_MS = 120;
  // How far beyond the card's view rows are drawn, above and below, and the height a row not
  // drawn yet is taken to have.
  const PAY_PX = 400;
  const TAHMINI_SATIR_PX = 41;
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
    const bulunan = aranan === "" ? B.urunler : B.arama.bul(B.urunler, aranan);
    return bulunan.filter((u) => (kategori === "" || String(u.kategori) === kategori) && (!durum || durum(u)));
  }

  // Rows are kept and refilled: making a row's form fields costs far more
  // than changing its texts. Only the rows in and near the card's view are
  // drawn, the rest of the first 600 stand as space of their height, so a
  // redraw lays out and paints some thirty rows whatever the list holds.
  const satirSablonu = el("urun-satiri").content.firstElementChild;
  const bosDurum = el("urun-yok").content.firstElementChild;
  const kaydirma = el("tablo-kaydirma");
  const havuz = [];
  // The drawn rows by product id: a product keeps its row (and the focus in it) while it stays drawn.
  let cizilen = new Map();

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
    // A count being typed stays as typed until it is committed.
    const adet = String(u.adet ?? 1);
    if (s.adet.value !== adet && document.activeElement !== s.adet) s.adet.value = adet;
  }

  // The body holds exactly the given rows; rows already in place stay there.
  function govdeyeKoy(satirlar) {
    const mevcut = govde.children;
    let ayni = 0;
    while (ayni < mevcut.length && ayni < satirlar.length && mevcut[ayni] === satirlar[ayni]) ayni++;
    while (govde.childElementCount > ayni) govde.lastElementChild.remove();
    if (ayni < satirlar.length) govde.append(...satirlar.slice(ayni));
  }

  // The products shown as rows (the first 600 that pass), and whether the cap line follows them.
  let gosterilen = [];
  let sinirVar = false;
  // Row heights as last drawn, by product id; a row not drawn yet counts as the average.
  const yukseklikler = new Map();
  let ortalama = TAHMINI_SATIR_PX;
  let sinirYuksekligi = TAHMINI_SATIR_PX;

  const yukseklik = (i) => (i < gosterilen.length ? yukseklikler.get(String(gosterilen[i].id)) ?? ortalama : sinirYuksekligi);

  // The row of each product in `urunler`, filled: rows drawn before keep their product.
  function satirlariAl(urunler) {
    const onceki = cizilen;
    cizilen = new Map();
    for (const u of urunler) {
      const id = String(u.id);
      const s = onceki.get(id);
      if (s && !cizilen.has(id)) {
        onceki.delete(id);
        cizilen.set(id, s);
      }
    }
    havuz.push(...onceki.values());
    const verilen = new Set();
    return urunler.map((u) => {
      const id = String(u.id);
      let s = cizilen.get(id);
      // Two products of one id (a list written by other means) get a row each.
      if (!s || verilen.has(s)) {
        s = havuz.pop() || satirYap();
        cizilen.set(cizilen.has(id) ? `${id}\u0000${verilen.size}` : id, s);
      }
      verilen.add(s);
      doldur(s, u);
      return s;
    });
  }

  // Draws the rows of `gosterilen` in and near the card's view, and the row
  // that holds the focus wherever it is, so that typing in it is never lost.
  function pencereyiCiz() {
    if (!B.yuklendi || gosterilen.length === 0) return;
    const n = gosterilen.length + (sinirVar ? 1 : 0);
    const ustler = new Array(n);
    let y = 0;
    for (let i = 0; i < n; i++) {
      ustler[i] = y;
      y += yukseklik(i);
    }
    // The card's view in the body's own lengths (0 at its top edge).
    const bas = kaydirma.getBoundingClientRect().top - govde.getBoundingClientRect().top - PAY_PX;
    const son = bas + (kaydirma.clientHeight || window.innerHeight) + 2 * PAY_PX;
    const siralar = [];
    for (let i = 0; i < n && ustler[i] < son; i++) if (ustler[i] + yukseklik(i) > bas) siralar.push(i);
    const odakSatiri = document.activeElement && document.activeElement.closest("#urun-satirlari tr[data-id]");
    if (odakSatiri) {
      const i = gosterilen.findIndex((u) => String(u.id) === odakSatiri.dataset.id);
      if (i >= 0 && !siralar.includes(i)) siralar.push(i);
      siralar.sort((a, b) => a - b);
    }
    const urunSatirlari = satirlariAl(siralar.filter((i) => i < gosterilen.length).map((i) => gosterilen[i]));
    const trler = siralar.map((i, k) => (i < gosterilen.length ? urunSatirlari[k].tr : sinirSatiri));
    // The space of the rows not drawn: above the first, between two apart, after the last.
    let alt = 0;
    siralar.forEach((i, k) => {
      const bosluk = k === 0 ? 0 : ustler[i] - ustler[siralar[k - 1]] - yukseklik(siralar[k - 1]);
      trler[k].style.marginTop = bosluk > 0 ? `${bosluk}px` : "";
      alt = y - ustler[i] - yukseklik(i);
    });
    govde.style.paddingTop = siralar.length && ustler[siralar[0]] > 0 ? `${ustler[siralar[0]]}px` : "";
    govde.style.paddingBottom = alt > 0 ? `${alt}px` : "";
    govdeyeKoy(trler);
    olc(siralar, trler);
  }

  // Takes the heights the drawn rows have; the space of the others follows at the next drawing.
  function olc(siralar, trler) {
    let toplam = 0;
    let sayi = 0;
    let degisti = false;
    siralar.forEach((i, k) => {
      const h = trler[k].getBoundingClientRect().height;
      if (h === 0) return;
      if (Math.abs(h - yukseklik(i)) > 0.5) degisti = true;
      if (i < gosterilen.length) {
        yukseklikler.set(String(gosterilen[i].id), h);
        toplam += h;
        sayi++;
      } else sinirYuksekligi = h;
    });
    if (sayi) ortalama = toplam / sayi;
    if (degisti) sonraPencere();
  }

  let pencereBekliyor = false;
  function sonraPencere() {
    if (pencereBekliyor) return;
    pencereBekliyor = true;
    requestAnimationFrame(() => {
      pencereBekliyor = false;
      pencereyiCiz();
    });
  }

  // Until the stored list is in, the table keeps its loading row: "no products" would be untrue.
  function ciz() {
    if (!B.yuklendi) return;
    B.kategorileriYenile();
    const liste = suzulmus();
    gosterilen = liste.length > EN_COK_SATIR ? liste.slice(0, EN_COK_SATIR) : liste;
    sinirVar = liste.length > EN_COK_SATIR;
    if (sinirVar) metinKoy(sinirSatiri.cells[0], `İlk ${EN_COK_SATIR} ürün gösteriliyor — aramayı daraltın (${liste.length} sonuç).`);
    if (B.urunler.length === 0) {
      govde.style.paddingTop = govde.style.paddingBottom = "";
      govdeyeKoy([bosDurum]);
    } else if (liste.length === 0) {
      govde.style.paddingTop = govde.style.paddingBottom = "";
      govdeyeKoy([]);
    } else pencereyiCiz();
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
  kaydirma.addEventListener("scroll", sonraPencere, { passive: true });
  // The card's size changes with the window, and from nothing when the product screen is shown again.
  new ResizeObserver(sonraPencere).observe(kaydirma);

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
