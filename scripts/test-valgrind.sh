#!/usr/bin/env bash
# The C library's tests and the examples under valgrind memcheck, which sees what the sanitizers
# do not (a read of memory never written) but cannot run their binaries: a small build of its own,
# without sanitizers, of only those targets. Any error, or a block definitely lost, fails the run.
# usage: scripts/test-valgrind.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-valgrind}
examples=(hello grid sealed_image letterhead contact_sheet photo_album certificate puzzle_pack letter)

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGRIDLARK_SANITIZE=OFF \
  -DGRIDLARK_TESTS=ON >/dev/null
cmake --build "$build" --target capi_tests "${examples[@]/#/example_}"

memcheck=(valgrind --quiet --error-exitcode=1 --errors-for-leak-kinds=definite --leak-check=full)
corpus=$PWD/tests/pdfwriter/writer/fuzz/corpus
declare -A arguments=(
  [letterhead]="$corpus/png/rgba8.png"
  [contact_sheet]="$corpus/jpeg/rgb.jpg $corpus/png/palette2.png $corpus/bmp/rgb24.bmp $corpus/tga/rle24.tga"
  [photo_album]="$corpus/jpeg/rgb.jpg $corpus/png/palette2.png $corpus/bmp/rgb24.bmp $corpus/png/rgba8.png"
)
work=$(mktemp -d "${TMPDIR:-/tmp}/folivex-valgrind.XXXXXX")
trap 'rm -rf "$work"' EXIT

export QT_QPA_PLATFORM=offscreen
"${memcheck[@]}" "$build/bin/capi_tests" --gtest_brief=1
for example in "${examples[@]}"; do
  # shellcheck disable=SC2086 # the arguments are file names without spaces, one per word
  "${memcheck[@]}" "$build/examples/$example" "$work/$example.pdf" ${arguments[$example]:-}
  echo "$example: no memcheck errors"
done
