// Batch-file parameters, apart from the file and the dispatcher: the words that start
// a batch file, and what a line of the file becomes with %1, %2 and %3 substituted.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "foundation/words.h"

// Words 2, 3 and 4 of the line that started the batch file, at most 66 characters
// each; `typed` holds the same words in the case in which they were typed.
struct BatchParameters {
  std::array<std::string, 3> values;
  std::array<std::string, 3> typed;
};

// A command as dispatched: `line` for the commands, `typed` in the file's own case.
struct BatchCommand {
  std::string line;
  std::string typed;
};

// The full file name of the program a word names, or "".
using ProgramFinder = std::function<std::string(const std::string& word)>;

// The words of `typed` in their own case, matched word for word with `upper` (the
// same line upper-cased and split); when the two do not pair up, the upper-case words.
[[nodiscard]] WordList TypedWords(std::string_view typed, const WordList& upper);

// The parameters words 2, 3 and 4 of `words` give, `typed` being the same line in its
// own case; missing words give empty parameters.
[[nodiscard]] BatchParameters BatchParametersOf(const WordList& words, std::string_view typed);

// The command a batch-file line gives. A line of fewer than two words is the command
// as read. Without parameters, the words from the second on that begin with "%" are
// dropped. With parameters, %1 counts only as the second word, %2 only as the third and
// %3 only as the fourth: when word 1 names a program (`find_program`), the command is
// the program's full name with the parameters whose markers are in place; else, when
// word 2 is %1, word 1 with them; else the line as read. Substituted commands hold at
// most 79 characters.
[[nodiscard]] BatchCommand SubstituteParameters(std::string_view line, bool with_parameters,
                                                const BatchParameters& parameters,
                                                const ProgramFinder& find_program);
