/*
 * Table tests of the path helpers that work on text alone: the name, directory and extension of a
 * path, a trailing backslash, a forced extension and wildcard spotting. No machine is involved.
 * "/" separates names just as "\\" does, and any path a helper builds spells separators as "\\".
 * Each test sends one table through one function and names the failing input.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/text.h"

namespace {

struct TextCase {
  std::string in, out;
};

// The name is what follows the last separator or the drive colon, cut to 64 characters (80 X's
// give 64). With an embedded NUL only the text after it is returned.
TEST(FileNamePartTest, Cases) {
  const TextCase cases[] = {
      {"C:\\DOS\\EDIT.COM", "EDIT.COM"}, {"C:EDIT.COM", "EDIT.COM"},
      {"EDIT.COM", "EDIT.COM"},          {"C:\\", ""},
      {"\\FILE", "FILE"},                {"", ""},
      {std::string("A\0B", 3), "B"},     {"C:\\" + std::string(80, 'X'), std::string(64, 'X')},
      // "/" inside a path separates names as "\\" does.
      {"SUB/*.TXT", "*.TXT"},            {"C:/DOS/EDIT.COM", "EDIT.COM"},
      {"C:\\DOS/EDIT.COM", "EDIT.COM"},
  };
  for (const auto& c : cases) EXPECT_EQ(FileNamePart(c.in), c.out) << c.in;
}

// A trailing separator is dropped except at a root, so "C:\EDIT.COM" gives "C:\" but "C:\DOS\"
// gives "C:\DOS". A bare drive keeps "C:".
TEST(DirectoryPartTest, Cases) {
  const TextCase cases[] = {
      {"EDIT.COM", ""},
      {"\\FILE", "\\"},
      {"C:\\DOS\\EDIT.COM", "C:\\DOS"},
      {"C:\\EDIT.COM", "C:\\"},
      {"C:EDIT.COM", "C:"},
      {"C:\\DOS\\", "C:\\DOS"},
      {"DOS\\EDIT.COM", "DOS"},
      {"", ""},
      {"SUB/*.TXT", "SUB"},
      {"C:/DOS/EDIT.COM", "C:\\DOS"},
      {"C:/EDIT.COM", "C:\\"},
      {"/FILE", "\\"},
      {"A/B\\C.TXT", "A\\B"},
  };
  for (const auto& c : cases) EXPECT_EQ(DirectoryPart(c.in), c.out) << c.in;
}

// A backslash is added only to a non-empty path not already ending in one. A bare drive such as
// "C:" is left alone, and a trailing "/" becomes "\\".
TEST(AddBackslashTest, Cases) {
  const TextCase cases[] = {
      {"", ""}, {"C:", "C:"}, {"C:\\", "C:\\"}, {"C:\\DOS", "C:\\DOS\\"}, {"DOS", "DOS\\"},
      {"C:/", "C:\\"}, {"C:/DOS", "C:\\DOS\\"}, {"SUB/", "SUB\\"},
  };
  for (const auto& c : cases) EXPECT_EQ(AddBackslash(c.in), c.out) << c.in;
}

// dot is written on every call. On success it is the index of the extension's dot, such as 7 in
// "README.TXT". A dot in a directory name, such as "C:\X.D\Y", or in "..", does not count as an
// extension.
TEST(HasExtensionTest, Cases) {
  const struct {
    std::string name;
    bool has;
    size_t dot;
  } cases[] = {
      {"README.TXT", true, 7},  {"README", false, 0},   {"..\\README", false, 2},
      {"A.B.C", true, 4},       {"C:\\X.D\\Y", false, 5}, {"X.", true, 2},
      {"", false, 0},           {"../README", false, 2}, {"C:/X.D/Y", false, 5},
  };
  for (const auto& c : cases) {
    size_t dot = 99;
    EXPECT_EQ(HasExtension(c.name, dot), c.has) << c.name;
    EXPECT_EQ(dot, c.dot) << c.name;
  }
}

// Only the text after the last dot is taken, cut to three characters, so "A.LONGEXT" gives "LON".
// A dot with nothing after it gives "".
TEST(ExtensionPartTest, Cases) {
  const TextCase cases[] = {
      {"ARCHIVE.TAR.GZ", "GZ"}, {"A.LONGEXT", "LON"}, {"README", ""},
      {"..\\README", ""},       {"X.", ""},           {"C:\\DOS\\EDIT.COM", "COM"},
  };
  for (const auto& c : cases) EXPECT_EQ(ExtensionPart(c.in), c.out) << c.in;
}

// Only the last extension is replaced, so "A.B.C" becomes "A.B.TXT". An empty extension, as in
// "X.", is replaced too, and ".." is not taken for one.
TEST(ForceExtensionTest, Cases) {
  EXPECT_EQ(ForceExtension("README", "TXT"), "README.TXT");
  EXPECT_EQ(ForceExtension("OLD.BAK", "TXT"), "OLD.TXT");
  EXPECT_EQ(ForceExtension("A.B.C", "TXT"), "A.B.TXT");
  EXPECT_EQ(ForceExtension("..\\README", "CBF"), "..\\README.CBF");
  EXPECT_EQ(ForceExtension("X.", "TXT"), "X.TXT");
}

// Only "*" and "?" count as wildcards.
TEST(HasWildcardsTest, Cases) {
  EXPECT_FALSE(HasWildcards(""));
  EXPECT_FALSE(HasWildcards("C:\\DOS\\EDIT.COM"));
  EXPECT_TRUE(HasWildcards("*.TXT"));
  EXPECT_TRUE(HasWildcards("A?.TXT"));
}

}  // namespace
