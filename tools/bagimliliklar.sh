#!/usr/bin/env bash
# Installs what building and testing need on a fresh Debian machine: Debian
# packages that are missing, and the npm packages of the page tests.
set -euo pipefail
kok=$(cd "$(dirname "$0")/.." && pwd)

paketler=(
  cmake ninja-build g++ pkg-config python3
  libgtk-3-dev libwebkit2gtk-4.1-dev nlohmann-json3-dev googletest libgtest-dev
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix wine wine64
  xvfb xauth openbox x11-utils xdotool imagemagick
  chromium librsvg2-bin icoutils zbar-tools poppler-utils fonts-dejavu-core
)
eksik=()
for p in "${paketler[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || eksik+=("$p")
done
# Node.js may come from elsewhere than Debian; only a missing one is installed.
command -v node > /dev/null || eksik+=(nodejs)
command -v npm > /dev/null || eksik+=(npm)
if [ ${#eksik[@]} -gt 0 ]; then
  echo "Kuruluyor: ${eksik[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${eksik[@]}" > /dev/null
fi

if [ ! -d "$kok/node_modules/playwright-core" ] || [ ! -d "$kok/node_modules/papaparse" ]; then
  (cd "$kok" && npm ci --no-audit --no-fund --loglevel=error)
fi

"$kok/tools/webview2_sdk.sh"
