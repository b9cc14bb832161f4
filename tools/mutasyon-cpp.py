#!/usr/bin/env python3
"""Planted faults in the C++ core and store, one at a time.

Each fault changes one operator or constant of a source line; the unit test binary is rebuilt in
a build folder of its own (build/mutasyon/cpp) and run. A fault is caught when the tests fail or
time out; one that does not compile is left out of the score. The source is always put back: on
an error, on Ctrl+C, and, should the runner itself be killed, at the start of the next run from
the copy it keeps beside the build.

  tools/mutasyon-cpp.py [--tohum N] [--oran P] bolum...     bolum: yerel dosya adres
"""
import argparse
import json
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import time

KOK = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
DERLEME = os.path.join(KOK, "build", "mutasyon", "cpp")
YEDEK = os.path.join(KOK, "build", "mutasyon", "cpp-yedek")
HEDEF = "birim_testleri"

# The sources of each folder and the unit tests that speak for them (a GoogleTest filter).
BOLUMLER = {
    "yerel": (["local/veri.cpp", "local/veri_metni.cpp", "local/urun_degisiklikleri.cpp", "local/json_ogeleri.cpp",
               "local/degisim_gunlugu.cpp", "local/ortak_klasor.cpp", "local/metin_ozeti.cpp", "local/metin_ekleri.cpp",
               "local/saklanan_liste.cpp", "local/okuma_cevabi.cpp"],
              "Depo*:MetinOzeti*:OzetDurumu*:DisaAktarimAdi*:VeriMetni*:UrunDegisiklikleri*:JsonOgeleri*:OrtakKlasor*:"
              "OkumaCevabi*:DepodanOkuma*"),
    "dosya": (["platform/dosya.cpp"], "Dosya*:Depo*:Klasorler*"),
    "adres": (["window/adres.cpp"], "DisAdres*:YeniPencere*:Utf8Onar*"),
}

# (pattern, replacement) over the code of one line, strings and comments masked out. Spaces
# around the binary operators keep templates, pointers and streams out of reach.
DEGISIKLIKLER = [
    (r"==", "!="), (r"!=", "=="),
    (r"<=", "<"), (r">=", ">"), (r"(?<= )<(?= )", "<="), (r"(?<= )>(?= )", ">="),
    (r"&&", "||"), (r"\|\|", "&&"),
    (r"(?<= )\+(?= )", "-"), (r"(?<= )-(?= )", "+"),
    (r"\+\+", "--"), (r"--", "++"),
    (r"\btrue\b", "false"), (r"\bfalse\b", "true"),
    (r"!(?!=)", ""),
]
SAYI = re.compile(r"(?<![\w.])(0x[0-9A-Fa-f]+|\d+)(?![\w.'])")


def kod_kismi(satir):
    """The line with string and character literals and a trailing comment blanked out."""
    cikti, i, tirnak = [], 0, None
    while i < len(satir):
        c = satir[i]
        if tirnak:
            if c == "\\":
                cikti.append("  ")
                i += 2
                continue
            cikti.append(c if c == tirnak else " ")
            if c == tirnak:
                tirnak = None
        elif c in "\"'":
            if c == "'" and i > 0 and satir[i - 1].isalnum():  # digit separator
                cikti.append(c)
            else:
                tirnak = c
                cikti.append(c)
        elif satir.startswith("//", i):
            break
        else:
            cikti.append(c)
        i += 1
    return "".join(cikti).ljust(len(satir))[: len(satir)]


def mutantlar(kaynak):
    satirlar = open(os.path.join(KOK, kaynak), encoding="utf-8").read().split("\n")
    bulunan = []
    for no, satir in enumerate(satirlar):
        duz = satir.strip()
        if not duz or duz.startswith(("#", "//", "*", "/*", "static_assert")):
            continue
        kod = kod_kismi(satir)
        for desen, yerine in DEGISIKLIKLER:
            for m in re.finditer(desen, kod):
                # A text joined to a string literal would only stop the build.
                if m.group() == "+" and '"' in (kod[:m.start()].rstrip()[-1:] + kod[m.end():].lstrip()[:1]):
                    continue
                bulunan.append((no, m.start(), m.end(), yerine))
        for m in SAYI.finditer(kod):
            deger = int(m.group(1), 16 if m.group(1).startswith("0x") else 10)
            yeni = hex(deger + 1) if m.group(1).startswith("0x") else str(deger + 1 if deger != 1 else 0)
            bulunan.append((no, m.start(), m.end(), yeni))
    return satirlar, bulunan


def calis(komut, sure):
    try:
        return subprocess.run(komut, cwd=KOK, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=sure).returncode
    except subprocess.TimeoutExpired:
        return None


def derle():
    return calis(["ninja", "-C", DERLEME, HEDEF], 600) == 0


def testler(suzgec, sure):
    """None when the tests pass; else the tests that failed ("time-out" or "crash" when unknown)."""
    rapor = os.path.join(DERLEME, "mutasyon-test.json")
    if os.path.exists(rapor):
        os.remove(rapor)
    kod = calis([os.path.join(DERLEME, "tests", HEDEF), "--gtest_filter=" + suzgec, "--gtest_output=json:" + rapor], sure)
    if kod == 0:
        return None
    if kod is None:
        return ["time-out"]
    try:
        with open(rapor, encoding="utf-8") as f:
            kume = json.load(f)["testsuites"]
        return [f"{k['name']}.{t['name']}" for k in kume for t in k["testsuite"] if t.get("failures")] or ["crash"]
    except (OSError, ValueError, KeyError):
        return ["crash"]


def geri_koy_yarim_kalani():
    if not os.path.isdir(YEDEK):
        return
    for kok, _, dosyalar in os.walk(YEDEK):
        for ad in dosyalar:
            yedek = os.path.join(kok, ad)
            hedef = os.path.join(KOK, os.path.relpath(yedek, YEDEK))
            print(f"{os.path.relpath(hedef, KOK)}: a killed run left a fault in it; put back", flush=True)
            shutil.copyfile(yedek, hedef)
            os.remove(yedek)


def kur():
    if not os.path.exists(os.path.join(DERLEME, "build.ninja")):
        ek = []
        if shutil.which("ccache"):
            ek = ["-DCMAKE_CXX_COMPILER_LAUNCHER=ccache", "-DCMAKE_C_COMPILER_LAUNCHER=ccache"]
        subprocess.run(["cmake", "-S", KOK, "-B", DERLEME, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Debug", *ek],
                       check=True, stdout=subprocess.DEVNULL)


def bolum_calistir(ad, r, oran):
    kaynaklar, suzgec = BOLUMLER[ad]
    if not derle():
        return f"{ad}: the unit tests do not build without a planted fault", 0, 0
    basla = time.monotonic()
    if testler(suzgec, 600) is not None:
        return f"{ad}: the tests fail without a planted fault", 0, 0
    # A planted fault that loops is stopped at ten times the clean run, at least 20 s.
    sure = max(20, 10 * (time.monotonic() - basla))
    yakalanan = kacan = derlenmeyen = 0
    kacanlar = []
    for kaynak in kaynaklar:
        satirlar, hepsi = mutantlar(kaynak)
        secilen = [m for m in hepsi if oran >= 1 or r.random() < oran]
        yol = os.path.join(KOK, kaynak)
        yedek = os.path.join(YEDEK, kaynak)
        os.makedirs(os.path.dirname(yedek), exist_ok=True)
        shutil.copyfile(yol, yedek)
        try:
            for i, (no, bas, son, yerine) in enumerate(secilen, 1):
                satir = satirlar[no]
                degisik = satir[:bas] + yerine + satir[son:]
                with open(yol, "w", encoding="utf-8") as f:
                    f.write("\n".join(satirlar[:no] + [degisik] + satirlar[no + 1:]))
                if not derle():
                    derlenmeyen += 1
                    sonuc = "does not build"
                elif (yakalayan := testler(suzgec, sure)) is None:
                    kacan += 1
                    sonuc = "SURVIVED"
                    kacanlar.append(f"  {kaynak}:{no + 1}:{bas + 1} {satir.strip()}  →  {degisik.strip()}")
                else:
                    yakalanan += 1
                    sonuc = "caught by " + " ".join(yakalayan)
                print(f"[{ad} {i}/{len(secilen)}] {kaynak}:{no + 1}:{bas + 1} {sonuc}", flush=True)
        finally:
            shutil.copyfile(yedek, yol)
            os.remove(yedek)
    toplam = yakalanan + kacan
    skor = f"{100 * yakalanan / toplam:.1f}%" if toplam else "-"
    ozet = f"{ad}: {skor} ({yakalanan} of {toplam} caught, {derlenmeyen} did not build)"
    return "\n".join([ozet, *kacanlar]), yakalanan, toplam


def main():
    p = argparse.ArgumentParser(description="Planted faults in the C++ core and store")
    p.add_argument("--tohum", type=int, default=random.randrange(2**31))
    p.add_argument("--oran", type=float, default=1.0)
    p.add_argument("bolumler", nargs="+", choices=sorted(BOLUMLER))
    a = p.parse_args()
    # Ctrl+C or a kill unwinds through the restoring `finally` instead of stopping on the spot.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(130))
    geri_koy_yarim_kalani()
    kur()
    r = random.Random(a.tohum)
    ozetler = []
    try:
        for ad in a.bolumler:
            ozetler.append(bolum_calistir(ad, r, a.oran)[0])
    except KeyboardInterrupt:
        ozetler.append("stopped by Ctrl+C; the sources are as they were")
    print(f"\nseed {a.tohum}, share of faults {a.oran}\n" + "\n".join(ozetler))


if __name__ == "__main__":
    main()
