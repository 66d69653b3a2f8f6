#!/usr/bin/env bash
# Builds and runs the window display benchmark: 100,000 lines of 70 characters into a
# GTK window on a private Xvfb against the terminal display in a pseudo-terminal.
# Usage: bench/window_bench.sh [build dir] [lines]
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
lines=${2:-100000}
if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
  echo "window_bench: Xvfb and xdotool are needed" >&2
  exit 1
fi
cmake --build "$build" --target window_bench >/dev/null
NUV_PREFIX=$(mktemp -d) "$build/bench/window_bench" "$lines"
