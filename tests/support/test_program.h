// The shell's program interface as the handler tests use it: the shell's console
// reports over a settings record of the test's own, which each test starts afresh.
#pragma once

#include <string>

#include "commands/program_interface.h"
#include "shell/shell_program.h"

namespace test_support {

struct TestSettings : CommandSettings {
  std::string SettingsPath = "C:\\NUV\\NUV.INI";
};

// The record the program below reads; ResetTestProgram gives it its defaults.
TestSettings& TestProgramSettings();
ProgramInterface& TestProgram();
void ResetTestProgram();

}  // namespace test_support

using test_support::TestProgram;
using test_support::TestProgramSettings;
