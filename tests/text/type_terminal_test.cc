// TYPE's page prompt in a real terminal emulator (tmux), with the shell in its terminal
// display. Skipped when tmux or the shell is missing.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "tests/support/test_machine.h"

extern char** environ;

namespace {
using ::testing::HasSubstr;
using ::testing::Not;

constexpr std::string_view kPrompt = "Press any key to continue, or ESC to end ...";

// Runs tmux with `args`, no shell between, and returns its output. The call that starts
// the server gets no pipe, which the server would otherwise hold open.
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

class TypeTerminalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HostPathExists(NUV_HOXNUV_PATH)) GTEST_SKIP() << "hoxnuv is not built";
    int code = -1;
    Tmux({"-V"}, &code);
    if (code != 0) GTEST_SKIP() << "tmux is not installed";
    std::string text;
    for (int i = 1; i <= 40; ++i) text += "row" + std::to_string(i) + "\r\n";
    WriteHostFile(machine_.DriveC() + "/long.txt", text);
    Tmux({"-L", socket_, "-f", "/dev/null", "new-session", "-d", "-x", "100", "-y", "30", "-c",
          machine_.DriveC(), "-e", "NUV_PREFIX=" + machine_.prefix(), "-e",
          "NUV_DISPLAY=terminal", "-e", "TERM=xterm-256color", NUV_HOXNUV_PATH});
  }
  void TearDown() override { Tmux({"-L", socket_, "kill-server"}); }

  void Type(const std::string& text) { Tmux({"-L", socket_, "send-keys", "-l", text}); }
  void Press(const std::string& key) { Tmux({"-L", socket_, "send-keys", key}); }
  std::string Screen() { return Tmux({"-L", socket_, "capture-pane", "-p"}); }
  // True once the screen shows `text` after the last `after` (within five seconds).
  bool WaitFor(std::string_view text, std::string_view after = "") {
    for (int i = 0; i < 100; ++i) {
      const std::string screen = Screen();
      const size_t from = after.empty() ? 0 : screen.rfind(after);
      if (from != std::string::npos && screen.find(text, from) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

  TempMachine machine_;
  std::string socket_ = "nuv-type-test-" + std::to_string(::getpid());
};

TEST_F(TypeTerminalTest, PagesWithAnyKeyAndStopsWithEscape) {
  ASSERT_TRUE(WaitFor("C:\\>")) << Screen();
  Type("type long.txt");
  Press("Enter");
  ASSERT_TRUE(WaitFor(kPrompt)) << Screen();
  EXPECT_THAT(Screen(), HasSubstr("row19"));
  EXPECT_THAT(Screen(), Not(HasSubstr("row20")));
  Type("x");
  ASSERT_TRUE(WaitFor(kPrompt, "row38")) << Screen();
  Press("Escape");
  ASSERT_TRUE(WaitFor("C:\\>", "row38")) << Screen();
  EXPECT_THAT(Screen(), Not(HasSubstr("row39")));
}
}  // namespace
