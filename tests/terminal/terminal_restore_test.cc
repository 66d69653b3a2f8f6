// The terminal display on a pseudo-terminal: a hang-up is the window closing (exit
// 255), and a fatal signal still gives the terminal back in its normal state.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "tests/terminal/tmux_session.h"

namespace {

class PtyProgram {
 public:
  PtyProgram(const TempMachine& machine, const std::string& program,
             unsigned short columns = 80, unsigned short rows = 24) {
    winsize size{rows, columns, 0, 0};
    EXPECT_EQ(openpty(&master_, &slave_, nullptr, nullptr, &size), 0);
    std::string prefix = "NUV_PREFIX=" + machine.prefix();
    pid_ = fork();
    if (pid_ == 0) {
      close(master_);
      rlimit no_core{0, 0};  // the fatal-signal cases must not leave core files
      setrlimit(RLIMIT_CORE, &no_core);
      setsid();
      ioctl(slave_, TIOCSCTTY, 0);
      dup2(slave_, 0);
      dup2(slave_, 1);
      dup2(slave_, 2);
      char* const argv[] = {const_cast<char*>(program.c_str()), nullptr};
      char* const envp[] = {const_cast<char*>("NUV_DISPLAY=terminal"),
                            const_cast<char*>("TERM=xterm-256color"),
                            const_cast<char*>("LANG=C.UTF-8"), const_cast<char*>(prefix.c_str()),
                            nullptr};
      execve(program.c_str(), argv, envp);
      _exit(127);
    }
  }
  ~PtyProgram() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
    if (slave_ >= 0) close(slave_);
  }

  // Reads the terminal until `text` has come or the program stops writing.
  bool ReadUntil(const std::string& text) {
    auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (output_.find(text) == std::string::npos) {
      if (std::chrono::steady_clock::now() > give_up || !ReadSome(200)) return false;
    }
    return true;
  }
  bool ReadSome(int timeout_ms) {
    pollfd fd{master_, POLLIN, 0};
    if (poll(&fd, 1, timeout_ms) <= 0) return true;
    char buffer[4096];
    ssize_t n = read(master_, buffer, sizeof buffer);
    if (n <= 0) return false;
    output_.append(buffer, static_cast<size_t>(n));
    return true;
  }
  // The exit status as waitpid gives it.
  int Wait() {
    int status = 0;
    for (int i = 0; i < 200; ++i) {
      ReadSome(50);
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return status;
      }
    }
    return -1;
  }
  void HangUp() {
    close(master_);
    master_ = -1;
  }
  // Reads until the program has written nothing for a while: it waits for a key.
  void Settle() {
    auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (size_t seen = output_.size() + 1; seen != output_.size();) {
      seen = output_.size();
      if (std::chrono::steady_clock::now() > give_up || !ReadSome(300)) return;
    }
  }
  void Type(const std::string& keys) {
    ssize_t written = write(master_, keys.data(), keys.size());
    EXPECT_EQ(written, static_cast<ssize_t>(keys.size()));
  }
  void Signal(int signal_number) { kill(pid_, signal_number); }
  // The slave side's modes, as the program left them.
  termios Modes() {
    termios modes{};
    tcgetattr(slave_, &modes);
    return modes;
  }
  const std::string& output() const { return output_; }

 private:
  int master_ = -1, slave_ = -1;
  pid_t pid_ = -1;
  std::string output_;
};

TEST(TerminalRestore, HangUpIsTheWindowClosing) {
  TempMachine machine;
  PtyProgram program(machine, ConsoleDrivePath());
  ASSERT_TRUE(program.ReadUntil("Information box")) << program.output();
  program.HangUp();
  int status = program.Wait();
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 255);
}

class TerminalRestoreSignalTest : public testing::TestWithParam<int> {};

TEST_P(TerminalRestoreSignalTest, FatalSignalRestoresTheTerminal) {
  TempMachine machine;
  PtyProgram program(machine, ConsoleDrivePath());
  ASSERT_TRUE(program.ReadUntil("Information box")) << program.output();
  EXPECT_EQ(program.Modes().c_lflag & ICANON, 0u);  // curses has the terminal
  size_t before = program.output().size();
  program.Signal(GetParam());
  int status = program.Wait();
  ASSERT_TRUE(WIFSIGNALED(status)) << status;
  EXPECT_EQ(WTERMSIG(status), GetParam());
  EXPECT_NE(program.output().find("\033[?1049l", before), std::string::npos);
  EXPECT_NE(program.Modes().c_lflag & ICANON, 0u);
  EXPECT_NE(program.Modes().c_lflag & ECHO, 0u);
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminalRestoreSignalTest,
                         testing::Values(SIGTERM, SIGINT, SIGQUIT, SIGSEGV));

struct SizeCase {
  unsigned short columns, rows;
};

class TerminalTooSmallTest : public testing::TestWithParam<SizeCase> {};

// Boxes and the console still work (cut) in a terminal too small for the chrome.
TEST_P(TerminalTooSmallTest, EverythingStillAnswers) {
  TempMachine machine;
  PtyProgram program(machine, ConsoleDrivePath(), GetParam().columns, GetParam().rows);
  // OK, OK, Yes, a line, a key, No to the last question, then the close key.
  for (const char* keys : {"\r", "\r", "y", "abc\r", "k", "n", "\x1c"}) {
    program.Settle();
    program.Type(keys);
  }
  int status = program.Wait();
  ASSERT_TRUE(WIFEXITED(status)) << status << program.output();
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, TerminalTooSmallTest,
                         testing::Values(SizeCase{1, 1}, SizeCase{2, 2}, SizeCase{3, 3},
                                         SizeCase{10, 4}, SizeCase{20, 6}));

}  // namespace
