#!/usr/bin/env bash
# Installs the Debian packages of the named groups (default: build) when they are
# missing. Groups: build (the programs), test (the test suite and benchmarks),
# window-test (the window display's tests under Xvfb), fuzz (clang's libFuzzer),
# package (the .deb and its checks). A new need is one line in the table below.
set -eu
declare -A group=(
  [build]="cmake ninja-build g++ pkg-config libncurses-dev libgtk-3-dev ccache"
  [test]="libgtest-dev libgmock-dev tmux strace util-linux"
  [window-test]="xvfb xdotool imagemagick x11-utils xterm"
  [fuzz]="clang libclang-rt-14-dev"
  [package]="dpkg-dev file binutils lintian desktop-file-utils man-db xvfb xauth xdotool"
)
wanted=()
for name in "${@:-build}"; do
  if [ -z "${group[$name]+set}" ]; then
    echo "install-deps: no package group '$name' (groups: ${!group[*]})" >&2
    exit 2
  fi
  read -r -a list <<<"${group[$name]}"
  wanted+=("${list[@]}")
done
missing=()
for p in "${wanted[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
  "${missing[@]}" </dev/null
