// SEEK, LOCATE, DELTREE and NUKE: find, delete or copy matching files anywhere below
// a directory, or remove a whole directory tree.
#include <optional>
#include <string>

#include "commands/file_commands.h"
#include "commands/program_interface.h"
#include "commands/tree_engine.h"
#include "foundation/text.h"
#include "foundation/words.h"

namespace {
constexpr std::string_view kNukeFlag = "NUKE-IT";
constexpr std::string_view kScanning = "Scanning subdirectories. Please wait patiently ... ";

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

bool IsDeleteTreeVerb(std::string_view verb) { return verb == "DELTREE" || verb == "NUKE"; }

void ShowMissingArgument(ProgramInterface& program, std::string_view verb) {
  if (IsDeleteTreeVerb(verb)) {
    program.Report(ReportId::kTreeDeltreeSyntax);  // its wording is each program's own
  } else {
    program.Beep();
    program.ShowBox("ERROR", " What file do I look for? ", BoxIcon::kExclamation);
  }
}

// The two questions before a tree is removed. On consent `pattern` becomes every file
// of the directory; false when the command ends.
bool ConfirmTreeRemoval(ProgramInterface& program, std::string& pattern) {
  program.Beep();
  if (!DirectoryExists(pattern)) {  // on success the pattern becomes the full path
    program.ShowBox(pattern, "This is an invalid directory.", BoxIcon::kStop);
    return false;
  }
  if (pattern.size() == 3) {  // "C:\": a drive's root
    program.ShowBox(pattern, "I will NEVER nuke a ROOT directory.", BoxIcon::kStop);
    return false;
  }
  if (!program.Ask(Question::kSystemModal, pattern,
                   "ALL files in the directory tree\rwill be DELETED!!! Continue?")) {
    return false;
  }
  program.Beep();
  if (!program.Ask(Question::kYesNo, pattern,
                   "Are you sure you want to delete\rALL files in this directory?\r"
                   "THIS IS A VERY DRASTIC PROCESS!")) {
    return false;
  }
  pattern = AddBackslash(pattern) + "*.*";
  return true;
}

void AnnounceDeletion(ProgramInterface& program, std::string_view pattern) {
  program.WriteLine("ALL files matching " + Quoted(pattern) + " will be DELETED.");
  program.WriteLine(kScanning);
  program.WriteLine("");
}
}  // namespace

std::optional<TreePlan> PlanTreeCommand(ProgramInterface& program, std::string_view verb,
                                        std::string_view rest) {
  if (Trim(rest).empty()) {
    ShowMissingArgument(program, verb);
    return std::nullopt;
  }
  TreePlan plan;
  std::string remainder;
  SplitVerb(rest, plan.pattern, remainder);
  const WordList words = SplitWords(remainder);
  const std::string option = words.Word(1);
  plan.target = words.Word(2);
  plan.flag = IsDeleteTreeVerb(verb) ? std::string(kNukeFlag) : words.Word(3);
  const bool copy = option == "/COPY";
  const bool remove = option == "/DELETE";
  std::string& pattern = plan.pattern;

  if (!IsDeleteTreeVerb(verb) && (copy || remove)) {
    // These options work from the current directory down, not from the drive's root.
    if (DirectoryPart(pattern).empty() && pattern.rfind('\\', 0) != 0) {
      pattern = AddBackslash(CurrentDirectory()) + pattern;
    }
    if (copy) DirectoryExists(plan.target);  // a found directory becomes its full path
  }

  // The first applicable question only: the tree-removal questions win over those of
  // the options, so DELTREE X /COPY Y asks to delete and then copies.
  if (plan.flag == kNukeFlag) {
    if (!ConfirmTreeRemoval(program, pattern)) return std::nullopt;
  } else if (remove) {
    program.Beep();
    if (!program.Ask(Question::kYesNo, pattern, "ALL matching files will be DELETED. Continue?")) {
      return std::nullopt;
    }
  } else if (copy) {
    if (words.Count() < 2) {
      program.ShowBox("ERROR", "No target directory is specified.", BoxIcon::kStop);
      return std::nullopt;
    }
    program.Beep();
    if (!program.Ask(Question::kYesNo, pattern, "ALL matching files will be COPIED. Continue?")) {
      return std::nullopt;
    }
  }
  plan.action = copy                      ? TreePlan::Action::kCopy
                : remove                  ? TreePlan::Action::kDelete
                : plan.flag == kNukeFlag  ? TreePlan::Action::kDeleteTree
                                          : TreePlan::Action::kList;
  return plan;
}

bool RunTreePlan(ProgramInterface& program, const TreePlan& plan) {
  const std::string& pattern = plan.pattern;
  switch (plan.action) {
    case TreePlan::Action::kCopy:
      program.WriteLine("ALL files matching " + Quoted(pattern));
      program.WriteLine("will be Copied to " + plan.target);
      program.WriteLine("");
      program.WriteLine(kScanning);
      program.WriteLine("");
      return TreeOperation(program, pattern, "COPY", plan.target + " " + plan.flag);
    case TreePlan::Action::kDelete:
      AnnounceDeletion(program, pattern);
      return TreeOperation(program, pattern, "DELETE", "");
    case TreePlan::Action::kDeleteTree:
      AnnounceDeletion(program, pattern);
      return TreeOperation(program, pattern, "DELETE", "DELETE-TREE");
    case TreePlan::Action::kList:
      break;
  }
  program.Report(ReportId::kTreeSearching, pattern);
  return TreeOperation(program, pattern, "", "");
}

void TreeCommand(ProgramInterface& program, std::string_view verb, std::string_view rest) {
  const std::optional<TreePlan> plan = PlanTreeCommand(program, verb, rest);
  // The shell does not use the walk's result: it goes on to the prompt either way.
  if (plan) static_cast<void>(RunTreePlan(program, *plan));
}
