#!/usr/bin/env bash
# Builds and runs the COPY benchmark: a 512 MiB file through the copy engine against
# cp, on the disk of $TMPDIR (or /tmp). Usage: bench/copy_bench.sh [build dir] [MiB]
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
mib=${2:-512}
cmake --build "$build" --target copy_bench >/dev/null
"$build/bench/copy_bench" "$mib" "${TMPDIR:-/tmp}/nuv-copy-bench" "$build/data"
