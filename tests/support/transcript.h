// Reading a plain-display transcript by blocks: a scenario test compares everything a
// command line printed, so output that should not be there fails the test.
#pragma once

#include <string>

// What the command line `typed` printed: the text after the line that shows it at a
// prompt, up to the next prompt line (a line that starts with that same prompt, or
// with a drive and a path ending in ">"), or to the end. `nth` counts from 1 for a line
// typed more than once. A line that is not in the transcript gives "<not typed: ...>".
[[nodiscard]] std::string OutputOf(const std::string& transcript, const std::string& typed,
                                   int nth = 1);
