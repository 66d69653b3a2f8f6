// The program runner and the temporary prefix that every scenario test relies on.
#include <sys/stat.h>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "tests/support/test_machine.h"

namespace {

TEST(RunProgramTest, FeedsInputAndCapturesOutput) {
  TempMachine machine;
  // cat copies its input unchanged, so this shows the CRLF key script arrives byte for byte.
  const ProgramRun run = RunProgram("/bin/cat", machine, {.input = "dir\r\nexit\r\n"});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_FALSE(run.timed_out);
  EXPECT_EQ(run.output, "dir\r\nexit\r\n");
  EXPECT_EQ(run.errors, "");
}

TEST(RunProgramTest, InputLargerThanAPipeIsDeliveredWhole) {
  TempMachine machine;
  // One MiB is larger than a pipe buffer, so the runner must write input while it reads output, or
  // both sides would block.
  const std::string input(1 << 20, 'x');
  const ProgramRun run = RunProgram("/bin/cat", machine, {.input = input});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.output.size(), input.size());
  EXPECT_EQ(run.output, input);
}

TEST(RunProgramTest, ReportsExitCodeAndStandardError) {
  TempMachine machine;
  // Only the stderr redirection separates the two streams, which shows they are captured apart.
  const ProgramRun run =
      RunProgram("/bin/sh", machine, {.args = {"-c", "echo oops >&2; exit 3"}});
  EXPECT_EQ(run.exit_code, 3);
  EXPECT_EQ(run.output, "");
  EXPECT_EQ(run.errors, "oops\n");
}

TEST(RunProgramTest, PassesPrefixDisplayAndExtraEnvironment) {
  TempMachine machine;
  const ProgramRun run = RunProgram(
      "/bin/sh", machine,
      {.args = {"-c", "printf '%s|%s|%s' \"$NUV_PREFIX\" \"$NUV_DISPLAY\" \"$EXTRA\""},
       .env = {{"EXTRA", "a b;c"}}});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.output, machine.prefix() + "|plain|a b;c");
}

TEST(RunProgramTest, ArgumentsAreNeverInterpretedByAShell) {
  TempMachine machine;
  // echo receives each argument literally; no expansion, splitting or globbing takes place.
  const ProgramRun run =
      RunProgram("/bin/echo", machine, {.args = {"$HOME", "a;b", "*", "`x`"}});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.output, "$HOME a;b * `x`\n");
}

TEST(RunProgramTest, RunsInTheGivenWorkingDirectory) {
  TempMachine machine;
  const ProgramRun run =
      RunProgram("/bin/pwd", machine, {.working_directory = machine.DriveC()});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.output, machine.DriveC() + "\n");
}

TEST(RunProgramTest, MissingProgramCannotStart) {
  TempMachine machine;
  const ProgramRun run = RunProgram(machine.prefix() + "/no-such-program", machine, {});
  // 127 together with "cannot start" on standard error is how the runner reports a program that
  // could not run.
  EXPECT_EQ(run.exit_code, 127);
  EXPECT_NE(run.errors.find("cannot start"), std::string::npos);
}

TEST(RunProgramTest, ProgramThatIgnoresItsInputStillEnds) {
  TempMachine machine;
  const std::string input(1 << 20, 'x');
  // true exits without reading, so feeding 1 MiB must not hang on the full pipe nor fail the run.
  const ProgramRun run = RunProgram("/bin/true", machine, {.input = input});
  EXPECT_EQ(run.exit_code, 0);
}

TEST(RunProgramTest, TimeoutKillsTheProgramAndFailsTheRun) {
  TempMachine machine;
  ProgramRun run;
  // The child starts a grandchild in its group; both must go.
  EXPECT_NONFATAL_FAILURE(
      run = RunProgram("/bin/sh", machine,
                       {.args = {"-c", "sleep 30 & sleep 30"}, .timeout_seconds = 1}),
      "did not end within 1 s");
  EXPECT_TRUE(run.timed_out);
  EXPECT_EQ(run.exit_code, -1);
}

TEST(RunProgramTest, ProgramLeavingABackgroundChildIsNotWaitedFor) {
  TempMachine machine;
  const auto start = std::chrono::steady_clock::now();
  const ProgramRun run = RunProgram(
      "/bin/sh", machine, {.args = {"-c", "echo done; sleep 8 & exit 0"}, .timeout_seconds = 15});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.output, "done\n");
  // The run ends within 4 s even though the background sleep lasts 8, so the runner does not wait
  // for what the program leaves behind.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
}

TEST(TempMachineTest, MakesDriveCAndRemovesEverything) {
  std::string prefix, extra;
  {
    TempMachine machine;
    prefix = machine.prefix();
    EXPECT_TRUE(HostPathExists(machine.DriveC()));
    extra = machine.AddDrive('d');
    EXPECT_TRUE(HostPathExists(extra));
    // A read-only directory with a file in it must not stop the clean-up.
    WriteHostFile(machine.DriveC() + "/RO/SUB/FILE.TXT", "x");
    // Mode 0500 removes write permission, so removal works only because the destructor first opens
    // the tree up again.
    ASSERT_EQ(::chmod((machine.DriveC() + "/RO/SUB").c_str(), 0500), 0);
    ASSERT_EQ(::chmod((machine.DriveC() + "/RO").c_str(), 0500), 0);
  }
  EXPECT_FALSE(HostPathExists(prefix));
  EXPECT_FALSE(HostPathExists(extra));
}

TEST(TempMachineTest, PlatformIniHoldsDrivesAndAppendedLines) {
  TempMachine machine;
  const std::string d = machine.AddDrive('D');
  const std::string e = machine.AddDrive('e');
  machine.AppendPlatformIni("[clock]\noffset=60");
  const std::string ini = ReadHostFile(machine.prefix() + "/platform.ini");
  // C comes first, drives follow in the order they were added, and the appended text gains its
  // final newline.
  EXPECT_EQ(ini, "[drives]\nC=" + machine.DriveC() + "\nD=" + d + "\nE=" + e +
                     "\n[clock]\noffset=60\n");
}

TEST(HostFileTest, WriteCreatesParentsAndReadsBackBinary) {
  TempMachine machine;
  const std::string path = machine.DriveC() + "/A/B/DATA.BIN";
  // The explicit length 6 keeps the embedded NUL, and CR LF plus 0xff check that no newline
  // translation happens.
  const std::string content("a\0b\r\n\xff", 6);
  WriteHostFile(path, content);
  EXPECT_EQ(ReadHostFile(path), content);
}

}  // namespace
