#!/bin/sh
# The Debian package CPack makes from this build, checked by scripts/check-package.sh: its layout,
# its computed dependencies and its description. (scripts/package.sh makes the real one from an
# optimised build; the layout is the same.)
# usage: package_test.sh BUILD_DIR SOURCE_DIR
set -eu
build=$1
source=$2

work=$(mktemp -d "${TMPDIR:-/tmp}/gridlark-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; exit 1; }
set -- "$work"/gridlark_*_*.deb
if [ "$#" -ne 1 ] || [ ! -f "$1" ]; then
    echo "FAILED: no single gridlark_<version>_<arch>.deb made" >&2
    exit 1
fi
"$source/scripts/check-package.sh" "$1"
echo "$(basename "$1"): layout, dependencies and description as expected"
