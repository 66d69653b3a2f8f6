// Reading a plain-display transcript by blocks: a scenario test compares everything a
// command line printed, so output that should not be there fails the test.
#pragma once

#include <string>
#include <vector>

// What the command line `typed` printed: the text after the line that shows it at a
// prompt, up to the next prompt line (a line that starts with that same prompt, or
// with a drive and a path ending in ">"), or to the end. `nth` counts from 1 for a line
// typed more than once. A line that is not in the transcript gives "<not typed: ...>".
// An empty `typed` gives what the program printed before its first prompt.
[[nodiscard]] std::string OutputOf(const std::string& transcript, const std::string& typed,
                                   int nth = 1);

// Stands, in an expected block, for any text within one line (a date, a count of free
// bytes, the host's PATH): everything else must be exactly as printed.
inline constexpr const char* kAnyText = "<...>";

// True when `actual` is `expected`, each kAnyText in it matching any run of characters
// without a line end.
[[nodiscard]] bool BlockMatches(const std::string& expected, const std::string& actual);

// One command line's whole output as a scenario expects it.
struct ExpectedBlock {
  std::string typed;   // as the transcript shows it after the prompt ("" = before it)
  std::string output;  // every line, kAnyText where the text varies
  int nth = 1;         // which time the line was typed
};

// Checks every block against `transcript` (a failure names the block and shows what
// was printed instead).
void ExpectBlocks(const std::string& transcript, const std::vector<ExpectedBlock>& blocks);
