// Command-alias expansion on any typed line and any [COMMANDS] section. Input lines:
// the typed line, then the section's lines. Properties: the table holds at most 30
// entries of at most 79 characters, upper-case and trimmed, none a comment or a
// header; a line whose first word is no alias is left as it is; an expanded line is
// the first matching alias's command, a blank and the rest of the line, cut to 79, and
// its typed form is the same line in the case in which it was typed.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/limits.h"
#include "foundation/text.h"
#include "foundation/words.h"
#include "shell/alias_expansion.h"
#include "shell/shell_limits.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

using fuzz::Check;

// The command of the first entry whose key (before its first "=") is `verb`, or
// nothing.
std::optional<std::string> FirstMatch(const std::vector<std::string>& table,
                                      std::string_view verb) {
  for (const std::string& entry : table) {
    const size_t equals = entry.find('=');
    if (equals == std::string::npos || equals == 0) continue;
    if (entry.compare(0, equals, verb) == 0 && equals == verb.size())
      return entry.substr(equals + 1);
  }
  return std::nullopt;
}

std::vector<std::string> TableOf(const fuzz::Fields& fields) {
  std::vector<std::string> table;
  for (size_t i = 1; i < fields.Count() && table.size() < kCommandAliasCapacity; ++i) {
    if (!TakeAliasLine(table, fields[i])) break;
  }
  Check(table.size() <= kCommandAliasCapacity);
  for (const std::string& entry : table) {
    Check(!entry.empty() && entry.size() <= kCommandLineMax);
    Check(UpperCase(entry) == entry && Trim(entry) == entry);
    Check(entry[0] != '#' && entry[0] != ';' && entry[0] != '[');
  }
  return table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::Fields fields(std::string_view(reinterpret_cast<const char*>(data), size));
  const std::vector<std::string> table = TableOf(fields);
  // The reader hands on a trimmed line of at most 79 characters that is not blank.
  const std::string typed = Limit(fields[0], kCommandLineMax);
  const ReaderLine current{UpperCase(Trim(typed)), Trim(typed)};
  if (current.line.empty()) return 0;

  std::string verb, rest;
  SplitVerb(current.line, verb, rest);
  const std::optional<std::string> match = FirstMatch(table, verb);
  const std::string command = LookUpCommandAlias(table, verb);
  Check(command == match.value_or(""));
  // A name is looked up upper-cased: the case it was typed in does not matter.
  Check(LookUpCommandAlias(table, LowerCase(verb)) == command);

  const std::optional<ReaderLine> expanded = ExpandCommandAlias(table, current);
  if (!match || Trim(*match).empty()) {
    Check(!expanded);  // the line stays exactly as it was
    return 0;
  }
  Check(expanded.has_value());
  Check(expanded->line == Limit(*match + " " + rest, kCommandLineMax));
  Check(expanded->typed.size() <= kCommandLineMax);
  Check(UpperCase(expanded->typed) == expanded->line);
  return 0;
}
