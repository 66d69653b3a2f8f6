#!/usr/bin/env bash
# Fails when a layer includes a layer above it, when a command or engine includes the
# console instead of using its program, when an include climbs out of its
# folder with "../" (includes are written from the project root), or when code above
# platform/ includes a Linux, toolkit or host file-system header: the system reaches
# the host only through platform/. Also fails when two headers define a class of one name.
set -u
root=${1:-.}
cd "$root" || exit 2
status=0
check() {  # layer, forbidden include pattern, what it means[, files to leave out]
  local hits
  hits=$(grep -nE "#include *[<\"]($2)" "$1"/*.cc "$1"/*.h 2>/dev/null)
  if [ -n "${4:-}" ]; then hits=$(grep -vE "$4" <<<"$hits"); fi
  if [ -n "$hits" ]; then echo "$1 $3:"; echo "$hits"; status=1; fi
}
host='unistd\.h|fcntl\.h|dirent\.h|sys/|ncurses|curses\.h|gtk/|iconv\.h|pwd\.h|signal\.h'
host+='|termios\.h|spawn\.h|poll\.h|linux/|errno\.h|cerrno|filesystem|fstream|iostream'
host+='|cstdio|stdio\.h|ctime|time\.h|thread|locale\.h|clocale|dlfcn\.h'
check platform 'foundation/|commands/|shell/|executor/' "includes a layer above it"
check foundation 'commands/|shell/|executor/' "includes a layer above it"
check commands 'shell/|executor/' "includes a layer above it"
check shell 'executor/' "includes the executor"
# The handlers and engines serve both programs: they reach the console only through
# the program interface they are handed, whose console side is console_program.cc.
check commands 'foundation/console\.h' "reaches the console directly (use its ProgramInterface)" \
  '^commands/console_program\.cc:'
check executor 'shell/' "includes the shell"
for layer in platform foundation commands shell executor; do
  check "$layer" '\.\./|\./' "includes a path relative to its own folder"
done
# A program's main may tell the user on standard error that it could not start.
for layer in foundation commands shell executor; do
  check "$layer" "$host" "includes a host header (use platform/)" '_main\.cc:'
done
# Two classes of one name in one program break the one-definition rule: the linker keeps
# one class's inline members and runs them on the other's objects.
twice=$(grep -hoE '^(struct|class) [A-Za-z_][A-Za-z0-9_]* *(final *)?[:{]' \
          platform/*.h foundation/*.h commands/*.h shell/*.h executor/*.h 2>/dev/null |
        awk '{print $2}' | sort | uniq -d)
if [ -n "$twice" ]; then echo "classes defined twice in the layers' headers:"; echo "$twice"; status=1; fi
[ $status -eq 0 ] && echo "layering ok"
exit $status
