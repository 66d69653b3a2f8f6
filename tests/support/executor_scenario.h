// NUVRUN runs in the plain display with an argument vector: the transcript (boxes as
// ".-- BOX" lines), the exit code, and the files afterwards.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/test_machine.h"

// A box as the plain display writes it: `icon` is stop, exclamation, information or
// none; `answer` is "OK", or "Yes"/"No" for a question.
inline std::string PlainDisplayBox(const std::string& caption, const std::string& icon,
                                   const std::vector<std::string>& lines,
                                   const std::string& answer = "OK") {
  std::string text = ".-- BOX " + caption + " [" + icon + "]\n";
  for (const std::string& line : lines) text += "| " + line + "\n";
  const bool question = answer != "OK";
  text += "'-- " + std::string(question ? "Yes/No" : "OK") + " -> " + answer + "\n";
  return text;
}

class ExecutorScenarioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HostPathExists(NUV_NUVRUN_PATH)) GTEST_SKIP() << "nuvrun is not built";
  }
  // Runs nuvrun with `args` in the host directory `directory` (drive C's root when
  // empty) with `keys` typed.
  static ProgramRun Run(const TempMachine& machine, const std::vector<std::string>& args,
                        const std::string& keys = "", const std::string& directory = "") {
    ProgramOptions options;
    options.args = args;
    options.input = keys;
    options.working_directory = directory.empty() ? machine.DriveC() : directory;
    return RunNuvrun(machine, options);
  }
};
