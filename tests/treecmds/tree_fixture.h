// A temporary machine loaded in-process with a small tree on drive C and an empty
// drive D, and a transcript console.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "foundation/console.h"
#include "foundation/text.h"
#include "platform/dos.h"
#include "tests/support/test_machine.h"

class TreeCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    drive_d_ = machine_.AddDrive('D');
    machine_.LoadInProcess();
    // C:\WORK\A.TXT, C:\WORK\OLD.BAK, C:\WORK\SUB\B.TXT, C:\WORK\SUB\DEEP\C.BAK,
    // C:\OTHER\X.BAK, C:\OTHER\Y.TXT
    WriteHostFile(C("work/a.txt"), "a");
    WriteHostFile(C("work/old.bak"), "old");
    WriteHostFile(C("work/sub/b.txt"), "bb");
    WriteHostFile(C("work/sub/deep/c.bak"), "ccc");
    WriteHostFile(C("other/x.bak"), "x");
    WriteHostFile(C("other/y.txt"), "y");
  }
  std::string C(const std::string& relative) const { return machine_.DriveC() + "/" + relative; }
  std::string D(const std::string& relative) const { return drive_d_ + "/" + relative; }
  static std::string Run(std::string_view keys, const std::function<void()>& command) {
    ConsoleUseTranscript(keys);
    command();
    return ConsoleTakeTranscript();
  }
  static void ChangeTo(std::string_view directory) { ASSERT_EQ(DosChDir(directory), kDosOk); }

  TempMachine machine_;
  std::string drive_d_;
};
