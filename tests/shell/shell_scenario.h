// Helpers for the shell's scenario tests: a temporary machine with the shell's files
// in it, and runs of the real hoxnuv in the plain display with a script of keys.
#pragma once

#include <dirent.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/test_machine.h"

namespace shell_test {

// Runs of the shell in these tests are serialised against the tests that count
// running copies of the shell (first and second instance): those take the lock
// exclusively, every other run shares it.
class ShellRunLock {
 public:
  explicit ShellRunLock(bool exclusive) {
    fd_ = ::open("/tmp/nuv-shell-scenario.lock", O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd_ >= 0) ::flock(fd_, exclusive ? LOCK_EX : LOCK_SH);
  }
  ~ShellRunLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  ShellRunLock(const ShellRunLock&) = delete;
  ShellRunLock& operator=(const ShellRunLock&) = delete;

 private:
  int fd_ = -1;
};

// A machine for one scenario: drive C with a working directory C:\WORK, in which the
// shell starts.
class ShellMachine {
 public:
  ShellMachine() { WriteHostFile(machine_.DriveC() + "/WORK/.keep", ""); }

  TempMachine& machine() { return machine_; }
  std::string C(const std::string& relative) const {
    return machine_.DriveC() + "/" + relative;
  }
  // NUV.INI in C:\NUV, where the shell looks last (and where it is installed).
  void WriteSettings(const std::string& text) { WriteHostFile(C("NUV/NUV.INI"), text); }
  void WriteSystemIni(const std::string& text) { WriteHostFile(C("WINDOWS/SYSTEM.INI"), text); }
  void WriteWinIni(const std::string& text) { WriteHostFile(C("WINDOWS/WIN.INI"), text); }
  // A host program: a script run directly by the kernel through its #! line.
  void WriteScript(const std::string& relative, const std::string& text) {
    WriteHostFile(C(relative), text);
    ::chmod(C(relative).c_str(), 0755);
  }

  ProgramRun Run(const std::string& keys, std::vector<std::string> args = {},
                 bool exclusive = false) {
    ShellRunLock lock(exclusive);
    ProgramOptions options;
    options.input = keys;
    options.args = std::move(args);
    options.working_directory = C("WORK");
    options.timeout_seconds = 30;
    // The editors and pagers a command might open must never wait for a person.
    options.env["EDITOR"] = "/bin/true";
    options.env["VISUAL"] = "/bin/true";
    options.env["PAGER"] = "/bin/cat";
    for (const auto& [name, value] : env) options.env[name] = value;
    return RunHoxnuv(machine_, options);
  }

  // Extra environment for the runs (PATH, for one).
  std::map<std::string, std::string> env;

 private:
  TempMachine machine_;
};

// Runs as the only copy of the shell: copies started by other test programs at the
// same moment make this one a second copy, so a run that did not see itself as the
// first is repeated a few times.
// How many processes of this user run a program file named hoxnuv.
inline int RunningShellCopies() {
  int count = 0;
  DIR* proc = ::opendir("/proc");
  if (proc == nullptr) return 0;
  while (dirent* entry = ::readdir(proc)) {
    if (entry->d_name[0] < '0' || entry->d_name[0] > '9') continue;
    char target[4096];
    const std::string link = std::string("/proc/") + entry->d_name + "/exe";
    const ssize_t n = ::readlink(link.c_str(), target, sizeof target - 1);
    if (n <= 0) continue;
    const std::string path(target, static_cast<size_t>(n));
    if (path.size() >= 7 && path.compare(path.size() - 7, 7, "/hoxnuv") == 0) ++count;
  }
  ::closedir(proc);
  return count;
}

// Runs the shell as the only copy on the machine. Copies started by other test
// programs at the same moment make it a second copy, so such a run is repeated a few
// times; when copies that are no part of this test keep running, the test is skipped.
#define RUN_AS_ONLY_COPY(run, machine, keys, args, first_copy_marker)                    \
  do {                                                                                  \
    for (int attempt = 0; attempt < 5; ++attempt) {                                     \
      run = (machine).Run(keys, args, /*exclusive=*/true);                              \
      if (run.output.find(first_copy_marker) != std::string::npos) break;               \
      ::usleep(300000);                                                                 \
    }                                                                                   \
    if (run.output.find(first_copy_marker) == std::string::npos &&                     \
        RunningShellCopies() > 0) {                                                     \
      GTEST_SKIP() << "another copy of hoxnuv runs on this machine";                    \
    }                                                                                   \
  } while (false)

// Keys for a list of typed lines, each ended by Enter.
inline std::string Lines(const std::vector<std::string>& lines) {
  std::string keys;
  for (const std::string& line : lines) keys += line + "\r";
  return keys;
}

// How often `needle` occurs in `text`.
inline int Count(const std::string& text, const std::string& needle) {
  int count = 0;
  for (size_t at = text.find(needle); at != std::string::npos;
       at = text.find(needle, at + needle.size())) {
    ++count;
  }
  return count;
}

// True when the texts occur in `text` in this order.
inline bool InOrder(const std::string& text, const std::vector<std::string>& parts) {
  size_t at = 0;
  for (const std::string& part : parts) {
    at = text.find(part, at);
    if (at == std::string::npos) return false;
    at += part.size();
  }
  return true;
}

// One scripted session: what is set up, the keys typed, and what the transcript must
// show (in this order) and must not show.
struct Scenario {
  std::string name;
  std::string keys;
  std::vector<std::string> expected;
  std::vector<std::string> absent = {};
  std::function<void(ShellMachine&)> setup = nullptr;
};

inline void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.name; }

// The test name of a table row: its `name` field.
template <typename Case>
std::string CaseName(const testing::TestParamInfo<Case>& row) {
  return row.param.name;
}
inline std::string ScenarioName(const testing::TestParamInfo<Scenario>& row) {
  return CaseName(row);
}

inline void CheckScenario(const Scenario& scenario) {
  ShellMachine machine;
  if (scenario.setup) scenario.setup(machine);
  const ProgramRun run = machine.Run(scenario.keys);
  EXPECT_TRUE(InOrder(run.output, scenario.expected)) << run.output << run.errors;
  for (const std::string& absent : scenario.absent) {
    EXPECT_EQ(run.output.find(absent), std::string::npos) << absent << "\n" << run.output;
  }
}

}  // namespace shell_test
