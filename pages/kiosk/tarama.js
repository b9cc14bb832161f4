// Scans: the product list and its code index, the keyboard and scan buffer, and the result panels.
(function (K) {
  "use strict";

  const { $ } = K;
  const { metin } = TN;
  const SAYI = new Intl.NumberFormat('tr-TR', { maximumFractionDigits: 3 });

  let tampon = '';
  // The first characters of a scan that the buffer's timer cut off (see tamponBitti).
  let kirinti = '';
  let donusSayaci = 0;

  K.sahne = 'bekle';

  // The label program stores the same list: its changes are merged in, and a read that
  // fails keeps the list in hand.
  K.depo = TN.urunDeposu({
    al: () => K.urunler,
    koy(liste, _kimlikler, dokunulan) {
      K.urunler = liste;
      if (dokunulan) K.dizinGuncelle(dokunulan);
      else K.indeksle();
    },
    // Shoppers never see it: the administration shows it when it opens.
    hasar(mesaj) {
      K.hasarlar.push(mesaj);
      if (K.yonetimAcik) K.hasarlariGoster();
    },
    kopyadan: (zaman) => K.guncellik.kopyadan(zaman),
    bekleyen(sayi) {
      if (sayi === 0) K.guncellik.ulasildi();
      else K.guncellik.uzaklasti();
      K.guncellikCiz();
    },
  });
  K.yukleUrun = () => K.depo.tazele();

  // The records in the code index: a long list that comes in parts joins it a part at a time.
  let dizinde = 0;
  K.indeksle = function () {
    K.kodlar = TN.kodDizini(K.urunler);
    K.arama.eskit();
    dizinde = K.urunler.length;
    $('urunSayisi').textContent = K.urunler.length;
  };

  // After a merge of the other side's changes: only the codes of the products it added,
  // removed or gave another code are placed again.
  K.dizinGuncelle = function (dokunulan) {
    const degisenler = [];
    for (const [once, simdi] of dokunulan) {
      if (once && simdi && metin(once.barkod) === metin(simdi.barkod)) continue;
      if (once) degisenler.push(once);
      if (simdi) degisenler.push(simdi);
    }
    TN.kodlariYenile(K.kodlar, K.urunler, degisenler);
    K.arama.eskit();
    dizinde = K.urunler.length;
    $('urunSayisi').textContent = K.urunler.length;
  };

  let listeBitti;
  const butunListe = new Promise((coz) => (listeBitti = coz));
  K.listeGeliyor = false;
  // The share of a long list in so far (see TN.urunDeposu's yukle); the first part is indexed at start.
  K.listeGeldi = function (oran) {
    K.listeGeliyor = oran < 1;
    if (K.kodlar) {
      for (; dizinde < K.urunler.length; dizinde++) TN.kodEkle(K.kodlar, K.urunler[dizinde]);
      K.arama.eskit();
      $('urunSayisi').textContent = K.urunler.length;
    }
    if (!K.listeGeliyor) listeBitti();
  };

  // The page's own field takes the keys; after start and after the administration the
  // window asks for the keyboard too, since a scanner types into whatever has it.
  K.taramaAlaniOdakla = function () {
    $('tarama').focus({ preventScroll: true });
  };

  K.pencereyiOdakla = function () {
    if (typeof window.tnOdak === 'function') window.tnOdak().catch(() => {});
    K.taramaAlaniOdakla();
  };

  // Scans that come before the product list is read wait for it: answered then, never
  // as "not found". Settles once the host has looked for those the page could not answer
  // yet and the answers found are drawn.
  const bekleyenler = [];
  K.listeHazir = function () {
    K.hazir = true;
    const bakislar = bekleyenler.splice(0).map(([kod, onEk]) => goster(kod, onEk));
    return Promise.all(bakislar).then(TN.cizilince);
  };

  function tamponAl() {
    const kod = tampon;
    tampon = '';
    tamponuBitir.birak();
    $('tarama').value = '';
    return kod;
  }

  // A piece the timer cut off stands in front of the next code, briefly.
  function kirintiAl() {
    const onEk = kirinti;
    kirinti = '';
    kirintiyiUnut.birak();
    return onEk;
  }
  const kirintiyiUnut = TN.sonra(kirintiAl, 5000);

  function tamponaEkle(harf) {
    tampon += harf;
    tamponuBitir();
  }

  // Scanners without a closing Enter are served 250 ms after their last character. On a
  // machine too busy to hand the page its keys in time, the timer may cut a scan: a short
  // piece is then kept for the code that follows it.
  function tamponBitti() {
    const kod = tamponAl();
    if (kod.length >= 6) padiKapatipGoster(kod, kirintiAl());
    else if (K.pinAcikMi()) K.pinDene();
    else if (kod) {
      kirinti = kirintiAl() + kod;
      kirintiyiUnut();
    }
  }
  const tamponuBitir = TN.sonra(tamponBitti, 250);

  function padiKapatipGoster(kod, onEk) {
    if (K.pinAcikMi()) K.pinKapat();
    goster(kod, onEk);
  }

  // Keys on the open PIN pad still fill the scan buffer, so that a scan closes the pad and
  // shows its price; typed digits are checked only once their burst is over, so that the
  // first digits of a scan never count as a wrong PIN.
  function padTusu(e) {
    if (e.key === 'Enter') {
      e.preventDefault();
      const kod = tamponAl();
      if (kod.length > 4) padiKapatipGoster(kod, kirintiAl());
      else K.pinDene();
      return;
    }
    if (e.key.length === 1) tamponaEkle(e.key);
    K.pinKlavye(e);
  }

  function tusaBas(e) {
    if (K.pinAcikMi()) {
      padTusu(e);
      return;
    }
    if (K.yonetimAcik) {
      if (e.key === 'Escape') K.yonKapat();
      return;
    }
    if (e.key === 'F10') {
      e.preventDefault();
      K.pinAc();
      return;
    }
    if (e.key === 'F11') {
      e.preventDefault();
      if (typeof window.tnTamEkran === 'function') window.tnTamEkran();
      return;
    }
    if (e.key === 'Enter') {
      e.preventDefault();
      goster(tamponAl(), kirintiAl());
      return;
    }
    if (e.key.length === 1) tamponaEkle(e.key);
    K.slaytKapat();
  }

  // Until every part of the page is there (start-up calls K.tuslariAc), keys wait in their
  // order behind those the window kept before this script listened.
  const erkenTuslar = typeof window.__tnErkenTuslar === 'function' ? window.__tnErkenTuslar() : [];
  let tuslarAcik = false;
  document.addEventListener('keydown', (e) => {
    if (tuslarAcik) tusaBas(e);
    else erkenTuslar.push(e.key);
  });
  K.tuslariAc = function () {
    tuslarAcik = true;
    for (const key of erkenTuslar.splice(0)) tusaBas({ key, preventDefault() {} });
  };

  document.addEventListener('pointerdown', () => {
    K.sonAktivite = Date.now();
    K.slaytKapat();
  }, true);

  // What a scan finds in the code index `dizin`. `onEk`: a piece cut off in front of the
  // code; the whole is meant when it is a known code.
  function coz(dizin, kod, onEk) {
    if (onEk && TN.kodBul(dizin, TN.bosluksuz(onEk + kod))) kod = TN.bosluksuz(onEk + kod);
    const bulunan = TN.kodBul(dizin, kod);
    return { kod, bulunan, etiket: bulunan ? null : K.teraziEtiketi(kod) };
  }

  // While a long list still comes in parts, a code the page's records do not hold yet is
  // looked up by the host in the rest: the answer, or null when only the whole list can
  // tell (one found nowhere is answered once it is in, never as "not found" before).
  async function kalandaCoz(kod, onEk) {
    const simdi = coz(K.kodlar, kod, onEk);
    if (simdi.bulunan || simdi.etiket || !K.listeGeliyor) return simdi;
    const parcalar = [kod, ...(onEk ? [TN.bosluksuz(onEk + kod)] : [])].map(TN.kodCekirdegi);
    const adaylar = await TN.kalandaBul(parcalar).catch(() => null);
    const kalanda = coz(TN.kodDizini(adaylar ?? []), kod, onEk);
    return kalanda.bulunan ? kalanda : null;
  }

  // The answers of scans made while the list came in, in the order of the scans.
  let taramaSirasi = null;

  // Answers a scan; the promise, when the answer may wait, settles once the page has
  // looked for it wherever it can before the whole list is in.
  function goster(kod, onEk = '') {
    kod = TN.bosluksuz(kod);
    if (!kod) return;
    if (!K.hazir) {
      bekleyenler.push([kod, onEk]);
      return;
    }
    if (!K.listeGeliyor && !taramaSirasi) {
      cevapla(coz(K.kodlar, kod, onEk));
      return;
    }
    const bakis = kalandaCoz(kod, onEk);
    const cevap = bakis.then((c) => c ?? butunListe.then(() => coz(K.kodlar, kod, onEk)));
    const bu = Promise.all([taramaSirasi, cevap]).then(([, c]) => cevapla(c));
    taramaSirasi = bu;
    bu.finally(() => {
      if (taramaSirasi === bu) taramaSirasi = null;
    });
    return bakis;
  }

  function cevapla({ kod, bulunan, etiket }) {
    K.slaytKapat();
    K.sonAktivite = Date.now();
    clearTimeout(donusSayaci);
    const urun = bulunan ?? etiket?.urun;
    $('bekle').hidden = true;
    if (!urun) {
      $('sonuc').hidden = true;
      $('yok').hidden = false;
      K.sahne = 'yok';
      K.bip(false);
      K.say(K.istatistik.y, kod);
      donusSayaci = setTimeout(K.bekle, 4500);
      return;
    }
    K.bip(true);
    K.say(K.istatistik.o, metin(urun.barkod));
    if (etiket) kartDoldur(etiket.gosterilen, etiket.birimFiyati);
    else kartDoldur(urun);
    $('yok').hidden = true;
    $('sonuc').hidden = false;
    K.sahne = 'sonuc';
    K.yenidenOynat($('kart'), 'gir');
    zamanCubugu(K.sureMs('sure'));
    donusSayaci = setTimeout(K.bekle, K.sureMs('sure'));
  }

  K.bekle = function () {
    $('sonuc').hidden = true;
    $('yok').hidden = true;
    $('bekle').hidden = false;
    K.sahne = 'bekle';
  };

  function cipler(urun) {
    const liste = [];
    const miktar = TN.sayi(urun.miktar);
    if (miktar) liste.push(`${SAYI.format(miktar)} ${TN.BIRIMLER.includes(urun.birim) ? urun.birim : ''}`.trim());
    if (metin(urun.mensei)) liste.push('Menşe: ' + urun.mensei);
    if (metin(urun.raf)) liste.push('Reyon ' + urun.raf);
    if (metin(urun.kategori)) liste.push(metin(urun.kategori));
    return liste.map((cip) => `<span class="cip">${TN.esc(cip)}</span>`).join('');
  }

  function kartDoldur(urun, birimFiyat = TN.birimFiyat(urun)) {
    $('kartAd').textContent = metin(urun.ad);
    $('kartCipler').innerHTML = cipler(urun);

    const fiyat = TN.para(urun.fiyat, true);
    const virgul = fiyat.lastIndexOf(',');
    $('fiyatTam').textContent = fiyat.slice(0, virgul);
    $('fiyatKurus').textContent = fiyat.slice(virgul) + ' ₺';

    const indirimli = TN.indirimde(urun);
    $('kartFiyat').classList.toggle('indirimli', indirimli);
    $('kartRozet').hidden = !indirimli;
    $('kartEski').hidden = !indirimli;
    if (indirimli) {
      $('kartRozet').textContent = '%' + TN.indirimYuzdesi(urun) + ' İNDİRİM';
      $('kartEski').textContent = TN.para(urun.eski);
    }
    $('kartBirim').hidden = !birimFiyat;
    $('kartBirim').textContent = birimFiyat;
  }

  // Full at once, then shrinking linearly to nothing while the result stays.
  function zamanCubugu(ms) {
    const cubuk = $('zaman');
    cubuk.style.transition = 'none';
    cubuk.style.transform = 'scaleX(1)';
    void cubuk.offsetWidth;
    cubuk.style.transition = `transform ${ms}ms linear`;
    cubuk.style.transform = 'scaleX(0)';
  }
})(window.KUVIL);
