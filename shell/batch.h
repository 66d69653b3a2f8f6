// Batch files (*.CBF): up to 20 command lines with the parameters %1, %2 and %3.
#pragma once

#include <string_view>

#include "shell/batch_parameters.h"

// Runs the batch file `file_name` (a full name): each line goes to the dispatcher,
// with the parameters substituted when `with_parameters`.
void RunBatchFile(std::string_view file_name, bool with_parameters,
                  const BatchParameters& parameters);
