#!/usr/bin/env bash
# NUVRUN in one run, in the plain display: a box-free command against bash starting
# and ending, DIR of 1,300 files into a file against ls -l into a file, and SEEK over
# the 850-directory tree against the shell's SEEK on the same tree. Prints the medians
# (wall time) and the peak resident memory of nuvrun.
# Usage: bench/nuvrun_bench.sh [build-dir] [runs]
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
runs=${2:-15}
cmake --build "$build" --target nuvrun seek_bench >/dev/null
nuvrun=$build/nuvrun
work=$(mktemp -d "${TMPDIR:-/tmp}/nuvrun-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT
export NUV_DISPLAY=plain NUV_PREFIX=$work/prefix

# Milliseconds of one run of "$@" with standard input from $input.
input=/dev/null
ms() {
  local start end
  start=$(date +%s%N)
  "$@" <"$input" >/dev/null 2>&1 || true
  end=$(date +%s%N)
  awk -v ns=$((end - start)) 'BEGIN {printf "%.2f\n", ns / 1e6}'
}
median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
peak_kb() {
  /usr/bin/time -f '%M' -o "$work/rss" "$@" <"$input" >/dev/null 2>&1 || true
  cat "$work/rss"
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }

"$build/bench/seek_bench" make "$work/prefix" >/dev/null
mkdir -p "$work/prefix/drive_c/many"
for i in $(seq 1 1300); do : >"$work/prefix/drive_c/many/file$i.txt"; done
cd "$work/prefix/drive_c/many"

beep=() bash_true=() dir=() ls_l=()
for _ in $(seq "$runs"); do
  beep+=("$(ms "$nuvrun" BEEP 0 X)")
  bash_true+=("$(ms bash --norc -c true)")
  dir+=("$(ms "$nuvrun" DIR '>' ../out.txt 0 X)")
  ls_l+=("$(ms sh -c 'ls -l > ../ls.txt')")
done
b=$(printf '%s\n' "${beep[@]}" | median) t=$(printf '%s\n' "${bash_true[@]}" | median)
d=$(printf '%s\n' "${dir[@]}" | median) l=$(printf '%s\n' "${ls_l[@]}" | median)
echo "nuvrun BEEP 0 X: $b ms (peak $(peak_kb "$nuvrun" BEEP 0 X) KiB); bash --norc -c true: $t ms; ratio $(ratio "$b" "$t") (goal at most 3)"
echo "nuvrun DIR > FILE, 1300 files: $d ms (peak $(peak_kb "$nuvrun" DIR '>' ../out.txt 0 X) KiB); ls -l > file: $l ms; ratio $(ratio "$d" "$l") (goal at most 2)"

# SEEK lists every *.BAK below C:\SEEKB; its page prompts and the closing prompt each
# take a key, and a run that meets the end of its input ends early (with 255).
printf '\r%.0s' $(seq 20000) >"$work/enter"
input=$work/enter
seek=() shell_seek=()
for _ in 1 2 3; do
  seek+=("$(ms "$nuvrun" SEEK 'C:\SEEKB\*.BAK' 0 X)")
  shell_seek+=("$("$build/bench/seek_bench" run "$work/prefix" | awk '/^seek_ms/ {print $2}')")
done
s=$(printf '%s\n' "${seek[@]}" | median) h=$(printf '%s\n' "${shell_seek[@]}" | median)
echo "nuvrun SEEK C:\\SEEKB\\*.BAK: $s ms (peak $(peak_kb "$nuvrun" SEEK 'C:\SEEKB\*.BAK' 0 X) KiB); the shell's SEEK: $h ms; ratio $(ratio "$s" "$h") (goal at most 1)"
