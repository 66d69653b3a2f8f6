#!/usr/bin/env bash
# Sets up what is missing, builds, and starts the shell in this terminal.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/tools/install-deps.sh"
bash "$top/tools/build.sh" "$top/build"
if [ ! -x "$top/build/hoxnuv" ]; then
  echo "hoxnuv is not built yet: the build stopped before the shell." >&2
  exit 1
fi
exec "$top/build/hoxnuv" "$@"
