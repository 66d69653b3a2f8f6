// The transcript reader the scenario tests compare blocks with.
#include <string>

#include <gtest/gtest.h>

#include "tests/support/transcript.h"

namespace {

// One row of the block table: the whole transcript, the command line as typed at a prompt, which
// occurrence of it counts (1 is the first), and the text expected from the end of that command
// line up to the next prompt.
struct BlockCase {
  const char* what;
  std::string transcript;
  std::string typed;
  int nth;
  std::string block;
};

TEST(Transcript, OutputOfOneCommandLine) {
  // Prompts for two drives appear here, and "dir" is typed once at each of them, so one session
  // serves the rows about the second occurrence and about a prompt of another drive ending a
  // block.
  const std::string session =
      "\nC:\\W>dir\n Directory of C:\\W\n\n A.TXT\n\nC:\\W>say hi\n.-- BOX\n| HI\n"
      "'-- OK -> OK\n\nC:\\W>cd d:\\\n\nD:\\>dir\nnothing\n\nD:\\>";
  // An empty `typed` selects the text before the first prompt. A command that is missing, or is
  // not typed as often as `nth` asks, yields the marker "<not typed: ...>" rather than an empty
  // block. The "say dir" row shows that a command is recognised only right after a prompt and
  // never inside output.
  const BlockCase cases[] = {
      {"up to the next prompt", session, "dir", 1, " Directory of C:\\W\n\n A.TXT\n\n"},
      {"the second time it was typed", session, "dir", 2, "nothing\n\n"},
      {"a prompt of another drive ends it", session, "cd d:\\", 1, "\n"},
      {"a box", session, "say hi", 1, ".-- BOX\n| HI\n'-- OK -> OK\n\n"},
      {"never typed", session, "type x", 1, "<not typed: type x>"},
      {"not typed that often", session, "dir", 3, "<not typed: dir>"},
      {"a custom prompt", "My>ver\nVER 1\nMy>ver\nVER 2\n", "ver", 1, "VER 1\n"},
      {"to the end", "C:\\>type a\nline\nmore", "type a", 1, "line\nmore"},
      {"only at a prompt", "C:\\>say dir\n| DIR\n\nC:\\>dir\nlist\n", "dir", 1, "list\n"},
      {"before the first prompt", "\a.-- BOX\n'-- OK -> OK\n\nC:\\W>dir\n", "", 1,
       "\a.-- BOX\n'-- OK -> OK\n\n"},
      {"nothing before the first prompt", session, "", 1, "\n"},
  };
  // Each failure is tagged with the row's `what`, so the other rows still report.
  for (const BlockCase& c : cases) {
    EXPECT_EQ(OutputOf(c.transcript, c.typed, c.nth), c.block) << c.what;
  }
}

// One row of the matching table: the expected block, which may contain "<...>", the actual block,
// and whether they should match.
struct MatchCase {
  const char* what;
  std::string expected;
  std::string actual;
  bool matches;
};

// "<...>" stands for any run of characters within one line, including none. The last row needs a
// later match: in "axbx\n", taking "a" leaves "bx\n" against "x\n", which fails, while taking
// "axb" leaves "x\n", which matches.
TEST(Transcript, BlockMatchesWithAnyTextWithinALine) {
  const MatchCase cases[] = {
      {"equal", "a\nb\n", "a\nb\n", true},
      {"a line more", "a\n", "a\nb\n", false},
      {"a line less", "a\nb\n", "a\n", false},
      {"one character differs", "free 12\n", "free 13\n", false},
      {"any text in a line", "free <...> bytes\n", "free 123456 bytes\n", true},
      {"any text may be empty", "PATH = <...>\n", "PATH = \n", true},
      {"any text never spans lines", "a <...> z\n", "a b\nc z\n", false},
      {"the rest of the line must follow", "<...> am\n", "10:00 pm\n", false},
      {"twice in a line", "<...>/<...>/2026\n", "13/12/2026\n", true},
      {"a later match of the rest", "<...>x\n", "axbx\n", true},
  };
  // Failures are tagged with `what`, as in the block table.
  for (const MatchCase& c : cases) {
    EXPECT_EQ(BlockMatches(c.expected, c.actual), c.matches) << c.what;
  }
}

}  // namespace
