#!/usr/bin/env bash
# Installs what is missing, builds and stages the game, then starts it on the shipped content.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh

build=${GRIDLARK_BUILD:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGRIDLARK_TESTS=OFF
cmake --build "$build"

cd "$build/stage/code"
exec ./Gridlark
