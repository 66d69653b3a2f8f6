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
  void WritePlatformIni() const;

  std::string prefix_;
  std::vector<std::string> extra_dirs_;
  std::vector<std::string> drive_lines_;  // "D=/tmp/..." of [drives]
  std::string extra_ini_;
  std::string host_cwd_before_load_;      // restored when the machine goes away
  std::string prefix_env_before_load_;
  bool had_prefix_env_ = false;
  bool loaded_ = false;
};

// Writes `content` to a host file, creating parent directories.
void WriteHostFile(const std::string& path, const std::string& content);
// The whole file; a file that cannot be read fails the test and gives "".
std::string ReadHostFile(const std::string& path);
bool HostPathExists(const std::string& path);

struct ProgramRun {
  // The exit status; 128 + n when ended by signal n; 127 when it could not start;
  // -1 when it ran out of time (and was killed).
  int exit_code = -1;
  bool timed_out = false;
  std::string output;  // standard output (the plain display's transcript)
  std::string errors;  // standard error
};

struct ProgramOptions {
  std::vector<std::string> args{};
  std::string input{};                       // standard input (keys)
  std::string working_directory{};           // host directory; "" keeps the test's
  std::map<std::string, std::string> env{};  // added to / replacing the environment
  int timeout_seconds = 60;
};

// Runs a program without a shell, NUV_DISPLAY=plain and NUV_PREFIX from `machine`.
// Standard input is fed from `input` and then closed. A run that outlives its timeout
// is killed (with everything it started in its process group) and fails the test.
ProgramRun RunProgram(const std::string& program, const TempMachine& machine,
                      const ProgramOptions& options);
ProgramRun RunHoxnuv(const TempMachine& machine, const ProgramOptions& options);
ProgramRun RunNuvrun(const TempMachine& machine, const ProgramOptions& options);
