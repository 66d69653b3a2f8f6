/*
 * Function-local statics hold one settings record and one ShellProgram built over it; a reset
 * assigns defaults to that same record.
 */
#include "tests/support/test_program.h"

namespace test_support {

TestSettings& TestProgramSettings() {
  static TestSettings settings;
  return settings;
}

ProgramInterface& TestProgram() {
  static ShellProgram program(TestProgramSettings(), TestProgramSettings().SettingsPath);
  return program;
}

void ResetTestProgram() { TestProgramSettings() = TestSettings{}; }

}  // namespace test_support
