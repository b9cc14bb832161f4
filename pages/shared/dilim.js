// Long work in slices: a generator that yields its progress (0…1) now and
// then runs either at once or in slices that leave the page's thread free
// between them, so that the page paints, shows the progress and takes keys.
(function (TN) {
  "use strict";

  // Longest slice, in milliseconds: well under the 100 ms a user notices.
  const DILIM_MS = 40;
  const ILK_DILIM_MS = 10;

  // Runs the steps to their end and answers what they return.
  function sonaKadar(adimlar) {
    let s = adimlar.next();
    while (!s.done) s = adimlar.next();
    return s.value;
  }

  // The steps' progress mapped into [bas, son] of a larger piece of work.
  function* payli(adimlar, bas, son) {
    let s = adimlar.next();
    while (!s.done) {
      yield bas + s.value * (son - bas);
      s = adimlar.next();
    }
    return s.value;
  }

  // A task of its own after the browser's pending work (a timer would be
  // clamped to 4 ms once nested).
  let kanal = null;
  const bekleyenler = [];
  function siraVer() {
    if (!kanal) {
      kanal = new MessageChannel();
      kanal.port1.onmessage = () => bekleyenler.shift()();
    }
    return new Promise((devam) => {
      bekleyenler.push(devam);
      kanal.port2.postMessage(0);
    });
  }

  /**
   * Runs the steps in slices; `ilerleme(oran)` hears the progress after each
   * slice that leaves work behind. Resolves with what the steps return, or
   * null once `surmeli()` says the work is no longer wanted.
   */
  async function dilimle(adimlar, ilerleme = () => {}, surmeli = () => true) {
    // The first slice runs in the caller's task, which may have worked already
    // (as a step in slices before it): it is short.
    let pay = ILK_DILIM_MS;
    for (;;) {
      const bas = performance.now();
      let s;
      do s = adimlar.next();
      while (!s.done && performance.now() < bas + pay);
      if (s.done) {
        // What the caller does with the result, and a step in slices after it, start a task of their own.
        if (performance.now() - bas > ILK_DILIM_MS) {
          await siraVer();
          if (!surmeli()) return null;
        }
        return s.value;
      }
      ilerleme(s.value);
      await siraVer();
      if (!surmeli()) return null;
      pay = DILIM_MS;
    }
  }

  TN.sonaKadar = sonaKadar;
  TN.payli = payli;
  TN.dilimle = dilimle;
})(window.TN);
