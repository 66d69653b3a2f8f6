#!/usr/bin/env bash
# DOS directory search benchmarks, on the disk of $TMPDIR (or /tmp):
#  1. system calls per entry when a directory of 1,300 files is listed through find
#     first/next with mask 0x37 (strace -c -f, less the calls of an empty listing);
#  2. a walk of a tree of 850 directories and 20,000 files through find first/next
#     (every entry with its attributes, size and time) against `find` over the same
#     tree, with and without a stat of each entry, best of several runs each, in one
#     run; and the walk of its directories alone, as the tree engine's scan makes it,
#     against `find`.
# Usage: bench/run_dos.sh [build dir]
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
cmake --build "$build" --target dos_find_bench >/dev/null
bench="$build/bench/dos_find_bench"
[ -x "$bench" ] || bench="$build/dos_find_bench"
work=$(mktemp -d "${TMPDIR:-/tmp}/nuv-dos-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

# A flat directory of 1,300 files: most with 8.3 names, some long ones, some programs.
mkdir -p "$work/flat" "$work/empty"
for i in $(seq 1 1300); do
  case $((i % 10)) in
    0) : > "$work/flat/A long document name $i.text" ;;
    1) : > "$work/flat/tool$i"; chmod +x "$work/flat/tool$i" ;;
    *) : > "$work/flat/file$i.txt" ;;
  esac
done

# The tree: 10 top directories of 84 subdirectories each (850), 20,000 files.
n=0
for t in $(seq 0 9); do
  for s in $(seq 0 84); do
    if [ "$s" -eq 0 ]; then d="$work/tree/top$t"; else d="$work/tree/top$t/sub$s"; fi
    mkdir -p "$d"
  done
done
dirs=$(find "$work/tree" -mindepth 1 -type d | wc -l)
mapfile -t all_dirs < <(find "$work/tree" -mindepth 1 -type d)
for i in $(seq 0 19999); do
  d=${all_dirs[$((i % dirs))]}
  if [ $((i % 7)) -eq 0 ]; then : > "$d/Report for week $i.document"; else : > "$d/f$i.dat"; fi
done
sleep 1  # let the directories settle so their tables may be cached

# Every system call of one listing, counted from a full trace (strace -c leaves out
# calls it has no name for, such as getxattrat on older strace versions).
count_calls() {
  strace -f -o "$work/strace.txt" "$bench" list "$1" >/dev/null
  grep -cv -e '^[0-9]* *+++' -e '^[0-9]* *---' "$work/strace.txt"
}
full=$(count_calls "$work/flat")
base=$(count_calls "$work/empty")
entries=$("$bench" list "$work/flat")
echo "listing: $entries entries, $((full - base)) system calls beyond an empty listing," \
     "$(awk -v c=$((full - base)) -v e="$entries" 'BEGIN {printf "%.2f", c / e}') per entry"
strace -c -f -o "$work/summary.txt" "$bench" list "$work/flat" >/dev/null
head -8 "$work/summary.txt"

# Best of 9 runs each; processor time as well as wall time, since a shared machine
# makes wall times noisy.
read -r walk_wall walk_cpu walk_dirs walk_files < <("$bench" walk "$work/tree" 9)
read -r find_wall find_cpu _ _ < <("$bench" find "$work/tree" 9)
read -r stat_wall stat_cpu _ _ < <("$bench" findstat "$work/tree" 9)
read -r dir_wall dir_cpu dir_dirs _ < <("$bench" dirwalk "$work/tree" 9)
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
echo "walk: $walk_dirs directories, $walk_files files"
echo "  find first/next: wall ${walk_wall} ms, processor ${walk_cpu} ms"
echo "  find:            wall ${find_wall} ms, processor ${find_cpu} ms"
echo "  find -printf '%s %T@ %m' (a stat per entry): wall ${stat_wall} ms, processor ${stat_cpu} ms"
echo "  ratio to find: wall $(ratio "$walk_wall" "$find_wall"), processor $(ratio "$walk_cpu" "$find_cpu")"
echo "  ratio to find with stat: wall $(ratio "$walk_wall" "$stat_wall"), processor $(ratio "$walk_cpu" "$stat_cpu")"
echo "directory walk (the tree scan's directories-only search): $dir_dirs directories"
echo "  find first/next: wall ${dir_wall} ms, processor ${dir_cpu} ms"
echo "  ratio to find: wall $(ratio "$dir_wall" "$find_wall"), processor $(ratio "$dir_cpu" "$find_cpu") (target at most 1.5)"
