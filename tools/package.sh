#!/usr/bin/env bash
# Builds the nuv Debian package and checks it with tools/package-check.sh.
# Usage: package.sh [BUILD-DIR] [-DOPTION=VALUE...]
# Without a build directory the package is built in build-deb/ (the programs alone,
# Release). With one (CI hands over its test build) that build is reused: it is only
# configured again when it does not install under /usr, as the package does.
# The package is left in the build directory as nuv_VERSION_ARCH.deb.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/tools/install-deps.sh" build package
dir=$top/build-deb
options=(-DNUV_TESTS=OFF -DCMAKE_BUILD_TYPE=Release)
if [ $# -gt 0 ] && [[ $1 != -D* ]]; then
  dir=$(cd "$1" && pwd)
  shift
  options=()
fi
prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$dir/CMakeCache.txt" 2>/dev/null || true)
if [ "$prefix" != /usr ] || [ ${#options[@]} -gt 0 ] || [ $# -gt 0 ]; then
  options+=(-DCMAKE_INSTALL_PREFIX=/usr)
fi
bash "$top/tools/build.sh" "$dir" ${options[@]+"${options[@]}"} "$@"
rm -f "$dir"/nuv_*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
deb=$(ls "$dir"/nuv_*.deb)
echo "built $deb"
bash "$top/tools/package-check.sh" "$deb"
