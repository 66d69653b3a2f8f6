// The file commands, as the dispatchers call them. Each takes the program it runs in
// and the upper-cased, trimmed rest of the command line and returns nothing: results
// and problems go through the program (console lines in the shell) and message boxes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "commands/program_interface.h"
#include "commands/text_commands.h"

// Copy and delete family.
void CopyCommand(ProgramInterface& program, std::string_view rest);    // COPY, CP, COPY CON
void MoveCommand(ProgramInterface& program, std::string_view rest);    // MOVE, MOVE CON
void PrintCommand(ProgramInterface& program, std::string_view rest);   // PRINT, LPR, LPT
void RenameCommand(ProgramInterface& program, std::string_view rest);  // REN, RENAME, MV
void DeleteCommand(ProgramInterface& program, std::string_view rest);  // DEL, ERASE, DELETE, RM

// Directory listing: the argument as the dispatcher prepares it ("*.*" for an empty
// rest, "*.* " + rest before ">", "*.*  " + rest before "/", else the rest).
void ListDirectory(ProgramInterface& program, std::string_view argument);

// Text family: MORE, TYPE; TYPEWRITE, TYPE-WRITE; COPY CON; ADD, CAT, CONCAT ...
void ShowTextFile(ProgramInterface& program, std::string_view name,
                  const TextPaging& paging = kShellTextPaging);
void TypeToPrinter(ProgramInterface& program);
void CopyConsoleToFile(ProgramInterface& program, std::string_view name);
void AddCommand(ProgramInterface& program, std::string_view rest);

// Attribute family: ATTRIB; HIDE, CONCEAL; UNHIDE, REVEAL; SETLABEL, LABEL.
void ChangeAttributes(ProgramInterface& program, std::string_view argument);
void HideFiles(ProgramInterface& program, std::string_view pattern);
void RevealFiles(ProgramInterface& program, std::string_view pattern);
void SetLabelCommand(ProgramInterface& program, std::string_view drive, std::string_view label);

// Tree family: SEEK, LOCATE, DELTREE, NUKE; COPYTREE.
void TreeCommand(ProgramInterface& program, std::string_view verb, std::string_view rest);
// The same in two steps, for a program that sets up its window between them: the
// refusals and questions (nothing when the command ends there), then the announce
// lines and the walk, true when the walk was stopped (ESC, a failed deletion).
struct TreePlan {
  enum class Action { kList, kDelete, kDeleteTree, kCopy };
  Action action = Action::kList;
  std::string pattern;  // a full path once a question has been asked about it
  std::string target;   // of a copy
  std::string flag;     // "/S" copies the tree; "NUKE-IT" removes it
};
std::optional<TreePlan> PlanTreeCommand(ProgramInterface& program, std::string_view verb,
                                        std::string_view rest);
[[nodiscard]] bool RunTreePlan(ProgramInterface& program, const TreePlan& plan);
void CopyTreeCommand(ProgramInterface& program, std::string_view rest);
// COPYTREE's full pattern and target; nothing after the syntax box.
struct CopyTreePlan {
  std::string pattern;
  std::string target;
};
std::optional<CopyTreePlan> PlanCopyTree(ProgramInterface& program, std::string_view rest);
