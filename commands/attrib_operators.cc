/*
 * Turns ATTRIB operator words into add and remove masks, applies those masks to an attribute byte,
 * and builds the report text from the bits that are set. ReadOperatorWord ORs into one
 * AttributeOperators across all of a command's words, so the caller must start each command with a
 * fresh one. ApplyAttributeOperators adds before it removes, and AttributeListText lists the set
 * bits in a fixed order.
 */
#include "commands/attrib.h"

#include "foundation/text.h"
#include "platform/dos.h"

namespace {
constexpr size_t kOperatorWordMin = 2;  // the sign and at least one letter
constexpr size_t kOperatorWordMax = 5;  // the sign and at most four letters

uint8_t AttributeOfLetter(char letter) {
  switch (UpCaseChar(letter)) {
    case 'R': return kAttrReadOnly;
    case 'H': return kAttrHidden;
    case 'S': return kAttrSystem;
    case 'A': return kAttrArchive;
    default: return 0;
  }
}
}  // namespace

bool ReadOperatorWord(std::string_view word, AttributeOperators& operators) {
  // "+" alone and "+RHSAX" (six characters) fail here and leave `operators` unchanged.
  if (word.size() < kOperatorWordMin || word.size() > kOperatorWordMax) return false;
  if (word[0] != '+' && word[0] != '-') return false;
  uint8_t selected = 0;
  // A word whose letters are all unknown, such as "+Q", still returns true but selects nothing.
  for (char letter : word.substr(1)) selected |= AttributeOfLetter(letter);
  (word[0] == '+' ? operators.add : operators.remove) |= selected;
  return true;
}

uint8_t ApplyAttributeOperators(uint8_t attributes, const AttributeOperators& operators) {
  attributes |= operators.add;
  attributes &= static_cast<uint8_t>(~operators.remove);
  return attributes;
}

std::string AttributeListText(uint8_t attributes, std::string_view separator,
                              std::string_view read_only_word) {
  std::string text;
  auto add = [&](uint8_t bit, std::string_view word) {
    if ((attributes & bit) == 0) return;
    text += separator;
    text += word;
  };
  add(kAttrReadOnly, read_only_word);
  add(kAttrSystem, "System;");
  add(kAttrHidden, "Hidden;");
  add(kAttrArchive, "Archive");
  return text;
}
