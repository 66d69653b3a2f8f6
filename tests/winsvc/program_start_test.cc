/*
 * Starts host programs through WinExec on a TempMachine with a drive D: and checks how a DOS
 * command line becomes a host process. Arguments are split at blanks with no shell, DOS paths
 * become host paths, bare names are looked up along PATH, the DOS current directory becomes the
 * working directory, and failures give codes below 32. Further tests cover detached background
 * starts and their listing, module usage counted per machine, the editor used for NOTEPAD and
 * WRITE, the foreground hooks, and ExitWindows. Most started programs write what they saw into the
 * file named by $RECORD, which the test reads back.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <functional>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/dos.h"
#include "platform/program_start_session.h"
#include "platform/windows.h"
#include "tests/support/test_machine.h"
#include "tests/winsvc/winsvc_test_support.h"

namespace {

namespace fs = std::filesystem;

// A host program that writes its working directory and then each argument on a
// line of its own into $RECORD. It is started directly (its #! line names the
// interpreter); no command line ever passes through a shell.
constexpr const char* kRecorder =
    "#!/bin/sh\n"
    "{ pwd; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > \"$RECORD\"\n";

// Splits at newlines; a final newline adds no empty line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

void MakeExecutable(const std::string& path, const std::string& content) {
  WriteHostFile(path, content);
  chmod(path.c_str(), 0755);
}

// Polls every 10 ms for up to 500 tries, about five seconds, waiting for work done by another
// process.
bool WaitUntil(const std::function<bool()>& done) {
  for (int i = 0; i < 500; ++i) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

class ProgramStartTest : public ::testing::Test {
 protected:
  // bin/plain has no execute bit and data/notes.txt is plain text, both for the failure rows. bin
  // comes first in PATH, so a bare rec is found there.
  void SetUp() override {
    d_ = machine_.AddDrive('D');
    MakeExecutable(d_ + "/bin/rec", kRecorder);
    WriteHostFile(d_ + "/bin/plain", "#!/bin/sh\necho not executable\n");
    WriteHostFile(d_ + "/data/notes.txt", "some notes\n");
    fs::create_directories(d_ + "/work");
    machine_.LoadInProcess();
    env_.Set("RECORD", record_);
    env_.Set("PATH", d_ + "/bin:/usr/bin:/bin");
    // WinExec runs programs in the DOS current directory, so every recorded pwd is the host path
    // of D:\WORK unless a test changes it.
    ASSERT_EQ(DosChDir("D:\\WORK"), kDosOk);
  }
  // Ends whatever the tests left running in the background, such as the sleeping copies.
  void TearDown() override { EndSessionPrograms(); }

  std::vector<std::string> Recorded() { return Lines(ReadHostFile(record_)); }
  // The canonical host path of a place under D:, the form the recorded lines are compared with.
  std::string Host(const std::string& relative) { return fs::canonical(d_ + relative).string(); }

  TempMachine machine_;
  ScratchDirectory scratch_;
  // Declared after scratch_, whose path it uses, since members are built in declaration order.
  std::string record_ = scratch_.path() + "/record.txt";
  ScopedEnvironment env_{};
  ScopedWorkingDirectory cwd_;
  std::string d_;
};

TEST_F(ProgramStartTest, ShellMetacharactersArriveLiterally) {
  std::string marker = scratch_.path() + "/marker";
  // Every shell sign arrives as an argument of its own. The marker file must not be created by
  // $(...) or backquotes, and no out.txt may appear through redirection.
  std::string line = "D:\\BIN\\REC.EXE hello ; rm -rf $(touch " + marker + ") `touch " + marker +
                     "` && | > out.txt";
  // WinExec returns 32 or more on success.
  ASSERT_GE(WinExec(line, kSwShowNormal), 32);
  std::vector<std::string> got = Recorded();
  std::vector<std::string> expected = {Host("/work"), "hello", ";", "rm", "-rf", "$(touch",
                                       marker + ")", "`touch", marker + "`", "&&", "|", ">",
                                       "out.txt"};
  EXPECT_EQ(got, expected);
  EXPECT_FALSE(fs::exists(marker));
  EXPECT_FALSE(fs::exists(d_ + "/work/out.txt"));
}

TEST_F(ProgramStartTest, DosPathArgumentsBecomeHostPaths) {
  ASSERT_GE(WinExec("D:\\BIN\\REC.EXE ..\\DATA\\NOTES.TXT D:\\DATA nothere.txt -v /?", kSwShowNormal),
            32);
  std::vector<std::string> expected = {Host("/work"), Host("/data/notes.txt"), Host("/data"),
                                       "nothere.txt", "-v", "/?"};
  EXPECT_EQ(Recorded(), expected);
}

TEST_F(ProgramStartTest, BareNameFoundAlongPath) {
  // The bare name is found along PATH, and the arguments keep their case.
  ASSERT_GE(WinExec("rec Mixed Case", kSwShowNormal), 32);
  std::vector<std::string> expected = {Host("/work"), "Mixed", "Case"};
  EXPECT_EQ(Recorded(), expected);
}

TEST_F(ProgramStartTest, RunsInTheCurrentDirectory) {
  ASSERT_EQ(DosChDir("D:\\DATA"), kDosOk);
  ASSERT_GE(WinExec("D:\\BIN\\REC.EXE", kSwShowNormal), 32);
  EXPECT_EQ(Recorded(), std::vector<std::string>{Host("/data")});
}

struct FailureCase {
  const char* line;
  int expected;
};

TEST_F(ProgramStartTest, FailuresGiveCodesBelow32) {
  // Each row maps a line to the code the test expects. A file without the execute bit, a text file
  // and a directory share one code; a missing file, a missing name and an empty or blank line
  // share another; a missing directory or drive gives a third.
  const FailureCase cases[] = {
      {"D:\\BIN\\PLAIN", 5},           // no execute bit
      {"D:\\DATA\\NOTES.TXT", 5},      // a text file
      {"D:\\BIN\\NOSUCH.EXE", 2},
      {"NOSUCH", 2},
      {"D:\\NODIR\\REC.EXE", 3},
      {"Q:\\REC.EXE", 3},              // no such drive
      {"D:\\DATA", 5},                 // a directory
      {"", 2},
      {"   ", 2},
  };
  for (const FailureCase& c : cases) {
    int result = WinExec(c.line, kSwShowNormal);
    EXPECT_LT(result, 32) << c.line;
    EXPECT_EQ(result, c.expected) << c.line;
  }
  // No row may have started the recorder.
  EXPECT_FALSE(fs::exists(record_));
}

TEST_F(ProgramStartTest, DosProgramWithoutEmulatorFails) {
  // Neither file runs on the host directly, and PATH is cut down to bin, so both starts must give
  // 11.
  WriteHostFile(d_ + "/bin/old.com", std::string("\xb4\x4c\xcd\x21", 4));
  WriteHostFile(d_ + "/bin/app.exe", "MZ" + std::string(100, '\0'));
  ScopedEnvironment no_emulators{{"PATH", d_ + "/bin"}};
  EXPECT_EQ(WinExec("D:\\BIN\\OLD.COM", kSwShowNormal), 11);
  EXPECT_EQ(WinExec("D:\\BIN\\APP.EXE", kSwShowNormal), 11);
}

TEST_F(ProgramStartTest, BackgroundStartIsDetachedAndListed) {
  // The script writes its stdin target, its process group (field 5 of /proc/<pid>/stat) and its
  // pid to a temporary file, then renames it. The rename means WaitUntil never sees a half-written
  // record.
  std::string script =
      "#!/bin/sh\n"
      "{ readlink /proc/$$/fd/0; cut -d' ' -f5 /proc/$$/stat; echo $$; } > \"$RECORD.tmp\"\n"
      "mv \"$RECORD.tmp\" \"$RECORD\"\n"
      "exec sleep 30\n";
  MakeExecutable(d_ + "/bin/waiter", script);
  ASSERT_GE(WinExec("D:\\BIN\\WAITER.EXE", kSwShowMinimized), 32);
  ASSERT_TRUE(WaitUntil([&] { return fs::exists(record_); }));
  std::vector<std::string> got = Recorded();
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0], "/dev/null");
  EXPECT_EQ(got[1], got[2]) << "runs in a process group of its own";

  // The session lists the program under its DOS name, and as minimised because it was started with
  // kSwShowMinimized.
  std::vector<RunningProgram> running = ListSessionPrograms();
  ASSERT_EQ(running.size(), 1u);
  EXPECT_EQ(running[0].module_file_name, "D:\\BIN\\WAITER.EXE");
  EXPECT_TRUE(running[0].minimised);

  EndSessionPrograms();
  EXPECT_TRUE(WaitUntil([] { return ListSessionPrograms().empty(); }));
}

TEST_F(ProgramStartTest, ModuleUsageCountsRunningCopies) {
  // A copy of /bin/sleep named dozer gives a real running program with that module name.
  fs::copy_file("/bin/sleep", d_ + "/bin/dozer");
  chmod((d_ + "/bin/dozer").c_str(), 0755);
  EXPECT_EQ(GetModuleUsage("DOZER.EXE"), 0);
  ASSERT_GE(WinExec("D:\\BIN\\DOZER.EXE 30", kSwShowNa), 32);
  ASSERT_GE(WinExec("dozer 30", kSwMinimize), 32);
  EXPECT_TRUE(WaitUntil([] { return GetModuleUsage("DOZER.EXE") == 2; }));
  // Usage goes by the module's name. A name without extension, or one in another directory, still
  // counts 2, but a different extension counts 0.
  EXPECT_EQ(GetModuleUsage("dozer"), 2);
  EXPECT_EQ(GetModuleUsage("C:\\ELSEWHERE\\DOZER.EXE"), 2);
  EXPECT_EQ(GetModuleUsage("DOZER.COM"), 0);
  EXPECT_EQ(ListSessionPrograms().size(), 2u);
  // The first entry is the kSwShowNa start, which is not minimised.
  EXPECT_FALSE(ListSessionPrograms()[0].minimised);
  EndSessionPrograms();
  EXPECT_TRUE(WaitUntil([] { return GetModuleUsage("DOZER.EXE") == 0; }));
}

// Each prefix is a machine of its own. The copy started with NUV_PREFIX pointing elsewhere is
// counted only there, and the first machine likewise counts only its own copy, though the session
// lists both.
TEST_F(ProgramStartTest, ModuleUsageCountsOnlyCopiesOnTheSameMachine) {
  fs::copy_file("/bin/sleep", d_ + "/bin/dozer");
  chmod((d_ + "/bin/dozer").c_str(), 0755);
  ASSERT_GE(WinExec("D:\\BIN\\DOZER.EXE 30", kSwShowNa), 32);
  {
    ScopedEnvironment other{{"NUV_PREFIX", d_ + "/another-machine"}};
    ASSERT_GE(WinExec("D:\\BIN\\DOZER.EXE 30", kSwShowNa), 32);
    // Seen from the other machine, only its own copy runs.
    EXPECT_TRUE(WaitUntil([] { return GetModuleUsage("DOZER.EXE") == 1; }));
  }
  EXPECT_TRUE(WaitUntil([] { return GetModuleUsage("DOZER.EXE") == 1; }));
  EXPECT_EQ(ListSessionPrograms().size(), 2u);
  EndSessionPrograms();
  EXPECT_TRUE(WaitUntil([] { return GetModuleUsage("DOZER.EXE") == 0; }));
}

TEST_F(ProgramStartTest, NotepadOpensTheUsersEditor) {
  // VISUAL holds a program and one argument, and EDITOR is unset so VISUAL must be the one used.
  // WIN.INI is found in C:\WINDOWS.
  ScopedEnvironment editor{{"VISUAL", d_ + "/bin/rec --wait"}, {"EDITOR", std::nullopt}};
  ASSERT_GE(WinExec("NOTEPAD.EXE WIN.INI", kSwShowNormal), 32);
  std::vector<std::string> expected = {
      Host("/work"), "--wait", fs::canonical(machine_.DriveC() + "/WINDOWS/WIN.INI").string()};
  EXPECT_EQ(Recorded(), expected);
}

// A Linux program named write (util-linux messages users) is not the Windows editor.
TEST_F(ProgramStartTest, WriteFallsBackToEditorVariable) {
  MakeExecutable(d_ + "/bin/write", "#!/bin/sh\necho wrong program > \"$RECORD\"\n");
  // VISUAL names no program, so EDITOR is used. The write script must not run even though bin
  // comes first in PATH.
  ScopedEnvironment editor{{"VISUAL", "no-such-editor-here"}, {"EDITOR", d_ + "/bin/rec"}};
  ASSERT_GE(WinExec("write ..\\data\\notes.txt", kSwShowNormal), 32);
  std::vector<std::string> expected = {Host("/work"), Host("/data/notes.txt")};
  EXPECT_EQ(Recorded(), expected);
}

TEST_F(ProgramStartTest, ForegroundHooksSurroundTheProgram) {
  // Static so the captureless hook lambdas can reach it.
  static std::vector<std::string> calls;
  calls.clear();
  ForegroundHooks hooks;
  hooks.suspend = [] { calls.push_back("suspend"); };
  hooks.resume = [] { calls.push_back("resume"); };
  SetForegroundHooks(hooks);
  ASSERT_GE(WinExec("D:\\BIN\\REC.EXE", kSwShowNormal), 32);
  ASSERT_GE(WinExec("D:\\BIN\\REC.EXE", kSwShowMinimized), 32);  // no terminal taken
  // Empty hooks are installed again so that later tests run without these.
  SetForegroundHooks(ForegroundHooks{});
  // Only the normal start takes the terminal, so exactly one suspend and one resume are recorded.
  EXPECT_EQ(calls, (std::vector<std::string>{"suspend", "resume"}));
}

// Ending Windows asks the session's background programs to end, then exits with 0.
TEST_F(ProgramStartTest, ExitWindowsEndsBackgroundProgramsAndExits) {
  MakeExecutable(d_ + "/bin/waiter",
                 "#!/bin/sh\necho $$ > \"$RECORD.tmp\"\nmv \"$RECORD.tmp\" \"$RECORD\"\n"
                 "exec sleep 30\n");
  // ExitWindows ends the calling process, so it runs in a child. Exit code 3 means the start
  // failed, and 4 means ExitWindows returned.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (WinExec("D:\\BIN\\WAITER.EXE", kSwShowMinimized) < 32) _exit(3);
    // Waits up to about five seconds for the waiter to record its pid before ending Windows.
    for (int i = 0; i < 500 && access(record_.c_str(), F_OK) != 0; ++i) usleep(10000);
    ExitWindows(false);
    _exit(4);  // not reached
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  std::vector<std::string> got = Recorded();
  ASSERT_EQ(got.size(), 1u);
  pid_t waiter = std::stoi(got[0]);
  // The waiter counts as gone once signalling it fails with ESRCH.
  EXPECT_TRUE(WaitUntil([&] { return kill(waiter, 0) != 0 && errno == ESRCH; }));
}

}  // namespace
