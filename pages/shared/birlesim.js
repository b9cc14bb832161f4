// Three-way merge of the product list. BEMRA and KUVIL store the same list
// from two processes without a lock; each page merges what is stored now into
// its own list against the list it last read (the base), field by field, so
// neither program's edits are lost to the other's next store.
(function (TN) {
  "use strict";

  // Changed together by every price edit; the later `fiyatTarih` decides them as one.
  const FIYAT_ALANLARI = ["fiyat", "eski", "fiyatTarih"];
  // Only the label program sets these; a change of them alone does not keep a
  // product that the other side deleted.
  const ISARETLER = new Set(["basildi", "adet"]);

  const tanim = (u) => (u.barkod ? "barkod " + u.barkod : "ad " + u.ad);
  const barkodu = (u) => TN.metin(u.barkod);

  // FNV-1a: a short, stable digest for identifiers made from a record's text.
  function ozet(metin) {
    let h = 0x811c9dc5;
    for (let i = 0; i < metin.length; i++) h = Math.imul(h ^ metin.charCodeAt(i), 0x01000193);
    return (h >>> 0).toString(36);
  }

  // Gives records without an id, or with an id met earlier in the list, an id
  // made from what they hold. Both programs read the same stored list, so they
  // give the same record the same id without talking to each other. Answers
  // how many records it gave one.
  function kimlikleriTamamla(liste) {
    const kullanilan = new Set();
    const eksikler = [];
    for (const u of liste) {
      if (typeof u.id === "string" && u.id !== "" && !kullanilan.has(u.id)) kullanilan.add(u.id);
      else eksikler.push(u);
    }
    const sayac = new Map();
    for (const u of eksikler) {
      const kaynak = typeof u.id === "string" && u.id !== "" ? "id " + u.id : tanim(u);
      let n = sayac.get(kaynak) || 0;
      let id;
      do id = "k" + ozet(kaynak) + (++n > 1 ? "-" + n : "");
      while (kullanilan.has(id));
      sayac.set(kaynak, n);
      kullanilan.add(id);
      u.id = id;
    }
    return eksikler.length;
  }

  // The product records of a stored value: anything but an array is no list.
  // `kimliksiz()` is called when some record had no id of its own and was given one.
  function kayitlar(deger, kimliksiz = () => {}) {
    if (!Array.isArray(deger)) return null;
    const liste = deger.filter((u) => u && typeof u === "object" && !Array.isArray(u));
    if (kimlikleriTamamla(liste)) kimliksiz();
    return liste;
  }

  function ayniDeger(a, b) {
    if (a === b) return true;
    if (a == null || b == null || typeof a !== "object" || typeof b !== "object") return false;
    return JSON.stringify(a) === JSON.stringify(b);
  }

  const alanlar = (...kayitlar) => new Set(kayitlar.flatMap((k) => (k ? Object.keys(k) : [])));
  const degisti = (u, t, alan) => !ayniDeger(u[alan], t[alan]);

  // Whether the record changed since the base in a field that is not a label marker.
  function icerikDegisti(u, t) {
    for (const alan of alanlar(u, t)) if (!ISARETLER.has(alan) && degisti(u, t, alan)) return true;
    return false;
  }

  function alaniKoy(u, alan, deger) {
    if (deger === undefined) delete u[alan];
    else u[alan] = deger;
  }

  // Merges the other side's record `k` into this side's `u` (in place) against
  // the base `t`; an empty base stands for a record that both sides added.
  // Answers the fields that both sides changed to different values, each with
  // the value that now stands (the price fields count as one, "fiyat").
  function kaydiBirlestir(u, k, t) {
    const oncekiFiyat = { fiyat: u.fiyat, eski: u.eski };
    const ondanBaski = degisti(k, t, "basildi") && !degisti(u, t, "basildi");
    const ikisi = [];
    for (const alan of alanlar(u, k, t)) {
      if (FIYAT_ALANLARI.includes(alan) || alan === "id") continue;
      if (!degisti(k, t, alan)) continue;
      if (!degisti(u, t, alan)) alaniKoy(u, alan, k[alan]);
      else if (alan !== "basildi" && !ayniDeger(u[alan], k[alan])) ikisi.push(alan);
    }
    const benFiyat = FIYAT_ALANLARI.some((alan) => degisti(u, t, alan));
    const oFiyat = FIYAT_ALANLARI.some((alan) => degisti(k, t, alan));
    const fiyatFarkli = !ayniDeger(u.fiyat, k.fiyat) || !ayniDeger(u.eski, k.eski);
    if (benFiyat && oFiyat && fiyatFarkli) ikisi.push("fiyat");
    if (oFiyat && (!benFiyat || TN.sayi(k.fiyatTarih) > TN.sayi(u.fiyatTarih))) {
      for (const alan of FIYAT_ALANLARI) alaniKoy(u, alan, k[alan]);
    }
    // A label printed on one side carried that side's price: when the merged
    // price is another, the print does not count and the product stays marked.
    const basanTaraf = ondanBaski ? k : oncekiFiyat;
    const baskiDegisti = degisti(u, t, "basildi");
    if (baskiDegisti && (!ayniDeger(u.fiyat, basanTaraf.fiyat) || !ayniDeger(u.eski, basanTaraf.eski))) {
      alaniKoy(u, "basildi", t.basildi);
    }
    return ikisi;
  }

  // Merges the stored list `kayitli` into this page's list `benim` against the
  // base `taban` (the stored list as this page last saw it). Records of
  // `benim` keep their objects and are updated in place; the other side's new
  // records keep their place next to their stored neighbours. Answers the
  // merged list, whether anything came from the other side, the conflicts (a
  // deleted product kept, fields that both sides changed), and the ids that this page's new products gave up
  // for the other side's product with the same barcode. `silinenler` (by id): this page's records as they
  // were when it deleted them, not yet stored; one that stays because the other side changed it keeps
  // what this page had changed in it. `onunSilinenleri` (by id): the other side's records as it last
  // had them when it deleted them, where its deletion tells (see degisimSonrasi).
  function birlestir(benim, kayitli, taban, silinenler = null, onunSilinenleri = null) {
    const tabanda = new Map(taban.map((t) => [t.id, t]));
    const kayitlida = new Map(kayitli.map((k) => [k.id, k]));
    const bende = new Set(benim.map((u) => u.id));
    const catismalar = [];
    const kimlikler = new Map();
    let disaridan = false;

    // The other side's new products by barcode, each to be met by at most one of ours.
    const onunYenileri = new Map();
    for (const k of kayitli) {
      const kod = barkodu(k);
      if (kod && !tabanda.has(k.id) && !bende.has(k.id) && !onunYenileri.has(kod)) onunYenileri.set(kod, k);
    }
    const eslesen = new Set();
    // This page's new products by barcode, those not met by one of the other side's.
    const yenilerim = new Map();
    // Record `u` takes the id of the other side's record `k` of its barcode and its changes since `t`.
    const ikizeKat = (u, k, t) => {
      kimlikler.set(u.id, k.id);
      const ikisi = kaydiBirlestir(u, k, t);
      u.id = k.id;
      disaridan = true;
      return ikisi;
    };
    const ikisiVarsa = (u, ikisi) => ikisi.length && catismalar.push({ tur: "ikisi", urun: u, alanlar: ikisi });

    const liste = [];
    for (const u of benim) {
      const t = tabanda.get(u.id);
      const k = kayitlida.get(u.id);
      if (!t && !k) {
        const ikiz = onunYenileri.get(barkodu(u));
        if (ikiz && !eslesen.has(ikiz)) {
          eslesen.add(ikiz);
          ikizeKat(u, ikiz, {});
        } else if (barkodu(u) && !yenilerim.has(barkodu(u))) yenilerim.set(barkodu(u), u);
        liste.push(u);
      } else if (!k) {
        // Deleted on the other side: gone, unless changed here since; then it
        // keeps what the other side had changed in it before deleting it. A
        // barcode has one product: where the other side put a new product in
        // its place, this page's changes go into that one.
        if (icerikDegisti(u, t)) {
          const onunki = onunSilinenleri && onunSilinenleri.get(u.id);
          const ikisi = onunki ? kaydiBirlestir(u, onunki, t) : [];
          const ikiz = onunYenileri.get(barkodu(u));
          if (ikiz && !eslesen.has(ikiz)) {
            eslesen.add(ikiz);
            ikisi.push(...ikizeKat(u, ikiz, t).filter((alan) => !ikisi.includes(alan)));
          } else catismalar.push({ tur: "korundu", urun: u });
          liste.push(u);
          ikisiVarsa(u, ikisi);
        }
        disaridan = true;
      } else {
        if (!ayniDeger(k, t || {})) {
          disaridan = true;
          const ikisi = kaydiBirlestir(u, k, t || {});
          // Without a base both added the record: nothing of it was changed.
          if (t) ikisiVarsa(u, ikisi);
        }
        liste.push(u);
      }
    }

    // The other side's records that this list lacks: new ones, and ones
    // deleted here that stay because the other side changed them since.
    const sonraki = new Map();
    let onceki = null;
    for (const k of kayitli) {
      if (bende.has(k.id) || eslesen.has(k)) {
        onceki = k.id;
        continue;
      }
      const t = tabanda.get(k.id);
      if (t && !icerikDegisti(k, t)) continue;
      // Deleted here and put again as a new product of its barcode: that one
      // is the product, with the other side's changes since.
      const yeni = t && yenilerim.get(barkodu(k));
      if (yeni) {
        yenilerim.delete(barkodu(k));
        ikisiVarsa(yeni, ikizeKat(yeni, k, t));
        onceki = k.id;
        continue;
      }
      let kalan = k;
      if (t) {
        const silinen = silinenler && silinenler.get(k.id);
        if (silinen) {
          kalan = { ...silinen };
          kaydiBirlestir(kalan, k, t);
        }
        catismalar.push({ tur: "silinmedi", urun: kalan });
      }
      if (!sonraki.has(onceki)) sonraki.set(onceki, []);
      sonraki.get(onceki).push(kalan);
      disaridan = true;
    }
    const sirali = [...(sonraki.get(null) || [])];
    for (const u of liste) sirali.push(u, ...(sonraki.get(u.id) || []));
    return { liste: sirali, disaridan, catismalar, kimlikler };
  }

  // The stored records after the changes `degisimler` (each write's list of
  // changes as the store applied them, oldest first; see TN.urunFarki) to the
  // base `taban` (by id): `sonra` by id, the record now stored or null for one
  // deleted, `onceki` by id of a new record, the id it follows, and
  // `silinenSonHali` by id of a deleted record, the deleting page's last
  // version of it where that held changes it had not stored. Undefined
  // when a change does not fit the base: the list is then read whole.
  function degisimSonrasi(taban, degisimler) {
    const sonra = new Map();
    const onceki = new Map();
    const silinenSonHali = new Map();
    const simdiki = (id) => (sonra.has(id) ? sonra.get(id) : taban.get(id));
    for (const degisiklikler of degisimler) {
      for (const d of degisiklikler) {
        if (d && d.tur === "sil") {
          sonra.set(d.id, null);
          if (d.son && typeof d.son === "object" && d.son.id === d.id) silinenSonHali.set(d.id, d.son);
        } else if (d && d.tur === "degis" && simdiki(d.id) && d.alanlar && typeof d.alanlar === "object") {
          const k = { ...simdiki(d.id) };
          for (const [alan, deger] of Object.entries(d.alanlar)) alaniKoy(k, alan, deger && deger.sonra);
          sonra.set(d.id, k);
        } else if (d && d.tur === "ekle" && d.kayit && typeof d.kayit.id === "string" && !simdiki(d.kayit.id)) {
          sonra.set(d.kayit.id, { ...d.kayit });
          onceki.set(d.kayit.id, d.onceki ?? null);
        } else return undefined;
      }
    }
    return { sonra, onceki, silinenSonHali };
  }

  // Merges the other side's changes since the base (see degisimSonrasi) into
  // this page's list `benim`, as birlestir merges the stored list, but looking
  // only at the records they name and at this page's new ones (among `kendi`,
  // the ids it changed or added since the base; null: any): a change of a
  // few products of a long list costs a walk over its records. The base
  // `taban` (by id) becomes the stored list, in place (a copy of a long list's
  // base would cost more than the merge). Answers as birlestir, with
  // `dokunulan`: each record of this page the merge looked at, as it was (a
  // copy) and as it is (null: gone), and each record that came in, after
  // null; and `tabanOncesi`: [id, the base's record before (undefined: none)]
  // of each record of the base it replaced. Undefined, with nothing changed,
  // when the changes do not fit the base.
  function degisimleriBirlestir(benim, taban, degisimler, kendi = null, silinenler = null) {
    const sonrasi = degisimSonrasi(taban, degisimler);
    if (!sonrasi) return undefined;
    const { sonra, onceki, silinenSonHali } = sonrasi;
    // One look per record of a long list: the ids named, those new records follow, and this page's own.
    const aranan = new Set([...sonra.keys(), ...onceki.values(), ...(kendi || [])]);
    const benimAlt = benim.filter((u) => aranan.has(u.id) || (!kendi && !taban.has(u.id)));
    const kayitlisi = (id) => (sonra.has(id) ? sonra.get(id) : taban.get(id));
    const ilgili = new Set([...sonra.keys(), ...benimAlt.map((u) => u.id)]);
    const tabanAlt = [...ilgili].filter((id) => taban.has(id)).map((id) => taban.get(id));

    // The stored records in the order the store keeps them: each new record
    // after the one it follows, each followed by its own followers.
    const ardindan = new Map();
    for (const [id, oncekiId] of onceki) {
      if (!ardindan.has(oncekiId)) ardindan.set(oncekiId, []);
      ardindan.get(oncekiId).push(sonra.get(id));
    }
    const kayitliAlt = [];
    const konan = new Set();
    const koy = (ilk) => {
      const yigin = [ilk];
      while (yigin.length) {
        const k = yigin.pop();
        if (!k || konan.has(k.id)) continue;
        konan.add(k.id);
        kayitliAlt.push(k);
        const izleyenler = ardindan.get(k.id) || [];
        for (let i = izleyenler.length - 1; i >= 0; i--) yigin.push(izleyenler[i]);
      }
    };
    for (const k of ardindan.get(null) || []) koy(k);
    for (const u of benimAlt) koy(kayitlisi(u.id));
    // What follows a record this page lacks goes to the end of its list, as the
    // store places a new record whose predecessor is gone.
    const sonaKonan = kayitliAlt.length;
    for (const k of sonra.values()) koy(k);
    const sona = new Set(kayitliAlt.slice(sonaKonan));

    const oncesi = benimAlt.map((u) => ({ ...u }));
    const sonuc = birlestir(benimAlt, kayitliAlt, tabanAlt, silinenler, silinenSonHali);
    sonuc.tabanOncesi = [];
    for (const [id, k] of sonra) {
      sonuc.tabanOncesi.push([id, taban.get(id)]);
      if (k) taban.set(id, { ...k });
      else taban.delete(id);
    }
    const altta = new Set(benimAlt);
    const kalan = new Set(sonuc.liste);
    sonuc.dokunulan = benimAlt.map((u, i) => [oncesi[i], kalan.has(u) ? u : null]);
    if (!sonuc.disaridan) {
      sonuc.liste = benim;
      return sonuc;
    }
    // Into the whole list: what came in after the record of this page before it.
    const gelenler = new Map([["sona", []]]);
    let son = null;
    for (const x of sonuc.liste) {
      if (altta.has(x)) son = x;
      else {
        const yer = sona.has(x) ? "sona" : son;
        if (!gelenler.has(yer)) gelenler.set(yer, []);
        gelenler.get(yer).push(x);
        sonuc.dokunulan.push([null, x]);
      }
    }
    const liste = [...(gelenler.get(null) || [])];
    for (const u of benim) {
      if (!altta.has(u)) liste.push(u);
      else if (kalan.has(u)) {
        liste.push(u);
        for (const x of gelenler.get(u) || []) liste.push(x);
      }
    }
    for (const x of gelenler.get("sona")) liste.push(x);
    sonuc.liste = liste;
    return sonuc;
  }

  // The fields of the record that differ from the earlier `t`, each with its
  // value before and after (undefined: not there); null when none. A field
  // of `birlikte` that changed brings the others of it along.
  function alanFarki(t, u, birlikte) {
    let fark = null;
    const bak = (alan) => {
      if (degisti(u, t, alan)) (fark ??= {})[alan] = { once: t[alan], sonra: u[alan] };
    };
    for (const alan in u) bak(alan);
    for (const alan in t) if (!(alan in u)) bak(alan);
    if (fark && birlikte.some((alan) => alan in fark))
      for (const alan of birlikte) fark[alan] ??= { once: t[alan], sonra: u[alan] };
    return fark;
  }

  // How many records the comparison goes between two reports of its progress.
  const FARK_ADIMI = 2048;

  // What changed from the records `once` (by id) to the list `simdi`, as the
  // store takes changes: the deleted records as they were; the changed
  // records with their fields (see alanFarki); the added records with the id
  // of the one before them (null: the first). Changed and added records come
  // in the list's order, each with the record itself (`kayit`; with `kopyayla`,
  // a copy as it was compared, for a walk in slices while the page may edit).
  // With `yalniz` (a set of ids), only those records can have changed: the
  // others are passed over unread, so a change of a few records of a long
  // list costs a walk over its ids. Steps for TN.dilimle; the list is walked
  // as it was when they began.
  function* farkAdimlari(once, simdi, birlikte = [], yalniz = null, kopyayla = false) {
    const liste = simdi.slice();
    const degisenler = [];
    // The records of `once` met among those of `yalniz`: the others were deleted.
    const gorulen = yalniz && new Set();
    let onceki = null;
    let eslesen = 0;
    for (let i = 0; i < liste.length; i++) {
      if (i % FARK_ADIMI === 0) yield i / liste.length;
      const u = liste[i];
      if (yalniz && !yalniz.has(u.id)) {
        onceki = u.id;
        continue;
      }
      const t = once.get(u.id);
      const kayit = () => (kopyayla ? { ...u } : u);
      if (!t) degisenler.push({ tur: "ekle", id: u.id, kayit: kayit(), onceki });
      else {
        eslesen++;
        if (gorulen) gorulen.add(u.id);
        const alanlar = alanFarki(t, u, birlikte);
        if (alanlar) degisenler.push({ tur: "degis", id: u.id, alanlar, kayit: kayit() });
      }
      onceki = u.id;
    }
    const silinenler = [];
    if (yalniz) {
      for (const id of yalniz) if (once.has(id) && !gorulen.has(id)) silinenler.push({ tur: "sil", id, once: once.get(id) });
    } else if (eslesen !== once.size) {
      const kalanlar = new Set(liste.map((u) => u.id));
      for (const [id, t] of once) if (!kalanlar.has(id)) silinenler.push({ tur: "sil", id, once: t });
    }
    return silinenler.concat(degisenler);
  }

  const fark = (...argumanlar) => TN.sonaKadar(farkAdimlari(...argumanlar));

  // Notes a change of the list `liste` while it is made, so that what it did
  // is known without copying and comparing the whole list: `degisecek(u)`
  // before a product of the list is changed or removed, `eklendi(u)` for a
  // new one. With `hepsi` every product is noted first, for a change that
  // does not name what it touches.
  function degisimNotu(liste, hepsi = false) {
    const once = liste.slice();
    const kopyalar = new Map();
    const nesneler = [];
    // The ids of the products copied and of those added: one set, since an
    // import touches a whole list.
    let dokunulan = new Set();
    const kopyala = (u) => {
      const kopya = { ...u };
      kopyalar.set(u.id, kopya);
      nesneler.push([u, kopya]);
      dokunulan.add(u.id);
    };
    const not = {
      once,
      degisecek(u) {
        if (!hepsi && !dokunulan.has(u.id)) kopyala(u);
      },
      eklendi(u) {
        if (!hepsi) dokunulan.add(u.id);
      },
      // The same for many new products at once whose ids were gathered in the set
      // `kimlikler` beforehand (in slices): noted first, the set is taken as it is.
      eklendiler(kimlikler) {
        if (hepsi) return;
        if (dokunulan.size === 0) dokunulan = kimlikler;
        else for (const id of kimlikler) dokunulan.add(id);
      },
      // The ids of the products the change touched; null: any.
      kimlikler: () => (hepsi ? null : new Set(dokunulan)),
      // What the change did to make the list `simdi` (see fark), the removed
      // products with their places in the list before it (`sira`).
      farki: (simdi) => TN.sonaKadar(not.farkiAdimlari(simdi)),
      // The same in steps, for TN.dilimle.
      *farkiAdimlari(simdi) {
        const degisenler = yield* farkAdimlari(kopyalar, simdi, [], hepsi ? null : dokunulan);
        const silinen = new Map(degisenler.filter((d) => d.tur === "sil").map((d) => [d.id, d]));
        if (silinen.size) once.forEach((u, sira) => silinen.has(u.id) && (silinen.get(u.id).sira = sira));
        return degisenler;
      },
      // Gives the noted products their fields before the change; answers the list as it was.
      geriKoy() {
        for (const [u, kopya] of nesneler) {
          for (const alan of Object.keys(u)) if (!(alan in kopya)) delete u[alan];
          Object.assign(u, kopya);
        }
        return once;
      },
    };
    if (hepsi) once.forEach((u) => kopyala(u));
    return not;
  }

  TN.urunKayitlari = kayitlar;
  TN.urunFarki = fark;
  TN.urunFarkiAdimlari = farkAdimlari;
  // A price travels with its old price and date, and a print mark with the price on its label.
  TN.FIYAT_VE_BASKI = [...FIYAT_ALANLARI, "basildi"];
  TN.urunBirlestir = birlestir;
  TN.degisimleriBirlestir = degisimleriBirlestir;
  TN.degisimNotu = degisimNotu;
})(window.TN);
