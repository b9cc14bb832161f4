// Loads the shared page library into a fresh Node context, joined exactly as
// the build joins it, so the pure members of TN can be tested without a browser.
//
//   const { TN, window } = ortakYukle({ tnVeri: async () => "" });
//
// The context is its own realm: arrays and objects that TN returns have that
// realm's prototypes. Compare them with yerli(x) or assert.deepEqual, not
// assert.deepStrictEqual on the raw value.
import { readFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import vm from "node:vm";

const kok = join(dirname(fileURLToPath(import.meta.url)), "..", "..", "..");
const ortakKlasoru = join(kok, "pages", "shared");

// Same rule as the build: one file per line, blank lines and "#" lines skipped,
// each file followed by a line break.
export function ortakMetni() {
  const adlar = readFileSync(join(ortakKlasoru, "ortak.liste"), "utf8")
    .split(/\r?\n/)
    .filter((ad) => ad !== "" && !ad.startsWith("#"));
  return adlar.map((ad) => readFileSync(join(ortakKlasoru, ad), "utf8") + "\n").join("");
}

// A value made in the library's realm, rebuilt in this one.
export function yerli(x) {
  return structuredClone(x);
}

function bellekDepo() {
  const m = new Map();
  return {
    getItem: (k) => (m.has(String(k)) ? m.get(String(k)) : null),
    setItem: (k, v) => void m.set(String(k), String(v)),
    removeItem: (k) => void m.delete(String(k)),
    clear: () => m.clear(),
    key: (i) => Array.from(m.keys())[i] ?? null,
    get length() {
      return m.size;
    },
  };
}

// Just enough of the DOM for notices and download links.
function ogeYap(belge, etiket) {
  const siniflar = new Set();
  const oge = {
    tagName: String(etiket).toUpperCase(),
    id: "",
    textContent: "",
    style: {},
    children: [],
    parentNode: null,
    get className() {
      return Array.from(siniflar).join(" ");
    },
    set className(v) {
      siniflar.clear();
      for (const s of String(v).split(/\s+/)) if (s) siniflar.add(s);
    },
    classList: {
      add: (...s) => s.forEach((x) => siniflar.add(x)),
      remove: (...s) => s.forEach((x) => siniflar.delete(x)),
      contains: (x) => siniflar.has(x),
    },
    appendChild(cocuk) {
      if (cocuk.parentNode) cocuk.remove();
      cocuk.parentNode = oge;
      oge.children.push(cocuk);
      return cocuk;
    },
    remove() {
      const ust = oge.parentNode;
      if (!ust) return;
      ust.children.splice(ust.children.indexOf(oge), 1);
      oge.parentNode = null;
    },
    click() {
      belge.tiklananlar.push(oge);
    },
  };
  return oge;
}

function belgeYap() {
  const belge = {
    tiklananlar: [],
    visibilityState: "visible",
    createElement: (etiket) => ogeYap(belge, etiket),
    getElementById(id) {
      const ara = (oge) => {
        for (const c of oge.children) {
          if (c.id === id) return c;
          const bulunan = ara(c);
          if (bulunan) return bulunan;
        }
        return null;
      };
      return ara(belge.documentElement);
    },
  };
  belge.documentElement = ogeYap(belge, "html");
  belge.body = belge.documentElement.appendChild(ogeYap(belge, "body"));
  return belge;
}

function olayHedefi(hedef) {
  const dinleyiciler = new Map();
  hedef.addEventListener = (tur, f) => {
    if (!dinleyiciler.has(tur)) dinleyiciler.set(tur, []);
    dinleyiciler.get(tur).push(f);
  };
  hedef.removeEventListener = (tur, f) => {
    const liste = dinleyiciler.get(tur) || [];
    const i = liste.indexOf(f);
    if (i >= 0) liste.splice(i, 1);
  };
  hedef.dispatchEvent = (olay) => {
    for (const f of dinleyiciler.get(olay.type) || []) f(olay);
    return true;
  };
}

// Mutation testing (tools/mutasyon) names the planted fault to switch on in an environment
// variable that the instrumented sources read from their realm's `process`. A vm context has no
// `process`, so a context that runs page sources is given exactly those variables, and only
// while a mutant is chosen: otherwise the pages meet no `process` at all, as in a browser.
export function mutantSecimi() {
  const env = Object.fromEntries(Object.entries(process.env).filter(([ad]) => ad.startsWith("__STRYKER_")));
  return Object.keys(env).length ? { process: { env } } : {};
}

// The page's channel as far as the library uses it, to hand work to a task of its own; Node's
// own ports would keep the test process alive after the last test.
class GorevKanali {
  constructor() {
    const port1 = { onmessage: null };
    this.port1 = port1;
    this.port2 = { postMessage: (data) => setImmediate(() => port1.onmessage({ data })) };
  }
}

// ekWindow: members added to (or replacing) the minimal window before the
// library runs, such as host bindings or a document of the test's own.
export function ortakYukle(ekWindow = {}) {
  const window = {
    console,
    document: belgeYap(),
    localStorage: bellekDepo(),
    // Looked up at each call, so node:test's mock timers reach the library.
    setTimeout: (...a) => setTimeout(...a),
    clearTimeout: (...a) => clearTimeout(...a),
    setInterval: (...a) => setInterval(...a),
    clearInterval: (...a) => clearInterval(...a),
    Blob,
    URL,
    TextDecoder,
    TextEncoder,
    MessageChannel: GorevKanali,
    performance,
    ...mutantSecimi(),
  };
  olayHedefi(window);
  Object.assign(window, ekWindow);
  window.window = window;
  window.self = window;
  vm.createContext(window);
  vm.runInContext(ortakMetni(), window, { filename: "ortak.js" });
  return { TN: window.TN, window };
}

// The library run in this realm, for benchmarks: a vm context looks up every
// global (Math, String, …) through an interceptor, which costs many times what
// a browser pays, so members timed there seem slower than they are. Only the
// pure members are usable: this window has no document and no storage.
export function ortakAnaAlanda() {
  const window = { TextDecoder, TextEncoder };
  new Function("window", ortakMetni())(window);
  return window.TN;
}
