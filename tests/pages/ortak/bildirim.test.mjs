import { test } from "node:test";
import assert from "node:assert/strict";
import { ortakYukle } from "../yardimci/ortak.mjs";

test("notices stack in #bildirim as plain text and leave after 3.6 s", (t) => {
  t.mock.timers.enable({ apis: ["setTimeout"] });
  const { TN, window } = ortakYukle();
  const belge = window.document;
  TN.bildir("<b>Kaydedildi</b> & tamam", "ok");
  const yigin = belge.getElementById("bildirim");
  assert.ok(yigin, "the stack is made on first use");
  assert.equal(yigin.parentNode, belge.body);
  t.mock.timers.tick(1000);
  TN.bildir("Ürün adı ve fiyat zorunlu.", "h");
  TN.bildir("Düz bilgi");
  assert.deepEqual(
    yigin.children.map((b) => [b.className, b.textContent]),
    [
      ["bld ok", "<b>Kaydedildi</b> & tamam"],
      ["bld h", "Ürün adı ve fiyat zorunlu."],
      ["bld", "Düz bilgi"],
    ],
  );
  t.mock.timers.tick(2200);
  assert.equal(yigin.children[0].className, "bld ok git", "fading after 3.2 s");
  assert.equal(yigin.children[1].className, "bld h");
  t.mock.timers.tick(399);
  assert.equal(yigin.children.length, 3);
  t.mock.timers.tick(1);
  assert.deepEqual(yigin.children.map((b) => b.textContent), ["Ürün adı ve fiyat zorunlu.", "Düz bilgi"]);
  t.mock.timers.tick(600);
  t.mock.timers.tick(400);
  assert.equal(yigin.children.length, 0);
  TN.bildir("yine");
  assert.equal(belge.body.children.filter((c) => c.id === "bildirim").length, 1, "the stack is reused");
});

test("a page's own #bildirim element is used", () => {
  const { TN, window } = ortakYukle();
  const kendi = window.document.createElement("div");
  kendi.id = "bildirim";
  const kap = window.document.body.appendChild(window.document.createElement("main"));
  kap.appendChild(kendi);
  TN.bildir(null);
  assert.equal(kendi.children.length, 1);
  assert.equal(kendi.children[0].textContent, "");
});
