// NUVRUN in a real terminal emulator (tmux): a command that only shows a box draws it
// on the terminal and leaves the terminal as it found it. Skipped without tmux.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/test_machine.h"
#include "tests/support/tmux_terminal.h"

namespace executor_test {
namespace {

class ExecutorTerminalTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!TmuxTerminal::Available()) GTEST_SKIP() << "tmux is not installed";
    if (!HostPathExists(NUV_NUVRUN_PATH)) GTEST_SKIP() << "nuvrun is not built";
  }
  static bool WaitForEnd(TmuxTerminal& session) {
    for (int i = 0; i < 100; ++i) {
      if (session.ProgramEnded()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
};

TEST_F(ExecutorTerminalTest, BoxOnlyCommandLeavesTheTerminalAsItWas) {
  TempMachine machine;
  TmuxTerminal session(machine, {NUV_NUVRUN_PATH, "MEM", "0", "X"});
  ASSERT_TRUE(session.WaitFor("But you know that already,")) << session.Screen();
  const std::string with_box = session.Screen();
  EXPECT_NE(with_box.find("Free Memory"), std::string::npos) << with_box;
  // No console window behind the box: its title row would name the program.
  EXPECT_EQ(with_box.find("NUVRUN"), std::string::npos) << with_box;
  session.Press("Enter");
  ASSERT_TRUE(WaitForEnd(session)) << session.Screen();
  EXPECT_EQ(session.ExitStatus(), 0);
  // The terminal's own screen is back: no box, no console window. The program's last
  // output may reach the terminal just after it has ended, so the screen is watched.
  EXPECT_TRUE(session.WaitForGone("Free Memory")) << session.Screen();
  EXPECT_TRUE(session.WaitForGone("NUVRUN")) << session.Screen();
}

// The listing window: its title is the header, it pages, and a key closes it.
TEST_F(ExecutorTerminalTest, ListingPagesAndClosesOnAKey) {
  TempMachine machine;
  const std::string dir = machine.DriveC() + "/many";
  for (int i = 0; i < 30; ++i) WriteHostFile(dir + "/f" + std::to_string(i) + ".txt", "x");
  TmuxTerminal session(machine, {NUV_NUVRUN_PATH, "DIR", "0", "X"}, dir);
  ASSERT_TRUE(session.WaitFor("Press ENTER to continue or ESC to CLOSE")) << session.Screen();
  EXPECT_NE(session.Screen().find(" Directory of C:\\MANY\\*.*"), std::string::npos)
      << session.Screen();
  session.Press("Enter");
  ASSERT_TRUE(session.WaitFor("PRESS ANY KEY TO CLOSE")) << session.Screen();
  EXPECT_NE(session.Screen().find("32 file(s)"), std::string::npos) << session.Screen();
  session.Type("q");
  ASSERT_TRUE(WaitForEnd(session)) << session.Screen();
  EXPECT_EQ(session.ExitStatus(), 0);
  // The terminal's own screen comes back, once the program's last output is through.
  EXPECT_TRUE(session.WaitForGone("file(s)")) << session.Screen();
}

// The progress window of a copy is titled with the names the copy works with: a "."
// source is every file of the current directory and a blank target the current
// directory. The overwrite question holds the window on the screen.
TEST_F(ExecutorTerminalTest, CopyWindowTitleNamesWhatIsCopied) {
  const struct {
    std::vector<std::string> words;
    std::string directory;  // under drive C
    std::string title;
  } cases[] = {
      {{"COPY", ".", "C:\\SAVE"}, "work", "Copy C:\\WORK\\*.* --> C:\\SAVE"},
      {{"COPY", "C:\\WORK\\A.TXT"}, "save", "Copy C:\\WORK\\A.TXT --> C:\\SAVE"},
      {{"MOVE", "C:\\WORK\\A.TXT"}, "save", "MOVE C:\\WORK\\A.TXT --> C:\\SAVE"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    TempMachine machine;
    WriteHostFile(machine.DriveC() + "/work/a.txt", "alpha");
    WriteHostFile(machine.DriveC() + "/save/a.txt", "old");
    std::vector<std::string> command = {NUV_NUVRUN_PATH};
    command.insert(command.end(), c.words.begin(), c.words.end());
    command.insert(command.end(), {"1", "X"});
    TmuxTerminal session(machine, command, machine.DriveC() + "/" + c.directory);
    if (c.words.front() == "MOVE") {
      ASSERT_TRUE(session.WaitFor("Should I continue anyway?")) << session.Screen();
      session.Type("y");
    }
    ASSERT_TRUE(session.WaitFor("OVERWRITE it?")) << session.Screen();
    EXPECT_NE(session.Screen().find(c.title), std::string::npos) << session.Screen();
    session.Type("n");
    ASSERT_TRUE(WaitForEnd(session)) << session.Screen();
    EXPECT_EQ(session.ExitStatus(), 0);
    EXPECT_EQ(ReadHostFile(machine.DriveC() + "/save/a.txt"), "old");
    EXPECT_EQ(ReadHostFile(machine.DriveC() + "/work/a.txt"), "alpha");  // not moved
  }
}

}  // namespace
}  // namespace executor_test
