// The Windows-settings handlers called directly, for inputs the prompt cannot type:
// values holding line breaks, which the profile writer refuses.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/test_program.h"
#include "commands/windows_settings.h"
#include "foundation/console.h"
#include "tests/support/test_machine.h"

namespace {

class SettingsHandlers : public ::testing::Test {
 protected:
  void SetUp() override {
    machine_.LoadInProcess();
    test_support::ResetTestProgram();
  }
  void TearDown() override { test_support::ResetTestProgram(); }
  std::string Windows(const std::string& name) const {
    return machine_.DriveC() + "/WINDOWS/" + name;
  }
  static std::string Run(const std::function<void()>& command) {
    ConsoleUseTranscript("");
    command();
    return ConsoleTakeTranscript();
  }

  TempMachine machine_;
  test_support::TestSettings& context_ = TestProgramSettings();
};

TEST_F(SettingsHandlers, WinIniValuesWithALineBreakAreRefused) {
  WriteHostFile(Windows("WIN.INI"), "[windows]\nrun=NOTEPAD.EXE\n");
  for (const char* value : {"CLOCK.EXE\nLOAD=EVIL.EXE", "+CLOCK.EXE\rX", "A\r\nB"}) {
    const std::string output = Run([&] { EditWinIniKey(TestProgram(), "RUN", value); });
    EXPECT_EQ(ReadHostFile(Windows("WIN.INI")), "[windows]\nrun=NOTEPAD.EXE\n") << value;
    EXPECT_NE(output.find("\aWIN.INI Windows RUN\nI cannot write this value to WIN.INI!"),
              std::string::npos)
        << output;
    EXPECT_EQ(output.find("New WIN.INI"), std::string::npos) << output;
  }
}

TEST_F(SettingsHandlers, AShellNameWithALineBreakIsRefused) {
  WriteHostFile(Windows("SYSTEM.INI"), "[boot]\nshell=progman.exe\n");
  std::string shell_name = "PROGMAN.EXE";
  const std::string output = Run([&] { WinShellCommand(TestProgram(), "X.EXE\nDRIVERS=EVIL", shell_name); });
  EXPECT_EQ(shell_name, "PROGMAN.EXE");
  EXPECT_EQ(ReadHostFile(Windows("SYSTEM.INI")), "[boot]\nshell=progman.exe\n");
  EXPECT_NE(output.find("I cannot write SYSTEM.INI!"), std::string::npos) << output;
}

TEST_F(SettingsHandlers, WinShellKeepsWhatItWrote) {
  WriteHostFile(Windows("SYSTEM.INI"), "[boot]\nshell=progman.exe\n");
  std::string shell_name = "PROGMAN.EXE";
  (void)Run([&] { WinShellCommand(TestProgram(), "HOXNUV.EXE", shell_name); });
  EXPECT_EQ(shell_name, "HOXNUV.EXE");
  EXPECT_EQ(ReadShellNameSetting(), shell_name);
}

TEST_F(SettingsHandlers, BackUpPutsTheOverwriteQuestionBack) {
  for (bool confirm : {true, false}) {
    context_.ConfirmOverwrites = confirm;
    (void)Run([] { BackUpIniFiles(TestProgram()); });
    EXPECT_EQ(context_.ConfirmOverwrites, confirm);
    EXPECT_EQ(ReadHostFile(Windows("win.nuv")), ReadHostFile(Windows("WIN.INI")));
  }
}

TEST_F(SettingsHandlers, ColoursWithALineBreakLeaveTheFileAlone) {
  const std::string settings = "[NUV]\nTEXT-COLOR=BLACK\n";
  WriteHostFile(machine_.DriveC() + "/NUV/NUV.INI", settings);
  const std::string output = Run([] { SetColours(TestProgram(), "RED\nWALLPAPER=5"); });
  EXPECT_EQ(ReadHostFile(machine_.DriveC() + "/NUV/NUV.INI"), settings);
  EXPECT_NE(output.find("   Text Color      = BLACK"), std::string::npos) << output;
}

TEST_F(SettingsHandlers, SettingsReadByTheStartUpRule) {
  WriteHostFile(machine_.DriveC() + "/NUV/NUV.INI",
                "[NUV]\nNUV-PROMPT=   \nCONFIRM-OVERWRITES=10\nSAVE-DESKTOP=12\n");
  EXPECT_EQ(ReadPromptSetting(context_.SettingsPath), "$p$g");
  EXPECT_TRUE(ReadConfirmOverwritesSetting(context_.SettingsPath));
  EXPECT_EQ(ReadSaveDesktopSetting(context_.SettingsPath), "1");
  WriteHostFile(machine_.DriveC() + "/NUV/NUV.INI", "[NUV]\nNUV-PROMPT=[a]  $g\n");
  EXPECT_EQ(ReadPromptSetting(context_.SettingsPath), "[a]  $g");
  EXPECT_FALSE(ReadConfirmOverwritesSetting(context_.SettingsPath));
  EXPECT_EQ(ReadSaveDesktopSetting(context_.SettingsPath), "");
}

}  // namespace
