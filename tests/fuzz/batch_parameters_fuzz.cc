// Batch-parameter substitution on any batch-file line, any line that starts the file
// and any program the first word may name. Input: one byte of switches (bit 0: the run
// has parameters; bit 1: word 1 names a program), then the lines: the batch-file line,
// the line that started the file, the program's full name. Properties: the parameters
// hold at most 66 characters and pair with their typed case; a line of fewer than two
// words, and a line with no "%" in a run with parameters whose word 1 is no program,
// is dispatched exactly as read; a line with no "%" run without parameters keeps its
// words, in order; no other command exceeds 79 characters; the typed form of a command
// is the command in another case; without parameters no word after the first begins
// with "%".
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/limits.h"
#include "foundation/text.h"
#include "foundation/words.h"
#include "shell/batch_parameters.h"
#include "shell/shell_limits.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

using fuzz::Check;

// Every word of `text`, upper-cased, as the splitter makes them but with no limit on
// their number: blanks and NUL separate, each word is trimmed, empty ones dropped.
std::vector<std::string> AllWords(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == ' ' || text[i] == '\0') {
      std::string trimmed = Trim(word);
      if (!trimmed.empty()) words.push_back(UpperCase(trimmed));
      word.clear();
    } else {
      word += text[i];
    }
  }
  return words;
}

BatchParameters ParametersOf(std::string_view started) {
  // The reader's line: trimmed, at most 79, upper-cased for the words.
  const std::string typed = Trim(Limit(started, kCommandLineMax));
  const WordList words = SplitWords(UpperCase(typed));
  const BatchParameters parameters = BatchParametersOf(words, typed);
  for (size_t i = 0; i < parameters.values.size(); ++i) {
    Check(parameters.values[i].size() <= kBatchParameterMax);
    Check(UpperCase(parameters.typed[i]) == parameters.values[i]);
    Check(parameters.values[i] == Limit(words.Word(i + 2), kBatchParameterMax));
  }
  return parameters;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const bool with_parameters = (data[0] & 1) != 0;
  const bool names_program = (data[0] & 2) != 0;
  const fuzz::Fields fields(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  // A batch-file line holds at most 100 characters.
  const std::string line = Limit(fields[0], kBatchLineMax);
  const BatchParameters parameters = ParametersOf(fields[1]);
  const std::string program = names_program ? Trim(Limit(fields[2], kCommandLineMax)) : "";
  int finds = 0;
  const ProgramFinder find_program = [&](const std::string& word) {
    ++finds;
    Check(!word.empty() && Trim(word) == word && UpperCase(word) == word);
    return program;
  };

  const BatchCommand command = SubstituteParameters(line, with_parameters, parameters, find_program);

  const bool as_read = command.line == line && command.typed == line;
  Check(as_read || (command.line.size() <= kCommandLineMax && command.typed.size() <= kCommandLineMax));
  Check(UpperCase(command.typed) == UpperCase(command.line));
  const WordList words = SplitWords(line);
  if (words.Count() < 2) {
    Check(as_read && finds == 0);
    return 0;
  }
  Check(finds == (with_parameters ? 1 : 0));
  if (!with_parameters) {
    const std::vector<std::string> result = AllWords(command.line);
    for (size_t i = 1; i < result.size(); ++i) Check(result[i][0] != '%');
    if (line.find('%') == std::string::npos) {
      Check(result == AllWords(Limit(line, kCommandLineMax)));
    }
    return 0;
  }
  if (!program.empty()) {
    Check(command.line.starts_with(Limit(program, kCommandLineMax)));
    if (line.find('%') == std::string::npos) Check(command.line == Limit(program, kCommandLineMax));
    return 0;
  }
  if (words.Word(2) != "%1") {
    Check(as_read);
    return 0;
  }
  Check(command.line.starts_with(Limit(words.Word(1) + " " + parameters.values[0], kCommandLineMax)));
  return 0;
}
