// Waiting for the page to have drawn: a long list's rest waits for it, so it must come
// whether or not the window draws.
import { test } from "node:test";
import assert from "node:assert/strict";
import { ortakYukle } from "../yardimci/ortak.mjs";

test("cizilince settles just after the next frame, and after a moment in a window that draws none", async (t) => {
  t.mock.timers.enable({ apis: ["setTimeout"] });
  const kareler = [];
  const { TN } = ortakYukle({ requestAnimationFrame: (f) => kareler.push(f) });
  const izle = (p) => {
    let bitti = false;
    p.then(() => (bitti = true));
    return () => bitti;
  };
  const islensin = () => new Promise(setImmediate);

  const kareyle = izle(TN.cizilince());
  t.mock.timers.tick(0);
  await islensin();
  assert.equal(kareyle(), false, "not before the frame");
  kareler.shift()();
  t.mock.timers.tick(0);
  await islensin();
  assert.equal(kareyle(), true);

  const karesiz = izle(TN.cizilince());
  t.mock.timers.tick(249);
  await islensin();
  assert.equal(karesiz(), false);
  t.mock.timers.tick(1);
  await islensin();
  assert.equal(karesiz(), true);
});
