#!/usr/bin/env bash
# Sets up what is missing, builds, and runs the whole test suite.
# With --sanitize the build goes to build-asan/ with AddressSanitizer and UBSan.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/tools/install-deps.sh"
dir=$top/build
opts=()
if [ "${1:-}" = "--sanitize" ]; then
  dir=$top/build-asan
  opts=(-DNUV_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug)
fi
bash "$top/tools/build.sh" "$dir" "${opts[@]}"
cd "$dir"
ctest --output-on-failure -j "$(nproc)" --timeout 600
