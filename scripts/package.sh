#!/usr/bin/env bash
# Installs what is missing, builds the optimised programs for the /usr prefix and makes the Debian
# packages gridlark, libfolivex1 and libfolivex-dev (<name>_<version>_<arch>.deb) in the
# repository's root, then checks each.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh

build=${GRIDLARK_PACKAGE_BUILD:-build-package}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGRIDLARK_TESTS=OFF \
    -DCMAKE_INSTALL_PREFIX=/usr
cmake --build "$build"
(cd "$build" && cpack -G DEB)

for name in gridlark libfolivex1 libfolivex-dev; do
    package=$(ls "$build/${name}_"*.deb)
    cp "$package" .
    ./scripts/check-package.sh "$(basename "$package")"
    echo "built $(basename "$package")"
done
