// Helpers for the shell's scenario tests: a temporary machine with the shell's files
// in it, and runs of the real hoxnuv in the plain display with a script of keys.
#pragma once

#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/test_machine.h"
#include "tests/support/transcript.h"

namespace shell_test {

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

  ProgramRun Run(const std::string& keys, std::vector<std::string> args = {}) {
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

// A file the build put beside the programs (the help text and the like): what the
// shell shows of it. "" when it is missing, which fails the comparison.
inline std::string DataFile(const std::string& name) {
  std::ifstream in(std::string(NUV_DATA_DIR) + "/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The box SAY shows with `text`, as the plain display writes it.
inline std::string SayBox(const std::string& text) {
  return ".-- BOX ** USER MESSAGE BOX ** [stop]\n| " + text + "\n'-- OK -> OK\n";
}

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

// One scripted session: what is set up, the keys typed, the whole output of each
// typed line, and what the transcript must not show anywhere.
struct Scenario {
  std::string name;
  std::string keys;
  std::vector<ExpectedBlock> blocks;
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
  ExpectBlocks(run.output, scenario.blocks);
  EXPECT_EQ(run.errors, "");
  for (const std::string& absent : scenario.absent) {
    EXPECT_EQ(run.output.find(absent), std::string::npos) << absent << "\n" << run.output;
  }
}

}  // namespace shell_test
