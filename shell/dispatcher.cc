/*
 * Sends one command line to its handler. The line is trimmed, cut and split into verb and rest,
 * and drive changes and joined CD forms are handled before any table lookup. Next, the first
 * VerbTable row that accepts the verb gets the call; rows marked whole_line are matched against
 * the whole line instead. A line no row takes is launched as a program. Each call runs with a
 * fresh ShellProgram built for the current settings path.
 */
#include "shell/dispatcher.h"

#include <string>

#include "commands/program_launch.h"
#include "foundation/console.h"
#include "foundation/limits.h"
#include "foundation/text.h"
#include "foundation/words.h"
#include "platform/dos.h"
#include "shell/shell_program.h"
#include "shell/shell_state.h"
#include "shell/typed_line.h"
#include "shell/verb_table.h"

namespace {

// "A:" or "A:\" makes that drive current.
bool IsDriveChange(std::string_view line) {
  if (line.size() == 2) return line[1] == ':';
  return line.size() == 3 && line[1] == ':' && line[2] == '\\';
}

// "CD\WINDOWS" written without a blank, as the line stands (upper case only).
bool IsJoinedDirectoryChange(std::string_view line) {
  for (std::string_view verb : {"CD\\", "CHDIR\\", "CWD\\"}) {
    if (line.starts_with(verb)) return true;
  }
  return false;
}

void ChangeDirectoryOrBeep(std::string_view directory) {
  if (DosChDir(directory) != kDosOk) MessageBeep(0);
}

}  // namespace

void DispatchCommand(std::string_view command_line) {
  ShellProgram program(Shell(), Shell().SettingsPath);
  CommandCall call;
  call.running_in = &program;
  call.line = Limit(Trim(command_line), kDispatchLineMax);
  SplitVerb(call.line, call.verb, call.rest);
  LimitInPlace(call.verb, kDispatchLineMax);
  LimitInPlace(call.rest, kDispatchLineMax);
  // The flag is cleared before the empty-line return, so the wide listing set by one DIR/W never
  // carries into the next command.
  Shell().WideListing = false;
  if (call.line.empty()) return;

  if (IsDriveChange(call.line)) {
    ChangeDirectoryOrBeep(call.line);
    return;
  }
  if (IsJoinedDirectoryChange(call.line)) {
    // The argument starts at the backslash, so "CD\WINDOWS" changes to "\WINDOWS", counted from
    // the root of the current drive.
    ChangeDirectoryOrBeep(std::string_view(call.line).substr(call.line.find('\\')));
    return;
  }

  call.typed_rest = TypedRestOf(call.line, call.rest);
  const std::string whole_line = Limit(call.line, kCommandLineMax);
  // Row order decides, since the first matching row handles the call and later rows are never
  // tried.
  for (const VerbRow& row : VerbTable()) {
    if (RowHasVerb(row, row.whole_line ? whole_line : call.verb)) {
      row.handler(call);
      return;
    }
  }
  LaunchProgram(program, {call.verb, call.rest, call.typed_rest, IsCommandVerb});
}
