// The setting "Ortak ürün listesi klasörü" on a settings screen: the folder
// set now, chosen with the system's picker or typed, stored when the user
// says so (an empty field: the user's own data folder again), and the
// host's refusal shown as it came. After a change the page reads its list again.
(function (TN) {
  "use strict";

  // `oge`: the block holding the field, hidden where there is no host (a browser).
  // girdi, sec, kaydet, durum: its text field, "Seç…" and "Kaydet" buttons and status line.
  // yenidenOku(): reads the page's list again.
  function ortakKlasorAlani({ oge, girdi, sec, kaydet, durum }, yenidenOku) {
    oge.hidden = !TN.ortakKlasor.varMi();
    if (oge.hidden) return { goster: () => {} };

    function durumYaz(metin, hata = false) {
      durum.textContent = metin;
      durum.classList.toggle("hata", hata);
    }

    async function goster() {
      let d;
      try {
        d = await TN.ortakKlasor.durum();
      } catch (_) {
        durumYaz("Ayar okunamadı.", true);
        return;
      }
      girdi.value = d.klasor;
      if (!d.klasor) durumYaz("Ürün listesi bu bilgisayarda, kullanıcının veri klasöründe tutuluyor.");
      else if (d.ulasilir) durumYaz("Ürün listesi bu klasörde, diğer bilgisayarlarla ortak.");
      else durumYaz("Klasöre şu an ulaşılamıyor: " + d.klasor, true);
    }

    async function koy(yol) {
      for (const dugme of [sec, kaydet]) dugme.disabled = true;
      try {
        const neden = await TN.ortakKlasor.koy(yol);
        if (neden) {
          durumYaz(neden, true);
          TN.bildir(neden, "h");
          return;
        }
        await yenidenOku();
        await goster();
        TN.bildir(yol ? "Ortak ürün listesi klasörü ayarlandı." : "Ürün listesi yeniden bu bilgisayarda tutulacak.", "ok");
      } finally {
        for (const dugme of [sec, kaydet]) dugme.disabled = false;
      }
    }

    sec.addEventListener("click", async () => {
      let yol = "";
      try {
        yol = await TN.ortakKlasor.sec();
      } catch (_) {
        // No picker: the path is typed.
      }
      if (!yol) return;
      girdi.value = yol;
      await koy(yol);
    });
    kaydet.addEventListener("click", () => koy(girdi.value.trim()));
    girdi.addEventListener("keydown", (olay) => {
      if (olay.key === "Enter") koy(girdi.value.trim());
    });
    return { goster };
  }

  TN.ortakKlasorAlani = ortakKlasorAlani;
})(window.TN);
