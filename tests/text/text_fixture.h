// A temporary machine loaded into the test process, with the console replaced by a
// transcript, for running the text commands in-process.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "foundation/console.h"
#include "tests/support/test_machine.h"

class TextCommandTest : public ::testing::Test {
 protected:
  // Loads the machine; tests that need extra platform.ini lines call it themselves.
  void Load(const std::string& extra_ini = "") {
    if (!extra_ini.empty()) machine_.AppendPlatformIni(extra_ini);
    machine_.LoadInProcess();
  }
  std::string Host(const std::string& relative) const { return machine_.DriveC() + "/" + relative; }
  // Runs `command` with `keys` as everything the user types; returns what it wrote.
  static std::string Run(std::string_view keys, const std::function<void()>& command) {
    ConsoleUseTranscript(keys);
    command();
    return ConsoleTakeTranscript();
  }

  TempMachine machine_;
};
