#!/usr/bin/env bash
# Builds and runs the console benchmark: 100,000 lines of 70 characters through the
# terminal display into a pseudo-terminal against cat. Usage: bench/console_bench.sh [build dir] [lines]
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
lines=${2:-100000}
cmake --build "$build" --target console_bench >/dev/null
NUV_PREFIX=$(mktemp -d) "$build/bench/console_bench" "$lines"
