/*
 * Table tests for the text functions on profile text: ProfileFindValue lookups, ProfileApplyWrite
 * edits, ProfileSectionEntries, ProfileTextStorable and ProfileCutToBuffer. Each parameterised
 * suite takes its rows from a struct whose name is printed in place of the raw text. Rows are
 * named by index because the names contain spaces, which gtest does not allow in test names. No
 * file is touched.
 */
#include "platform/profile_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

// expected is nullopt where no entry should be found, which differs from an empty value.
struct FindCase {
  const char* name;
  std::string text;
  const char* section;
  const char* key;
  std::optional<std::string> expected;
};

// Cases print as their names (the test list shows them).
void PrintTo(const FindCase& c, std::ostream* os) { *os << c.name; }

class ProfileFindTest : public ::testing::TestWithParam<FindCase> {};

TEST_P(ProfileFindTest, FindsValue) {
  const FindCase& c = GetParam();
  EXPECT_EQ(ProfileFindValue(c.text, c.section, c.key), c.expected) << c.name;
}

// The explicit length of 15 keeps the NUL and the other raw bytes inside line A, followed by a
// plain line B.
const std::string kBinary = std::string("[nuv]\nA=1\x00\x01\xff=\x80\n", 15) + "B=2\n";

// Section and key names match without regard to case, while the value keeps its own case. Blanks
// and CR are trimmed and matching quotes are stripped. The first duplicate wins even across
// repeated sections. Lines starting with ; or #, lines before the first section, lines after a
// broken header and lines without = are not entries. A leading byte-order mark is skipped, and a
// value runs from the first = to the end of the line.
INSTANTIATE_TEST_SUITE_P(
    Table, ProfileFindTest,
    ::testing::Values(
        FindCase{"plain", "[boot]\nshell=PROGMAN.EXE\n", "boot", "shell", "PROGMAN.EXE"},
        FindCase{"section and key case", "[Boot]\nShell=x\n", "BOOT", "SHELL", "x"},
        FindCase{"value keeps its case", "[nuv]\nNUV-PROMPT=$p$g\n", "NUV", "nuv-prompt", "$p$g"},
        FindCase{"blanks trimmed", "[a]\n  key  =  some value \t\n", "a", "key", "some value"},
        FindCase{"CRLF endings", "[a]\r\nk=v\r\n", "a", "k", "v"},
        FindCase{"empty value", "[windows]\nload=\nrun=\n", "windows", "load", ""},
        FindCase{"missing key", "[a]\nk=v\n", "a", "x", std::nullopt},
        FindCase{"missing section", "[a]\nk=v\n", "b", "k", std::nullopt},
        FindCase{"key in another section", "[a]\nk=1\n[b]\nj=2\n", "b", "k", std::nullopt},
        FindCase{"first duplicate wins", "[a]\nk=1\nk=2\n", "a", "k", "1"},
        FindCase{"duplicate section, first key", "[a]\nk=1\n[a]\nk=2\n", "a", "k", "1"},
        FindCase{"duplicate section, later key", "[a]\nx=1\n[a]\nk=2\n", "a", "k", "2"},
        FindCase{"comment not an entry", "[a]\n;k=1\nk=2\n", "a", "k", "2"},
        FindCase{"hash comment", "[a]\n#k=1\n", "a", "k", std::nullopt},
        FindCase{"no sections", "k=1\nj=2\n", "", "k", std::nullopt},
        FindCase{"before first section", "k=0\n[a]\nk=1\n", "a", "k", "1"},
        FindCase{"line without equals", "[a]\nk\nk=3\n", "a", "k", "3"},
        FindCase{"quotes removed", "[a]\nk=\" padded \"\n", "a", "k", " padded "},
        FindCase{"unbalanced quote kept", "[a]\nk=\"open\n", "a", "k", "\"open"},
        FindCase{"value with equals", "[a]\nk=x=y\n", "a", "k", "x=y"},
        FindCase{"section blanks", "[ a ]\nk=v\n", "a", "k", "v"},
        FindCase{"broken header is no section", "[a\nk=v\n", "a", "k", std::nullopt},
        FindCase{"no final newline", "[a]\nk=v", "a", "k", "v"},
        FindCase{"binary bytes", kBinary, "nuv", "B", "2"},
        FindCase{"binary value", kBinary, "nuv", "A",
                 std::string("1\x00\x01\xff=\x80", 6)},
        FindCase{"byte-order mark", "\xEF\xBB\xBF[windows]\nrun=X\n", "windows", "run", "X"},
        FindCase{"empty text", "", "a", "k", std::nullopt}),
    [](const ::testing::TestParamInfo<FindCase>& param) { return std::to_string(param.index); });

// A 5,000,000-byte value must come back whole without hiding the next line; cut to a buffer of
// 120, it keeps 119 bytes.
TEST(ProfileText, HugeLineReadsWithoutFailing) {
  std::string text = "[a]\nhuge=" + std::string(5'000'000, 'x') + "\nafter=1\n";
  std::optional<std::string> huge = ProfileFindValue(text, "a", "huge");
  ASSERT_TRUE(huge);
  EXPECT_EQ(huge->size(), 5'000'000u);
  EXPECT_EQ(ProfileFindValue(text, "a", "after"), "1");
  EXPECT_EQ(ProfileCutToBuffer(*huge, 120).size(), 119u);
}

struct WriteCase {
  const char* name;
  std::string before;
  const char* section;
  std::optional<std::string> key;
  std::optional<std::string> value;
  std::string after;
};

void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

class ProfileWriteTest : public ::testing::TestWithParam<WriteCase> {};

// The whole resulting text is compared, so a row fails on any change beyond its one edit,
// including moved blank lines.
TEST_P(ProfileWriteTest, EditsText) {
  const WriteCase& c = GetParam();
  // ProfileApplyWrite takes optional views, which point into the row held by the test parameter
  // for the length of the call.
  std::optional<std::string_view> key, value;
  if (c.key) key = *c.key;
  if (c.value) value = *c.value;
  EXPECT_EQ(ProfileApplyWrite(c.before, c.section, key, value), c.after) << c.name;
}

// A nullopt value deletes the key and a nullopt key deletes the whole section. Key spelling,
// comments, unknown lines and raw bytes are kept. A new key goes after the section's last entry
// but before its blank line, a new section gets a blank line before it, and new lines take the
// file's CRLF endings. Setting changes only the first match; deleting removes every match in that
// section and every copy of a deleted section.
INSTANTIATE_TEST_SUITE_P(
    Table, ProfileWriteTest,
    ::testing::Values(
        WriteCase{"new file", "", "NUV", "CONFIRM-OVERWRITES", "1",
                  "[NUV]\nCONFIRM-OVERWRITES=1\n"},
        WriteCase{"replace keeps key spelling", "[nuv]\nText-Color=RED\n", "NUV", "TEXT-COLOR",
                  "BLUE", "[nuv]\nText-Color=BLUE\n"},
        WriteCase{"add key to section end", "[a]\nx=1\n\n[b]\ny=2\n", "A", "z", "3",
                  "[a]\nx=1\nz=3\n\n[b]\ny=2\n"},
        WriteCase{"add section at end", "[a]\nx=1\n", "b", "y", "2", "[a]\nx=1\n\n[b]\ny=2\n"},
        WriteCase{"add after unterminated line", "[a]\nx=1", "a", "y", "2", "[a]\nx=1\ny=2\n"},
        WriteCase{"comments and unknown lines kept", "; top\n[a]\n; note\njunk\nx=1\n", "a",
                  "x", "2", "; top\n[a]\n; note\njunk\nx=2\n"},
        WriteCase{"CRLF kept for new lines", "[a]\r\nx=1\r\n", "a", "y", "2",
                  "[a]\r\nx=1\r\ny=2\r\n"},
        WriteCase{"delete key", "[a]\nx=1\ny=2\n", "a", "X", std::nullopt, "[a]\ny=2\n"},
        WriteCase{"delete key removes duplicates", "[a]\nx=1\nx=2\n[b]\nx=3\n", "a", "x",
                  std::nullopt, "[a]\n[b]\nx=3\n"},
        WriteCase{"delete missing key", "[a]\nx=1\n", "a", "q", std::nullopt, "[a]\nx=1\n"},
        WriteCase{"delete section", "[a]\nx=1\n\n[b]\ny=2\n", "A", std::nullopt, std::nullopt,
                  "[b]\ny=2\n"},
        WriteCase{"delete duplicate sections", "[a]\nx=1\n[b]\n[a]\nz=1\n", "a", std::nullopt,
                  std::nullopt, "[b]\n"},
        WriteCase{"set duplicate key: first replaced", "[a]\nx=1\nx=2\n", "a", "x", "9",
                  "[a]\nx=9\nx=2\n"},
        WriteCase{"set key living in second duplicate", "[a]\np=1\n[a]\nx=2\n", "a", "x", "9",
                  "[a]\np=1\n[a]\nx=9\n"},
        WriteCase{"empty value is a value", "[a]\nx=1\n", "a", "x", "", "[a]\nx=\n"},
        WriteCase{"no sections before", "k=1\n", "a", "k", "2", "k=1\n\n[a]\nk=2\n"},
        WriteCase{"binary bytes kept", std::string("[a]\n\x00\xff\n", 7), "a", "k", "v",
                  std::string("[a]\n\x00\xff\nk=v\n", 11)}),
    [](const ::testing::TestParamInfo<WriteCase>& param) { return std::to_string(param.index); });

// Both LF and CR count as line breaks, while = and ; inside a value are storable.
TEST(ProfileText, LineBreaksAreNotStorable) {
  EXPECT_TRUE(ProfileTextStorable("plain value; with = signs"));
  EXPECT_FALSE(ProfileTextStorable("two\nlines"));
  EXPECT_FALSE(ProfileTextStorable("cr\rinside"));
}

// Entries from both [commands] and [COMMANDS] come back in file order, without the comment line
// and with the CR of the CRLF line removed.
TEST(ProfileText, SectionEntriesInFileOrder) {
  std::string text = "[commands]\nLS=DIR\n;OLD=X\nCLS=CLEAR\r\n[other]\nQ=1\n[COMMANDS]\nZ=Y\n";
  EXPECT_EQ(ProfileSectionEntries(text, "commands"),
            (std::vector<std::string>{"LS=DIR", "CLS=CLEAR", "Z=Y"}));
  EXPECT_TRUE(ProfileSectionEntries(text, "missing").empty());
}

// The size counts one byte more than the text kept: 4 keeps 3, and 1 or 0 keep nothing.
TEST(ProfileText, BufferCut) {
  EXPECT_EQ(ProfileCutToBuffer("abcdef", 4), "abc");
  EXPECT_EQ(ProfileCutToBuffer("abc", 120), "abc");
  EXPECT_EQ(ProfileCutToBuffer("abc", 1), "");
  EXPECT_EQ(ProfileCutToBuffer("abc", 0), "");
}

}  // namespace
