// One page's product list kept in step with the stored list "urunler", which
// the other program writes too: a store sends the host what this page changed
// since the list it last saw, with the values before; where the stored list
// no longer holds those, the page reads it, merges it in (see birlesim.js) and
// sends its changes again. A change that the user is told about is stored at
// once and reported only when the store took it, and every failure is shown.
(function (TN) {
  "use strict";

  const AD = "urunler";
  const BILDIRIM = {
    okunamadi: "Ürün listesi okunamadı; değişiklik kaydedilmedi.",
    ulasilamadi: (neden) => `${buyukHarfle(neden)}; değişiklik yapılmadı.`,
    yazilamadi: (neden) => `Ürün listesi kaydedilemedi${TN.nedenle(neden)}; değişiklik kaydedilmedi.`,
    gecikmeli: (neden) => `Ürün listesi kaydedilemedi${TN.nedenle(neden)}; son değişiklikler saklanmadı.`,
    bekliyor: (neden) => `${buyukHarfle(neden)}; değişiklikler bekliyor, klasöre ulaşılınca kaydedilecek.`,
    bekleyenKaydedildi: "Bekleyen değişiklikler ürün listesine kaydedildi.",
    kapanirken: (sayi) =>
      `Ortak ürün listesi klasörüne ulaşılamadığı için ${sayi === null ? "ürün listesindeki" : sayi + " ürünün"} değişiklikleri ` +
      "henüz kaydedilmedi. Pencere kapanırsa bu değişiklikler kaybolur.\n\nYine de kapatılsın mı?",
    silinmedi: (ad) => `“${ad}” diğer programda değiştirildiği için silinmedi.`,
    korundu: (ad) => `“${ad}” diğer programda silinmişti; değişikliğiniz korundu.`,
    ikisi: (u, alanlar) =>
      `“${TN.metin(u.ad)}”: Bu ürünü başka bir pencere de değiştirdi: ` +
      alanlar.map((alan) => `${ALAN_ADLARI[alan] || alan} — '${alanDegeri(u, alan)}' kaldı`).join(", "),
    bozukYedekli: (tarih, yol) => `Ürün listesi bozuk bulundu; ${tarih} tarihli yedek açıldı. Bozuk dosya saklandı: ${yol}`,
    bozukYedeksiz: (yol) =>
      `Ürün listesi bozuk bulundu ve sağlam bir yedeği yok; liste boş açıldı. Bozuk dosya saklandı: ${yol}`,
    okunamadiKutu: (yol) =>
      `Ürün listesi okunamadı: ${yol}\nListe boş gösteriliyor; dosya okunabilir olana dek değişiklikler kaydedilmez.`,
  };

  // The host's reason at the start of a notice.
  const buyukHarfle = (metin) => metin.charAt(0).toLocaleUpperCase("tr") + metin.slice(1);

  // Field names in the notice: most keys are Turkish words already.
  const ALAN_ADLARI = { eski: "eski fiyat", mensei: "menşe" };
  function alanDegeri(u, alan) {
    if (alan === "fiyat") return TN.para(u.fiyat) + (TN.indirimde(u) ? ` (eski ${TN.para(u.eski)})` : "");
    return TN.metin(u[alan]);
  }

  const iki = (n) => String(n).padStart(2, "0");
  // "16.12.2026 03:45" in the machine's own time.
  function tarihYazisi(ms) {
    const t = new Date(ms);
    return `${iki(t.getDate())}.${iki(t.getMonth() + 1)}.${t.getFullYear()} ${iki(t.getHours())}:${iki(t.getMinutes())}`;
  }

  // What the user must read about a list that was not read as it stood; "" when all is well.
  function hasarMesaji(okuma) {
    if (okuma.durum === "okunamadi") return BILDIRIM.okunamadiKutu(okuma.saklanan || AD);
    if (okuma.durum !== "onarildi") return "";
    if (okuma.yedekZamani === null) return BILDIRIM.bozukYedeksiz(okuma.saklanan);
    return BILDIRIM.bozukYedekli(tarihYazisi(okuma.yedekZamani), okuma.saklanan);
  }

  // The stored records by id, each a copy, in a TN.AnahtarTablosu: it holds an id for each product.
  function tabanYap(liste) {
    const taban = new TN.AnahtarTablosu();
    for (const u of liste) taban.set(u.id, { ...u });
    return taban;
  }
  // The records among the values of a part of the list.
  const nesneler = (deger) => (Array.isArray(deger) ? deger.filter((u) => u && typeof u === "object" && !Array.isArray(u)) : null);
  // A list read in parts comes this many bytes at a time after its first part:
  // the page's thread parses one in a few tens of milliseconds.
  const PARCA_BAYT = 1 << 22;
  // Writes refused because the other program stored first are tried again this often.
  const YAZMA_DENEMESI = 5;
  // Changes kept while the shared list folder cannot be reached are tried again after this long.
  const BEKLEME_MS = 3000;

  /**
   * al(): the page's list. koy(liste, kimlikler, dokunulan): the list after a
   * merge that brought the other side's changes (or after a change was taken
   * back); kimlikler maps ids this page gave up to the ones kept; dokunulan,
   * after a merge of changes alone, pairs each record it looked at as it was
   * (null: new) with the record now (null: gone), the others unchanged
   * (absent: any record may have changed).
   * okunamayaniOnar: when the stored list is gone (removed, or found damaged
   * with no good generation), store this page's list instead of refusing to write.
   * hasar(mesaj): the user must be told that the stored list was found damaged
   * (a generation was opened) or could not be read.
   * kopyadan(zaman): the shared list folder could not be reached, and the host
   * answered its own copy of the last good read, of `zaman` (ms since 1970, or
   * null), or nothing when it had none.
   * bekleyen(sayi): how many products have changes kept waiting for the shared
   * folder (null: the whole list); 0 once they are stored.
   */
  function urunDeposu({ al, koy, okunamayaniOnar = false, hasar = () => {}, kopyadan = () => {}, bekleyen = () => {} }) {
    // The stored list as this page last read or wrote it, by id.
    let taban = new TN.AnahtarTablosu();
    let sira = Promise.resolve();

    // Reads and writes of this page never overlap.
    function sirayla(is) {
      const sonuc = sira.then(is);
      sira = sonuc.catch(() => {});
      return sonuc;
    }

    // The fingerprint of the stored text as this page last read or stored it
    // (null: not known, read it): changes are sent as made on it.
    let bilinenOzet = null;
    // What the last read of the whole list answered, while the stored text is unchanged.
    let sonDurum = null;
    // Ids given here to stored records that had none are not known to the
    // host: the list goes whole once.
    let butunYazilacak = false;
    // The ids of the products this page changed, added or removed since the
    // base: only they are compared with it when the page stores. null: all,
    // after a change that did not name what it touched.
    let kirli = new Set();
    function isaretle(kimlikler, nesneler = null) {
      if (!kimlikler) kirli = null;
      // Copied whole, which is much quicker than one by one: an import names a whole list.
      else if (kirli && kirli.size === 0) kirli = new Set(kimlikler);
      else if (kirli) for (const id of kimlikler) kirli.add(id);
      if (nesneler) {
        for (const [id, u] of nesneler) if (!adlananlar.has(id)) adlananlar.set(id, u);
      } else if (kimlikler && (kimlikler.size ?? kimlikler.length) <= ADLANAN_SINIRI) {
        // One walk over the list, however many: a print names every product it printed.
        const aranan = new Set([...kimlikler].filter((id) => !adlananlar.has(id)));
        if (aranan.size) for (const u of al()) if (aranan.has(u.id)) adlananlar.set(u.id, u);
      }
    }
    // The page's own records of the few ids named since the base, as objects
    // of its list: one deleted before its changes were stored still holds
    // them, and keeps them should the other side's change keep the product
    // (see TN.urunBirlestir). A change of many products (an import) is not looked up.
    const ADLANAN_SINIRI = 256;
    let adlananlar = new Map();
    // Those of them that the page's list no longer holds, by id; null: none.
    function silinenler() {
      if (!adlananlar.size) return null;
      const liste = al();
      const kalan = adlananlar.size > 16 ? new Set(liste) : { has: (u) => liste.includes(u) };
      const sonuc = new Map();
      for (const [id, u] of adlananlar) if (!kalan.has(u)) sonuc.set(id, u);
      return sonuc;
    }
    // Each damage is told once, however often the list is read meanwhile.
    const bildirilen = new Set();

    // The host finds records by their stored ids: a list whose records had none of their own goes whole once.
    const kimlikleriTamamla = (deger) => TN.urunKayitlari(deger, () => (butunYazilacak = true));

    // The stored records: null when nothing is stored, "okunamadi" when the
    // stored list could not be read. Rejects when the store cannot be asked.
    // With `ilk`, a long list comes in parts: this answers its first records,
    // and `okuma.kalan` says that more follow (see kalaniAl). `basindan`: the
    // page's list is the first part of a read whose rest did not come.
    async function kayitliyiOku(ilk = 0, parcali = () => {}, basindan = false) {
      const okuma = await TN.ac(AD, ilk);
      if (okuma.durum === "ulasilamadi") kopyadan(okuma.kopyaZamani);
      const mesaj = hasarMesaji(okuma);
      if (mesaj && !bildirilen.has(mesaj)) {
        bildirilen.add(mesaj);
        hasar(mesaj);
      }
      // A list in parts has its fingerprint with its last part.
      bilinenOzet = okuma.durum === "okunamadi" || okuma.kalan ? null : okuma.ozet;
      if (okuma.durum === "okunamadi") return "okunamadi";
      const { deger } = okuma;
      // Ids are given once the whole list is in: they must be unique across it.
      const kayitlar = okuma.kalan ? nesneler(deger) : kimlikleriTamamla(deger);
      if (okuma.kalan) parcali(okuma.oran);
      // A text that is no list is kept, not stored over (the program's store keeps such a file aside).
      if (!kayitlar && deger !== undefined) return "okunamadi";
      // This page's list is newer than the generation put back: it is merged in as this page's own.
      // With none put back the list is gone, as if removed. A page that holds only the first part
      // of the damaged text has seen no more than that part: it stays the base.
      if (okuma.durum === "onarildi" && kayitlar && !basindan) [taban, kirli] = [tabanYap(kayitlar), null];
      return kayitlar;
    }

    // The rest of a list read in parts, put at the end of the page's list as it
    // comes, each record with its copy in the base; `geldi(oran)` is told the
    // share in. It runs in turn with reads and writes, which wait for the whole
    // list. A rest that does not come is read whole and merged in, which brings
    // what was missing; failing that, the list counts as unread and nothing is
    // stored over it.
    async function kalaniAl(geldi) {
      let parca;
      try {
        for await (parca of TN.kalanParcalari(PARCA_BAYT)) {
          const liste = al();
          for (const u of nesneler(parca.deger)) {
            liste.push(u);
            taban.set(u.id, { ...u });
          }
          if (parca.kalan) geldi(parca.oran);
        }
        // The base of records given an id only now holds that id.
        let kimliksiz = false;
        TN.urunKayitlari(al(), () => (kimliksiz = butunYazilacak = true));
        if (kimliksiz) taban = tabanYap(al());
        [bilinenOzet, sonDurum] = [parca.ozet, true];
      } catch (_) {
        // The host refuses the rest of a text found damaged past its first part, or stored
        // anew meanwhile: what the list is now is merged in against the records that came.
        bilinenOzet = null;
        sonDurum = await tamOku(true);
      }
      geldi(1);
    }

    // Products whose fields the other side changed too, since the last change began.
    const ikisininDegistirdigi = new Set();

    function esitle(kayitli) {
      const sonuc = TN.urunBirlestir(al(), kayitli, Array.from(taban.values()), silinenler());
      taban = tabanYap(kayitli);
      birlesimiAl(sonuc);
    }

    // What a merge brought: this page's list, the ids it gave up, and the conflicts told.
    function birlesimiAl(sonuc) {
      // A new product of this page that took the other side's id for its barcode differs from it under that id.
      for (const [eski, yeni] of sonuc.kimlikler) if (kirli && kirli.has(eski)) kirli.add(yeni);
      for (const c of sonuc.catismalar) {
        if (c.tur === "ikisi") {
          ikisininDegistirdigi.add(c.urun.id);
          TN.bildir(BILDIRIM.ikisi(c.urun, c.alanlar));
        } else TN.bildir(BILDIRIM[c.tur](TN.metin(c.urun.ad)));
      }
      if (sonuc.disaridan) koy(sonuc.liste, sonuc.kimlikler, sonuc.dokunulan);
    }

    // While a change may be taken back: the base it began on and the records
    // of it that merges of the other side's changes replaced meanwhile, so
    // that taking it back finds that base as it was.
    let tabanOncesi = null;

    // Merges in the other side's changes since the base, as the host noted
    // them, instead of the whole list; false when they are not known.
    async function degisimleriAl() {
      const cevap = await TN.degisimler(AD, bilinenOzet);
      const harita = taban;
      const sonuc = cevap && TN.degisimleriBirlestir(al(), taban, cevap.degisimler, kirli, silinenler());
      if (!sonuc) return false;
      if (tabanOncesi && tabanOncesi.harita === harita) for (const kayit of sonuc.tabanOncesi) tabanOncesi.kayitlar.push(kayit);
      bilinenOzet = cevap.ozet;
      birlesimiAl(sonuc);
      return true;
    }

    // Brings the stored list in: true when merged, "bos" when nothing is
    // stored, "okunamadi" when the stored list or the store could not be read.
    // A stored text unchanged since this page last saw it is not read again.
    async function oku() {
      try {
        if (bilinenOzet !== null && sonDurum !== null && (await TN.ozet(AD)) === bilinenOzet) return sonDurum;
      } catch (_) {
        return "okunamadi";
      }
      // A merged list takes the changes since; a read that fails is read whole.
      if (bilinenOzet !== null && sonDurum === true && (await degisimleriAl().catch(() => false))) return sonDurum;
      sonDurum = await tamOku();
      if (sonDurum === "okunamadi") bilinenOzet = null;
      return sonDurum;
    }

    // `basindan`: see kayitliyiOku; the records of a first part that are stored no more go.
    async function tamOku(basindan = false) {
      let kayitli;
      try {
        kayitli = await kayitliyiOku(0, undefined, basindan);
      } catch (_) {
        return "okunamadi";
      }
      if (kayitli === "okunamadi") return kayitli;
      if (kayitli || basindan) esitle(kayitli || []);
      return kayitli ? true : "bos";
    }

    // Stores the page's list `liste` over the stored text of `bilinenOzet`:
    // true when stored, "disaridan" when stored into a list that held changes
    // this page had not seen, false when not stored.
    // Once stored, what was sent is the base.
    async function sakla(liste) {
      // Changes made while this write is on its way are the next write's.
      const [bakilan, adlanan] = [kirli, adlananlar];
      [kirli, adlananlar] = [new Set(), new Map()];
      yolda = bakilan;
      try {
        const sonuc = await gonder(liste, bakilan, adlanan);
        if (!sonuc) isaretle(bakilan, adlanan);
        return sonuc;
      } finally {
        yolda = new Set();
      }
    }
    // The ids of the write on its way (null: all): still waiting until it is stored.
    let yolda = new Set();

    // What was stored becomes the base, in steps (an import's changes are a whole list).
    function* tabanaAdimlari(degisiklikler) {
      for (let i = 0; i < degisiklikler.length; i++) {
        if (i % 4096 === 0) yield i / degisiklikler.length;
        const d = degisiklikler[i];
        if (d.tur === "sil") taban.delete(d.id);
        else taban.set(d.id, d.kayit);
      }
    }

    async function gonder(liste, bakilan, adlanan) {
      if (!TN.degisiklikYazar || butunYazilacak) {
        const yazilan = tabanYap(liste);
        const tamam = await TN.yaz(AD, liste, true, bilinenOzet ?? "");
        // The fingerprint of the text stored is the host's to tell: read once more.
        if (tamam) [butunYazilacak, bilinenOzet, taban] = [false, null, yazilan];
        return tamam;
      }
      // In slices: an import changes a whole list. Each record is copied as it
      // is compared, so what is sent is what the base takes, whatever the page
      // edits meanwhile (that is the next store's).
      const degisiklikler = await TN.dilimle(TN.urunFarkiAdimlari(taban, liste, TN.FIYAT_VE_BASKI, bakilan, true));
      if (!degisiklikler.length) return true;
      // A changed record travels as its fields alone. A deleted one that this
      // page had changed since it was stored travels with its last version:
      // should the other side's change keep it, these changes stay in it.
      const gonderilen = degisiklikler.map((d) => {
        if (d.tur === "degis") return { tur: d.tur, id: d.id, alanlar: d.alanlar };
        const son = d.tur === "sil" && adlanan.get(d.id);
        return son && JSON.stringify(son) !== JSON.stringify(d.once) ? { ...d, son: { ...son } } : d;
      });
      const cevap = await TN.veriDegistir(AD, gonderilen, bilinenOzet ?? "");
      if (!cevap || !cevap.yazildi) return false;
      await TN.dilimle(tabanaAdimlari(degisiklikler));
      // Stored among changes not seen here: the list is read whole next.
      bilinenOzet = cevap.disaridan ? null : cevap.ozet;
      return cevap.disaridan ? "disaridan" : true;
    }

    // A list that was there and now reads as nothing is removed, not empty.
    const kayipMi = (durum) => durum === "okunamadi" || (durum === "bos" && taban.size > 0);

    // Changes kept in the page while the shared list folder cannot be reached:
    // nothing is taken back, and they are tried again every few seconds and
    // stored by the usual merge once the folder is back.
    let bekletiliyor = false;
    const bekleyenSayisi = () => (kirli && yolda ? new Set([...kirli, ...yolda]).size : null);
    const yenidenDene = TN.sonra(() => sirayla(() => yazAdimi(null)), BEKLEME_MS);
    // Whether a change that could not be stored waits (it then does; the user is told once).
    // With nothing to store, nothing waits.
    async function bekletilir() {
      if (!okurkenUzaktaydi && !(await TN.ortakKlasor.ulasilamiyor())) return false;
      if (bekleyenSayisi() === 0) return true;
      if (!bekletiliyor) TN.bildir(BILDIRIM.bekliyor(TN.ortakKlasor.ULASILAMIYOR), "h");
      bekletiliyor = true;
      bekleyen(bekleyenSayisi());
      yenidenDene();
      return true;
    }
    function saklandi() {
      if (!bekletiliyor) return;
      bekletiliyor = false;
      yenidenDene.birak();
      bekleyen(0);
      TN.bildir(BILDIRIM.bekleyenKaydedildi, "ok");
    }
    TN.kapanmadanSor(() => (bekletiliyor ? BILDIRIM.kapanirken(bekleyenSayisi()) : ""));

    // What oku() answers, read once more when the list could not be read and a
    // shared folder is set and can be reached now: it may have just come back.
    async function yazmadanOku() {
      okurkenUzaktaydi = false;
      const durum = await oku();
      if (!kayipMi(durum)) return durum;
      const ortak = await TN.ortakKlasor.durum().catch(() => ({ klasor: "" }));
      if (ortak.klasor && ortak.ulasilir) return oku();
      okurkenUzaktaydi = Boolean(ortak.klasor);
      return durum;
    }
    // Whether the shared folder was away when the last read before a write
    // failed: the folder may be back by the time that is asked again, and the
    // change must wait, not be given up as unread.
    let okurkenUzaktaydi = false;

    // Applies the change `islem(not)` (which may answer false to give it up)
    // and stores what this page changed; a change that was not stored is taken
    // back, unless the shared list folder cannot be reached: then it stays and
    // waits ("bekliyor"). `taze`: merge the stored list in before the change,
    // so that the change sees it; while the shared folder is away it is not
    // made ("ulasilamadi"), since a change made on a list that may be old meets
    // the other PCs' changes only later. `dokunduklari`: the change names each product it
    // touches on `not` (see TN.degisimNotu); otherwise the whole list is
    // noted and compared. `yapilani(degisenler)` is handed what the change
    // did (see TN.degisimNotu's farki).
    async function yazAdimi(islem, { taze = false, yapilani = null, dokunduklari = false } = {}) {
      ikisininDegistirdigi.clear();
      tabanOncesi = null;
      if (taze && kayipMi(await yazmadanOku()))
        return okurkenUzaktaydi || (await TN.ortakKlasor.ulasilamiyor()) ? "ulasilamadi" : "okunamadi";
      let geriAl = () => {};
      if (islem) {
        const not = TN.degisimNotu(al(), !dokunduklari);
        const oncekiTaban = taban;
        if (islem(not) === false) return "vazgecildi";
        const oncesi = (tabanOncesi = { harita: oncekiTaban, kayitlar: [] });
        isaretle(not.kimlikler());
        // In slices: what an import did spans a whole list.
        if (yapilani) yapilani(await TN.dilimle(not.farkiAdimlari(al())));
        // Back to the list and the base as they were before the change.
        geriAl = () => {
          for (const [id, t] of oncesi.kayitlar.reverse()) {
            if (t) oncekiTaban.set(id, t);
            else oncekiTaban.delete(id);
          }
          tabanOncesi = null;
          taban = oncekiTaban;
          koy(not.geriKoy(), new Map());
        };
      }
      // The other program may have changed what this page changed: the
      // write then stores nothing, and the page merges the stored list in and
      // tries again.
      for (let deneme = 0; deneme < YAZMA_DENEMESI; deneme++) {
        const okundu = await yazmadanOku();
        if (kayipMi(okundu) && !(okundu === "bos" && okunamayaniOnar)) {
          if (await bekletilir()) return "bekliyor";
          geriAl();
          return "okunamadi";
        }
        // A list gone from the store is stored again whole.
        if (okundu === "bos") [taban, kirli] = [new TN.AnahtarTablosu(), null];
        const sonuc = await sakla(al());
        if (sonuc) {
          saklandi();
          // What the other program had stored meanwhile comes in now.
          if (sonuc === "disaridan") await oku();
          tabanOncesi = null;
          return true;
        }
        // A cause such as a full disk does not pass by trying again.
        if (TN.yazmaNedeni(AD)) break;
        bilinenOzet = null;
      }
      if (await bekletilir()) return "bekliyor";
      geriAl();
      return "yazilamadi";
    }

    return {
      // The list at start; one that cannot be read starts it empty (and is
      // not stored over: every write reads it again first). With `ilk`, a
      // long list answers its first `ilk` records at once and the rest follows
      // in parts, put into the page's list (al()) as they come; `geldi(oran)`
      // is told the share in, here already when more follow, and 1 once the
      // whole list is in (see kalaniAl). The rest is asked for once `kalanOnce`
      // (a promise) has settled: its parts hold the window's thread and the
      // page's while they come.
      async yukle({ ilk = 0, geldi = () => {}, kalanOnce } = {}) {
        let kayitli = null;
        let parcali = false;
        try {
          kayitli = await kayitliyiOku(ilk, (oran) => {
            parcali = true;
            geldi(oran);
          });
        } catch (_) {
          kayitli = null;
        }
        sonDurum = Array.isArray(kayitli) ? true : (kayitli ?? "bos");
        const liste = Array.isArray(kayitli) ? kayitli : [];
        taban = tabanYap(liste);
        if (parcali) sirayla(() => Promise.resolve(kalanOnce).catch(() => {}).then(() => kalaniAl(geldi)));
        return liste;
      },
      // Takes in what the other program stored; false when it could not be read.
      tazele() {
        return sirayla(oku).then((durum) => !kayipMi(durum));
      },
      // Whether the last change met another window's change of the same field of this product.
      ikisiDegistirdiMi: (id) => ikisininDegistirdigi.has(id),
      // Stores the page's list 350 ms after the last call. `kimlikler`: the
      // ids of the products changed, added or removed (absent: any). Kept
      // waiting counts as no failure.
      kaydet(kimlikler = null) {
        isaretle(kimlikler);
        TN.ertele(AD, () => sirayla(() => yazAdimi(null)).then((d) => d === true || d === "bekliyor"), BILDIRIM.gecikmeli);
      },
      // How many products have changes waiting for the shared folder (null:
      // the whole list); 0 when none wait.
      bekleyenSayisi: () => (bekletiliyor ? bekleyenSayisi() : 0),
      // Applies `islem(not)` to the page's list and stores the list at once.
      // True when stored, or kept waiting for the shared folder (the user has
      // been told); otherwise the list is as before and the user has been
      // told why, unless `islem` gave up. Options: see yazAdimi.
      async degistir(islem, secenekler = {}) {
        const durum = await TN.hemenYaz(AD, () => sirayla(() => yazAdimi(islem, secenekler)));
        if (durum === "okunamadi") TN.bildir(BILDIRIM.okunamadi, "h");
        if (durum === "ulasilamadi") TN.bildir(BILDIRIM.ulasilamadi(TN.ortakKlasor.ULASILAMIYOR), "h");
        if (durum === "yazilamadi") TN.bildir(BILDIRIM.yazilamadi(TN.yazmaNedeni(AD)), "h");
        return durum === true || durum === "bekliyor";
      },
    };
  }

  TN.urunDeposu = urunDeposu;
  TN.tarihYazisi = tarihYazisi;
})(window.TN);
