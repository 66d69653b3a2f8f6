#include "shell/batch_parameters.h"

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

}  // namespace

WordList TypedWords(std::string_view typed, const WordList& upper) {
  WordList words;
  words.words = SplitWordsKeepCase(typed);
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
  const WordList typed = TypedWords(line, words);

  if (!with_parameters) {
    BatchCommand command{words.Word(1), typed.Word(1)};
    for (size_t i = 2; i <= words.Count(); ++i) {
      if (words.Word(i).front() != '%') Append(command, words.Word(i), typed.Word(i));
    }
    return Substituted(command);
  }

  const std::string program = find_program(words.Word(1));
  if (program.empty() && words.Word(2) != "%1") return {as_read, as_read};
  BatchCommand command = program.empty() ? BatchCommand{words.Word(1), typed.Word(1)}
                                         : BatchCommand{program, program};
  const char* const markers[] = {"%1", "%2", "%3"};
  for (size_t i = 0; i < 3; ++i) {
    if (words.Word(i + 2) == markers[i]) {
      Append(command, parameters.values[i], parameters.typed[i]);
    }
  }
  return Substituted(command);
}
