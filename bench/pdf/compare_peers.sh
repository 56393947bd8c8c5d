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

ours=$(mktemp) theirs=$(mktemp)
trap 'rm -f "$ours" "$theirs"' EXIT
echo "== bench_pdf"
"$build/bin/bench_pdf" | tee "$ours"
echo "== peers, vector variant"
PUZZLE_NOIMAGE=1 "$peers/run.sh" 1 100 1000
echo "== peers, with the logo"
"$peers/run.sh" 1 100 1000 | tee "$theirs"

# The 1000-page pack with the logo, each of the writer's layouts as ratios to each peer's.
echo "== 1000 pages with the logo: wall time and size as ratios to the peers"
awk 'FNR == NR { if ($2 == 1000 && ($1 == "hpdf" || $1 == "cairo")) { ms[$1] = $4; size[$1] = $6 }
                 next }
     $2 == 1000 && ($1 == "logo" || $1 == "shared" || $1 == "subset") { row[$1] = $3 " " $5 }
     END {
         name["logo"] = "default"; name["shared"] = "ShareImages"
         name["subset"] = "ShareImages+SubsetFonts"
         printf "%-24s %9s %9s %9s %9s %10s %10s\n", "layout", "wall_ms", "bytes",
                "time/hpdf", "size/hpdf", "time/cairo", "size/cairo"
         printf "%-24s %9s %9s\n", "libharu", ms["hpdf"], size["hpdf"]
         printf "%-24s %9s %9s\n", "cairo", ms["cairo"], size["cairo"]
         split("logo shared subset", order, " ")
         for (i = 1; i <= 3; i++) {
             split(row[order[i]], v, " ")
             printf "%-24s %9.0f %9d %9.2f %9.3f %10.2f %10.3f\n", name[order[i]], v[1], v[2],
                    v[1] / ms["hpdf"], v[2] / size["hpdf"], v[1] / ms["cairo"], v[2] / size["cairo"]
         }
     }' "$theirs" "$ours"
