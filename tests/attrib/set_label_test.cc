// SETLABEL: creating and renaming a drive's label, and the refusals.
#include <sys/stat.h>

#include <string>

#include <gmock/gmock.h>

#include "commands/file_commands.h"
#include "commands/label.h"
#include "foundation/text.h"
#include "tests/attrib/attrib_fixture.h"
#include "tests/support/test_program.h"

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

namespace {
// Runs SetLabelCommand on the emulated drive C, whose label is kept in the host file
// .windows-label at the drive's root, first line only. Tests check the printed text, the stored
// label and, where a label was written, DosGetVolumeLabel. Refusals must print a bell-led SETLABEL
// message and leave no label file behind.
class SetLabelTest : public AttribTest {
 protected:
  std::string LabelFile() const { return machine_.DriveC() + "/.windows-label"; }
  std::string StoredLabel() const {
    std::string text = ReadHostFile(LabelFile());
    // Only the text before the first newline is the label; with no newline, find gives npos and
    // the whole text is returned.
    return text.substr(0, text.find('\n'));
  }
};

// The label is stored in capitals though typed in lower case, and drive number 3 is C in DOS
// numbering.
TEST_F(SetLabelTest, CreatesALabelWhereThereIsNone) {
  ASSERT_FALSE(HostPathExists(LabelFile()));
  std::string out = Run("", [] { SetLabelCommand(TestProgram(), "C:", "backup"); });
  EXPECT_THAT(out, HasSubstr("Success!"));
  EXPECT_THAT(out, HasSubstr("New Label for drive C is BACKUP"));
  EXPECT_EQ(Trim(StoredLabel()), "BACKUP");
  std::string label;
  EXPECT_EQ(DosGetVolumeLabel(3, label), kDosOk);
  EXPECT_EQ(Trim(label), "BACKUP");
}

// The drive letter may be lower case, a space inside the label is kept, and an existing label is
// overwritten.
TEST_F(SetLabelTest, RenamesThePresentLabel) {
  WriteHostFile(LabelFile(), "OLD\n");
  std::string out = Run("", [] { SetLabelCommand(TestProgram(), "c:", "MY DISK"); });
  EXPECT_THAT(out, HasSubstr("New Label for drive C is MY DISK"));
  EXPECT_EQ(Trim(StoredLabel()), "MY DISK");
}

// Eleven characters is the longest label accepted; the refusal cases show twelve being turned
// down.
TEST_F(SetLabelTest, ElevenCharactersAreAllowed) {
  Run("", [] { SetLabelCommand(TestProgram(), "C:", "ELEVENCHARS"); });
  EXPECT_EQ(Trim(StoredLabel()), "ELEVENCHARS");
}

// An unknown drive letter gets the error message, and SetVolumeLabel returns false for a character
// that is not a drive letter.
TEST_F(SetLabelTest, ADriveThatDoesNotExistFails) {
  std::string out = Run("", [] { SetLabelCommand(TestProgram(), "Q:", "BACKUP"); });
  EXPECT_THAT(out, StartsWith("\a"));
  EXPECT_THAT(out, HasSubstr("ERROR"));
  EXPECT_THAT(out, HasSubstr("I am unable to set the label for drive Q"));
  EXPECT_FALSE(SetVolumeLabel('1', "BACKUP"));
}

struct LabelRefusalCase {
  std::string drive;
  std::string label;
  std::string text;
};

class SetLabelRefusalTest : public SetLabelTest, public ::testing::WithParamInterface<LabelRefusalCase> {};

TEST_P(SetLabelRefusalTest, RefusesAndWritesNothing) {
  std::string out = Run("", [] { SetLabelCommand(TestProgram(), GetParam().drive, GetParam().label); });
  EXPECT_THAT(out, StartsWith("\a"));
  EXPECT_THAT(out, HasSubstr("SETLABEL"));
  EXPECT_THAT(out, HasSubstr(GetParam().text));
  EXPECT_THAT(out, Not(HasSubstr("Success!")));
  EXPECT_FALSE(HostPathExists(LabelFile()));
}

// A drive without its colon, a drive with a trailing backslash and an empty label each bring the
// usage line. A label that is too long brings its own message.
INSTANTIATE_TEST_SUITE_P(
    Boxes, SetLabelRefusalTest,
    ::testing::Values(LabelRefusalCase{"C", "BACKUP", " SETLABEL <drive> <new name>"},
                      LabelRefusalCase{"C:\\", "BACKUP", " SETLABEL <drive> <new name>"},
                      LabelRefusalCase{"C:", "", " SETLABEL <drive> <new name>"},
                      LabelRefusalCase{"C:", "TWELVECHARSX", "Label cannot be more than 11 characters!"}));
}  // namespace

namespace {
// With the root made read-only on the host, the label file cannot be replaced, so the command
// reports failure and the old label stays. The mode is put back right after the run, so the root
// is writable again whatever the checks find.
TEST_F(SetLabelTest, AWriteProtectedRootFails) {
  WriteHostFile(LabelFile(), "OLD\n");
  ASSERT_EQ(::chmod(machine_.DriveC().c_str(), 0555), 0);
  std::string out = Run("", [] { SetLabelCommand(TestProgram(), "C:", "NEW"); });
  ::chmod(machine_.DriveC().c_str(), 0755);
  EXPECT_THAT(out, HasSubstr("I am unable to set the label for drive C"));
  EXPECT_EQ(Trim(StoredLabel()), "OLD");
}
}  // namespace
