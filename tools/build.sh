#!/usr/bin/env bash
# Configures (when options are given or nothing is configured yet) and builds.
# Usage: build.sh DIR [--target T...] [-DOPTION=VALUE...]
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$top/build}
shift || true
targets=()
options=()
while [ $# -gt 0 ]; do
  case "$1" in
    --target) targets+=("$2"); shift 2 ;;
    *) options+=("$1"); shift ;;
  esac
done
if [ ${#options[@]} -gt 0 ] || [ ! -f "$dir/CMakeCache.txt" ]; then
  cmake -S "$top" -B "$dir" -G Ninja "${options[@]}" >/dev/null
fi
jobs=$(nproc)
[ "$jobs" -gt 2 ] || jobs=2
if [ ${#targets[@]} -gt 0 ]; then
  cmake --build "$dir" -j "$jobs" --target "${targets[@]}"
else
  cmake --build "$dir" -j "$jobs"
fi
