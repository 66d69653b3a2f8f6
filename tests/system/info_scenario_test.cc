// MEM, VER, SET, FREE and WHO typed at the shell.
#include <regex>

#include "tests/system/system_scenario.h"

namespace system_test {
namespace {

using shell_test::InOrder;
using shell_test::Lines;

bool Matches(const std::string& text, const std::string& pattern) {
  return std::regex_search(text, std::regex(pattern));
}

TEST(MemCommand, SevenLines) {
  ShellMachine machine;
  const ProgramRun run = machine.Run(Lines({"mem"}));
  EXPECT_TRUE(Matches(run.output,
                      "\n Windows 3\\.10 running in Enhanced Mode under DOS 6\\.22\n"
                      " Free Windows System Resources = [0-9]{1,3}%\n"
                      " Free Windows System Memory    = -?[0-9]+K\n"
                      " Total DOS Conventional Memory = 640K\n"
                      " Free  DOS Conventional Memory = 580K\n"
                      " Total Extended Memory in DOS  = *[0-9]+K\n"
                      "\n"))
      << run.output;
}

TEST(MemCommand, ModeAndVersionOfTheMachine) {
  ShellMachine machine;
  machine.machine().AppendPlatformIni("[windows]\nmode=standard\nversion=3.0\ndos=5.0\n");
  const ProgramRun run = machine.Run(Lines({"mem"}));
  EXPECT_TRUE(InOrder(run.output, {" Windows 3.0 running in Standard Mode under DOS 5.0\n"}))
      << run.output;
  // Before 3.1 the resources come from GDI's heap, as a rounded percentage.
  EXPECT_TRUE(Matches(run.output, " Free Windows System Resources = [0-9]{1,3}%\n")) << run.output;
}

TEST(MemCommand, RealMode) {
  ShellMachine machine;
  machine.machine().AppendPlatformIni("[windows]\nmode=real\n");
  const ProgramRun run = machine.Run(Lines({"mem"}));
  EXPECT_TRUE(InOrder(run.output, {" Windows 3.10 running in Real Mode under DOS 6.22\n"}))
      << run.output;
}

TEST(MemCommand, UnderOs2ShowsNoDosVersion) {
  ShellMachine machine;
  machine.WriteSystemIni("[boot]\nshell=PROGMAN.EXE\nos2gdi.exe=OS2GDI.EXE\n");
  const ProgramRun run = machine.Run(Lines({"mem"}));
  EXPECT_TRUE(InOrder(run.output, {" Windows 3.10 running in Enhanced Mode under IBM OS/2\n"}))
      << run.output;
  EXPECT_EQ(run.output.find("under DOS"), std::string::npos) << run.output;
}

TEST(AboutCommand, VersionBox) {
  for (const char* verb : {"ver", "about", "id"}) {
    ShellMachine machine;
    const ProgramRun run = machine.Run(Lines({verb}));
    EXPECT_TRUE(InOrder(run.output, {".-- BOX HOXNUV [none]\n", "| NUV  v6.30  - \"HOX\" Edition\n",
                                     "| Windows 3.10 running in Enhanced Mode\n", "| DOS 6.22\n",
                                     "'-- OK -> OK"}))
        << verb << "\n" << run.output;
  }
}

TEST(AboutCommand, NamesWinOs2) {
  ShellMachine machine;
  machine.WriteSystemIni("[boot]\nos2gdi.exe=OS2GDI.EXE\n");
  const ProgramRun run = machine.Run(Lines({"ver"}));
  EXPECT_TRUE(InOrder(run.output, {"| Win-OS/2 3.10 running in Enhanced Mode\n"})) << run.output;
}

TEST(WhoCommand, CreditsBox) {
  for (const char* verb : {"who", "you", "me"}) {
    ShellMachine machine;
    const ProgramRun run = machine.Run(Lines({verb}));
    EXPECT_TRUE(InOrder(run.output, {"\a.-- BOX Windows/Win-OS2 Command Line Processor [none]\n",
                                     "NUV project", "'-- OK -> OK"}))
        << verb << "\n" << run.output;
  }
}

TEST(FreeCommand, CurrentDriveAndNamedDrives) {
  ShellMachine machine;
  machine.machine().AddDrive('D');
  const ProgramRun run = machine.Run(Lines({"free", "free d:", "free d:\\sub", "free q:", "free 1"}));
  EXPECT_TRUE(Matches(run.output, "Free Disk Space\n[0-9]+ Bytes \\([0-9]+\\.[0-9]{2}[MK]b\\) Free on Drive C\n"))
      << run.output;
  EXPECT_EQ(shell_test::Count(run.output, "Free on Drive D\n"), 2) << run.output;
  EXPECT_TRUE(InOrder(run.output, {"Free Disk Space\n-1 Bytes (-0.00Kb) Free on Drive Q\n",
                                   "Free Disk Space\n-1 Bytes (-0.00Kb) Free on Drive 1\n"}))
      << run.output;
}

// The settings display reads the shell's own settings file, by the start-up rule.
struct SetCase {
  std::string name;
  std::string settings;
  std::string confirm, save_desktop, back_up;
};

void PrintTo(const SetCase& c, std::ostream* out) { *out << c.name; }

class SetCommandTest : public testing::TestWithParam<SetCase> {};

TEST_P(SetCommandTest, Switches) {
  const SetCase& c = GetParam();
  ShellMachine machine;
  machine.WriteSettings(c.settings);  // C:\NUV\NUV.INI, the default machine's file
  const ProgramRun run = machine.Run(Lines({"set"}));
  EXPECT_TRUE(InOrder(run.output, {"  CONFIRM-OVERWRITES = " + c.confirm + "\n",
                                   "  SAVE-DESKTOP       = " + c.save_desktop + "\n",
                                   "  BACK UP INI FILES  = " + c.back_up + "\n"}))
      << run.output;
}

INSTANTIATE_TEST_SUITE_P(
    Settings, SetCommandTest,
    testing::Values(
        SetCase{"AllOn", "[NUV]\nCONFIRM-OVERWRITES=1\nSAVE-DESKTOP=1\nBACK-UP-INI-FILES=1\n",
                "YES", "YES", "YES"},
        SetCase{"AllOff", "[NUV]\nCONFIRM-OVERWRITES=0\nSAVE-DESKTOP=0\nBACK-UP-INI-FILES=0\n",
                "NO", "NO", "NO"},
        SetCase{"Missing", "[NUV]\n", "NO", "NO", "NO"},
        // Only the first character counts, as at start-up.
        SetCase{"FirstCharacterCounts",
                "[NUV]\nCONFIRM-OVERWRITES=10\nSAVE-DESKTOP=1 yes\nBACK-UP-INI-FILES=1111\n",
                "YES", "YES", "YES"},
        SetCase{"TwoIsOff", "[NUV]\nCONFIRM-OVERWRITES=2\n", "NO", "NO", "NO"}),
    shell_test::CaseName<SetCase>);

TEST(SetCommand, TheSettingsFileOfTheCurrentDirectoryIsTheShells) {
  ShellMachine machine;
  machine.WriteSettings("[NUV]\nCONFIRM-OVERWRITES=0\n");
  WriteHostFile(machine.C("WORK/NUV.INI"), "[NUV]\nCONFIRM-OVERWRITES=1\n");
  const ProgramRun run = machine.Run(Lines({"set"}));
  EXPECT_TRUE(InOrder(run.output, {"  CONFIRM-OVERWRITES = YES\n"})) << run.output;
}

TEST(SetCommand, Lines) {
  ShellMachine machine;
  machine.WriteSettings("[NUV]\nNUV-PROMPT=" + std::string(30, 'p') + "0123456789\n");
  machine.WriteSystemIni("[boot]\nshell=progman.exe\n");
  machine.env["DIRCMD"] = "/O";
  const ProgramRun run = machine.Run(Lines({"set"}));
  EXPECT_TRUE(InOrder(run.output,
                      {"  DOS ENVIRONMENT SETTINGS\n", "  ------------------------\n",
                       "  PROMPT  = ", "  TEMP    = ", "  COMSPEC = ", "  DIRCMD  = /O\n",
                       "  PATH    = ", "\n\n  NUV/WINDOWS ENVIRONMENT SETTINGS\n",
                       "  --------------------------------\n",
                       "  NUV-PROMPT         = " + std::string(30, 'p') + "\n",
                       "  NUV DIRECTORY      = C:\\NUV\n",
                       "  WINDOWS DIRECTORY  = C:\\WINDOWS\n",
                       "  SYSTEM DIRECTORY   = C:\\WINDOWS\\SYSTEM\n",
                       "  WINDOWS SHELL      = progman.exe\n\n\n"}))
      << run.output;
}

}  // namespace
}  // namespace system_test
