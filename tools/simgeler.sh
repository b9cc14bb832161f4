#!/usr/bin/env bash
# Makes the icon pair of every catalogue key (resources/simge/<key>.ico with
# 16–256 px and <key>.png at 256 px) from the one drawing resources/cizim.svg.
# Needs rsvg-convert (librsvg2-bin), icotool (icoutils) and fonts-dejavu-core.
set -euo pipefail
kok=$(cd "$(dirname "$0")/.." && pwd)
hedef="$kok/resources/simge"
gecici=$(mktemp -d)
trap 'rm -rf "$gecici"' EXIT

# key  monogram  colour from  colour to
while read -r anahtar harf renk1 renk2; do
  boyut=120; [ ${#harf} -gt 1 ] && boyut=96
  sed -e "s/RENK1/$renk1/; s/RENK2/$renk2/; s/HARF/$harf/; s/BOYUT/$boyut/" "$kok/resources/cizim.svg" > "$gecici/$anahtar.svg"
  parcalar=()
  for px in 16 24 32 48 64 128 256; do
    rsvg-convert -w "$px" -h "$px" "$gecici/$anahtar.svg" -o "$gecici/$anahtar-$px.png"
    # The large sizes stay PNG inside the icon, as Windows reads them, to keep it small.
    if [ "$px" -ge 128 ]; then parcalar+=(-r "$gecici/$anahtar-$px.png"); else parcalar+=("$gecici/$anahtar-$px.png"); fi
  done
  cp "$gecici/$anahtar-256.png" "$hedef/$anahtar.png"
  icotool -c -o "$hedef/$anahtar.ico" "${parcalar[@]}"
done <<'LISTE'
rovek  R   #2563eb #1e3a8a
posna  P   #16a34a #14532d
musta  M   #db2777 #831843
perko  PE  #9333ea #4c1d95
filom  F   #ea580c #7c2d12
bayim  B   #0891b2 #164e63
pazyo  PA  #ca8a04 #713f12
depon  D   #475569 #1e293b
randa  RA  #0d9488 #134e4a
yardo  Y   #e11d48 #881337
tanzo  T   #6366f1 #312e81
bemra  BE  #dc2626 #7f1d1d
kuvil  K   #0ea5e9 #0c4a6e
LISTE
