#!/usr/bin/env bash
# SEEK of *.BAK over 850 directories and 20,000 files against find with the same
# pattern, on the same tree, in one run. Prints both times (best of 3) and the peak
# resident memory of each. Usage: bench/seek_bench.sh <build-dir>
set -eu
build=${1:?usage: seek_bench.sh <build-dir>}
cmake --build "$build" --target seek_bench >/dev/null
bin=$build/bench/seek_bench
work=$(mktemp -d "${TMPDIR:-/tmp}/seek-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT
"$bin" make "$work/prefix"
tree=$work/prefix/drive_c/seekb

best() { sort -n | head -1; }
seek_times=() find_times=() seek_rss=0 find_rss=0
for i in 1 2 3; do
  /usr/bin/time -f '%e %M' -o "$work/seek.time" "$bin" run "$work/prefix" >"$work/seek.out"
  seek_times+=("$(awk '/^seek_ms/ {print $2}' "$work/seek.out")")
  rss=$(awk '{print $2}' "$work/seek.time"); [ "$rss" -gt "$seek_rss" ] && seek_rss=$rss
  start=$(date +%s%N)
  /usr/bin/time -f '%e %M' -o "$work/find.time" find "$tree" -name '*.bak' >"$work/find.out"
  end=$(date +%s%N)
  find_times+=("$(awk -v ns=$((end - start)) 'BEGIN {printf "%.1f", ns / 1e6}')")
  rss=$(awk '{print $2}' "$work/find.time"); [ "$rss" -gt "$find_rss" ] && find_rss=$rss
done
seek_ms=$(printf '%s\n' "${seek_times[@]}" | best)
find_ms=$(printf '%s\n' "${find_times[@]}" | best)
echo "SEEK listed $(awk '/^listed/ {print $2}' "$work/seek.out") files; find found $(wc -l <"$work/find.out")"
echo "SEEK *.BAK: ${seek_ms} ms (peak RSS ${seek_rss} KiB)"
echo "find -name '*.bak': ${find_ms} ms (peak RSS ${find_rss} KiB)"
awk -v s="$seek_ms" -v f="$find_ms" 'BEGIN {printf "ratio SEEK/find: %.2f (target at most 3)\n", s / f}'
