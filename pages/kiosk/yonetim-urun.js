// Products tab: importing a product list, and the quick price fix. Both edits read the list
// afresh, merge, and store it at once; what was typed stays when the store refuses.
(function (K) {
  "use strict";

  const { $ } = K;
  const { metin } = TN;
  let bekleyenKayitlar = [];
  let secilenUrun = null;

  // A workbook's rows are read as they are; its text is not put in the field.
  $('iceDosya').addEventListener('change', async (e) => {
    const dosya = e.target.files[0];
    if (!dosya) return;
    const okunan = await TN.iceDosyaOku(new Uint8Array(await dosya.arrayBuffer()));
    e.target.value = '';
    $('iceMetin').value = okunan.metin ?? '';
    if (okunan.okunamadi) {
      bekleyenKayitlar = [];
      $('iceDurum').textContent = okunan.okunamadi;
    } else {
      okumayiGoster(okunan.kitap ? TN.tablodanOku(okunan.kitap.satirlar) : TN.urunleriOku(okunan.metin));
    }
  });

  $('iceMetin').addEventListener('input', () => okumayiGoster(TN.urunleriOku($('iceMetin').value)));

  function okumayiGoster(okuma) {
    // Prices the file's column leaves open ("1.250") are asked for in BEMRA, not guessed here.
    bekleyenKayitlar = okuma.belirsiz.length ? [] : okuma.kayitlar;
    const durum = okuma.kayitlar.length ? [okuma.kayitlar.length + ' satır okundu'] : [];
    if (okuma.belirsiz.length) {
      durum.push(`${okuma.belirsiz.length} fiyat iki türlü okunabilir (satır ${okuma.belirsiz[0].satir}: “${okuma.belirsiz[0].deger}”); bu dosyayı BEMRA'dan aktarın`);
    }
    const atlanan = TN.atlananlar(okuma);
    if (atlanan) durum.push(atlanan);
    $('iceDurum').textContent = durum.join(' · ');
  }

  $('aktar').addEventListener('click', async () => {
    if (!bekleyenKayitlar.length) return;
    const kayitlar = bekleyenKayitlar;
    let sayilar;
    const tamam = await K.depo.degistir((not) => { sayilar = kayitlariIsle(kayitlar, Date.now(), not); }, { taze: true, dokunduklari: true });
    if (!tamam) return;
    const { eklenen, guncellenen } = sayilar;
    K.indeksle();
    bekleyenKayitlar = [];
    $('iceMetin').value = '';
    $('iceDurum').textContent = '';
    TN.bildir(`${eklenen} ürün eklendi, ${guncellenen} fiyat güncellendi.`, 'ok');
  });

  // Listed codes get the new price and name only; products added here are not looked up again.
  // Each product touched is named on `not` (TN.degisimNotu).
  function kayitlariIsle(kayitlar, an, not) {
    let eklenen = 0, guncellenen = 0;
    for (const kayit of kayitlar) {
      const urun = TN.kodBul(K.kodlar, kayit.barkod);
      if (urun) {
        not.degisecek(urun);
        if (kayit.fiyat !== 0 && kayit.fiyat !== TN.sayi(urun.fiyat)) {
          urun.fiyat = kayit.fiyat;
          urun.eski = kayit.eski || 0;
          urun.fiyatTarih = an;
          guncellenen++;
        }
        if (kayit.ad) urun.ad = kayit.ad;
      } else if (kayit.ad && kayit.fiyat > 0) {
        const yeni = { id: TN.kimlik(), adet: 1, eklendi: an, fiyatTarih: an, ...kayit };
        K.urunler.push(yeni);
        not.eklendi(yeni);
        eklenen++;
      }
    }
    return { eklenen, guncellenen };
  }

  $('hizliAra').addEventListener('input', () => {
    const yazi = $('hizliAra').value;
    const q = TN.aramaAnahtari(yazi.trim());
    secilenUrun = TN.kodBul(K.kodlar, yazi.trim())
      ?? (q.length > 2 ? K.arama.bul(K.urunler, q)[0] : undefined)
      ?? null;
    $('hizliDurum').textContent = secilenUrun
      ? metin(secilenUrun.ad) + ' · şu an ' + TN.para(secilenUrun.fiyat)
      : (yazi ? 'Bulunamadı' : '');
  });

  $('hizliKaydet').addEventListener('click', async () => {
    const fiyat = TN.sayi($('hizliFiyat').value);
    if (!secilenUrun || fiyat <= 0) {
      TN.bildir('Ürün ve fiyat seçin.', 'h');
      return;
    }
    if (!TN.fiyatOnayla(secilenUrun.fiyat, fiyat)) return;
    const secilen = secilenUrun;
    const barkod = metin(secilen.barkod);
    const id = metin(secilen.id);
    let urun;
    // Found again in the fresh list; a product gone meanwhile stops the fix without a word.
    const tamam = await K.depo.degistir((not) => {
      urun = (barkod && TN.kodBul(K.kodlar, barkod)) || (id && K.urunler.find((u) => metin(u?.id) === id));
      if (!urun) return false;
      not.degisecek(urun);
      urun.fiyat = fiyat;
      urun.fiyatTarih = Date.now();
    }, { taze: true, dokunduklari: true });
    if (!tamam) return;
    TN.bildir(`${metin(urun.ad)}: ${TN.para(fiyat)} (BEMRA'da “fiyatı değişen” olarak işaretlendi)`, 'ok');
    $('hizliAra').value = '';
    $('hizliFiyat').value = '';
    $('hizliDurum').textContent = '';
    secilenUrun = null;
  });
})(window.KUVIL);
