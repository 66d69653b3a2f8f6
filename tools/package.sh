#!/usr/bin/env bash
# Builds the nuv Debian package in build-deb/ (the programs alone, installed under
# /usr) and checks it with tools/package-check.sh. Further -D options go to CMake.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/tools/install-deps.sh" build package
dir=$top/build-deb
bash "$top/tools/build.sh" "$dir" -DNUV_TESTS=OFF -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX=/usr "$@"
rm -f "$dir"/nuv_*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
deb=$(ls "$dir"/nuv_*.deb)
echo "built $deb"
bash "$top/tools/package-check.sh" "$deb"
