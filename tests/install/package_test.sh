#!/bin/sh
# The Debian package CPack makes from this build, checked by scripts/check-package.sh: its layout,
# its computed dependencies, its description and its maintainer scripts; then by lintian, which
# must report no error (skipped when lintian is not installed). (scripts/package.sh makes the real
# one from an optimised build; the layout is the same.)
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
if ! command -v lintian >/dev/null; then
    echo "SKIPPED the lintian check: lintian is not installed"
    exit 0
fi
# Errors fail; warnings are listed, but for the one per read-only shipped file. (lintian's note
# about running as root is not about the package.)
status=0
report=$(lintian --fail-on error "$1" 2>&1) || status=$?
printf '%s
' "$report" | grep -v -e 'running with root privileges' \
    -e 'non-standard-file-perm 0444 != 0644 \[usr/share/gridlark/' || true
if [ "$status" -ne 0 ]; then
    echo "FAILED: lintian reports errors on $(basename "$1")" >&2
    exit 1
fi
echo "lintian: no errors"
