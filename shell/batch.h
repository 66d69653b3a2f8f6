// Batch files (*.CBF): up to 20 command lines with the parameters %1, %2 and %3.
#pragma once

#include <array>
#include <string>
#include <string_view>

// Words 2, 3 and 4 of the line that started the batch file, at most 66 characters
// each; `typed` holds the same words in the case in which they were typed.
struct BatchParameters {
  std::array<std::string, 3> values;
  std::array<std::string, 3> typed;
};

// Runs the batch file `file_name` (a full name): each line goes to the dispatcher,
// with the parameters substituted when `with_parameters`.
void RunBatchFile(std::string_view file_name, bool with_parameters,
                  const BatchParameters& parameters);
