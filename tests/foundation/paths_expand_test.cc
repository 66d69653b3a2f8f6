// Making paths absolute against the current directories of a temporary machine.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "foundation/text.h"
#include "platform/dos.h"
#include "tests/support/test_machine.h"

namespace {

class ExpandPathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string d = machine_.AddDrive('D');
    std::filesystem::create_directories(d + "/WORK");
    std::filesystem::create_directories(machine_.DriveC() + "/DOS");
    machine_.LoadInProcess();
    ASSERT_EQ(DosChDir("C:\\DOS"), kDosOk);
    ASSERT_EQ(DosChDir("D:\\WORK"), kDosOk);  // D becomes the current drive
  }
  TempMachine machine_;
};

TEST_F(ExpandPathTest, Cases) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"C:\\X", "C:\\X"},
      {"c:\\x\\..\\y", "c:\\x\\..\\y"},  // a full path is left as it is
      {"\\X", "D:\\X"},
      {"X", "D:\\WORK\\X"},
      {"x.txt", "D:\\WORK\\x.txt"},
      {"D:", "D:\\WORK\\"},
      {"d:x", "D:\\WORK\\x"},
      {"C:", "C:\\DOS\\"},
      {"c:EDIT.COM", "C:\\DOS\\EDIT.COM"},
      {"..\\X", "D:\\WORK\\..\\X"},
      {".", "D:\\WORK\\."},
      {"*.*", "D:\\WORK\\*.*"},
      {"", "D:\\WORK\\"},
      {"Q:FILE", "Q:\\FILE"},  // a drive without a current directory: its root
      // "/" inside a path is "\\" to the path utilities as to the DOS layer.
      {"C:/X/Y", "C:\\X\\Y"},
      {"/X", "D:\\X"},
      {"SUB/A.TXT", "D:\\WORK\\SUB\\A.TXT"},
      {"c:DOS/x", "C:\\DOS\\DOS\\x"},
  };
  for (const auto& c : cases) EXPECT_EQ(ExpandPath(c.in), c.out) << c.in;
}

TEST_F(ExpandPathTest, TextAfterTheDriveIsCutTo100) {
  EXPECT_EQ(ExpandPath("C:" + std::string(150, 'A')), "C:\\DOS\\" + std::string(100, 'A'));
}

TEST_F(ExpandPathTest, FromARoot) {
  ASSERT_EQ(DosChDir("C:\\"), kDosOk);
  EXPECT_EQ(ExpandPath("X"), "C:\\X");
  EXPECT_EQ(ExpandPath("\\X"), "C:\\X");
  EXPECT_EQ(ExpandPath("D:X"), "D:\\WORK\\X");
}

}  // namespace
