#!/usr/bin/env bash
# Runs every benchmark against the build in build/ (or the folder given), one after
# the other so that they do not disturb each other. Each prints its own figures.
set -u
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
cmake --build "$build" --target benchmarks hoxnuv >/dev/null || exit 1
status=0
for script in run_dos.sh console_bench.sh window_bench.sh copy_bench.sh seek_bench.sh startup_bench.sh nuvrun_bench.sh; do
  echo "== $script"
  bash "$top/bench/$script" "$build" || status=1
done
echo "== dir_listing_bench"
"$build/bench/dir_listing_bench" || status=1
exit $status
