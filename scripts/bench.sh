#!/usr/bin/env bash
# Builds the optimised benchmark programs and runs each, printing their figures.
set -euo pipefail
cd "$(dirname "$0")/.."

# libharu and cairo are the PDF writers' points of comparison.
./scripts/install-deps.sh libhpdf-dev libcairo2-dev

build=${GRIDLARK_BENCH_BUILD:-build-bench}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGRIDLARK_TESTS=OFF -DGRIDLARK_BENCH=ON
cmake --build "$build"

for bench in "$build"/bin/bench_*; do
  [[ -x $bench ]] || continue
  echo "== $(basename "$bench")"
  (cd "$build" && "$bench")
done
