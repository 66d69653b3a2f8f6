#!/usr/bin/env bash
# Builds and runs the start-up benchmark: hoxnuv to its first prompt and out again,
# against bash --norc -i.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
cmake --build "$build" --target hoxnuv startup_bench >/dev/null
"$build/bench/startup_bench" "$build/hoxnuv" "${2:-20}"
