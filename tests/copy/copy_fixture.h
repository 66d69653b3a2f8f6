// A temporary machine loaded into the test process, with drive D, a printer that
// writes into a host file, and the console replaced by a transcript.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/test_program.h"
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
    test_support::ResetTestProgram();
    ConsoleUseTranscript("");
  }
  void TearDown() override { test_support::ResetTestProgram(); }
  // Extra host set-up before the machine is loaded (mounts, drive maps).
  virtual void BeforeLoad() {}

  // Writes a file through the DOS layer, so that it lands in the directory the
  // machine sees under that name.
  void Put(const std::string& dos_path, const std::string& content) {
    DosFile file;
    ASSERT_EQ(file.Create(dos_path), kDosOk) << dos_path;
    size_t written = 0;
    ASSERT_EQ(file.Write(content.data(), content.size(), written), kDosOk) << dos_path;
    ASSERT_EQ(written, content.size()) << dos_path;
    ASSERT_EQ(file.Close(), kDosOk) << dos_path;
  }
  // A file on drive C by its path below C:\ ("WORK/A.TXT").
  void PutC(const std::string& relative, const std::string& content) {
    std::string dos_path = "C:\\" + relative;
    for (char& c : dos_path) {
      if (c == '/') c = '\\';
    }
    Put(dos_path, content);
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

  TempMachine machine_;
  test_support::TestSettings& context_ = TestProgramSettings();
  std::string drive_d_;
  std::string printer_file_;
};
