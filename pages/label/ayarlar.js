// The settings screen: store name, default origin, rounding, the shared list folder, backup and delete-all.
(function (B) {
  "use strict";

  const el = B.el;
  const magaza = el("a-magaza");
  const mensei = el("a-mensei");
  const yuv = el("a-yuv");
  const ortakKlasor = TN.ortakKlasorAlani(
    { oge: el("ortak-klasor"), girdi: el("a-ortak"), sec: el("btn-ortak-sec"), kaydet: el("btn-ortak-kaydet"), durum: el("a-ortak-durum") },
    B.listeyiYenidenOku,
  );

  function goster() {
    magaza.value = TN.metin(B.ayar.magaza);
    mensei.value = TN.metin(B.ayar.mensei);
    yuv.value = TN.metin(B.ayar.yuv);
    ortakKlasor.goster();
  }

  function al() {
    B.ayar.magaza = magaza.value.trim();
    B.ayar.mensei = mensei.value.trim();
    B.ayar.yuv = yuv.value;
    B.ayarlariKaydet();
  }

  // Deletes what is stored now, not only what this page read.
  async function hepsiniSil() {
    if (!(await B.depo.tazele())) {
      TN.bildir("Ürün listesi okunamadı; hiçbir ürün silinmedi.", "h");
      return;
    }
    const n = B.urunler.length;
    if (n === 0 || !window.confirm(`Tüm ürünler (${n}) silinsin mi? “Geri al” (Ctrl+Z) ile geri getirebilirsiniz.`)) return;
    const silinen = B.geriAlma.yap(`tüm ürünlerin (${n}) silinmesi`, (not) => {
      for (const u of B.urunler) not.degisecek(u);
      B.urunler = [];
    });
    B.secim.clear();
    B.listeyiKaydet(silinen);
    B.yenidenCiz();
  }

  for (const alan of [magaza, mensei, yuv]) alan.addEventListener("input", al);
  el("btn-yedekle").addEventListener("click", () => B.disaAktar());
  el("btn-hepsini-sil").addEventListener("click", hepsiniSil);

  B.ayarEkrani = { goster };
})(window.BEMRA);
