#!/usr/bin/env bash
# Runs the puzzle-pack benchmark beside the peer libraries' version of the same document, in the
# same minute, so the figures can be compared as ratios.
# Usage: bench/pdf/compare_peers.sh <folder holding the peers' run.sh> [build folder]
# The peers' libraries are installed here, for this comparison only.
set -euo pipefail
peers=${1:?folder holding the peers run.sh}
build=${2:-build-bench}
cd "$(dirname "$0")/../.."

sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends \
  libhpdf-dev libcairo2-dev time >/dev/null

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGRIDLARK_TESTS=OFF -DGRIDLARK_BENCH=ON
cmake --build "$build" --target bench_pdf

echo "== bench_pdf"
"$build/bin/bench_pdf"
echo "== peers, vector variant"
PUZZLE_NOIMAGE=1 "$peers/run.sh" 1 100 1000
echo "== peers, with the logo"
"$peers/run.sh" 1 100 1000
