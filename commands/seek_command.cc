// SEEK, LOCATE, DELTREE and NUKE: find, delete or copy matching files anywhere below
// a directory, or remove a whole directory tree.
#include <string>

#include "commands/file_commands.h"
#include "commands/program_interface.h"
#include "commands/tree_engine.h"
#include "foundation/console.h"
#include "foundation/text.h"
#include "foundation/words.h"

namespace {
constexpr std::string_view kNukeFlag = "NUKE-IT";
constexpr std::string_view kScanning = "Scanning subdirectories. Please wait patiently ... ";

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

bool IsDeleteTreeVerb(std::string_view verb) { return verb == "DELTREE" || verb == "NUKE"; }

void ShowMissingArgument(ProgramInterface& program, std::string_view verb) {
  program.Beep();
  if (IsDeleteTreeVerb(verb)) {
    program.ShowBox(Quoted("DELTREE"), "Syntax = \rDELTREE <directoryname> ",
                    BoxIcon::kInformation);
  } else {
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

void TreeCommand(ProgramInterface& program, std::string_view verb, std::string_view rest) {
  if (Trim(rest).empty()) {
    ShowMissingArgument(program, verb);
    return;
  }
  std::string pattern, remainder;
  SplitVerb(rest, pattern, remainder);
  const WordList words = SplitWords(remainder);
  const std::string option = words.Word(1);
  std::string target = words.Word(2);
  const std::string flag = IsDeleteTreeVerb(verb) ? std::string(kNukeFlag) : words.Word(3);
  const bool copy = option == "/COPY";
  const bool remove = option == "/DELETE";

  if (!IsDeleteTreeVerb(verb) && (copy || remove)) {
    // These options work from the current directory down, not from the drive's root.
    if (DirectoryPart(pattern).empty() && pattern.rfind('\\', 0) != 0) {
      pattern = AddBackslash(CurrentDirectory()) + pattern;
    }
    if (copy) DirectoryExists(target);  // a found directory becomes its full path
  }

  // The first applicable question only: the tree-removal questions win over those of
  // the options, so DELTREE X /COPY Y asks to delete and then copies.
  if (flag == kNukeFlag) {
    if (!ConfirmTreeRemoval(program, pattern)) return;
  } else if (remove) {
    program.Beep();
    if (!program.Ask(Question::kYesNo, pattern, "ALL matching files will be DELETED. Continue?")) {
      return;
    }
  } else if (copy) {
    if (words.Count() < 2) {
      program.ShowBox("ERROR", "No target directory is specified.", BoxIcon::kStop);
      return;
    }
    program.Beep();
    if (!program.Ask(Question::kYesNo, pattern, "ALL matching files will be COPIED. Continue?")) {
      return;
    }
  }

  // The shell does not use the walk's result: it goes on to the prompt either way.
  if (copy) {
    program.WriteLine("ALL files matching " + Quoted(pattern));
    program.WriteLine("will be Copied to " + target);
    program.WriteLine("");
    program.WriteLine(kScanning);
    program.WriteLine("");
    static_cast<void>(TreeOperation(program, pattern, "COPY", target + " " + flag));
  } else if (remove) {
    AnnounceDeletion(program, pattern);
    static_cast<void>(TreeOperation(program, pattern, "DELETE", ""));
  } else if (flag == kNukeFlag) {
    AnnounceDeletion(program, pattern);
    static_cast<void>(TreeOperation(program, pattern, "DELETE", "DELETE-TREE"));
  } else {
    program.WriteLine(kScanning);
    static_cast<void>(TreeOperation(program, pattern, "", ""));
  }
}
