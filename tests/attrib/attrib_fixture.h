// A temporary machine loaded in-process with a transcript console, and a raw reader
// of the extended attribute where the DOS layer keeps Hidden, System and Archive.
#pragma once

#include <sys/stat.h>
#include <sys/xattr.h>

#include <functional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "foundation/console.h"
#include "platform/dos.h"
#include "tests/support/test_machine.h"

// The attribute bits by their letters, as the tables of cases write them.
inline constexpr uint8_t R = kAttrReadOnly, H = kAttrHidden, S = kAttrSystem, A = kAttrArchive;

class AttribTest : public ::testing::Test {
 protected:
  void SetUp() override { machine_.LoadInProcess(); }
  std::string Host(const std::string& relative) const { return machine_.DriveC() + "/" + relative; }
  static std::string Run(std::string_view keys, const std::function<void()>& command) {
    ConsoleUseTranscript(keys);
    command();
    return ConsoleTakeTranscript();
  }
  // The stored value of user.DOSATTRIB, "" when there is none.
  static std::string RawDosAttrib(const std::string& host_path) {
    char value[64];
    ssize_t size = ::getxattr(host_path.c_str(), "user.DOSATTRIB", value, sizeof value);
    return size > 0 ? std::string(value, static_cast<size_t>(size)) : std::string();
  }
  static uint8_t Attributes(std::string_view dos_path) {
    uint8_t attributes = 0xFF;
    EXPECT_EQ(DosGetFAttr(dos_path, attributes), kDosOk) << dos_path;
    return attributes;
  }
  static bool HostWritable(const std::string& host_path) {
    struct stat info {};
    return ::stat(host_path.c_str(), &info) == 0 && (info.st_mode & S_IWUSR) != 0;
  }

  TempMachine machine_;
};
