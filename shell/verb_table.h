// The shell's verb table: every built-in command with its synonyms, in the order in
// which the dispatcher tests them. The dispatcher and nothing else reads it.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "commands/program_interface.h"

// One dispatched command.
struct CommandCall {
  std::string verb;        // first word, upper case
  std::string rest;        // the remainder, upper case, trimmed
  std::string line;        // the whole line, trimmed, at most 128, case as given
  std::string typed_rest;  // the remainder in the case in which it was typed
  ProgramInterface* running_in = nullptr;  // the shell, as its handlers see it

  ProgramInterface& program() const { return *running_in; }
};

using CommandHandler = void (*)(const CommandCall&);

struct VerbRow {
  std::string_view verbs;  // blank-separated synonyms
  bool whole_line;         // compared with the whole line (no arguments allowed)
  CommandHandler handler;
};

std::span<const VerbRow> VerbTable();

// True when `word` is one of the row's synonyms.
bool RowHasVerb(const VerbRow& row, std::string_view word);

// True when `word` (upper case) is a verb or synonym of any row.
bool IsCommandVerb(std::string_view word);
