// Short tones through the page's audio output, made at the first tone and kept.
(function (K) {
  "use strict";

  let sesCikisi = null;

  K.bip = function (basarili) {
    if (TN.metin(K.ayar.ses) !== '1') return;
    try {
      sesCikisi ??= new (window.AudioContext || window.webkitAudioContext)();
      if (sesCikisi.state === 'suspended') sesCikisi.resume().catch(() => {});
      const ton = sesCikisi.createOscillator();
      const kazanc = sesCikisi.createGain();
      ton.frequency.value = basarili ? 1320 : 330;
      kazanc.gain.value = 0.08;
      ton.connect(kazanc).connect(sesCikisi.destination);
      const simdi = sesCikisi.currentTime;
      ton.start(simdi);
      ton.stop(simdi + (basarili ? 0.09 : 0.25));
    } catch {
      // A kiosk without a working audio output still shows prices.
    }
  };
})(window.KUVIL);
