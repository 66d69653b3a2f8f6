#!/usr/bin/env bash
# Checks a nuv package: unpacked into a temporary root (never installed), its programs
# answer --help and --version, create a machine from the packaged share/nuv at their
# first start and list it in the plain display, and the shell opens its window with
# the packaged window display module on a private X server; the manual pages, the
# desktop entry and the package itself pass man, desktop-file-validate and lintian.
# Exits non-zero at the first failure.
# Usage: package-check.sh nuv_VERSION_ARCH.deb
set -eu
deb=$(realpath "$1")
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
usr=$root/usr
fail() { echo "package-check: $*" >&2; exit 1; }

for program in hoxnuv nuvrun; do
  [ -x "$usr/bin/$program" ] || fail "$program is not in the package"
  version=$("$usr/bin/$program" --version </dev/null)
  [[ $version =~ ^$program\ \(nuv\)\ [0-9]+\.[0-9]+$ ]] || fail "$program --version: $version"
  "$usr/bin/$program" --help </dev/null | head -n 1 | grep -q "^Usage: $program " ||
    fail "$program --help gives no usage"
  [ ! -e "$root/machine" ] || fail "$program --help or --version created a machine"
done

# A first start with nothing but the package: no NUV_DATA_DIR, a fresh prefix.
run() {  # program, keys, arguments...
  local program=$1 keys=$2
  shift 2
  printf '%b' "$keys" | env -u NUV_DATA_DIR NUV_PREFIX="$root/machine" NUV_DISPLAY=plain \
    HOME="$root" "$usr/bin/$program" "$@"
}
# EXIT asks first; "y" answers its box.
shell_out=$(run hoxnuv 'dir c:\\nuv\r\rexit\ry') || fail "hoxnuv ended with status $?: $shell_out"
# The help file and the text come over as they are; the settings file too, with what
# the shell adds to it when it ends (its prompt and window place).
copied=$root/machine/drive_c/NUV
for name in NUV.HLP NUV.TXT; do
  cmp -s "$usr/share/nuv/$name" "$copied/$name" ||
    fail "the first start did not copy $name from the package"
done
[ -f "$copied/NUV.INI" ] && [ -z "$(grep -vxFf "$copied/NUV.INI" "$usr/share/nuv/NUV.INI")" ] ||
  fail "the first start did not copy NUV.INI from the package"
grep -q "NUV.HLP" <<<"$shell_out" || fail "hoxnuv's DIR does not list NUV.HLP: $shell_out"
runner_out=$(run nuvrun '\r' DIR 'C:\NUV' 0 X) || fail "nuvrun ended with status $?"
grep -q "NUV.HLP" <<<"$runner_out" || fail "nuvrun's DIR does not list NUV.HLP: $runner_out"

# The programs leave GTK to the window display module, which the package ships.
module=$(find "$usr/lib" -name libnuv_window.so -path '*/nuv/*' | head -n 1)
[ -n "$module" ] || fail "the window display module is not in the package"
for program in hoxnuv nuvrun; do
  ! readelf -d "$usr/bin/$program" | grep -q 'NEEDED.*libgtk' || fail "$program links GTK"
done

# The shell in the window display, started from the package on a private X server:
# its window appears (the module was found beside bin/ and loaded) and EXIT ends it.
window_session() {
  NUV_DISPLAY=window "$usr/bin/hoxnuv" </dev/null >"$root/window.log" 2>&1 &
  local pid=$! id="" status=0
  # A window named like the pattern, while the program runs (at most 30 seconds).
  find_window() {
    for _ in $(seq 150); do
      id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
      [ -n "$id" ] && return 0
      kill -0 "$pid" 2>/dev/null || return 1
      sleep 0.2
    done
    return 1
  }
  if ! find_window HOX; then
    kill "$pid" 2>/dev/null || true
    echo "no window appeared: $(cat "$root/window.log")"
    return 1
  fi
  xdotool windowfocus --sync "$id" type --delay 20 'exit'
  xdotool key Return
  find_window '^EXIT HOXNUV$' && xdotool windowfocus --sync "$id" key y
  timeout 30 tail --pid="$pid" -f /dev/null || { kill "$pid"; echo "EXIT did not end it"; }
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || { echo "it ended with status $status: $(cat "$root/window.log")"; return 1; }
}
export usr root
window_out=$(env -u NUV_DATA_DIR NUV_PREFIX="$root/window-machine" HOME="$root" \
  xvfb-run -a -s '-screen 0 1024x768x24' bash -c "$(declare -f window_session); window_session" 2>&1) ||
  fail "the window display from the package: $window_out"

for page in "$usr"/share/man/man1/*.1.gz; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "$(basename "$page"): $warnings"
done
desktop-file-validate "$usr/share/applications/hoxnuv.desktop"
[ -f "$usr/share/icons/hicolor/scalable/apps/hoxnuv.svg" ] || fail "no icon"
lintian --fail-on error,warning "$deb"
echo "package-check: $(basename "$deb") passed"
