#!/usr/bin/env bash
# The four documents written by the C library, the control, libharu and cairo in one run
# (bench_pdf_writers), then every file checked: qpdf finds no damage, and poppler (pdftoppm) and
# mupdf (mutool draw) draw its first and last pages the same, pixel for pixel within a small
# tolerance for their different anti-aliasing.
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
echo "== every file checked by qpdf and drawn alike by poppler and mupdf"
for pdf in "$folder"/*.pdf; do
  name=$(basename "$pdf" .pdf)
  if ! qpdf --check "$pdf" >/dev/null 2>&1; then
    echo "FAILED: qpdf finds $name damaged"
    failures=$((failures + 1))
    continue
  fi
  last=$(pdfinfo "$pdf" | awk '/^Pages:/ {print $2}')
  for page in 1 "$last"; do
    pdftoppm -r 50 -f "$page" -l "$page" -singlefile -png "$pdf" "$work/poppler"
    mutool draw -q -r 50 -o "$work/mupdf.png" "$pdf" "$page" 2>/dev/null
    # Pixels differing by more than a tenth in any channel, of about 170,000.
    differing=$(compare -metric AE -fuzz 10% "$work/poppler.png" "$work/mupdf.png" null: 2>&1 ||
      true)
    if [[ ${differing%% *} -gt 500 ]]; then
      echo "FAILED: poppler and mupdf draw page $page of $name differently ($differing pixels)"
      failures=$((failures + 1))
    fi
  done
done
echo "$failures files failed their checks"
[[ $failures -eq 0 ]]
