#!/usr/bin/env bash
# Installs what is missing, builds the optimised programs for the /usr prefix and makes the Debian
# package gridlark_<version>_<arch>.deb in the repository's root, then checks its file list.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh

build=${GRIDLARK_PACKAGE_BUILD:-build-package}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGRIDLARK_TESTS=OFF \
    -DCMAKE_INSTALL_PREFIX=/usr
cmake --build "$build"
(cd "$build" && cpack -G DEB)

package=$(ls "$build"/gridlark_*.deb)
cp "$package" .
./scripts/check-package.sh "$(basename "$package")"
echo "built $(basename "$package")"
