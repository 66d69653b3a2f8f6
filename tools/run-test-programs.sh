#!/usr/bin/env bash
# Runs each test program of a build once as a whole process, its tests shuffled with a
# fixed seed, two programs at a time. Fails when a program fails or when a test was
# skipped for a reason tools/accepted-skips.txt does not list; the programs in
# tools/whole-run-exceptions.txt are left out.
# Usage: run-test-programs.sh BUILD_DIR [SEED]
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
dir=$(cd "$1" && pwd)
seed=${2:-2026}
out=$dir/whole-runs
rm -rf "$out"
mkdir -p "$out"
export NUV_DISPLAY=plain

run_one() {  # launcher words, then the program
  local program=${*: -1}
  local name
  name=$(basename "$program")
  if timeout 1200 "$@" --gtest_shuffle --gtest_random_seed="$seed" \
      --gtest_output="xml:$out/$name.xml" >"$out/$name.log" 2>&1 </dev/null; then
    echo "passed: $name"
  else
    echo "FAILED: $name (seed $seed)"
    tail -n 60 "$out/$name.log"
    touch "$out/failed"
  fi
}

jobs=$(nproc)
while IFS=$'\t' read -r program launcher; do
  [ -n "$program" ] || continue
  if grep -q "^$(basename "$program") " "$top/tools/whole-run-exceptions.txt"; then
    echo "left out: $(basename "$program") (tools/whole-run-exceptions.txt)"
    continue
  fi
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  # shellcheck disable=SC2086  # the launcher is words (e.g. "unshare -rm")
  run_one $launcher "$program" &
done <"$dir/test_programs.txt"
wait

# Every skipped test with its reason (the last line of the skip message).
status=0
bash "$top/tools/skipped-tests.sh" "$out"/*.xml >"$out/skipped.txt" || true
while IFS=$'\t' read -r test reason; do
  if grep -qxF -- "$reason" <(grep -v '^#' "$top/tools/accepted-skips.txt"); then
    echo "skipped (accepted): $test: $reason"
  else
    echo "SKIPPED without an accepted reason: $test: $reason"
    status=1
  fi
done <"$out/skipped.txt"
[ ! -e "$out/failed" ] || status=1
exit $status
