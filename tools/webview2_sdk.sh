#!/usr/bin/env bash
# Brings Microsoft's WebView2 SDK (NuGet package Microsoft.Web.WebView2) at the
# pinned version into build/webview2, checks the package's SHA-512 digest and
# lays out the files the Windows build takes from it:
#   build/webview2/sdk/include/WebView2.h
#   build/webview2/sdk/WebView2Loader.dll   (runtimes/win-x64/native)
set -euo pipefail
kok=$(cd "$(dirname "$0")/.." && pwd)

surum=1.0.4314.35
ozet=70e6a256a3f7066407327c46a59cc034cdb6b545e0c9cae2b322478c818dcc868cb26f225e3ecac7e71e620f916d8c09b734f4d3da9f7054e872f54b63e7a433

klasor="$kok/build/webview2"
sdk="$klasor/sdk"
[ -f "$sdk/surum" ] && [ "$(cat "$sdk/surum")" = "$surum" ] && exit 0

command -v dotnet > /dev/null || { echo "webview2_sdk: the dotnet client is missing" >&2; exit 1; }
mkdir -p "$klasor"
DOTNET_CLI_TELEMETRY_OPTOUT=1 DOTNET_NOLOGO=1 dotnet restore "$kok/cmake/webview2/paket.csproj" \
  --packages "$klasor/paketler" -p:WebView2Surumu="$surum" --verbosity quiet \
  -p:BaseIntermediateOutputPath="$klasor/obj/" -p:MSBuildProjectExtensionsPath="$klasor/obj/"

paket="$klasor/paketler/microsoft.web.webview2/$surum"
bulunan=$(sha512sum "$paket/microsoft.web.webview2.$surum.nupkg" | cut -d' ' -f1)
if [ "$bulunan" != "$ozet" ]; then
  echo "webview2_sdk: Microsoft.Web.WebView2 $surum has SHA-512 $bulunan, expected $ozet" >&2
  rm -rf "$paket"
  exit 1
fi

# The files come out of the package whose digest was just checked.
rm -rf "$sdk"
python3 - "$paket/microsoft.web.webview2.$surum.nupkg" "$sdk" <<'PY'
import sys, zipfile, pathlib
paket, hedef = sys.argv[1], pathlib.Path(sys.argv[2])
(hedef / "include").mkdir(parents=True)
with zipfile.ZipFile(paket) as z:
    for ad, yer in (("build/native/include/WebView2.h", "include/WebView2.h"),
                    ("runtimes/win-x64/native/WebView2Loader.dll", "WebView2Loader.dll")):
        (hedef / yer).write_bytes(z.read(ad))
PY
echo "$surum" > "$sdk/surum"
