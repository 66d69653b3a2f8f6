// The NUV.INI key scanner and the rules that find the settings file.
#include "foundation/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/dos.h"
#include "platform/windows.h"
#include "tests/support/scoped_host_variable.h"
#include "tests/support/test_machine.h"

namespace {

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    machine_.LoadInProcess();
    SetModuleFileName("C:\\NUV\\HOXNUV.EXE");
    // The first start put a NUV.INI of defaults in C:\NUV; these tests bring their own.
    std::filesystem::remove(NuvDir() + "/NUV.INI");
    std::filesystem::create_directories(machine_.DriveC() + "/WORK");
  }
  void TearDown() override { DosSetFileMode(2); }

  std::string WindowsDir() const { return machine_.DriveC() + "/WINDOWS"; }
  std::string NuvDir() const { return machine_.DriveC() + "/NUV"; }
  std::string Setting(const std::string& key, const std::string& content) {
    WriteHostFile(NuvDir() + "/TEST.INI", content);
    return ReadSetting(key, "C:\\NUV\\TEST.INI");
  }

  TempMachine machine_;
  ScopedHostVariable path_{"PATH", "/nonexistent-dir"};
};

TEST_F(SettingsTest, LinesAndKeys) {
  const struct {
    std::string content, key, value;
  } cases[] = {
      {"confirm-overwrites=1\n", "CONFIRM-OVERWRITES", "1"},
      {"CONFIRM-OVERWRITES=1\n", "confirm-overwrites", "1"},  // the key is upper-cased too
      {"NUV-PROMPT=$p$g\n", "NUV-PROMPT", "$P$G"},
      {"KEY = VALUE\n", "KEY", "= VALUE"},  // one character after the key goes
      {"  KEY=VALUE\n", "KEY", "Y=VALUE"},  // counted from the line's first character
      {"KEY VALUE\n", "KEY", "VALUE"},
      {"KEY=  spaced out  \n", "KEY", "SPACED OUT"},
      {"KEY=a=b\n", "KEY", "A=B"},
      {"==KEY=x\nKEY=y\n", "KEY", "Y=X"},  // the first word, wherever it starts
      {"KEY=\n", "KEY", ""},
      {"KEY\n", "KEY", ""},
      {"KEYS=1\nKEY=2\n", "KEY", "2"},  // the whole first word must match
      {"[NUV]\nKEY=first\n[HOXNUV]\nKEY=second\n", "KEY", "FIRST"},
      {"[HOXNUV]\nOTHER=1\n[NUV]\nKEY=anywhere\n", "KEY", "ANYWHERE"},
      {"; KEY=commented\nKEY=real\n", "KEY", "REAL"},
      {"OTHER=1\n", "KEY", ""},
      {"", "KEY", ""},
      {"KEY=crlf\r\nNEXT=2\r\n", "NEXT", "2"},
      {"KEY=cr\rNEXT=3\r", "NEXT", "3"},
      {"KEY=no newline at the end", "KEY", "NO NEWLINE AT THE END"},
      {"K\x84Y=umlaut\n", "K\x8EY", "UMLAUT"},
      {"KEY=1\x1AKEY2=2\n", "KEY2", ""},  // Ctrl+Z ends a DOS text file
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Setting(c.key, c.content), c.value) << "key " << c.key << " in:\n" << c.content;
  }
}

TEST_F(SettingsTest, LinesAreCutTo79Characters) {
  const std::string long_value(100, 'v');
  EXPECT_EQ(Setting("KEY", "KEY=" + long_value + "\n"), std::string(75, 'V'));
  // A key beyond the 79th character is never seen.
  EXPECT_EQ(Setting("KEY", std::string(80, ' ') + "KEY=1\nX=2\n"), "");
}

TEST_F(SettingsTest, MalformedFileIsReadWithoutACrash) {
  std::string binary;
  for (int i = 0; i < 20000; ++i) {
    char c = static_cast<char>((i * 7919) % 256);
    if (c == 0x1A) c = 0;  // keep the file going past its binary part
    binary += c;
  }
  const std::string huge_line(4 << 20, 'x');
  const std::string content = binary + "\n" + huge_line + "\n" + "[\n]]]\n=\n\n\nKEY=found\n";
  EXPECT_EQ(Setting("KEY", content), "FOUND");
  EXPECT_EQ(Setting("MISSING", content), "");
}

TEST_F(SettingsTest, TheEndOfAFileWithoutALastLineEndIsTheEnd) {
  // A first block of exactly 4096 bytes, then a last line without a line end. Once
  // that line is read nothing of the first block may be read again: "GHOST=" sits
  // inside its first line, never at a line's start.
  std::string first_block = "XXXXXXGHOST=stale\n";
  while (first_block.size() < 4096) first_block += "PAD\n";
  first_block.resize(4095);
  first_block += "\n";
  for (const std::string last : {"LAST=1", "LAST=1\x1A", "LAST=1\n", "LAST=1\r\n"}) {
    EXPECT_EQ(Setting("GHOST", first_block + last), "") << last;
    EXPECT_EQ(Setting("MISSING", first_block + last), "") << last;
    EXPECT_EQ(Setting("LAST", first_block + last), "1") << last;
  }
  EXPECT_EQ(Setting("GHOST", "LAST=1"), "");
}

TEST_F(SettingsTest, WindowsDirectoryCopyComesFirst) {
  WriteHostFile(WindowsDir() + "/NUV.INI", "KEY=windows\n");
  WriteHostFile(NuvDir() + "/NUV.INI", "KEY=nuv\n");
  ASSERT_EQ(DosChDir("C:\\NUV"), kDosOk);
  EXPECT_EQ(ReadSetting("KEY", "NUV.INI"), "WINDOWS");
  EXPECT_EQ(ReadSetting("KEY", "nuv.ini"), "WINDOWS");
  // A full path skips the Windows directory.
  EXPECT_EQ(ReadSetting("KEY", "C:\\NUV\\NUV.INI"), "NUV");
}

TEST_F(SettingsTest, WithoutAWindowsCopyTheFileIsFoundLikeAProgram) {
  WriteHostFile(NuvDir() + "/NUV.INI", "KEY=nuv\n");
  ASSERT_EQ(DosChDir("C:\\NUV"), kDosOk);
  EXPECT_EQ(ReadSetting("KEY", "NUV.INI"), "NUV");
  ASSERT_EQ(DosChDir("C:\\WORK"), kDosOk);
  EXPECT_EQ(ReadSetting("KEY", "NUV.INI"), "");  // not here, not on PATH
}

TEST_F(SettingsTest, MissingFileGivesEmptyValues) {
  EXPECT_EQ(ReadSetting("KEY", "C:\\NUV\\NOPE.INI"), "");
  EXPECT_EQ(ReadSetting("KEY", ""), "");
  EXPECT_EQ(ReadSetting("KEY", "Q:\\NUV.INI"), "");
  EXPECT_EQ(ReadSwitchSetting("KEY", "C:\\NUV\\NOPE.INI"), "");
}

TEST_F(SettingsTest, ReadsWhateverTheProcessWideOpenMode) {
  WriteHostFile(NuvDir() + "/TEST.INI", "KEY=1\n");
  DosSetFileMode(1);  // write only
  EXPECT_EQ(ReadSetting("KEY", "C:\\NUV\\TEST.INI"), "1");
  EXPECT_EQ(ReadHostFile(NuvDir() + "/TEST.INI"), "KEY=1\n");
}

TEST_F(SettingsTest, ReadSwitchSettingKeepsTheFirstCharacter) {
  WriteHostFile(NuvDir() + "/TEST.INI", "SAVE-DESKTOP=1 please\nBACK-UP-INI-FILES=\n");
  EXPECT_EQ(ReadSwitchSetting("SAVE-DESKTOP", "C:\\NUV\\TEST.INI"), "1");
  EXPECT_EQ(ReadSwitchSetting("BACK-UP-INI-FILES", "C:\\NUV\\TEST.INI"), "");
  EXPECT_EQ(ReadSwitchSetting("CONFIRM-OVERWRITES", "C:\\NUV\\TEST.INI"), "");
}

TEST_F(SettingsTest, ColourSchemeLooksBesideTheProgramFirst) {
  ASSERT_EQ(DosChDir("C:\\WORK"), kDosOk);
  EXPECT_EQ(FindColourSettingsFile(), "");
  WriteHostFile(machine_.DriveC() + "/WORK/NUV.INI", "");
  EXPECT_EQ(FindColourSettingsFile(), "C:\\WORK\\NUV.INI");
  WriteHostFile(NuvDir() + "/NUV.INI", "");
  EXPECT_EQ(FindColourSettingsFile(), "C:\\NUV\\NUV.INI");
}

TEST_F(SettingsTest, ShellLooksInTheCurrentDirectoryFirst) {
  ASSERT_EQ(DosChDir("C:\\WORK"), kDosOk);
  // Nowhere: the program's directory, whether it is there or not.
  EXPECT_EQ(FindShellSettingsFile(), "C:\\NUV\\NUV.INI");
  WriteHostFile(NuvDir() + "/NUV.INI", "");
  WriteHostFile(machine_.DriveC() + "/WORK/NUV.INI", "");
  EXPECT_EQ(FindShellSettingsFile(), "C:\\WORK\\NUV.INI");
  ASSERT_EQ(DosChDir("C:\\"), kDosOk);
  EXPECT_EQ(FindShellSettingsFile(), "C:\\NUV\\NUV.INI");
}

}  // namespace
