// The label program's frame: what the page keeps in memory, saving, screens,
// dialogs and the counters shown everywhere. The other scripts hang their
// parts on this object.
window.BEMRA = (function () {
  "use strict";

  const AYAR_VARSAYILAN = Object.freeze({
    sablon: "a4-3x8",
    gBarkod: true,
    gBirim: true,
    gIndirim: true,
    gMagaza: true,
    gTarih: true,
    gMensei: false,
    gRaf: false,
    gCer: true,
    renk: "#e11d2e",
    bosluk: 2,
    magaza: "",
    mensei: "",
    yuv: "",
  });
  const EKRANLAR = ["urunler", "yazdir", "ayarlar"];
  // Products in the first answer of a long list: more than its first screen shows.
  const ILK_EKRAN = 200;
  const siralayici = new Intl.Collator("tr");

  const el = (id) => document.getElementById(id);

  const B = {
    AYAR_VARSAYILAN,
    urunler: [],
    // False until the stored list has been read at start.
    yuklendi: false,
    ayar: Object.assign({}, AYAR_VARSAYILAN),
    secim: new Set(),
    ekran: "urunler",
    kategoriler: [],
    el,
  };

  // Derived states of a product.
  B.degisti = (u) => u.basildi == null || TN.sayi(u.fiyatTarih) > TN.sayi(u.basildi);
  B.barkodHatali = (u) => {
    const kod = TN.metin(u.barkod);
    return kod === "" || TN.barkodCoz(kod) === null;
  };

  // Counts and categories follow the list, not the search: they are kept
  // until the list is saved (every change is) or replaced.
  let ozet = null;
  function listeOzeti() {
    if (ozet && ozet.liste === B.urunler) return ozet;
    const kume = new Set();
    let degisen = 0;
    let indirimli = 0;
    for (const u of B.urunler) {
      if (u.kategori) kume.add(String(u.kategori));
      if (B.degisti(u)) degisen++;
      if (TN.indirimde(u)) indirimli++;
    }
    const kategoriler = Array.from(kume).sort(siralayici.compare);
    ozet = { liste: B.urunler, degisen, indirimli, kategoriler };
    return ozet;
  }
  B.listeOzeti = listeOzeti;

  // The search's keys follow the list too; made again a moment after the last change, so
  // that a search then finds them made.
  B.arama = TN.aramaDizini();
  const aramayiHazirla = TN.sonra(() => B.arama.onceden(B.urunler), 500);
  // `kimlikler`: the ids of the only products changed in place (absent: any).
  function listeDegisti(kimlikler = null) {
    ozet = null;
    B.arama.eskit(kimlikler && new Set(kimlikler));
    aramayiHazirla();
  }

  // Selected products that are in the list: a walk of the list rather than a set of all its ids
  // made after every change, since the counters ask on every redraw.
  B.seciliSayisi = function () {
    if (B.secim.size === 0) return 0;
    const bulunan = new Set();
    for (const u of B.urunler) if (B.secim.has(u.id)) bulunan.add(u.id);
    return bulunan.size;
  };

  // The kiosk stores the same list while this page is open; the store merges.
  B.depo = TN.urunDeposu({
    al: () => B.urunler,
    koy(liste, kimlikler) {
      B.urunler = liste;
      for (const [eski, yeni] of kimlikler) {
        if (B.secim.delete(eski)) B.secim.add(yeni);
      }
      const kalanlar = new Set(liste.map((u) => u.id));
      for (const id of B.secim) if (!kalanlar.has(id)) B.secim.delete(id);
      listeDegisti();
      B.yenidenCiz();
    },
    // This page holds the whole list from its start: a list gone from the store is stored again from it.
    okunamayaniOnar: true,
    hasar: (mesaj) => TN.kutu(mesaj),
    kopyadan(zaman) {
      if (B.guncellik.uzaktaMi()) return;
      B.guncellik.kopyadan(zaman);
      TN.bildir(
        zaman === null
          ? "Ortak ürün listesi klasörüne ulaşılamıyor; bu bilgisayarda listenin bir kopyası yok."
          : `Ortak ürün listesi klasörüne ulaşılamıyor; listenin bu bilgisayardaki ${TN.tarihYazisi(zaman)} tarihli kopyası gösteriliyor.`,
        "h",
      );
    },
    bekleyen(sayi) {
      if (sayi === 0) B.guncellik.ulasildi();
      else B.guncellik.uzaklasti();
      ortakDurumunuYaz();
    },
  });

  // While the shared list folder is away, the status line says so with the
  // changes that wait, and the folder is looked at every few seconds.
  B.guncellik = TN.guncellik({ tazele: () => B.depo.tazele(), degisti: ortakDurumunuYaz });
  const ORTAK_DENETIMI_MS = 3000;
  function ortakDurumunuYaz() {
    const sayi = B.depo.bekleyenSayisi();
    const parcalar = B.guncellik.uzaktaMi() ? ["Ortak ürün listesine ulaşılamıyor"] : [];
    if (sayi === null) parcalar.push("değişiklikler kaydedilmeyi bekliyor");
    else if (sayi > 0) parcalar.push(`${sayi} ürünün değişikliği kaydedilmeyi bekliyor`);
    const satir = el("ortak-durumu");
    satir.textContent = parcalar.join(" · ");
    satir.hidden = parcalar.length === 0;
  }

  // After the shared folder setting changed: the list of the folder now set.
  B.listeyiYenidenOku = async function () {
    if (!(await B.depo.tazele())) TN.bildir("Ürün listesi okunamadı.", "h");
    await B.guncellik.denetle();
    listeDegisti();
    B.sayaclariYenile();
    B.yenidenCiz();
  };

  // `kimlikler`: the ids of the products changed, added or removed (absent: any).
  B.listeyiKaydet = function (kimlikler) {
    listeDegisti(kimlikler);
    B.depo.kaydet(kimlikler);
    B.sayaclariYenile();
  };

  // A change the user is told about: stored at once, reported by its caller
  // only when this answers true. Named by `ad`, it can be taken back ("Geri al").
  // `dokunduklari`: `islem(not)` names each product it touches on `not` (TN.degisimNotu).
  B.listeyiDegistir = async function (islem, ad, dokunduklari = false) {
    const izlenen = ad ? B.geriAlma.izle(ad) : null;
    let dokunulan = null;
    // A search while the change is on its way to the store finds the products as changed.
    const degistir = (not) => {
      const sonuc = islem(not);
      if (dokunduklari) dokunulan = not.kimlikler();
      B.arama.eskit(dokunulan);
      return sonuc;
    };
    const tamam = await B.depo.degistir(degistir, { yapilani: izlenen && izlenen.gordu, dokunduklari });
    if (tamam && izlenen) izlenen.tut();
    listeDegisti(dokunulan);
    B.yenidenCiz();
    return tamam;
  };

  B.ayarlariKaydet = function () {
    TN.yaz("etiket-ayar", B.ayar);
  };

  B.yenidenCiz = function () {
    B.tablo.ciz();
  };

  // The category filter and the editor's suggestions follow the list. Answers
  // whether the chosen category disappeared and the filter fell back to all.
  function kategorileriYenile() {
    const yeni = listeOzeti().kategoriler;
    const secici = el("filtre-kategori");
    const secili = secici.value;
    if (yeni !== B.kategoriler && (yeni.length !== B.kategoriler.length || yeni.some((k, i) => k !== B.kategoriler[i]))) {
      B.kategoriler = yeni;
      const secenekler = yeni.map((k) => `<option value="${TN.esc(k)}">${TN.esc(k)}</option>`).join("");
      secici.innerHTML = '<option value="">Tüm kategoriler</option>' + secenekler;
      el("kategori-onerileri").innerHTML = yeni.map((k) => `<option value="${TN.esc(k)}">`).join("");
      secici.value = yeni.includes(secili) ? secili : "";
    }
    return secili !== "" && secici.value === "";
  }
  B.kategorileriYenile = kategorileriYenile;

  // The counters without the category filter, which the table's drawing refreshes itself.
  B.sayilariYaz = function () {
    const { degisen, indirimli } = listeOzeti();
    const sayi = (n) => (B.listeGeliyor ? "…" : String(n));
    el("rozet-urun").textContent = sayi(B.urunler.length);
    el("rozet-degisen").textContent = sayi(degisen);
    el("rozet-degisen").hidden = degisen === 0;
    el("say-urun").textContent = sayi(B.urunler.length);
    el("say-degisen").textContent = sayi(degisen);
    el("say-indirim").textContent = sayi(indirimli);
    el("say-secili").textContent = String(B.secim.size);
    el("btn-toplu").disabled = B.secim.size === 0 || B.listeGeliyor;
    if (B.yazdir && B.yazdir.kaynakSayilariniYaz) B.yazdir.kaynakSayilariniYaz();
  };

  // A long list comes in parts after its first screen: until it is all in,
  // what acts on the whole list (search and filters, select all, import and
  // export, bulk prices, print) waits, and the counters wait to count it.
  const BUTUN_LISTE = ["ara", "filtre-durum", "filtre-kategori", "hepsini-sec", "btn-ice-aktar", "btn-disa-aktar"];
  B.listeGeliyor = false;
  B.listeGeldi = function (oran) {
    B.listeGeliyor = oran < 1;
    const durum = el("liste-durumu");
    durum.hidden = !B.listeGeliyor;
    durum.textContent = `liste yükleniyor · %${Math.floor(oran * 100)}`;
    for (const id of BUTUN_LISTE) el(id).disabled = B.listeGeliyor;
    document.querySelector('.yan .git[data-ekran="yazdir"]').disabled = B.listeGeliyor;
    if (B.listeGeliyor || !B.yuklendi) return;
    listeDegisti();
    B.sayaclariYenile();
    B.yenidenCiz();
  };

  B.sayaclariYenile = function () {
    B.sayilariYaz();
    if (kategorileriYenile()) B.yenidenCiz();
  };

  B.ekranaGit = function (ad) {
    if (!EKRANLAR.includes(ad) || (ad === "yazdir" && B.listeGeliyor)) return;
    B.ekran = ad;
    for (const dugme of document.querySelectorAll(".yan .git")) {
      dugme.classList.toggle("aktif", dugme.dataset.ekran === ad);
    }
    for (const ekran of EKRANLAR) el(ekran).hidden = ekran !== ad;
    if (ad === "yazdir" && B.yazdir) {
      if (B.secim.size === 0 && B.yazdir.kaynakSec && B.urunler.some(B.degisti)) {
        B.yazdir.kaynakSec("degisen");
      }
      if (B.yazdir.girildi) B.yazdir.girildi();
    }
  };

  // Dialogs: one open at a time, each closed by its "Kapat" and "Vazgeç".
  B.diyalogAc = function (id) {
    B.diyaloglariKapat();
    el(id).hidden = false;
  };
  B.diyalogKapat = function (id) {
    el(id).hidden = true;
  };
  B.diyaloglariKapat = function () {
    for (const perde of document.querySelectorAll(".perde")) perde.hidden = true;
  };
  // The user closes a dialog (Escape, "Kapat", "Vazgeç"): a dialog that would
  // lose typed work asks first (`B.kapatmadanSor[id]` answers whether it may close).
  B.kapatmadanSor = {};
  B.diyaloguBirak = function (perde) {
    const sor = B.kapatmadanSor[perde.id];
    if (!perde.hidden && (!sor || sor())) perde.hidden = true;
  };

  function ayarlarUstuneKoy(kayitli) {
    const ayar = Object.assign({}, AYAR_VARSAYILAN);
    if (kayitli && typeof kayitli === "object" && !Array.isArray(kayitli)) Object.assign(ayar, kayitli);
    return ayar;
  }

  function surumuYaz() {
    if (typeof window.tnSurum !== "function") return;
    Promise.resolve()
      .then(() => window.tnSurum())
      .then((surum) => {
        if (typeof surum === "string") el("surum").textContent = surum;
      })
      .catch(() => {});
  }

  document.addEventListener("click", (olay) => {
    const hedef = olay.target.closest("[data-kapat], .yan .git");
    if (!hedef) return;
    if (hedef.dataset.ekran) B.ekranaGit(hedef.dataset.ekran);
    else B.diyaloguBirak(hedef.closest(".perde"));
  });

  B.baslat = async function () {
    if (B.yazdir && B.yazdir.kur) B.yazdir.kur();
    const ayar = TN.oku("etiket-ayar").catch(() => null);
    // Taken at once: the rest of a long list goes into the page's list as it comes, once the
    // first screen is drawn (its parts would go before it through the window's thread and the page's).
    let ilkEkranCizildi;
    const kalanOnce = new Promise((coz) => (ilkEkranCizildi = coz));
    B.urunler = await B.depo.yukle({ ilk: ILK_EKRAN, geldi: B.listeGeldi, kalanOnce });
    B.ayar = ayarlarUstuneKoy(await ayar);
    B.ayarEkrani.goster();
    if (B.yazdir && B.yazdir.ayarlariGoster) B.yazdir.ayarlariGoster();
    surumuYaz();
    B.yuklendi = true;
    el("urunler-govde").removeAttribute("aria-busy");
    B.yenidenCiz();
    ilkEkranCizildi(TN.cizilince());
    aramayiHazirla();
    setInterval(() => {
      if (B.guncellik.uzaktaMi()) B.guncellik.denetle();
    }, ORTAK_DENETIMI_MS);
  };

  return B;
})();
