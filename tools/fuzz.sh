#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang into build-fuzz/ and runs each
# for its share of SECONDS (default 60) on a copy of its seed corpus. Exits non-zero
# when a target crashes, leaks, times out or finds a broken property; the input that
# did it is left in build-fuzz/findings/.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
dir=$top/build-fuzz

if ! command -v clang++ >/dev/null 2>&1; then
  bash "$top/tools/install-deps.sh"
fi
CC=clang CXX=clang++ cmake -S "$top" -B "$dir" -G Ninja -DNUV_FUZZ=ON -DNUV_TESTS=OFF \
  -DNUV_WERROR=ON -DCMAKE_BUILD_TYPE=None >/dev/null
ninja -C "$dir" fuzz_all

targets=()
for source in "$top"/tests/fuzz/*_fuzz.cc; do
  name=$(basename "$source" _fuzz.cc)
  targets+=("$name")
done
share=$((seconds / ${#targets[@]}))
[ "$share" -lt 1 ] && share=1

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$dir/findings"
status=0
for name in "${targets[@]}"; do
  corpus=$dir/corpus/$name
  rm -rf "$corpus"
  mkdir -p "$corpus"
  cp -r "$top/tests/fuzz/${name}_corpus/." "$corpus/"
  log=$dir/findings/$name.log
  echo "fuzz_$name: $share s"
  if "$dir/tests/fuzz/fuzz_$name" -max_total_time="$share" -timeout=10 -rss_limit_mb=1024 \
      -print_final_stats=1 -artifact_prefix="$dir/findings/$name-" "$corpus" >"$log" 2>&1; then
    grep -E '^#[0-9]+.*DONE|stat::number_of_executed_units|stat::average_exec_per_sec' "$log" || true
  else
    echo "fuzz_$name FAILED (log: $log)"
    tail -n 40 "$log"
    status=1
  fi
done
exit $status
