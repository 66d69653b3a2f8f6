// Test helpers: a temporary machine prefix, and running the real programs in the
// plain display with a script of keys.
#pragma once

#include <map>
#include <string>
#include <vector>

// A temporary NUV_PREFIX (removed again at the end) with drive C in it and optional
// extra drives mapped to temporary host directories.
class TempMachine {
 public:
  TempMachine();
  ~TempMachine();
  TempMachine(const TempMachine&) = delete;
  TempMachine& operator=(const TempMachine&) = delete;

  const std::string& prefix() const { return prefix_; }
  // Host path of drive C's root (created on construction).
  std::string DriveC() const { return prefix_ + "/drive_c"; }
  // Maps `letter` to a new empty host directory and returns that directory.
  std::string AddDrive(char letter);
  // Extra lines for platform.ini, written before the first load (e.g. "[clock]").
  void AppendPlatformIni(const std::string& text);
  // Sets NUV_PREFIX and loads the machine into this process (for in-process tests);
  // the current directory becomes C:\.
  void LoadInProcess();

 private:
  std::string prefix_;
  std::vector<std::string> extra_dirs_;
};

// Writes `content` to a host file, creating parent directories.
void WriteHostFile(const std::string& path, const std::string& content);
std::string ReadHostFile(const std::string& path);
bool HostPathExists(const std::string& path);

struct ProgramRun {
  int exit_code = -1;
  std::string output;  // standard output (the plain display's transcript)
  std::string errors;  // standard error
};

struct ProgramOptions {
  std::vector<std::string> args;
  std::string input;                       // standard input (keys)
  std::string working_directory;           // host directory; "" keeps the test's
  std::map<std::string, std::string> env;  // added to / replacing the environment
  int timeout_seconds = 60;
};

// Runs a program without a shell, NUV_DISPLAY=plain and NUV_PREFIX from `machine`.
ProgramRun RunProgram(const std::string& program, const TempMachine& machine,
                      const ProgramOptions& options);
ProgramRun RunHoxnuv(const TempMachine& machine, const ProgramOptions& options);
ProgramRun RunNuvrun(const TempMachine& machine, const ProgramOptions& options);
