#!/usr/bin/env bash
# Installs what is missing, builds everything under AddressSanitizer and UndefinedBehaviorSanitizer
# and runs the whole test suite with ctest; then the C library's tests and the examples under
# valgrind memcheck, from a small build without sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh

build=${GRIDLARK_TEST_BUILD:-build-test}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGRIDLARK_SANITIZE=ON
cmake --build "$build"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:strict_string_checks=1:suppressions=$PWD/tests/asan.supp}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
(cd "$build" && ctest --output-on-failure --timeout 900 -j "$(nproc)")

./scripts/test-valgrind.sh "${GRIDLARK_VALGRIND_BUILD:-build-valgrind}"
