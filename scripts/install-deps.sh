#!/usr/bin/env bash
# Installs every Debian package the project needs to build, run and test.
# Quick when everything is already present: apt-get runs only for what is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev clang-format
  qt6-base-dev qt6-qpa-plugins
  zlib1g-dev libpng-dev libjpeg62-turbo-dev libfontconfig-dev nettle-dev libharfbuzz-dev
  libfreetype-dev libblkid-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  qpdf poppler-utils poppler-data mupdf-tools imagemagick fonts-dejavu-core fonts-liberation2
  fonts-wqy-microhei fonts-adf-accanthis
  # The oblique and italic DejaVu faces the C library's styled-font tests look up by family.
  fonts-dejavu-extra
  # Ghostscript, the third reader the C library's Unicode text is checked against.
  ghostscript
  xdg-utils dpkg-dev file valgrind
  # A second common font family: the screens' tests prove their look does not follow the desktop's
  # default face.
  fonts-noto-core
  librsvg2-bin desktop-file-utils appstream lintian
  # A real window manager for the window-state tests: an X server of their own and openbox, and
  # wmctrl to act on the window as a player would.
  xvfb openbox wmctrl
)
# A script that needs more (the benches' comparison library) names it.
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  sudo_cmd=()
  if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update
  "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
