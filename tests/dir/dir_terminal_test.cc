// The page prompts of DIR and of the tree listing in a real terminal emulator (tmux),
// with the shell in its terminal display. Skipped when tmux is not installed.
#include <fcntl.h>
#include <spawn.h>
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

using ::testing::HasSubstr;
using ::testing::Not;

// Runs tmux with `args` (no shell between) and returns what it printed. The command
// that starts the server gets no pipe: the server would hold it open for its life.
std::string Tmux(std::vector<std::string> args, int* exit_code = nullptr) {
  const bool starts_server = args.size() > 4 && args[4] == "new-session";
  args.insert(args.begin(), "tmux");
  int out[2];
  if (::pipe2(out, O_CLOEXEC) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (starts_server) {
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  } else {
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  }
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int rc = posix_spawnp(&pid, "tmux", &actions, nullptr, argv.data(), environ);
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

// A tmux server of its own, one 100x30 window running the shell in `directory`.
class Terminal {
 public:
  Terminal(const TempMachine& machine, const std::string& directory)
      : socket_("nuv-dir-test-" + std::to_string(::getpid())) {
    Tmux({"-L", socket_, "-f", "/dev/null", "new-session", "-d", "-x", "100", "-y", "30", "-c",
          directory, "-e", "NUV_PREFIX=" + machine.prefix(), "-e", "NUV_DISPLAY=terminal", "-e",
          "TERM=xterm-256color", NUV_HOXNUV_PATH});
  }
  ~Terminal() { Tmux({"-L", socket_, "kill-server"}); }
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  void Type(const std::string& text) { Tmux({"-L", socket_, "send-keys", "-l", text}); }
  void Press(const std::string& key) { Tmux({"-L", socket_, "send-keys", key}); }
  std::string Screen() { return Tmux({"-L", socket_, "capture-pane", "-p"}); }
  // True once the screen shows `text` after `after` (within five seconds). The
  // captured screen has no blanks at the ends of its rows.
  bool WaitFor(const std::string& text, const std::string& after = "") {
    for (int i = 0; i < 100; ++i) {
      const std::string screen = Screen();
      const size_t from = after.empty() ? 0 : screen.rfind(after);
      if (from != std::string::npos && screen.find(text, from) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

 private:
  std::string socket_;
};

class DirTerminalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HostPathExists(NUV_HOXNUV_PATH)) GTEST_SKIP() << "hoxnuv is not built";
    int code = -1;
    Tmux({"-V"}, &code);
    if (code != 0) GTEST_SKIP() << "tmux is not installed";
    for (int i = 10; i < 40; ++i) {
      WriteHostFile(machine_.DriveC() + "/w/f" + std::to_string(i) + ".txt", "1");
    }
  }
  TempMachine machine_;
};

TEST_F(DirTerminalTest, DirPagePromptGoesOnWithEnterAndStopsWithEscape) {
  Terminal terminal(machine_, machine_.DriveC() + "/w");
  ASSERT_TRUE(terminal.WaitFor("C:\\W>")) << terminal.Screen();
  terminal.Type("dir");
  terminal.Press("Enter");
  ASSERT_TRUE(terminal.WaitFor("Press ENTER to continue or ESC to end ...")) << terminal.Screen();
  EXPECT_THAT(terminal.Screen(), Not(HasSubstr("F28.TXT")));
  terminal.Press("Enter");
  ASSERT_TRUE(terminal.WaitFor("bytes free")) << terminal.Screen();
  EXPECT_THAT(terminal.Screen(), HasSubstr("     32 file(s)"));

  terminal.Type("dir");
  terminal.Press("Enter");
  ASSERT_TRUE(terminal.WaitFor("ESC to end ...", "bytes free")) << terminal.Screen();
  terminal.Press("Escape");
  ASSERT_TRUE(terminal.WaitFor("C:\\W>", "ESC to end ...")) << terminal.Screen();
  EXPECT_THAT(terminal.Screen(), Not(HasSubstr("file(s)")));
}

TEST_F(DirTerminalTest, TreeListingPagePromptStopsWithEscape) {
  Terminal terminal(machine_, machine_.DriveC() + "/w");
  ASSERT_TRUE(terminal.WaitFor("C:\\W>")) << terminal.Screen();
  terminal.Type("dir *.txt /s");
  terminal.Press("Enter");
  ASSERT_TRUE(terminal.WaitFor("Press ENTER to continue, or ESC to finish ..."))
      << terminal.Screen();
  terminal.Press("Escape");
  ASSERT_TRUE(terminal.WaitFor("C:\\W>", "ESC to finish ...")) << terminal.Screen();
  EXPECT_THAT(terminal.Screen(), Not(HasSubstr("files, occupying")));
}

}  // namespace
