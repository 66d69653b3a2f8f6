// Command aliases as a table, apart from the settings file they come from: entries
// NAME=COMMAND, upper-case, at most 79 characters each.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shell/reader_line.h"

// Takes one line of the [COMMANDS] section into `table`, upper-cased and trimmed: an
// empty line and a comment (first character "#" or ";") are skipped. False when the
// line begins the next section ("["), which ends the aliases; the caller stops at 30
// entries.
[[nodiscard]] bool TakeAliasLine(std::vector<std::string>& table, std::string_view line);

// The command text of the alias `name` (upper-cased and trimmed first), or "". The
// key of an entry is its text before the first "=", not trimmed (an entry "CT =X" does
// not answer to CT); an entry without a key answers to nothing. The first match wins.
[[nodiscard]] std::string LookUpCommandAlias(std::span<const std::string> table,
                                             std::string_view name);

// `current` with its verb replaced by the command of the alias the verb names, cut to
// 79 characters; nothing when the verb names no alias (or one whose command is blank).
// The expansion is one step: the command is not looked up again.
[[nodiscard]] std::optional<ReaderLine> ExpandCommandAlias(std::span<const std::string> table,
                                                           const ReaderLine& current);
