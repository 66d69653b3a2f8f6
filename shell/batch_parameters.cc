/*
 * Turns batch-file lines into dispatchable commands, each kept in two forms: an upper-case line
 * for matching and a typed line in the file's own case. TypedWords pairs a line's own-case words
 * with its upper-case split. BatchParametersOf takes words 2 to 4 of the starting line in both
 * forms. SubstituteParameters appends those values where a line's markers sit and finishes through
 * Substituted, so each substituted result is cut to the command-line limit.
 */
#include "shell/batch_parameters.h"

#include <vector>

#include "foundation/limits.h"
#include "foundation/text.h"
#include "shell/shell_limits.h"

namespace {

// Substituted command lines are cut like every command line.
BatchCommand Substituted(BatchCommand command) {
  LimitInPlace(command.line, kCommandLineMax);
  LimitInPlace(command.typed, kCommandLineMax);
  return command;
}

void Append(BatchCommand& command, std::string_view upper, std::string_view typed) {
  command.line += " ";
  command.line += upper;
  command.typed += " ";
  command.typed += typed;
}

// Every word of a batch line's first 79 characters in its own case: blanks and NUL
// separate them as for the WordList, whose 20 words would cut a longer line short.
std::vector<std::string> AllWords(std::string_view line) {
  line = line.substr(0, kCommandLineMax);
  std::vector<std::string> words;
  size_t start = 0;
  // Running i up to line.size() treats the end as one more separator, so the last word is taken
  // without a trailing blank. In "A  B", the empty piece between the two blanks is dropped.
  for (size_t i = 0; i <= line.size(); ++i) {
    if (i < line.size() && line[i] != ' ' && line[i] != '\0') continue;
    std::string word = Trim(line.substr(start, i - start));
    if (!word.empty()) words.push_back(std::move(word));
    start = i + 1;
  }
  return words;
}

}  // namespace

WordList TypedWords(std::string_view typed, const WordList& upper) {
  WordList words;
  words.words = SplitWordsKeepCase(typed);
  // Any mismatch, whether in the word count or in a word's upper-case form, returns `upper` whole,
  // never a mix of the two.
  if (words.Count() != upper.Count()) return upper;
  for (size_t i = 1; i <= words.Count(); ++i) {
    if (UpperCase(words.Word(i)) != upper.Word(i)) return upper;
  }
  return words;
}

BatchParameters BatchParametersOf(const WordList& words, std::string_view typed) {
  const WordList typed_words = TypedWords(typed, words);
  BatchParameters parameters;
  for (size_t i = 0; i < parameters.values.size(); ++i) {
    // Word is 1-based, so i = 0..2 reads words 2, 3 and 4.
    parameters.values[i] = Limit(words.Word(i + 2), kBatchParameterMax);
    parameters.typed[i] = Limit(typed_words.Word(i + 2), kBatchParameterMax);
  }
  return parameters;
}

BatchCommand SubstituteParameters(std::string_view line, bool with_parameters,
                                  const BatchParameters& parameters,
                                  const ProgramFinder& find_program) {
  const std::string as_read(line);
  const WordList words = SplitWords(line);
  if (words.Count() < 2) return {as_read, as_read};

  if (!with_parameters) {
    const std::vector<std::string> all = AllWords(line);
    BatchCommand command{UpperCase(all[0]), all[0]};
    for (size_t i = 1; i < all.size(); ++i) {
      // AllWords keeps no empty word, so front() always has a character to test.
      if (all[i].front() != '%') Append(command, UpperCase(all[i]), all[i]);
    }
    return Substituted(command);
  }

  const WordList typed = TypedWords(line, words);
  const std::string program = find_program(words.Word(1));
  // With no program found, only a line whose second word is %1 is substituted; for example, "COPY
  // X %2" runs as read.
  if (program.empty() && words.Word(2) != "%1") return {as_read, as_read};
  // A found program replaces word 1 in both forms with its full name.
  BatchCommand command = program.empty() ? BatchCommand{words.Word(1), typed.Word(1)}
                                         : BatchCommand{program, program};
  const char* const markers[] = {"%1", "%2", "%3"};
  // Only markers in their own place count, and every other word is dropped: "COPY %1 X" becomes
  // "COPY" plus parameter 1, with X gone.
  for (size_t i = 0; i < 3; ++i) {
    if (words.Word(i + 2) == markers[i]) {
      Append(command, parameters.values[i], parameters.typed[i]);
    }
  }
  return Substituted(command);
}
