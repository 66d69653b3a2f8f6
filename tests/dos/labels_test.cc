// Volume labels in .windows-label.
#include <sys/stat.h>

#include "tests/dos/dos_fixture.h"

namespace {

class DosLabels : public DosTest {};

// Drive 3 is C:, and 0 means the current drive, which here is C:.
TEST_F(DosLabels, CreateFindRenameRemove) {
  std::string label;
  EXPECT_EQ(DosGetVolumeLabel(3, label), kDosFileNotFound);
  EXPECT_EQ(DosRenameVolumeLabel(3, "X"), kDosFileNotFound);
  ASSERT_EQ(DosCreateVolumeLabel(3, "mydisklabel"), kDosOk);
  // The label is stored in capitals with a closing newline.
  EXPECT_EQ(Slurp(C(".windows-label")), "MYDISKLABEL\n");
  ASSERT_EQ(DosGetVolumeLabel(0, label), kDosOk);
  EXPECT_EQ(label, "MYDISKLABEL");
  EXPECT_EQ(DosCreateVolumeLabel(3, "OTHER"), kDosFileExists);
  SearchRec rec;
  ASSERT_EQ(DosFindFirst("C:\\*.*", kAttrVolumeId, rec), kDosOk);
  // An eleven-character label is split into a search name as eight letters, a dot and three.
  EXPECT_EQ(rec.name, "MYDISKLA.BEL");
  EXPECT_EQ(rec.attr, kAttrVolumeId);
  EXPECT_EQ(DosFindNext(rec), kDosNoMoreFiles);
  // The mask used here does not include the volume-id bit.
  EXPECT_EQ(List("C:\\*.*", 0x37), std::vector<std::string>{}) << "the label file is never listed";
  // Trailing spaces are dropped.
  ASSERT_EQ(DosRenameVolumeLabel(3, "BACKUP     "), kDosOk);
  ASSERT_EQ(DosGetVolumeLabel(3, label), kDosOk);
  EXPECT_EQ(label, "BACKUP");
  ASSERT_EQ(DosRenameVolumeLabel(3, "           "), kDosOk) << "a blank label removes it";
  EXPECT_EQ(DosGetVolumeLabel(3, label), kDosFileNotFound);
}

TEST_F(DosLabels, LabelsWrittenByWineAreRead) {
  // Only the first line is used, and it is read in capitals.
  Touch(D(".windows-label"), "Data Disk\nsecond line\n");
  std::string label;
  ASSERT_EQ(DosGetVolumeLabel(4, label), kDosOk);
  EXPECT_EQ(label, "DATA DISK");
}

TEST_F(DosLabels, RefusedLabels) {
  // Twelve characters, one more than a label holds.
  EXPECT_EQ(DosCreateVolumeLabel(3, "TWELVECHARSX"), kDosInvalidName);
  EXPECT_EQ(DosCreateVolumeLabel(3, "A*B"), kDosInvalidName);
  EXPECT_EQ(DosCreateVolumeLabel(3, "A.B"), kDosInvalidName);
  EXPECT_EQ(DosCreateVolumeLabel(17, "X"), kDosInvalidDrive);
  // No refused label writes the file.
  EXPECT_FALSE(std::filesystem::exists(C(".windows-label")));
}

TEST_F(DosLabels, ARootThatCannotBeWrittenIsWriteProtected) {
  ASSERT_EQ(chmod(D("").c_str(), 0555), 0);
  EXPECT_EQ(DosCreateVolumeLabel(4, "NEW"), kDosWriteProtected);
  EXPECT_FALSE(std::filesystem::exists(D(".windows-label")));
  // Gives back write access for what follows.
  ASSERT_EQ(chmod(D("").c_str(), 0755), 0);
}

}  // namespace
