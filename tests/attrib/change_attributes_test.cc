// ATTRIB: showing one file's attributes, changing them with operator words, refusals.
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "commands/file_commands.h"
#include "tests/attrib/attrib_fixture.h"
#include "tests/support/test_program.h"

using ::testing::HasSubstr;

namespace {

// Drives the ATTRIB command through AttribTest's emulated drive C. Host files are written with
// WriteHostFile, attributes are set or read through the DOS calls, and Run captures what
// ChangeAttributes prints for one argument string. The cases cover the two-line display of a
// single file, the refusal messages, wildcard changes applied to every match, operator words taken
// in order, and the stored value behind what is reported. A freshly written file has Archive
// alone, and the refusal and sequence checks rely on that.
class ChangeAttributesTest : public AttribTest {};

// One row of the display table: the attributes set before the run and the exact second line ATTRIB
// prints for them.
struct ShowCase {
  uint8_t attributes;
  std::string second_line;
};

class ShowAttributesTest : public ChangeAttributesTest, public ::testing::WithParamInterface<ShowCase> {};

// The first output line is the name as typed. The second lists the set attributes in a fixed
// order, Read-Only, System, Hidden, Archive, whatever order the bits were given in, or NONE when
// none is set.
TEST_P(ShowAttributesTest, ShowsCurrentAttributes) {
  WriteHostFile(Host("readme.txt"), "x");
  ASSERT_EQ(DosSetFAttr("C:\\README.TXT", GetParam().attributes), kDosOk);
  EXPECT_EQ(Run("", [] { ChangeAttributes(TestProgram(), "README.TXT"); }),
            "README.TXT\n" + GetParam().second_line + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ShowAttributesTest,
    ::testing::Values(ShowCase{R | A, "Current Attributes =   Read-Only;  Archive"},
                      ShowCase{0, "Current Attributes = NONE"},
                      ShowCase{H | S, "Current Attributes =   System;  Hidden;"},
                      ShowCase{R | H | S | A,
                               "Current Attributes =   Read-Only;  System;  Hidden;  Archive"}));

// A host mode of 0444 takes away write permission, and that alone makes the file show Read-Only.
// Archive stays because a newly written file has it.
TEST_F(ChangeAttributesTest, ReadOnlyFromTheHostModeShows) {
  WriteHostFile(Host("readme.txt"), "x");
  ::chmod(Host("readme.txt").c_str(), 0444);
  EXPECT_EQ(Run("", [] { ChangeAttributes(TestProgram(), "README.TXT"); }),
            "README.TXT\nCurrent Attributes =   Read-Only;  Archive\n");
}

// An argument that ATTRIB must refuse, and its whole output, which starts with a bell character.
struct AttribRefusalCase {
  std::string argument;
  std::string output;
};

class AttribRefusalTest : public ChangeAttributesTest, public ::testing::WithParamInterface<AttribRefusalCase> {};

TEST_P(AttribRefusalTest, Refuses) {
  WriteHostFile(Host("x.txt"), "x");
  EXPECT_EQ(Run("", [] { ChangeAttributes(TestProgram(), GetParam().argument); }), GetParam().output);
  EXPECT_EQ(Attributes("C:\\X.TXT"), A);  // nothing changed
}

// An empty argument prints the syntax. A wildcard with no operator is refused, because only one
// file's attributes can be shown. A plain name that does not exist gets an error, and so does an
// operator with a pattern that matches nothing or that names the unknown drive Q.
INSTANTIATE_TEST_SUITE_P(
    Messages, AttribRefusalTest,
    ::testing::Values(
        AttribRefusalCase{"", "\aATTRIB\nSyntax = ATTRIB  [<operator><attr>] <Filename>\n"
                        "Operator = \"+\"  or  \"-\";   Attr = H, R, S, or A \n"
                        "e.g. ATTRIB +R READONLY.TXT;  ATTRIB -RHS XSYS.SYS\n"},
        AttribRefusalCase{"*.TXT", "\aATTRIB *.TXT\nNo wilcards when requesting for attributes\n"},
        AttribRefusalCase{"MISSING.TXT", "\aError\nI cannot find MISSING.TXT\n"},
        AttribRefusalCase{"+R *.ZZZ", "\a*.ZZZ\n I cannot any file of the above description \n"},
        AttribRefusalCase{"+H Q:\\X.TXT", "\aQ:\\X.TXT\n I cannot any file of the above description \n"}));

TEST_F(ChangeAttributesTest, DirectoriesAreNotFound) {
  ASSERT_EQ(DosMkDir("C:\\SUB.DOC"), kDosOk);
  EXPECT_EQ(Run("", [] { ChangeAttributes(TestProgram(), "+H *.DOC"); }),
            "\a*.DOC\n I cannot any file of the above description \n");
  EXPECT_EQ(Attributes("C:\\SUB.DOC") & H, 0);
}

// Every word before the name is applied to each match, here setting Read-Only and clearing
// Archive. Only one New Attributes line is printed, for the last file found: B.DOC, whose Hidden
// was set beforehand.
TEST_F(ChangeAttributesTest, ChangesEveryMatchAndReportsTheLast) {
  WriteHostFile(Host("a.doc"), "a");
  WriteHostFile(Host("b.doc"), "b");
  WriteHostFile(Host("c.txt"), "c");
  ASSERT_EQ(DosSetFAttr("C:\\B.DOC", H), kDosOk);  // no Archive to clear: stays without
  std::string out = Run("", [] { ChangeAttributes(TestProgram(), "+R -A *.DOC"); });
  EXPECT_EQ(out, "*.DOC\nNew Attributes =   Read Only;  Hidden;\n");
  EXPECT_EQ(Attributes("C:\\A.DOC"), R);
  EXPECT_EQ(Attributes("C:\\B.DOC"), R | H);
  EXPECT_EQ(Attributes("C:\\C.TXT"), A);
  // Read-Only is carried to the host as a missing write permission.
  EXPECT_FALSE(HostWritable(Host("a.doc")));
}

// A list of ATTRIB arguments run one after another on X.TXT, and the attributes the file must have
// at the end.
struct SequenceCase {
  std::vector<std::string> commands;
  uint8_t after;
};

class AttribSequenceTest : public ChangeAttributesTest,
                           public ::testing::WithParamInterface<SequenceCase> {};

// Each command's output is ignored; only the final attributes are compared.
TEST_P(AttribSequenceTest, OperatorWords) {
  WriteHostFile(Host("x.txt"), "x");  // starts as Archive
  for (const std::string& command : GetParam().commands) {
    Run("", [&] { ChangeAttributes(TestProgram(), command); });
  }
  EXPECT_EQ(Attributes("C:\\X.TXT"), GetParam().after);
}

// Words are applied left to right, so +H -H cancels out. A word holding a letter other than R, H,
// S or A changes nothing. Several letters can follow one sign. A lone +S is the name, not an
// operator. A leading word that is no operator is skipped, while the later +H still applies.
INSTANTIATE_TEST_SUITE_P(
    Words, AttribSequenceTest,
    ::testing::Values(SequenceCase{{"+H X.TXT", "-R X.TXT"}, H | A},
                      SequenceCase{{"+H -H X.TXT"}, A},
                      SequenceCase{{"+RHSAX X.TXT"}, A},  // not an operator word
                      SequenceCase{{"+RHS X.TXT"}, R | H | S | A},
                      SequenceCase{{"+RHS X.TXT", "-RHSA X.TXT"}, 0},
                      SequenceCase{{"+S", "X.TXT"}, A},   // "+S" alone is the name
                      SequenceCase{{"JUNK +H C:\\X.TXT"}, H | A}));

// The report is read back from the file after the change, so Archive appears though no word named
// it. The stored 0x26 carries the same System, Hidden and Archive bits in the DOS layout.
TEST_F(ChangeAttributesTest, ReportsWhatTheFileReallyHas) {
  WriteHostFile(Host("x.txt"), "x");
  EXPECT_EQ(Run("", [] { ChangeAttributes(TestProgram(), "+H +S C:\\X.TXT"); }),
            "C:\\X.TXT\nNew Attributes =   System;  Hidden;  Archive\n");
  EXPECT_EQ(RawDosAttrib(Host("x.txt")), "0x26");
}
}  // namespace
