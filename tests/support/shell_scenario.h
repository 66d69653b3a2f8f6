// Whole commands typed at the real shell's prompt in the plain display; skipped where
// hoxnuv has not been built.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "tests/support/test_machine.h"

class ShellScenarioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HostPathExists(NUV_HOXNUV_PATH)) GTEST_SKIP() << "hoxnuv is not built";
  }
  // Runs hoxnuv in drive C's root of `machine` with `keys` typed.
  static ProgramRun Session(const TempMachine& machine, const std::string& keys) {
    ProgramOptions options;
    options.input = keys;
    options.working_directory = machine.DriveC();
    return RunHoxnuv(machine, options);
  }
};
