#!/usr/bin/env bash
# Runs a Windows program under Wine for the tests: wine-ile.sh WINE PROGRAM ARGS...
# Wine now and then exits at once, before the program starts and without a
# word. A run that fails having printed nothing on standard output is
# therefore started once more, saying so; the test programs always print
# before they test, so a real failure is never run twice.
set -u
wine=$1; shift
cikti=$(mktemp)
trap 'rm -f "$cikti"' EXIT
for deneme in 1 2; do
  "$wine" "$@" | tee "$cikti"
  durum=${PIPESTATUS[0]}
  if [ "$durum" -eq 0 ] || [ -s "$cikti" ]; then exit "$durum"; fi
  echo "wine-ile.sh: Wine ended with $durum before the program printed anything (run $deneme)" >&2
done
exit "$durum"
