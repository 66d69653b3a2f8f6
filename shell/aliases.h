// Command aliases (kept in memory, [COMMANDS] of NUV.INI) and directory aliases
// (looked up in the file by CD, [DIRECTORIES] of NUV.INI).
#pragma once

#include <string>
#include <string_view>

// Fills the alias table from the [COMMANDS] section: at most 30 entries.
void LoadCommandAliases();
// NEWCOMMAND <alias> <command>; NEWCOMMAND <alias> NIL deletes it from the file.
void DefineCommandAlias(std::string_view argument);
// LISTCOMMANDS: the first 20 aliases.
void ListCommandAliases();
// ALIAS: without an argument lists the directory aliases, with <name> <directory>
// stores one (NIL deletes it).
void AliasCommand(std::string_view rest);
