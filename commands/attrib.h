// The ATTRIB operator words (+R, -HS, ...) and the attribute texts of its reports,
// shared by the shell's and the executor's ATTRIB.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Which attributes the operator words of one ATTRIB command add and remove; cleared
// at the start of every command.
struct AttributeOperators {
  uint8_t add = 0;     // the + flags, as attribute bits
  uint8_t remove = 0;  // the - flags
};

// Reads one operator word: "+" or "-" and one to four letters (R, H, S, A in any
// case select attributes; other letters are ignored). False, with nothing changed,
// for a word that is not an operator word.
[[nodiscard]] bool ReadOperatorWord(std::string_view word, AttributeOperators& operators);
// The attributes after the command: first every + attribute is added, then every -
// attribute removed, so one named with both ends up removed.
uint8_t ApplyAttributeOperators(uint8_t attributes, const AttributeOperators& operators);
// The report text: for ReadOnly, System, Hidden and Archive in that order,
// `separator` followed by `read_only_word`, "System;", "Hidden;" or "Archive".
std::string AttributeListText(uint8_t attributes, std::string_view separator,
                              std::string_view read_only_word);
