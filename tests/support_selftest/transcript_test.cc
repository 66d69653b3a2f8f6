// The transcript reader the scenario tests compare blocks with.
#include <string>

#include <gtest/gtest.h>

#include "tests/support/transcript.h"

namespace {

struct BlockCase {
  const char* what;
  std::string transcript;
  std::string typed;
  int nth;
  std::string block;
};

TEST(Transcript, OutputOfOneCommandLine) {
  const std::string session =
      "\nC:\\W>dir\n Directory of C:\\W\n\n A.TXT\n\nC:\\W>say hi\n.-- BOX\n| HI\n"
      "'-- OK -> OK\n\nC:\\W>cd d:\\\n\nD:\\>dir\nnothing\n\nD:\\>";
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
  };
  for (const BlockCase& c : cases) {
    EXPECT_EQ(OutputOf(c.transcript, c.typed, c.nth), c.block) << c.what;
  }
}

}  // namespace
