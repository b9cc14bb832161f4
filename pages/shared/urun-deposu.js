// One page's product list kept in step with the stored list "urunler", which
// the other program writes too: every store first reads what is stored and
// merges it in (see birlesim.js), a change that the user is told about is
// stored at once and reported only when the store took it, and every failure
// is shown.
(function (TN) {
  "use strict";

  const AD = "urunler";
  const BILDIRIM = {
    okunamadi: "Ürün listesi okunamadı; değişiklik kaydedilmedi.",
    yazilamadi: "Ürün listesi kaydedilemedi; değişiklik kaydedilmedi.",
    gecikmeli: "Ürün listesi kaydedilemedi; son değişiklikler saklanmadı.",
    silinmedi: (ad) => `“${ad}” diğer programda değiştirildiği için silinmedi.`,
    korundu: (ad) => `“${ad}” diğer programda silinmişti; değişikliğiniz korundu.`,
  };

  const anlik = (liste) => liste.map((u) => ({ ...u }));
  // Writes refused because the other program stored first are tried again this often.
  const YAZMA_DENEMESI = 5;

  function yerineKoy(u, kopya) {
    for (const alan of Object.keys(u)) if (!(alan in kopya)) delete u[alan];
    Object.assign(u, kopya);
  }

  /**
   * al(): the page's list. koy(liste, kimlikler): the list after a merge that
   * brought the other side's changes (or after a change was taken back);
   * kimlikler maps ids this page gave up to the ones kept.
   * okunamayaniOnar: when the stored text is no list at all (damaged or
   * removed), store this page's list instead of refusing to write.
   */
  function urunDeposu({ al, koy, okunamayaniOnar = false }) {
    // The stored list as this page last read or wrote it.
    let taban = [];
    let sira = Promise.resolve();

    // Reads and writes of this page never overlap.
    function sirayla(is) {
      const sonuc = sira.then(is);
      sira = sonuc.catch(() => {});
      return sonuc;
    }

    // The stored text as last read: a write stores only over it.
    let okunanMetin = "";

    // The stored records; null when nothing usable is stored. Rejects when the store cannot be asked.
    async function kayitliyiOku() {
      const metin = await TN.okuMetin(AD);
      okunanMetin = metin;
      return TN.urunKayitlari(TN.jsonCoz(metin));
    }

    function esitle(kayitli) {
      const sonuc = TN.urunBirlestir(al(), kayitli, taban);
      taban = anlik(kayitli);
      for (const c of sonuc.catismalar) TN.bildir(BILDIRIM[c.tur](TN.metin(c.urun.ad)));
      if (sonuc.disaridan) koy(sonuc.liste, sonuc.kimlikler);
    }

    // Brings the stored list in: true when merged, "bos" when nothing usable
    // is stored, "okunamadi" when the store did not answer.
    async function oku() {
      let kayitli;
      try {
        kayitli = await kayitliyiOku();
      } catch (_) {
        return "okunamadi";
      }
      if (!kayitli) return "bos";
      esitle(kayitli);
      return true;
    }

    // A list that was there and now reads as nothing is damaged or removed, not empty.
    const kayipMi = (durum) => durum === "okunamadi" || (durum === "bos" && taban.length > 0);

    // Takes a change back: the list and the base as they were before it.
    function geriAlici() {
      const liste = al().slice();
      const kopyalar = anlik(liste);
      const oncekiTaban = taban;
      return () => {
        liste.forEach((u, i) => yerineKoy(u, kopyalar[i]));
        taban = oncekiTaban;
        koy(liste, new Map());
      };
    }

    // Applies the change `islem` (which may answer false to give it up), then
    // merges what is stored now and stores the result. A change that was not
    // stored is taken back. `taze`: merge once before the change as well, so
    // that the change sees the stored list.
    async function yazAdimi(islem, taze) {
      if (taze && kayipMi(await oku())) return "okunamadi";
      const geriAl = islem ? geriAlici() : () => {};
      if (islem && islem() === false) return "vazgecildi";
      // The other program may store between this read and this write; the
      // write then stores nothing, and the page merges that store in and tries again.
      for (let deneme = 0; deneme < YAZMA_DENEMESI; deneme++) {
        const okundu = await oku();
        if (kayipMi(okundu) && !(okundu === "bos" && okunamayaniOnar)) {
          geriAl();
          return "okunamadi";
        }
        const liste = al();
        const yazilan = anlik(liste);
        if (await TN.yaz(AD, liste, true, TN.metinOzeti(okunanMetin))) {
          taban = yazilan;
          return true;
        }
      }
      geriAl();
      return "yazilamadi";
    }

    return {
      // The list at start; an unreadable store starts it empty.
      async yukle() {
        let kayitli = null;
        try {
          kayitli = await kayitliyiOku();
        } catch (_) {
          kayitli = null;
        }
        const liste = kayitli || [];
        taban = anlik(liste);
        return liste;
      },
      // Takes in what the other program stored; false when it could not be read.
      tazele() {
        return sirayla(oku).then((durum) => !kayipMi(durum));
      },
      // Stores the page's list 350 ms after the last call.
      kaydet() {
        TN.ertele(AD, () => sirayla(() => yazAdimi(null, false)).then((d) => d === true), BILDIRIM.gecikmeli);
      },
      // Applies `islem()` to the page's list and stores the list at once. True
      // when stored; otherwise the list is as before and the user has been
      // told why, unless `islem` gave up.
      async degistir(islem, { taze = false } = {}) {
        const durum = await TN.hemenYaz(AD, () => sirayla(() => yazAdimi(islem, taze)));
        if (durum === "okunamadi" || durum === "yazilamadi") TN.bildir(BILDIRIM[durum], "h");
        return durum === true;
      },
    };
  }

  TN.urunDeposu = urunDeposu;
})(window.TN);
