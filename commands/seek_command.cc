// SEEK, LOCATE, DELTREE and NUKE: find, delete or copy matching files anywhere below
// a directory, or remove a whole directory tree.
#include <string>

#include "commands/file_commands.h"
#include "commands/tree_engine.h"
#include "foundation/console.h"
#include "foundation/text.h"
#include "foundation/words.h"

namespace {
constexpr std::string_view kNukeFlag = "NUKE-IT";
constexpr std::string_view kScanning = "Scanning subdirectories. Please wait patiently ... ";

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

bool IsDeleteTreeVerb(std::string_view verb) { return verb == "DELTREE" || verb == "NUKE"; }

void ShowMissingArgument(std::string_view verb) {
  MessageBeep(0);
  if (IsDeleteTreeVerb(verb)) {
    ShowBox(Quoted("DELTREE"), "Syntax = \rDELTREE <directoryname> ", kMbIconAsterisk);
  } else {
    ShowBox("ERROR", " What file do I look for? ", kMbIconExclamation);
  }
}

// The two questions before a tree is removed. On consent `pattern` becomes every file
// of the directory; false when the command ends.
bool ConfirmTreeRemoval(std::string& pattern) {
  MessageBeep(0);
  if (!DirectoryExists(pattern)) {  // on success the pattern becomes the full path
    ShowBox(pattern, "This is an invalid directory.", kMbIconHand);
    return false;
  }
  if (pattern.size() == 3) {  // "C:\": a drive's root
    ShowBox(pattern, "I will NEVER nuke a ROOT directory.", kMbIconHand);
    return false;
  }
  if (!AskYesNoModal(pattern, "ALL files in the directory tree\rwill be DELETED!!! Continue?")) {
    return false;
  }
  MessageBeep(0);
  if (!AskYesNo(pattern,
                "Are you sure you want to delete\rALL files in this directory?\r"
                "THIS IS A VERY DRASTIC PROCESS!")) {
    return false;
  }
  pattern = AddBackslash(pattern) + "*.*";
  return true;
}

void AnnounceDeletion(std::string_view pattern) {
  ConsoleWriteLine("ALL files matching " + Quoted(pattern) + " will be DELETED.");
  ConsoleWriteLine(kScanning);
  ConsoleWriteLine("");
}
}  // namespace

void TreeCommand(std::string_view verb, std::string_view rest) {
  if (Trim(rest).empty()) {
    ShowMissingArgument(verb);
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
    if (!ConfirmTreeRemoval(pattern)) return;
  } else if (remove) {
    MessageBeep(0);
    if (!AskYesNo(pattern, "ALL matching files will be DELETED. Continue?")) return;
  } else if (copy) {
    if (words.Count() < 2) {
      ShowBox("ERROR", "No target directory is specified.", kMbIconHand);
      return;
    }
    MessageBeep(0);
    if (!AskYesNo(pattern, "ALL matching files will be COPIED. Continue?")) return;
  }

  if (copy) {
    ConsoleWriteLine("ALL files matching " + Quoted(pattern));
    ConsoleWriteLine("will be Copied to " + target);
    ConsoleWriteLine("");
    ConsoleWriteLine(kScanning);
    ConsoleWriteLine("");
    TreeOperation(pattern, "COPY", target + " " + flag);
  } else if (remove) {
    AnnounceDeletion(pattern);
    TreeOperation(pattern, "DELETE", "");
  } else if (flag == kNukeFlag) {
    AnnounceDeletion(pattern);
    TreeOperation(pattern, "DELETE", "DELETE-TREE");
  } else {
    ConsoleWriteLine(kScanning);
    TreeOperation(pattern, "", "");
  }
}
