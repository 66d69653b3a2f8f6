/*
 * Keeps command aliases as plain NAME=COMMAND strings. TakeAliasLine builds the table one settings
 * line at a time, and LookUpCommandAlias scans it in order for a key. ExpandCommandAlias uses that
 * lookup to rewrite a reader line's verb in both its upper-case and typed forms.
 */
#include "shell/alias_expansion.h"

#include "foundation/limits.h"
#include "foundation/text.h"
#include "foundation/words.h"

namespace {

// The key of an alias entry: the text before its first "=", not trimmed.
std::string_view EntryKey(std::string_view entry) {
  const size_t equals = entry.find('=');
  return equals == std::string_view::npos ? std::string_view() : entry.substr(0, equals);
}

}  // namespace

bool TakeAliasLine(std::vector<std::string>& table, std::string_view line) {
  std::string entry = UpperCase(Trim(Limit(line, kCommandLineMax)));
  if (entry.empty() || entry.front() == '#' || entry.front() == ';') return true;
  if (entry.front() == '[') return false;
  table.push_back(std::move(entry));
  return true;
}

std::string LookUpCommandAlias(std::span<const std::string> table, std::string_view name) {
  const std::string wanted = UpperCase(Trim(Limit(name, kCommandLineMax)));
  for (const std::string& entry : table) {
    const std::string_view key = EntryKey(entry);
    if (key.empty()) continue;
    // The +1 skips the "=": for "CT=COPYTREE" the key "CT" has size 2, so the command starts at
    // index 3.
    if (key == wanted) return entry.substr(key.size() + 1);
  }
  return {};
}

std::optional<ReaderLine> ExpandCommandAlias(std::span<const std::string> table,
                                             const ReaderLine& current) {
  std::string verb, rest, typed_verb, typed_rest;
  SplitVerb(current.line, verb, rest);
  const std::string command = LookUpCommandAlias(table, verb);
  // A command of blanks counts as no alias, so nothing is returned rather than a line that starts
  // with blanks.
  if (Trim(command).empty()) return std::nullopt;
  SplitVerbKeepCase(current.typed, typed_verb, typed_rest);
  // Each form keeps its own rest, so arguments stay in the case they were typed in, while both
  // forms take the command text from the table.
  return ReaderLine{Limit(command + " " + rest, kCommandLineMax),
                    Limit(command + " " + typed_rest, kCommandLineMax)};
}
