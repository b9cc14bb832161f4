#!/usr/bin/env bash
# Runs a command on a virtual display with a small window manager, so that
# windows can be maximised, made full screen and given focus.
set -euo pipefail
if [ -n "${TANZO_EKRANDA:-}" ]; then exec "$@"; fi
export TANZO_EKRANDA=1
exec xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" bash -c '
  openbox > /dev/null 2>&1 &
  yonetici=$!
  sleep 1
  "$@"; durum=$?
  kill $yonetici 2> /dev/null || true
  exit $durum' bash "$@"
