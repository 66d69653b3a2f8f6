// A temporary machine loaded into the test process, with drive D, a printer that
// writes into a host file, and the console replaced by a transcript.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "commands/command_context.h"
#include "foundation/console.h"
#include "platform/dos.h"
#include "tests/support/test_machine.h"

class CopyFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    drive_d_ = machine_.AddDrive('D');
    printer_file_ = machine_.prefix() + "/lpt1.out";
    machine_.AppendPlatformIni("[printers]\nLPT1=" + printer_file_ + "\n");
    BeforeLoad();
    WriteHostFile(machine_.DriveC() + "/NUV/NUV.INI",
                  "[NUV]\nCONFIRM-OVERWRITES=0\n[DIRECTORIES]\nDOCS=C:\\DOCS\n"
                  "GONE=C:\\NOWHERE\n");
    machine_.LoadInProcess();
    context_.SettingsPath = "C:\\NUV\\NUV.INI";
    SetCommandContext(&context_);
    ConsoleUseTranscript("");
  }
  void TearDown() override { SetCommandContext(nullptr); }
  // Extra host set-up before the machine is loaded (mounts, drive maps).
  virtual void BeforeLoad() {}

  // A file on drive C given by its DOS path below C:\ ("WORK\A.TXT").
  void PutC(const std::string& relative, const std::string& content) {
    WriteHostFile(machine_.DriveC() + "/" + HostRelative(relative), content);
  }
  void MakeDirC(const std::string& relative) {
    ASSERT_EQ(DosMkDir("C:\\" + relative), kDosOk) << relative;
  }
  // The content of a file by its DOS path, or "<missing>".
  std::string Content(const std::string& dos_path) {
    std::string host;
    if (DosToHostPath(dos_path, host) != kDosOk || !HostPathExists(host)) return "<missing>";
    return ReadHostFile(host);
  }
  bool Exists(const std::string& dos_path) {
    SearchRec rec;
    return DosFindFirst(dos_path, kAttrAnyFile, rec) == kDosOk;
  }
  uint8_t Attributes(const std::string& dos_path) {
    uint8_t attr = 0xFF;
    EXPECT_EQ(DosGetFAttr(dos_path, attr), kDosOk) << dos_path;
    return attr;
  }

  // Runs `action` with `keys` typed and returns what the console showed.
  std::string Run(const std::function<void()>& action, const std::string& keys = "") {
    ConsoleUseTranscript(keys);
    action();
    return ConsoleTakeTranscript();
  }

  static std::string HostRelative(std::string path) {
    for (char& c : path) {
      if (c == '\\') c = '/';
    }
    return path;
  }

  TempMachine machine_;
  CommandContext context_;
  std::string drive_d_;
  std::string printer_file_;
};
