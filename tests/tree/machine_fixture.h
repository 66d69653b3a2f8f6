// An in-process machine with drive C in a temporary prefix, the console replaced by
// a transcript, and helpers to lay out host files and read back what a command wrote.
#pragma once

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/console.h"
#include "foundation/text.h"
#include "platform/dos.h"
#include "tests/support/test_machine.h"

class MachineTest : public ::testing::Test {
 protected:
  // Runs before the machine is loaded: the place to add drives.
  virtual void BeforeLoad() {}

  void SetUp() override {
    BeforeLoad();
    machine_.LoadInProcess();
    ConsoleUseTranscript("");
    ConsoleTakeTranscript();
  }

  // Host path of a path relative to drive C's root, written with "/".
  std::string Host(const std::string& relative) const {
    return machine_.DriveC() + "/" + relative;
  }
  void MakeFile(const std::string& relative, const std::string& content = "x") const {
    WriteHostFile(Host(relative), content);
  }
  void MakeDir(const std::string& relative) const {
    std::filesystem::create_directories(Host(relative));
  }
  static void Stamp(const std::string& dos_path, int year, int month, int day, int hour,
                    int minute, int second = 0) {
    FileStamp stamp;
    stamp.packed = PackDosDateTime(year, month, day, hour, minute, second);
    ASSERT_EQ(DosSetFTime(dos_path, stamp), kDosOk) << dos_path;
  }
  static void Attributes(const std::string& dos_path, uint8_t attr) {
    ASSERT_EQ(DosSetFAttr(dos_path, attr), kDosOk) << dos_path;
  }
  static void Enter(const std::string& dos_path) { ASSERT_EQ(DosChDir(dos_path), kDosOk); }

  // Runs `command` with `keys` as everything the user types; returns what it wrote.
  static std::string Run(const std::string& keys, const std::function<void()>& command) {
    ConsoleUseTranscript(keys);
    command();
    return ConsoleTakeTranscript();
  }

  // The lines of a transcript, without their line ends.
  static std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
    return lines;
  }

  TempMachine machine_;
};
