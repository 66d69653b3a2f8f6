#!/usr/bin/env bash
# Fails when a layer includes a layer above it, or when code above platform/
# includes a Linux or toolkit header: the system reaches the host only through platform/.
set -u
root=${1:-.}
cd "$root" || exit 2
status=0
check() {  # layer, forbidden include pattern, what it means
  local hits
  hits=$(grep -nE "#include *[<\"]($2)" "$1"/*.cc "$1"/*.h 2>/dev/null)
  if [ -n "$hits" ]; then echo "$1 $3:"; echo "$hits"; status=1; fi
}
host='unistd\.h|fcntl\.h|dirent\.h|sys/|ncurses|curses\.h|gtk/|iconv\.h|pwd\.h|signal\.h|termios\.h|spawn\.h|poll\.h|linux/'
check platform 'foundation/|commands/|shell/|executor/' "includes a layer above it"
check foundation 'commands/|shell/|executor/' "includes a layer above it"
check commands 'shell/|executor/' "includes a layer above it"
check shell 'executor/' "includes the executor"
check executor 'shell/' "includes the shell"
for layer in foundation commands shell executor; do
  check "$layer" "$host" "includes a host header (use platform/)"
done
[ $status -eq 0 ] && echo "layering ok"
exit $status
