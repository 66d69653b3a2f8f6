#!/usr/bin/env bash
# Configures and builds into build/ (or the folder given as the first argument, with
# further CMake options after it).
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$top/build}
shift || true
cmake -S "$top" -B "$dir" -G Ninja "$@" >/dev/null
cmake --build "$dir" -j "$(nproc)"
