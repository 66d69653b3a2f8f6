// COPY CON: end markers, the hundred-line limit, overwriting, refusals, printers.
#include <sys/stat.h>

#include <string>

#include <gmock/gmock.h>

#include "commands/file_commands.h"
#include "tests/text/text_fixture.h"
#include "tests/support/test_program.h"

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {
// Printer tests below derive from TextCommandTest directly so that they can call Load with their
// own printers section.
class ConsoleCopyTest : public TextCommandTest {
 protected:
  void SetUp() override { Load(); }
};

// Keys are what is typed, content is the file's expected bytes, created says whether the file must
// exist afterwards, and report is the last line shown when it does.
struct EntryCase {
  std::string keys;
  std::string content;  // "" with created false: no file is left
  bool created;
  std::string report;
};

class ConsoleCopyEntryTest : public ConsoleCopyTest, public ::testing::WithParamInterface<EntryCase> {};

// The header with the file name and the instruction to finish with a dot is shown every time; a
// created file makes the output end with the report, otherwise the word "created" never appears.
TEST_P(ConsoleCopyEntryTest, EndMarkers) {
  const EntryCase& c = GetParam();
  std::string out = Run(c.keys, [] { CopyConsoleToFile(TestProgram(), "NOTE.TXT"); });
  EXPECT_THAT(out, HasSubstr("Enter the text for file: NOTE.TXT\n"
                             "Type a DOT (\".\") on an empty line to finish.\n"
                             "-----------------------\n\n"));
  EXPECT_EQ(HostPathExists(Host("note.txt")), c.created);
  if (c.created) {
    EXPECT_EQ(ReadHostFile(Host("note.txt")), c.content);
    EXPECT_THAT(out, EndsWith(c.report + "\n"));
  } else {
    EXPECT_THAT(out, Not(HasSubstr("created")));
  }
}

// "end", "END", "eNd" and "." alone on a line all end the entry, so the marker's case does not
// matter; typed LF line ends are stored as CR LF, the report does not change "lines" to "line" for
// one, and an entry ended before any text leaves no file.
INSTANTIATE_TEST_SUITE_P(
    Markers, ConsoleCopyEntryTest,
    ::testing::Values(
        EntryCase{"first line\nsecond line\nend\n", "first line\r\nsecond line\r\n", true,
                  "NOTE.TXT created, with 2 lines of text"},
        EntryCase{"only\nEND\n", "only\r\n", true, "NOTE.TXT created, with 1 lines of text"},
        EntryCase{"only\n.\n", "only\r\n", true, "NOTE.TXT created, with 1 lines of text"},
        // A marker with a blank before it is ordinary text.
        EntryCase{" .\nend \n.\n", " .\r\nend \r\n", true, "NOTE.TXT created, with 2 lines of text"},
        EntryCase{".\n", "", false, ""},
        EntryCase{"eNd\n", "", false, ""}));

// The echo numbers each line, the marker line included, with the number left-aligned in three
// columns, so a one-digit number gets two blanks before the text.
TEST_F(ConsoleCopyTest, LineNumbersArePaddedToThreeColumns) {
  std::string out = Run("a\nb\n.\n", [] { CopyConsoleToFile(TestProgram(), "NOTE.TXT"); });
  EXPECT_THAT(out, HasSubstr("1  a"));
  EXPECT_THAT(out, HasSubstr("2  b"));
  EXPECT_THAT(out, HasSubstr("3  ."));
}

// After the hundredth line the entry ends with no marker: the file holds exactly those 100 lines
// and the rest of the typed keys are left unread.
TEST_F(ConsoleCopyTest, TheHundredthLineEndsTheEntryAndIsKept) {
  std::string keys, expected;
  for (int i = 1; i <= 100; ++i) {
    keys += "l" + std::to_string(i) + "\n";
    expected += "l" + std::to_string(i) + "\r\n";
  }
  keys += "left over\n.\n";  // never read
  std::string out = Run(keys, [] { CopyConsoleToFile(TestProgram(), "NOTE.TXT"); });
  EXPECT_EQ(ReadHostFile(Host("note.txt")), expected);
  EXPECT_THAT(out, HasSubstr("NOTE.TXT created, with 100 lines of text"));
}

// A 130-character line is stored as its first 120 characters.
TEST_F(ConsoleCopyTest, TypedLinesAreCutTo120Characters) {
  Run(std::string(130, 'x') + "\n.\n", [] { CopyConsoleToFile(TestProgram(), "NOTE.TXT"); });
  EXPECT_EQ(ReadHostFile(Host("note.txt")), std::string(120, 'x') + "\r\n");
}

struct OverwriteCase {
  std::string keys;
  std::string content;
};

class ConsoleCopyOverwriteTest : public ConsoleCopyTest,
                                 public ::testing::WithParamInterface<OverwriteCase> {};

// The question shows the full quoted path C:\NOTE.TXT although NOTE.TXT was given, and it takes a
// single key with no Enter; an empty expected content means the file must be gone.
TEST_P(ConsoleCopyOverwriteTest, AsksBeforeOverwriting) {
  WriteHostFile(Host("note.txt"), "old\r\n");
  std::string out = Run(GetParam().keys, [] { CopyConsoleToFile(TestProgram(), "NOTE.TXT"); });
  EXPECT_THAT(out, HasSubstr("\"C:\\NOTE.TXT\""));
  EXPECT_THAT(out, HasSubstr(" This file already exists! Should I"));
  EXPECT_THAT(out, HasSubstr("        OVERWRITE it?"));
  if (GetParam().content.empty()) {
    EXPECT_FALSE(HostPathExists(Host("note.txt")));
  } else {
    EXPECT_EQ(ReadHostFile(Host("note.txt")), GetParam().content);
  }
}

// Agreeing and then ending at once deletes the old file, whereas a new name ended at once leaves
// nothing behind.
INSTANTIATE_TEST_SUITE_P(
    Answers, ConsoleCopyOverwriteTest,
    ::testing::Values(OverwriteCase{"n", "old\r\n"},          // No: untouched
                      OverwriteCase{"ynew\n.\n", "new\r\n"},  // Yes: replaced
                      OverwriteCase{"y.\n", ""}));            // Yes, then nothing typed: deleted

// Consent is enough to replace a file even when the host has made it read-only.
TEST_F(ConsoleCopyTest, OverwritesAReadOnlyFileAfterConsent) {
  WriteHostFile(Host("note.txt"), "old\r\n");
  ::chmod(Host("note.txt").c_str(), 0444);
  Run("ynew\n.\n", [] { CopyConsoleToFile(TestProgram(), "NOTE.TXT"); });
  EXPECT_EQ(ReadHostFile(Host("note.txt")), "new\r\n");
}

struct CopyRefusalCase {
  std::string name;
  std::string message;
};

class ConsoleCopyRefusalTest : public ConsoleCopyTest, public ::testing::WithParamInterface<CopyRefusalCase> {};

// Each refusal prints a bell, the message and a newline, consumes no typed input, and leaves no
// NOTE.TXT behind.
TEST_P(ConsoleCopyRefusalTest, RefusesAndCreatesNothing) {
  EXPECT_EQ(Run("", [] { CopyConsoleToFile(TestProgram(), GetParam().name); }), "\a" + GetParam().message + "\n");
  EXPECT_FALSE(HostPathExists(Host("note.txt")));
}

// The cases cover a missing name, wild cards, a drive that does not exist, and a directory that
// does not exist.
INSTANTIATE_TEST_SUITE_P(
    Messages, ConsoleCopyRefusalTest,
    ::testing::Values(CopyRefusalCase{"", "No file name supplied!"},
                      CopyRefusalCase{"*.TXT", "Do not use Wild Cards in \"COPY CON\""},
                      CopyRefusalCase{"NOTE?.TXT", "Do not use Wild Cards in \"COPY CON\""},
                      CopyRefusalCase{"Q:\\NOTE.TXT", "I am unable to open Q:\\NOTE.TXT"},
                      CopyRefusalCase{"C:\\NODIR\\NOTE.TXT", "I am unable to open C:\\NODIR\\NOTE.TXT"}));

// This fixture has no SetUp of its own, so each test loads a configuration that maps printer names
// to host files.
class ConsoleCopyPrinterTest : public TextCommandTest {};

// PRN goes to the mapped host file with no overwrite question, the report uses the name PRN, and
// the printed line ends in CR LF.
TEST_F(ConsoleCopyPrinterTest, PrnSendsTheLinesToThePrinter) {
  const std::string printed = machine_.prefix() + "/printed.txt";
  Load("[printers]\nPRN=" + printed + "\n");
  std::string out = Run("hello printer\n.\n", [] { CopyConsoleToFile(TestProgram(), "PRN"); });
  EXPECT_THAT(out, Not(HasSubstr("already exists")));
  EXPECT_THAT(out, HasSubstr("PRN created, with 1 lines of text"));
  EXPECT_EQ(ReadHostFile(printed), "hello printer\r\n");
}

// A printer mapped to an empty path cannot be opened, so LPT1 is refused before anything is typed.
TEST_F(ConsoleCopyPrinterTest, PrinterNotReady) {
  Load("[printers]\nPRN=\nLPT1=\n");
  EXPECT_EQ(Run("", [] { CopyConsoleToFile(TestProgram(), "LPT1"); }), "\aI am unable to open LPT1\n");
}
}  // namespace
