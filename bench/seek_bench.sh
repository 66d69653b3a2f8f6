#!/usr/bin/env bash
# SEEK over 850 directories and 20,000 files against find with the same pattern, on
# the same tree, in one run: *.BAK (one file in twenty) and *.TXT (the rest). Prints
# the best of 3 wall and processor times of each, the peak resident memory of each
# (SEEK's also before it starts: the program's own libraries) and the ratios.
# Usage: bench/seek_bench.sh <build-dir>
set -eu
build=${1:?usage: seek_bench.sh <build-dir>}
cmake --build "$build" --target seek_bench >/dev/null
bin=$build/bench/seek_bench
work=$(mktemp -d "${TMPDIR:-/tmp}/seek-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT
"$bin" make "$work/prefix"

value() { awk -v key="$1" '$1 == key {print $2}' "$2"; }
least() { sort -n | head -1; }
most() { sort -n | tail -1; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
for pattern in '*.BAK' '*.TXT'; do
  : >"$work/seek.all"
  : >"$work/find.all"
  for i in 1 2 3; do
    "$bin" run "$work/prefix" "$pattern" >"$work/seek.out"
    cat "$work/seek.out" >>"$work/seek.all"
    "$bin" find "$work/prefix" "$pattern" >>"$work/find.all"
  done
  seek_ms=$(value seek_ms "$work/seek.all" | least)
  seek_cpu=$(value seek_cpu_ms "$work/seek.all" | least)
  seek_peak=$(value peak_rss_kib "$work/seek.all" | most)
  seek_base=$(value rss_before_kib "$work/seek.all" | most)
  find_ms=$(value find_ms "$work/find.all" | least)
  find_cpu=$(value find_cpu_ms "$work/find.all" | least)
  find_peak=$(value find_peak_rss_kib "$work/find.all" | most)
  echo "SEEK $pattern listed $(value listed "$work/seek.out") files"
  echo "  SEEK: wall ${seek_ms} ms, processor ${seek_cpu} ms," \
       "peak RSS ${seek_peak} KiB (${seek_base} KiB before the command)"
  echo "  find -iname '$pattern': wall ${find_ms} ms, processor ${find_cpu} ms, peak RSS ${find_peak} KiB"
  echo "  ratio SEEK/find: wall $(ratio "$seek_ms" "$find_ms"), processor $(ratio "$seek_cpu" "$find_cpu") (target at most 2)"
done
