#!/usr/bin/env bash
# Sets up what the build and the tests need, builds everything (benchmarks included,
# never run) and runs the whole test suite. Further -D options go to CMake
# (CI gives -DNUV_WERROR=ON).
# With --sanitize the build goes to build-asan/ with AddressSanitizer and UBSan, and
# each test program runs once as a whole process, shuffled (tools/run-test-programs.sh).
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/tools/install-deps.sh" build test window-test
dir=$top/build
sanitize=false
options=(-DNUV_TESTS=ON)
for arg in "$@"; do
  case "$arg" in
    --sanitize) sanitize=true ;;
    -D*) options+=("$arg") ;;
    *) echo "test.sh: unknown argument $arg" >&2; exit 2 ;;
  esac
done
if $sanitize; then
  dir=$top/build-asan
  options+=(-DNUV_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug)
fi
bash "$top/tools/build.sh" "$dir" --target all --target benchmarks "${options[@]}"
if $sanitize; then
  export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
  export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
  exec bash "$top/tools/run-test-programs.sh" "$dir"
fi
cd "$dir"
ctest --output-on-failure -j "$(nproc)" --timeout 600
