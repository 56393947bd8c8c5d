#!/bin/sh
# The Debian packages CPack makes from this build, the game's and the C library's two, each checked
# by scripts/check-package.sh: its layout, its computed dependencies, its description, its
# maintainer scripts, and lintian. (scripts/package.sh makes the real ones from an optimised build;
# the layout is the same.)
# usage: package_test.sh BUILD_DIR SOURCE_DIR
set -eu
build=$1
source=$2

work=$(mktemp -d "${TMPDIR:-/tmp}/gridlark-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; exit 1; }
for name in gridlark libfolivex1 libfolivex-dev; do
    set -- "$work/${name}_"*_*.deb
    if [ "$#" -ne 1 ] || [ ! -f "$1" ]; then
        echo "FAILED: no single ${name}_<version>_<arch>.deb made" >&2
        exit 1
    fi
    "$source/scripts/check-package.sh" "$1"
done
