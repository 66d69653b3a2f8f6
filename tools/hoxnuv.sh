#!/usr/bin/env bash
# Sets up what the programs need, builds only hoxnuv and nuvrun, and starts the shell
# in this terminal (arguments are passed on to it).
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/tools/install-deps.sh" build
options=()
# A first build leaves the tests out; a tree configured by tools/test.sh keeps them.
[ -f "$top/build/CMakeCache.txt" ] || options=(-DNUV_TESTS=OFF)
bash "$top/tools/build.sh" "$top/build" --target programs "${options[@]}"
if [ ! -x "$top/build/hoxnuv" ]; then
  echo "hoxnuv is not built yet: the build stopped before the shell." >&2
  exit 1
fi
exec "$top/build/hoxnuv" "$@"
