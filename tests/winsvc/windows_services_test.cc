/*
 * Tests the emulated Windows services against a temporary machine. Each test's fixture adds drive
 * D, appends a platform ini that selects standard mode, version 3.11 and DOS 5.0, and loads the
 * machine in-process. The tests then call the profile, version, memory, sound and help functions
 * and check either the returned values or the host files left behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/dos.h"
#include "platform/windows.h"
#include "tests/support/test_machine.h"
#include "tests/winsvc/winsvc_test_support.h"

namespace {

namespace fs = std::filesystem;

class WindowsServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    d_ = machine_.AddDrive('D');
    machine_.AppendPlatformIni("[windows]\nmode=standard\nversion=3.11\ndos=5.0\n");
    machine_.LoadInProcess();
  }
  std::string WindowsFile(const std::string& name) {
    return machine_.DriveC() + "/WINDOWS/" + name;
  }
  TempMachine machine_;
  // Puts the host working directory back when the test ends, after tests such as the DosChDir one
  // move it.
  ScopedWorkingDirectory cwd_;
  std::string d_;
};

TEST_F(WindowsServicesTest, ProfileOfBareNameLivesInWindowsDirectory) {
  EXPECT_EQ(GetProfileString("windows", "load", "none", 120), "");
  EXPECT_EQ(GetProfileString("windows", "nokey", "none", 120), "none");
  EXPECT_EQ(GetPrivateProfileString("boot", "shell", "", 120, "system.ini"), "PROGMAN.EXE");
  // Section and key match regardless of case, and the full path names the same file as the bare
  // name. A size of 5 returns only four characters, "PROG", leaving room for the terminator.
  EXPECT_EQ(GetPrivateProfileString("BOOT", "SHELL", "", 5, "C:\\WINDOWS\\SYSTEM.INI"), "PROG");

  ASSERT_TRUE(WriteProfileString("windows", "run", "CLOCK.EXE"));
  EXPECT_EQ(GetProfileString("WINDOWS", "RUN", "", 120), "CLOCK.EXE");
  // The existing load= line is kept and the new key is appended at the end of its section.
  EXPECT_EQ(ReadHostFile(WindowsFile("WIN.INI")), "[windows]\nload=\nrun=CLOCK.EXE\n");

  ASSERT_TRUE(WriteProfileString("windows", "run", std::nullopt));
  EXPECT_EQ(ReadHostFile(WindowsFile("WIN.INI")), "[windows]\nload=\n");
  // A missing value deletes just that key, while a missing key deletes the whole section, leaving
  // an empty file.
  ASSERT_TRUE(WriteProfileString("windows", std::nullopt, std::nullopt));
  EXPECT_EQ(ReadHostFile(WindowsFile("WIN.INI")), "");
}

TEST_F(WindowsServicesTest, PrivateProfileOnAnyDrive) {
  ASSERT_EQ(DosChDir("D:\\"), kDosOk);
  ASSERT_TRUE(WritePrivateProfileString("commands", "LS", "DIR", "D:\\NUV.INI"));
  ASSERT_TRUE(WritePrivateProfileString("commands", "CLS", "CLEAR", "D:\\NUV.INI"));
  // Keys come back in the order they were written, even though the section name is given in
  // another case.
  EXPECT_EQ(GetProfileSectionLines("COMMANDS", "D:\\NUV.INI"),
            (std::vector<std::string>{"LS=DIR", "CLS=CLEAR"}));
  EXPECT_TRUE(GetProfileSectionLines("commands", "D:\\MISSING.INI").empty());
  EXPECT_FALSE(WritePrivateProfileString("commands", "BAD", "two\r\nlines", "D:\\NUV.INI"));
  // Drive Q was never added, so the write fails and the read falls back to the default.
  EXPECT_FALSE(WritePrivateProfileString("a", "k", "v", "Q:\\NODRIVE.INI"));
  EXPECT_EQ(GetPrivateProfileString("a", "k", "dflt", 120, "Q:\\NODRIVE.INI"), "dflt");
}

TEST_F(WindowsServicesTest, ModeAndVersionFromPlatformIni) {
  EXPECT_EQ(GetWinFlags(), kWfStandard);
  EXPECT_EQ(GetVersion() & 0xFF, 3u);
  EXPECT_EQ((GetVersion() >> 8) & 0xFF, 11u);
  // The packed value for this ini is 0x05000B03: Windows major 3 in the low byte, minor 11 (0x0B)
  // in the next byte, and DOS 5.0 in the high word.
  EXPECT_EQ(GetVersion() >> 16, 0x0500u);  // DOS 5.0: major in the high byte
}

TEST_F(WindowsServicesTest, MemoryFigures) {
  EXPECT_GT(GetFreeSpace(), 0u);
  int percent = GetFreeSystemResources();
  EXPECT_GE(percent, 0);
  EXPECT_LE(percent, 100);
}

TEST_F(WindowsServicesTest, SoundNeedsAnExistingFile) {
  EXPECT_FALSE(SndPlaySound("D:\\NOSUCH.WAV"));
  EXPECT_FALSE(SndPlaySound(""));
  WriteHostFile(d_ + "/ding.wav", "RIFF");
  // With PATH limited to the D directory, no player program can be found, so an existing file
  // alone is not enough.
  ScopedEnvironment no_players{{"PATH", d_}};
  EXPECT_FALSE(SndPlaySound("D:\\DING.WAV"));
}

std::string g_shown_name, g_shown_text;
bool CaptureHelp(std::string_view dos_file, const std::string& text) {
  g_shown_name = std::string(dos_file);
  g_shown_text = text;
  return true;
}

TEST_F(WindowsServicesTest, HelpGoesToTheDisplaysViewer) {
  WriteHostFile(machine_.DriveC() + "/NUV/NUV.HLP", "HELP TEXT\n");
  SetHelpViewer(CaptureHelp);
  EXPECT_TRUE(WinHelp("C:\\NUV\\NUV.HLP"));
  EXPECT_EQ(g_shown_name, "C:\\NUV\\NUV.HLP");
  EXPECT_EQ(g_shown_text, "HELP TEXT\n");
  EXPECT_FALSE(WinHelp("C:\\NUV\\MISSING.HLP"));
  // Clearing the viewer makes later tests take the pager path.
  SetHelpViewer(nullptr);
}

TEST_F(WindowsServicesTest, HelpPagerWithoutViewer) {
  WriteHostFile(d_ + "/page.hlp", "paged\n");
  ScratchDirectory scratch;
  std::string out = scratch.path() + "/paged.txt";
  WriteHostFile(scratch.path() + "/pager",
                "#!/bin/sh\ncat \"$1\" > \"" + out + "\"\n");
  // owner_all includes the execute bit, which lets the script run as a pager.
  fs::permissions(scratch.path() + "/pager", fs::perms::owner_all);
  {
    ScopedEnvironment pager{{"PAGER", scratch.path() + "/pager"}};
    EXPECT_TRUE(WinHelp("D:\\PAGE.HLP"));
  }
  EXPECT_EQ(ReadHostFile(out), "paged\n");
  // The pager cannot be found, because PATH points at a directory that was never created.
  ScopedEnvironment none{{"PAGER", "no-such-pager"}, {"PATH", scratch.path() + "/empty"}};
  EXPECT_FALSE(WinHelp("D:\\PAGE.HLP"));
}

}  // namespace
