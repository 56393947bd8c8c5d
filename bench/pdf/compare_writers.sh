#!/usr/bin/env bash
# The documents written by the C library, the control, libharu and cairo in one run
# (bench_pdf_writers), then every file checked: qpdf finds no damage, and poppler (pdftoppm) and
# mupdf (mutool draw) each draw its first and last pages as they draw libharu's file of the same
# document, within a small tolerance for the writers' different rounding; the multilingual
# document, which only the C library kerns, is compared by the text pdftotext extracts.
# Usage: bench/pdf/compare_writers.sh [build folder]
# The peers' libraries are installed here, for this comparison only.
set -euo pipefail
build=${1:-build-bench}
cd "$(dirname "$0")/../.."

sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends \
  libhpdf-dev libcairo2-dev >/dev/null

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGRIDLARK_TESTS=OFF -DGRIDLARK_BENCH=ON \
  >/dev/null
cmake --build "$build" --target bench_pdf_writers
"$build/bin/bench_pdf_writers"

folder=${TMPDIR:-/tmp}/bench_pdf_writers
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
echo "== every file checked by qpdf, and drawn by poppler and by mupdf as libharu's file is"
# The first and last pages at 50 dpi, by each reader, against the same reader's drawing of
# libharu's file: pixels differing by more than a tenth in any channel, of about 240,000.
draw() { # pdf page reader out
  if [[ $3 == poppler ]]; then
    pdftoppm -r 50 -f "$2" -l "$2" -singlefile -png "$1" "${4%.png}"
  else
    mutool draw -q -r 50 -o "$4" "$1" "$2" 2>/dev/null
  fi
}
for pdf in "$folder"/*.pdf; do
  name=$(basename "$pdf" .pdf)
  if ! qpdf --check "$pdf" >/dev/null 2>&1; then
    echo "FAILED: qpdf finds $name damaged"
    failures=$((failures + 1))
    continue
  fi
  reference=${pdf%-*}-libharu.pdf
  [[ $pdf == "$reference" ]] && continue
  if [[ $name == e-* ]]; then
    # The multilingual pages are kerned by the C library and by neither peer, so their glyphs
    # stand apart from libharu's: what is compared is the text every reader extracts.
    if [[ "$(pdftotext "$pdf" -)" != "$(pdftotext "$reference" -)" ]]; then
      echo "FAILED: pdftotext reads $name unlike libharu's file"
      failures=$((failures + 1))
    fi
    continue
  fi
  last=$(pdfinfo "$pdf" | awk '/^Pages:/ {print $2}')
  for page in 1 "$last"; do
    for reader in poppler mupdf; do
      draw "$pdf" "$page" "$reader" "$work/ours.png"
      draw "$reference" "$page" "$reader" "$work/libharu.png"
      differing=$(compare -metric AE -fuzz 10% "$work/ours.png" "$work/libharu.png" null: 2>&1 ||
        true)
      if [[ ! ${differing%% *} =~ ^[0-9]+$ || ${differing%% *} -gt 2400 ]]; then
        echo "FAILED: $reader draws page $page of $name unlike libharu's ($differing pixels)"
        failures=$((failures + 1))
      fi
    done
  done
done
echo "$failures files failed their checks"
[[ $failures -eq 0 ]]
