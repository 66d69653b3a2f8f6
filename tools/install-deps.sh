#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when they are missing.
set -eu
packages=(cmake ninja-build g++ pkg-config libncurses-dev libgtk-3-dev libgtest-dev libgmock-dev tmux strace ccache
  xvfb xdotool imagemagick x11-utils xterm clang libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" </dev/null
