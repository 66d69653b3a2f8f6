// COPYTREE: every matching file below a directory copied into a target directory,
// with the directory structure recreated below it.
#include <optional>
#include <string>

#include "commands/file_commands.h"
#include "commands/program_interface.h"
#include "commands/tree_engine.h"
#include "foundation/guards.h"
#include "foundation/limits.h"
#include "foundation/text.h"
#include "foundation/words.h"
#include "platform/dos.h"

namespace {
void ShowSyntax(ProgramInterface& program) {
  program.Beep();
  program.ShowBox("\"COPYTREE\"",
                  "Syntax = \r"
                  "     COPYTREE <Filespec> <Target Dir>\r"
                  "     All matching files in the source directory\r"
                  "     tree, and the directory tree structure,\r"
                  "     will be copied.",
                  BoxIcon::kNone);
}

// The pattern as a full path: the current directory in front of a bare pattern, a
// directory's full path in front of the name, and "*.*" after a plain directory.
std::string FullPattern(std::string pattern) {
  std::string directory = DirectoryPart(pattern);
  if (directory.empty() && pattern.rfind('\\', 0) != 0) {
    pattern = AddBackslash(CurrentDirectory()) + pattern;
  } else if (!directory.empty() && DirectoryExists(directory)) {
    pattern = AddBackslash(directory) + FileNamePart(pattern);
  }
  std::string as_directory = pattern;
  if (DirectoryExists(as_directory)) pattern = AddBackslash(as_directory) + "*.*";
  return pattern;
}
}  // namespace

std::optional<CopyTreePlan> PlanCopyTree(ProgramInterface& program, std::string_view rest) {
  CopyTreePlan plan;
  SplitVerb(Trim(rest), plan.pattern, plan.target);
  plan.pattern = Limit(Trim(plan.pattern), kCommandLineMax);
  plan.target = Limit(Trim(plan.target), kCommandLineMax);
  if (plan.pattern.empty() || plan.target.empty()) {
    ShowSyntax(program);
    return std::nullopt;
  }
  plan.pattern = FullPattern(plan.pattern);
  DirectoryExists(plan.target);  // an existing target becomes its full path
  return plan;
}

void CopyTreeCommand(ProgramInterface& program, std::string_view rest) {
  const std::optional<CopyTreePlan> plan = PlanCopyTree(program, rest);
  if (!plan) return;
  program.WriteLine("");
  // The copy runs from the drive's root, so a relative target that does not exist yet
  // is created below the root.
  const CurrentDirectoryGuard restorer;
  (void)DosChDir("\\");  // the current drive's root is always there
  // The shell goes on whether or not the walk was stopped.
  static_cast<void>(TreeOperation(program, plan->pattern, "COPY", plan->target + " /S"));
}
