// The list's shared folder away: scans are answered from the list in hand, and a small
// mark in the status corner and the administration says since when it is not known current.
// The stored list is looked at every few seconds (its fingerprint alone while unchanged),
// so a change made on another PC is seen within that, and the folder's return too.
(function (K) {
  "use strict";

  const { $ } = K;
  const DENETIM_MS = 3000;

  K.guncellik = TN.guncellik({
    // The administration's edits are not merged under the user's hands.
    tazele: () => (K.yonetimAcik ? Promise.resolve(false) : K.yukleUrun()),
    degisti: () => K.guncellikCiz(),
  });

  K.guncellikCiz = function () {
    const sayi = K.depo.bekleyenSayisi();
    const isaret = K.guncellik.yazi();
    $('guncellik').textContent = isaret;
    $('guncellik').hidden = !isaret;
    const parcalar = isaret ? [isaret] : [];
    if (sayi === null) parcalar.push('değişiklikler kaydedilmeyi bekliyor');
    else if (sayi > 0) parcalar.push(`${sayi} ürünün değişikliği kaydedilmeyi bekliyor`);
    $('yonGuncellik').textContent = parcalar.join(' · ');
    $('yonGuncellik').hidden = parcalar.length === 0;
  };

  K.guncellikBaslat = () => setInterval(() => K.guncellik.denetle(), DENETIM_MS);
})(window.KUVIL);
