// ADD onto a disk that fills while it appends, in both programs: the shell reports the
// error in a line; NUVRUN's ADD ends without a word. In both the target keeps what was
// appended before the disk was full.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "tests/support/executor_scenario.h"
#include "tests/support/test_machine.h"

namespace {

constexpr size_t kKibibyte = 1024;

class AddFullDiskTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!HostPathExists(NUV_NUVRUN_PATH)) GTEST_SKIP() << "nuvrun is not built";
    drive_e_ = machine_.AddDrive('E');
    if (::mount("tmpfs", drive_e_.c_str(), "tmpfs", 0, "size=1m") != 0) {
      GTEST_SKIP() << "cannot mount a 1 MiB tmpfs here: " << std::strerror(errno);
    }
    mounted_ = true;
    WriteHostFile(machine_.DriveC() + "/big.dat", std::string(600 * kKibibyte, 'b'));
    WriteHostFile(drive_e_ + "/filler.dat", std::string(700 * kKibibyte, 'f'));
    WriteHostFile(drive_e_ + "/b.txt", "start\r\n");
  }
  void TearDown() override {
    if (mounted_) ::umount2(drive_e_.c_str(), MNT_DETACH);
  }
  // What was appended: the target grew, but not by the whole source.
  void ExpectPartlyAppended() {
    const std::string after = ReadHostFile(drive_e_ + "/b.txt");
    EXPECT_EQ(after.substr(0, 7), "start\r\n");
    EXPECT_GT(after.size(), 7u);
    EXPECT_LT(after.size(), 7 + 600 * kKibibyte);
  }
  ProgramRun RunIn(bool executor, const std::string& keys) {
    ProgramOptions options;
    options.working_directory = machine_.DriveC();
    options.input = keys;
    if (executor) {
      options.args = {"ADD", "BIG.DAT", "E:\\B.TXT", "0", "X"};
      return RunNuvrun(machine_, options);
    }
    return RunHoxnuv(machine_, options);
  }
  TempMachine machine_;
  std::string drive_e_;
  bool mounted_ = false;
};

TEST_F(AddFullDiskTest, ShellReportsTheErrorInALine) {
  const ProgramRun run = RunIn(false, "ADD BIG.DAT E:\\B.TXT\n");
  EXPECT_THAT(run.output, testing::HasSubstr("Working ... An error has occured. Aborting ...\n"));
  ExpectPartlyAppended();
}

TEST_F(AddFullDiskTest, ExecutorEndsWithoutAWord) {
  const ProgramRun run = RunIn(true, "");
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.output, "Working ... ");
  ExpectPartlyAppended();
}

}  // namespace
