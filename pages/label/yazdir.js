// The print screen: which products, which template and look, the pages of labels, the scaled
// preview and printing. Printing is what clears the price-changed mark of the printed products.
(function () {
  const PX_MM = 3.78;
  const PIKSEL_MM = 25.4 / 96; // one CSS pixel
  const EN_COK_ADET = 99; // the product table's limit; a damaged list must not make millions
  const ONIZLEME_KENARI_PX = 44; // the pane's padding on both sides
  const BOS_KAYNAK = '<div class="y-bos"><b>Basılacak etiket yok</b>' +
    "<p>Ürünler ekranında ürün seçin ya da soldan başka bir kaynak seçin.</p></div>";

  const KAYNAKLAR = {
    secili: (u) => BEMRA.secim.has(u.id),
    degisen: (u) => BEMRA.degisti(u),
    indirim: (u) => TN.indirimde(u),
    tumu: () => true,
  };

  const el = BEMRA.el;
  const kutular = () => el("yazdir").querySelectorAll("input[data-ayar]");
  let baskiBekliyor = false;

  function secilenKaynak() {
    const secili = el("yazdir").querySelector('input[name="y-kaynak"]:checked');
    return secili ? secili.value : "secili";
  }

  function kaynakSec(ad) {
    const kutu = el("yazdir").querySelector('input[name="y-kaynak"][value="' + ad + '"]');
    if (kutu) kutu.checked = true;
  }

  function kaynakSayilariniYaz() {
    const ozet = BEMRA.listeOzeti();
    const sayilar = { secili: BEMRA.seciliSayisi(), degisen: ozet.degisen, indirim: ozet.indirimli, tumu: ozet.liste.length };
    for (const ad of Object.keys(KAYNAKLAR)) el("y-sayi-" + ad).textContent = sayilar[ad] + " ürün";
  }

  // Thermal rolls have one place per page and never skip.
  function atlanacak(s) {
    const yer = s.sutun * s.satir;
    if (yer < 2) return 0;
    const n = Math.floor(TN.sayi(el("y-atla").value));
    return Math.min(yer - 1, Math.max(0, n));
  }

  // Everything a set of pages is made from, read from the screen and the settings.
  function plan() {
    const s = BEMRA.sablonBul(BEMRA.ayar.sablon);
    const urunler = BEMRA.urunler.filter(KAYNAKLAR[secilenKaynak()]);
    const etiketler = [];
    for (const u of urunler) {
      const adet = Math.min(EN_COK_ADET, Math.max(1, Math.floor(TN.sayi(u.adet))));
      for (let i = 0; i < adet; i++) etiketler.push(u);
    }
    const yerler = new Array(atlanacak(s)).fill(null).concat(etiketler);
    const yerSayisi = s.sutun * s.satir;
    const sayfa = etiketler.length ? Math.ceil(yerler.length / yerSayisi) : 0;
    return { s, urunler, etiketler, yerler, yerSayisi, sayfa };
  }

  // A barcode's bars on whole printer dots of the paper, from its place `sol` on the page and
  // the page's shift and scale `k`: the drawing keeps its width of whole dots (the scale is taken
  // back from it) and moves, by less than a dot, onto the dot nearest inside the label. Its box is
  // first moved onto a whole CSS pixel, since WebKit paints boxes at whole pixels (and only then
  // applies the transform), which would move the bars off the dots again.
  function barkodKaymasi(s, sol, bk, k) {
    const nokta = 25.4 / s.dpi;
    const olcek = k.olcek / 100;
    const kutu = sol + bk.sol;
    const tamPiksel = Math.round(kutu / PIKSEL_MM) * PIKSEL_MM;
    const istenen = k.x + olcek * (kutu + (bk.sagda ? bk.en : 0)) - (bk.sagda ? bk.en : 0);
    const noktada = (bk.sagda ? Math.floor : Math.ceil)(istenen / nokta + (bk.sagda ? 1e-9 : -1e-9)) * nokta;
    return "--bk-sol:" + (tamPiksel - kutu).toFixed(4) + "mm;--bk-kay:" + ((noktada - k.x) / olcek - tamPiksel).toFixed(4) +
      "mm;--bk-olcek:" + (1 / olcek).toFixed(6) + ";";
  }

  // One page of labels. `k` shifts and scales a printed page's contents for its printer.
  function sayfaHtml(p, no, cizim, k = BEMRA.kaydirma.NOTR) {
    const s = p.s;
    const donusum = BEMRA.kaydirma.donusum(k);
    let html = '<div class="sayfa" style="width:' + s.sayfaEn + "mm;height:" + s.sayfaBoy + 'mm">';
    if (donusum) html += '<div class="sayfa-kay" style="transform:' + donusum + '">';
    for (let j = 0; j < p.yerSayisi; j++) {
      const u = p.yerler[no * p.yerSayisi + j];
      if (!u) continue;
      const sol = s.sol + (j % s.sutun) * s.en;
      const ust = s.ust + Math.floor(j / s.sutun) * s.boy;
      const { html: etiket, barkod } = cizim(u);
      html += '<div class="yer" style="left:' + sol + "mm;top:" + ust + "mm;" + (barkod ? barkodKaymasi(s, sol, barkod, k) : "") + '">' +
        etiket + "</div>";
    }
    return html + (donusum ? "</div>" : "") + "</div>";
  }

  // Each product's label is drawn once, however many copies it has; the copies are fitted where
  // they stand, all at once, after their pages are built.
  function etiketCizici(p, kesimli) {
    const cizimler = new Map();
    return (u) => {
      let c = cizimler.get(u);
      if (!c) {
        c = { html: BEMRA.etiketCiz(u, p.s, BEMRA.ayar, kesimli), barkod: BEMRA.barkodYeri(u, p.s, BEMRA.ayar) };
        cizimler.set(u, c);
      }
      return c;
    };
  }

  // The labels of the pages `nolar`, built into the containers `kaplar`, fitted where they stand.
  function sigdir(kaplar, p, nolar, cizim) {
    const etiketler = kaplar.flatMap((k) => Array.from(k.querySelectorAll(".etk")));
    const anahtarlar = nolar.flatMap((no) => sayfaninYerleri(p, no).filter(Boolean).map((u) => cizim(u).html));
    BEMRA.etiketleriSigdir(etiketler, p.s, anahtarlar);
  }

  const sayfaninYerleri = (p, no) => p.yerler.slice(no * p.yerSayisi, (no + 1) * p.yerSayisi);

  // Pages at their size, for printing, moved as the template's printer needs. The print area is
  // not laid out on the screen, so they are fitted in a hidden place that is, and then moved in.
  function sayfalariKur(hedef, p) {
    const cizim = etiketCizici(p, false);
    const k = BEMRA.kaydirma.sablonunKaydirmasi(BEMRA.ayar, p.s.id);
    let html = "";
    for (let no = 0; no < p.sayfa; no++) html += sayfaHtml(p, no, cizim, k);
    const olcu = document.createElement("div");
    olcu.setAttribute("aria-hidden", "true");
    olcu.style.cssText = "position:absolute;left:-10000px;top:0;visibility:hidden;contain:layout";
    olcu.innerHTML = html;
    document.body.appendChild(olcu);
    sigdir([olcu], p, Array.from({ length: p.sayfa }, (_, no) => no), cizim);
    hedef.replaceChildren(...olcu.childNodes);
    olcu.remove();
  }

  // The preview lays out every page but draws the labels only of the pages in
  // view at once; the others are drawn as they come within a view of it, the
  // next ones right after the first frame. A source of a thousand labels then
  // does not hold up every setting changed.
  let sayfaGozcusu = null;

  function onizlemeyiKur(hedef, p, olcek) {
    if (sayfaGozcusu) sayfaGozcusu.disconnect();
    sayfaGozcusu = null;
    if (!p.etiketler.length) {
      hedef.innerHTML = BOS_KAYNAK;
      return;
    }
    const cizim = etiketCizici(p, true);
    const kap = '<div class="sayfa-kap" style="width:' + p.s.sayfaEn * olcek + "mm;height:" + p.s.sayfaBoy * olcek + 'mm"></div>';
    hedef.innerHTML = kap.repeat(p.sayfa);
    const sayfaNo = new Map(Array.from(hedef.children, (k, no) => [k, no]));
    const doldur = (k) => {
      k.innerHTML = '<div class="sayfa-olcek" style="transform:scale(' + olcek + ')">' +
        sayfaHtml(p, sayfaNo.get(k), cizim) + "</div>";
    };
    const gorunen = hedef.getBoundingClientRect();
    const gorunenBoy = hedef.clientHeight;
    const gorunenler = [];
    const bekleyenler = [];
    for (const k of sayfaNo.keys()) {
      const r = k.getBoundingClientRect();
      (r.bottom >= gorunen.top && r.top <= gorunen.top + gorunenBoy ? gorunenler : bekleyenler).push(k);
    }
    gorunenler.forEach(doldur);
    sigdir(gorunenler, p, gorunenler.map((k) => sayfaNo.get(k)), cizim);
    if (!bekleyenler.length) return;
    sayfaGozcusu = new IntersectionObserver(
      (girisler, gozcu) => {
        const yakinlar = girisler.filter((g) => g.isIntersecting).map((g) => g.target);
        for (const k of yakinlar) {
          gozcu.unobserve(k);
          doldur(k);
        }
        sigdir(yakinlar, p, yakinlar.map((k) => sayfaNo.get(k)), cizim);
      },
      { root: hedef, rootMargin: "100% 0px" },
    );
    for (const k of bekleyenler) sayfaGozcusu.observe(k);
  }

  function onizlemeOlcegi(s) {
    const genislik = el("y-onizleme").clientWidth - ONIZLEME_KENARI_PX;
    return Math.min(1.6, Math.max(0.3, genislik / (s.sayfaEn * PX_MM)));
  }

  function onizle() {
    const p = plan();
    onizlemeyiKur(el("y-onizleme"), p, onizlemeOlcegi(p.s));
    el("y-ozet").textContent = p.urunler.length + " ürün · " + p.etiketler.length + " etiket · " + p.sayfa + " sayfa";
  }

  function ayarlariGoster() {
    const a = BEMRA.ayar;
    el("y-sablon").value = BEMRA.sablonBul(a.sablon).id;
    el("y-bosluk").value = a.bosluk;
    el("y-renk").value = a.renk;
    for (const kutu of kutular()) kutu.checked = Boolean(a[kutu.dataset.ayar]);
    kaydirmayiGoster();
    atlamaAlaniniAyarla();
  }

  function kaydirmayiGoster() {
    const k = BEMRA.kaydirma.sablonunKaydirmasi(BEMRA.ayar, BEMRA.sablonBul(BEMRA.ayar.sablon).id);
    el("y-kx").value = k.x;
    el("y-ky").value = k.y;
    el("y-olcek").value = k.olcek;
  }

  function atlamaAlaniniAyarla() {
    const s = BEMRA.sablonBul(BEMRA.ayar.sablon);
    const alan = el("y-atla");
    alan.disabled = s.sutun * s.satir < 2;
    alan.max = s.sutun * s.satir - 1;
  }

  function ayarlariAl() {
    const a = BEMRA.ayar;
    const barkodYeri = () => [a.sablon, a.bosluk, a.gBarkod].join(" ");
    const onceki = barkodYeri();
    const oncekiSablon = BEMRA.sablonBul(a.sablon).id;
    a.sablon = el("y-sablon").value;
    // The fields hold the shift of the template shown until now: a new template shows its own.
    if (BEMRA.sablonBul(a.sablon).id === oncekiSablon) {
      BEMRA.kaydirma.kaydirmayiYaz(a, oncekiSablon,
        { x: el("y-kx").value, y: el("y-ky").value, olcek: el("y-olcek").value });
    } else {
      kaydirmayiGoster();
    }
    a.bosluk = TN.sayi(el("y-bosluk").value);
    // A stored colour outside the list shows no entry; it stays until one is picked.
    a.renk = el("y-renk").value || a.renk;
    for (const kutu of kutular()) a[kutu.dataset.ayar] = kutu.checked;
    BEMRA.ayarlariKaydet();
    atlamaAlaniniAyarla();
    // Which barcodes fit their labels, and so the table's "!" markers, follow these settings.
    if (barkodYeri() !== onceki) BEMRA.yenidenCiz();
    onizle();
  }

  // Page size for the printer: the sheet for A4, the label itself for thermal rolls.
  function sayfaKuraliniYaz(s) {
    let stil = el("baski-sayfa");
    if (!stil) {
      stil = document.createElement("style");
      stil.id = "baski-sayfa";
      document.head.appendChild(stil);
    }
    stil.textContent = "@page { size: " + s.sayfaEn + "mm " + s.sayfaBoy + "mm; margin: 0 }";
    // A host whose printing does not follow the page rule is told the paper itself. Its answer
    // is not waited for: the call reaches the host before the print that follows 60 ms later.
    if (typeof window.tnBaskiKagidi === "function") window.tnBaskiKagidi(s.sayfaEn, s.sayfaBoy).catch(() => {});
  }

  // "Evet" alone answers yes; "Hayır" and Escape leave the marks.
  function basildiMiSor() {
    const soru = el("dlg-basildi");
    return new Promise((cevap) => {
      soru.addEventListener("close", () => cevap(soru.returnValue === "evet"), { once: true });
      soru.returnValue = "";
      soru.showModal();
    });
  }

  // Prints what the print area holds on the template's paper; `sonra` runs once the dialog closed.
  function baskiyaGonder(s, sonra) {
    el("baski-alani").style.setProperty("--sayfa-boy", s.sayfaBoy + "mm");
    sayfaKuraliniYaz(s);
    baskiBekliyor = true;
    setTimeout(async () => {
      try {
        window.print();
        await sonra();
      } finally {
        baskiBekliyor = false;
      }
    }, 60);
  }

  function kalibrasyonBas() {
    if (baskiBekliyor) return;
    const s = BEMRA.sablonBul(BEMRA.ayar.sablon);
    el("baski-alani").innerHTML = BEMRA.kaydirma.kalibrasyonHtml(s, BEMRA.kaydirma.sablonunKaydirmasi(BEMRA.ayar, s.id));
    baskiyaGonder(s, () => TN.bildir("Kalibrasyon sayfası yazdırmaya gönderildi.", "ok"));
  }

  async function yazdir() {
    if (baskiBekliyor) return;
    baskiBekliyor = true;
    // Labels carry the prices stored now: the kiosk may have changed some.
    await BEMRA.depo.tazele();
    baskiBekliyor = false;
    const p = plan();
    if (!p.etiketler.length) {
      TN.bildir("Basılacak etiket yok.", "h");
      return;
    }
    sayfalariKur(el("baski-alani"), p);
    // The dialog blocks and does not tell whether the user printed or cancelled, so the user
    // is asked; a cancelled print must leave the price-changed marks in place.
    baskiyaGonder(p.s, async () => {
      if (!(await basildiMiSor())) return;
      const simdi = Date.now();
      for (const u of p.urunler) u.basildi = simdi;
      BEMRA.listeyiKaydet(p.urunler.map((u) => u.id));
      BEMRA.yenidenCiz();
      onizle();
      TN.bildir(p.etiketler.length + " etiket yazdırmaya gönderildi.", "ok");
    });
  }

  function kur() {
    const liste = el("y-sablon");
    for (const s of BEMRA.SABLON) liste.add(new Option(s.ad, s.id));
    el("y-ayarlar").addEventListener("input", ayarlariAl);
    el("y-yazdir").addEventListener("click", yazdir);
    el("y-kalibrasyon").addEventListener("click", kalibrasyonBas);
    const boyutSonrasi = TN.sonra(onizle, 150);
    window.addEventListener("resize", () => {
      if (BEMRA.ekran === "yazdir") boyutSonrasi();
    });
  }

  BEMRA.yazdir = { kur, ayarlariGoster, kaynakSayilariniYaz, kaynakSec, girildi: onizle, yazdir };
})();
