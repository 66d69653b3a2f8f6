#include "shell/typed_line.h"

#include "foundation/limits.h"
#include "foundation/text.h"
#include "shell/shell_state.h"

WordList TypedWords(std::string_view typed, const WordList& upper) {
  WordList words;
  words.words = SplitWordsKeepCase(typed);
  if (words.Count() != upper.Count()) return upper;
  for (size_t i = 1; i <= words.Count(); ++i) {
    if (UpperCase(words.Word(i)) != upper.Word(i)) return upper;
  }
  return words;
}

std::string TypedRestOf(std::string_view line, std::string_view rest) {
  const std::string typed = Limit(Trim(Shell().TypedLine), kDispatchLineMax);
  if (UpperCase(typed) != UpperCase(line)) return std::string(rest);
  std::string verb, typed_rest;
  SplitVerbKeepCase(typed, verb, typed_rest);
  return typed_rest;
}
