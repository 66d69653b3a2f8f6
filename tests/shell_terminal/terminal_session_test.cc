// The shell in a real terminal emulator (tmux): typing, recall and leaving. Skipped
// when tmux is not installed.
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/test_machine.h"

extern char** environ;

namespace {

// Runs a program with arguments (never through a shell) and returns its output.
// Without `capture` the output goes nowhere: a program that leaves a server behind
// (tmux new-session) would otherwise keep the pipe open.
std::string RunTool(const std::vector<std::string>& args, int* exit_code = nullptr,
                    bool capture = true) {
  int out[2];
  if (::pipe(out) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (capture) {
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  } else {
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  }
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addclose(&actions, out[1]);
  std::vector<char*> argv;
  std::vector<std::string> copy = args;
  for (std::string& a : copy) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t got; rc == 0 && (got = ::read(out[0], buffer, sizeof buffer)) > 0;) {
    text.append(buffer, static_cast<size_t>(got));
  }
  ::close(out[0]);
  int status = 0;
  if (rc == 0) ::waitpid(pid, &status, 0);
  if (exit_code != nullptr) *exit_code = rc == 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return text;
}

bool HaveTmux() {
  int code = -1;
  RunTool({"tmux", "-V"}, &code);
  return code == 0;
}

// One tmux server of its own with one window running hoxnuv in the terminal display.
class TerminalSession {
 public:
  explicit TerminalSession(const TempMachine& machine)
      : socket_("nuv-shell-test-" + std::to_string(::getpid())) {
    RunTool({"tmux", "-L", socket_, "-f", "/dev/null", "new-session", "-d", "-x", "100", "-y",
             "30", "-c", machine.DriveC(), "-e", "NUV_PREFIX=" + machine.prefix(), "-e",
             "NUV_DISPLAY=terminal", "-e", "TERM=xterm-256color", NUV_HOXNUV_PATH},
            nullptr, /*capture=*/false);
    RunTool({"tmux", "-L", socket_, "set-option", "-g", "remain-on-exit", "on"});
  }
  ~TerminalSession() { RunTool({"tmux", "-L", socket_, "kill-server"}); }
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  void Type(const std::string& text) {
    RunTool({"tmux", "-L", socket_, "send-keys", "-l", text});
  }
  void Press(const std::string& key) { RunTool({"tmux", "-L", socket_, "send-keys", key}); }
  std::string Screen() {
    return RunTool({"tmux", "-L", socket_, "capture-pane", "-p"});
  }
  bool PaneDead() {
    return RunTool({"tmux", "-L", socket_, "display-message", "-p", "#{pane_dead}"})
               .starts_with("1");
  }
  // Waits until the screen shows `text`.
  bool WaitFor(const std::string& text) {
    for (int i = 0; i < 100; ++i) {
      if (Screen().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

 private:
  std::string socket_;
};

class TerminalTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  }
};

// The terminal display draws the window caption in its title row; without it the
// console fell back to the plain display and there is nothing to test here.
#define REQUIRE_TERMINAL_DISPLAY(session)                                    \
  do {                                                                       \
    if (!(session).WaitFor("HOX")) {                                         \
      GTEST_SKIP() << "the terminal display is not available in this build"; \
    }                                                                        \
  } while (false)

TEST_F(TerminalTest, TypesARecallsAndLeaves) {
  TempMachine machine;
  TerminalSession session(machine);
  REQUIRE_TERMINAL_DISPLAY(session);
  ASSERT_TRUE(session.WaitFor("C:\\>")) << session.Screen();

  session.Type("pwd");
  session.Press("Enter");
  ASSERT_TRUE(session.WaitFor("Current Directory = C:\\")) << session.Screen();

  session.Type("!!");
  session.Press("Enter");
  for (int i = 0; i < 50 && session.Screen().find("PWD") == std::string::npos; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_THAT(session.Screen(), testing::HasSubstr("PWD"));

  session.Type("exit");
  session.Press("Enter");
  ASSERT_TRUE(session.WaitFor("EXIT HOXNUV")) << session.Screen();
  session.Type("y");
  bool ended = false;
  for (int i = 0; i < 100 && !(ended = session.PaneDead()); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_TRUE(ended) << session.Screen();
}

TEST_F(TerminalTest, EditingWithBackspace) {
  TempMachine machine;
  TerminalSession session(machine);
  REQUIRE_TERMINAL_DISPLAY(session);
  ASSERT_TRUE(session.WaitFor("C:\\>")) << session.Screen();
  session.Type("say hellp");
  session.Press("BSpace");
  session.Type("o");
  session.Press("Enter");
  ASSERT_TRUE(session.WaitFor("HELLO")) << session.Screen();
}

TEST_F(TerminalTest, AHostProgramGetsTheTerminalAndTheConsoleComesBack) {
  TempMachine machine;
  const std::string marker = machine.DriveC() + "/asked.txt";
  WriteHostFile(machine.DriveC() + "/ASK",
                "#!/bin/sh\nprintf 'Name? '\nread name\nprintf '%s\\n' \"$name\" > '" + marker +
                    "'\n");
  ::chmod((machine.DriveC() + "/ASK").c_str(), 0755);
  TerminalSession session(machine);
  REQUIRE_TERMINAL_DISPLAY(session);
  ASSERT_TRUE(session.WaitFor("C:\\>")) << session.Screen();
  session.Type("ask");
  session.Press("Enter");
  ASSERT_TRUE(session.WaitFor("Name?")) << session.Screen();
  session.Type("Ada Lovelace");
  session.Press("Enter");
  // The program's screen stays until a key brings the console back.
  ASSERT_TRUE(session.WaitFor("[Press any key to return to the console]")) << session.Screen();
  session.Type("q");
  ASSERT_TRUE(session.WaitFor("C:\\>")) << session.Screen();
  session.Type("pwd");
  session.Press("Enter");
  EXPECT_TRUE(session.WaitFor("Current Directory = C:\\")) << session.Screen();
  EXPECT_EQ(ReadHostFile(marker), "Ada Lovelace\n");
}

}  // namespace
