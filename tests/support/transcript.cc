// Blocks of a plain-display transcript.
#include "tests/support/transcript.h"

#include <cctype>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// "C:\WORK>" and the like: a drive, a colon, a backslash, then a ">" on the line.
bool LooksLikeDrivePrompt(const std::string& line) {
  // At least four characters makes room for "C:\" plus the ">".
  return line.size() >= 4 && std::isupper(static_cast<unsigned char>(line[0])) &&
         line[1] == ':' && line[2] == '\\' && line.find('>') != std::string::npos;
}

// Matches `expected` from `e` against `actual` from `a`; kAnyText takes the shortest
// run that lets the rest match (backtracking within the line).
bool MatchFrom(const std::string& expected, size_t e, const std::string& actual, size_t a) {
  // The marker is copied into a string once so compare can take its length.
  static const std::string any = kAnyText;
  while (e < expected.size()) {
    if (expected.compare(e, any.size(), any) == 0) {
      // The wildcard's length grows from zero, so the shortest run that lets the rest match wins:
      // "a<...>c" against "abbc" fails at end 1 and 2 and matches at end 3.
      for (size_t end = a;; ++end) {
        if (MatchFrom(expected, e + any.size(), actual, end)) return true;
        // A wildcard stops at a line end, so it never swallows a newline.
        if (end >= actual.size() || actual[end] == '\n') return false;
      }
    }
    if (a >= actual.size() || expected[e] != actual[a]) return false;
    ++e;
    ++a;
  }
  // The actual text must be used up as well, so extra trailing output fails the match.
  return a == actual.size();
}

}  // namespace

std::string OutputOf(const std::string& transcript, const std::string& typed, int nth) {
  size_t line_start = 0;
  int seen = 0;
  std::string prompt;
  // With nothing typed, the block starts at the top of the transcript and runs to the first
  // prompt.
  size_t block_start = typed.empty() ? 0 : std::string::npos;
  while (line_start < transcript.size()) {
    size_t line_end = transcript.find('\n', line_start);
    const size_t next = line_end == std::string::npos ? transcript.size() : line_end + 1;
    if (line_end == std::string::npos) line_end = transcript.size();
    const std::string line = transcript.substr(line_start, line_end - line_start);
    if (block_start == std::string::npos) {
      // The line must end with the typed text right after a ">", e.g. typed "dir" in the line
      // "C:\WORK>dir" gives the prompt "C:\WORK>".
      const bool shows_typed =
          line.size() > typed.size() &&
          line.compare(line.size() - typed.size(), typed.size(), typed) == 0 &&
          line[line.size() - typed.size() - 1] == '>';
      if (shows_typed && ++seen == nth) {
        prompt = line.substr(0, line.size() - typed.size());
        block_start = next;
      }
    } else if ((!prompt.empty() && line.rfind(prompt, 0) == 0) || LooksLikeDrivePrompt(line)) {
      // The block runs up to the start of the prompt line, excluding it.
      return transcript.substr(block_start, line_start - block_start);
    }
    line_start = next;
  }
  // The placeholder makes a missing command line fail the comparison visibly instead of matching
  // empty output.
  if (block_start == std::string::npos) return "<not typed: " + typed + ">";
  return transcript.substr(block_start);
}

bool BlockMatches(const std::string& expected, const std::string& actual) {
  return MatchFrom(expected, 0, actual, 0);
}

void ExpectBlocks(const std::string& transcript, const std::vector<ExpectedBlock>& blocks) {
  for (const ExpectedBlock& block : blocks) {
    const std::string actual = OutputOf(transcript, block.typed, block.nth);
    // With no wildcard, an exact EXPECT_EQ prints both texts on failure.
    if (block.output.find(kAnyText) == std::string::npos) {
      EXPECT_EQ(actual, block.output) << "the output of \"" << block.typed << "\" (#"
                                      << block.nth << ") in\n" << transcript;
    } else {
      EXPECT_TRUE(BlockMatches(block.output, actual))
          << "the output of \"" << block.typed << "\" (#" << block.nth << ") is\n"
          << actual << "\nexpected\n" << block.output << "\nin\n" << transcript;
    }
  }
}
