// The product table: search and filters, rows, the row actions and select-all.
(function (B) {
  "use strict";

  const EN_COK_SATIR = 600;
  const ARAMA_GECIKMESI_MS = 120;
  const { esc, para, sayi } = TN;

  const el = B.el;
  const govde = el("urun-satirlari");
  const hepsiniSec = el("hepsini-sec");

  // The lower-cased search text of a product, kept until one of its four fields
  // changes: a keystroke then costs four comparisons per product, not a new text.
  const aramaOnbellegi = new WeakMap();
  function aramaMetni(u) {
    let k = aramaOnbellegi.get(u);
    if (!k || k.ad !== u.ad || k.barkod !== u.barkod || k.raf !== u.raf || k.kategori !== u.kategori) {
      k = { ad: u.ad, barkod: u.barkod, raf: u.raf, kategori: u.kategori };
      k.metin = TN.kucuk(`${u.ad ?? ""} ${u.barkod ?? ""} ${u.raf ?? ""} ${u.kategori ?? ""}`);
      aramaOnbellegi.set(u, k);
    }
    return k.metin;
  }

  const DURUMLAR = {
    degisen: B.degisti,
    indirim: B.indirimde,
    secili: (u) => B.secim.has(u.id),
    hatali: B.barkodHatali,
  };

  function suzulmus() {
    const kategori = el("filtre-kategori").value;
    const durum = DURUMLAR[el("filtre-durum").value];
    const aranan = TN.kucuk(el("ara").value.trim());
    return B.urunler.filter(
      (u) =>
        (kategori === "" || String(u.kategori) === kategori) &&
        (!durum || durum(u)) &&
        (aranan === "" || aramaMetni(u).includes(aranan)),
    );
  }

  function satir(u) {
    const kod = u.barkod == null ? "" : String(u.barkod);
    const barkod =
      kod === ""
        ? '<span class="soluk">—</span>'
        : esc(kod) + (B.barkodHatali(u) ? ' <span class="isaret" title="Barkod doğrulanamadı">!</span>' : "");
    const indirimde = B.indirimde(u);
    let ad = `<b>${esc(u.ad)}</b>`;
    if (B.degisti(u)) ad += ' <span class="etiket kirmizi">yeni fiyat</span>';
    if (indirimde) ad += ` <span class="etiket mor">%${B.indirimYuzdesi(u)} indirim</span>`;
    const fiyat = (indirimde ? `<s class="soluk">${para(u.eski)}</s> ` : "") + `<b>${para(u.fiyat)}</b>`;
    const yer = [u.raf, u.kategori].filter((x) => x != null && x !== "").map(esc).join(" · ");
    const secili = B.secim.has(u.id) ? " checked" : "";
    return (
      `<tr data-id="${esc(u.id)}"${secili ? ' class="secili"' : ""}>` +
      `<td class="sec-sutun"><input type="checkbox" class="sec"${secili} aria-label="Seç"></td>` +
      `<td class="mono">${barkod}</td>` +
      `<td>${ad}</td>` +
      `<td class="sag">${fiyat}</td>` +
      `<td class="sag">${esc(TN.birimFiyat(u))}</td>` +
      `<td>${yer}</td>` +
      `<td><input type="number" class="adet" min="1" max="99" value="${esc(u.adet ?? 1)}" aria-label="Adet"></td>` +
      `<td class="sag"><button type="button" class="btn btn-ince duzenle">Düzenle</button></td>` +
      "</tr>"
    );
  }

  const BOS_DURUM =
    '<tr class="bos-durum"><td colspan="8"><b>Henüz ürün yok</b><br>' +
    "Excel'den aktarın ya da “Yeni ürün” ile ekleyin. Excel'de satırları seçip kopyalayın, " +
    "<b>İçe aktar</b> penceresine yapıştırın.</td></tr>";

  function ciz() {
    B.kategorileriYenile();
    const liste = suzulmus();
    let html;
    if (B.urunler.length === 0) {
      html = BOS_DURUM;
    } else {
      const parcalar = liste.slice(0, EN_COK_SATIR).map(satir);
      if (liste.length > EN_COK_SATIR) {
        parcalar.push(
          `<tr class="sinir"><td colspan="8">İlk ${EN_COK_SATIR} ürün gösteriliyor — aramayı daraltın (${liste.length} sonuç).</td></tr>`,
        );
      }
      html = parcalar.join("");
    }
    govde.innerHTML = html;
    hepsiniSec.checked = liste.length > 0 && liste.every((u) => B.secim.has(u.id));
    B.sayilariYaz();
  }

  function urunBul(id) {
    return B.urunler.find((u) => u.id === id);
  }

  const sonraCiz = B.sonra(ciz, ARAMA_GECIKMESI_MS);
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
      B.listeyiKaydet();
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
