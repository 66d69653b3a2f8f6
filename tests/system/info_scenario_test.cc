// MEM, VER, SET, FREE and WHO typed at the shell.
#include <regex>

#include "tests/system/system_scenario.h"

namespace system_test {
namespace {

using shell_test::InOrder;
using shell_test::Lines;

// regex_search finds the pattern anywhere in the text, not only across the whole of it. The
// pattern is compiled again on every call.
bool Matches(const std::string& text, const std::string& pattern) {
  return std::regex_search(text, std::regex(pattern));
}

// The seven lines of MEM, the memory figures of the host left open.
std::string MemLines(const std::string& first_line) {
  // The extended-memory line has no space after "=" because its figure is padded. The regex in the
  // SevenLines test allows " *[0-9]+K" there.
  return first_line + "\n Free Windows System Resources = <...>%\n"
                      " Free Windows System Memory    = <...>K\n"
                      " Total DOS Conventional Memory = 640K\n"
                      " Free  DOS Conventional Memory = 580K\n"
                      " Total Extended Memory in DOS  =<...>K\n"
                      "\n";
}

// The whole output of SET with PATH=/usr/bin:/bin; TEMP and COMSPEC come from the host.
std::string SetLines(const std::string& dircmd, const std::string& confirm,
                     const std::string& save_desktop, const std::string& back_up,
                     const std::string& prompt, const std::string& shell) {
  // Host PATH "/usr/bin:/bin" is shown as Z:\USR\BIN;Z:\BIN: each directory is in upper case with
  // backslashes on Z:, separated by ';'. PROMPT is empty, and the block ends with three line
  // breaks.
  return "  DOS ENVIRONMENT SETTINGS\n"
         "  ------------------------\n"
         "  PROMPT  = \n"
         "  TEMP    = <...>\n"
         "  COMSPEC = <...>\n"
         "  DIRCMD  = " + dircmd + "\n"
         "  PATH    = Z:\\USR\\BIN;Z:\\BIN\n"
         "\n"
         "  NUV/WINDOWS ENVIRONMENT SETTINGS\n"
         "  --------------------------------\n"
         "  CONFIRM-OVERWRITES = " + confirm + "\n"
         "  SAVE-DESKTOP       = " + save_desktop + "\n"
         "  BACK UP INI FILES  = " + back_up + "\n"
         "  NUV-PROMPT         = " + prompt + "\n"
         "  NUV DIRECTORY      = C:\\NUV\n"
         "  WINDOWS DIRECTORY  = C:\\WINDOWS\n"
         "  SYSTEM DIRECTORY   = C:\\WINDOWS\\SYSTEM\n"
         "  WINDOWS SHELL      = " + shell + "\n"
         "\n\n\n";
}

// The regex pins the host-dependent figures. Resources are one to three digits plus %, free memory
// may be negative, and extended memory may be padded. ExpectBlocks then checks the whole block,
// with its trailing empty line.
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
  ExpectBlocks(run.output,
               {{"mem", MemLines(" Windows 3.10 running in Enhanced Mode under DOS 6.22") + "\n"}});
}

// The [windows] entries in platform.ini replace the mode, the Windows version and the DOS version
// all in the one line.
TEST(MemCommand, ModeAndVersionOfTheMachine) {
  ShellMachine machine;
  machine.machine().AppendPlatformIni("[windows]\nmode=standard\nversion=3.0\ndos=5.0\n");
  const ProgramRun run = machine.Run(Lines({"mem"}));
  ExpectBlocks(run.output,
               {{"mem", MemLines(" Windows 3.0 running in Standard Mode under DOS 5.0") + "\n"}});
  // Before 3.1 the resources come from GDI's heap, as a rounded percentage.
  EXPECT_TRUE(Matches(run.output, " Free Windows System Resources = [0-9]{1,3}%\n")) << run.output;
}

// Only the mode changes; the version 3.10 and DOS 6.22 stay as they are.
TEST(MemCommand, RealMode) {
  ShellMachine machine;
  machine.machine().AppendPlatformIni("[windows]\nmode=real\n");
  const ProgramRun run = machine.Run(Lines({"mem"}));
  ExpectBlocks(run.output,
               {{"mem", MemLines(" Windows 3.10 running in Real Mode under DOS 6.22") + "\n"}});
}

// An os2gdi.exe key in SYSTEM.INI's [boot] section replaces the DOS version with "IBM OS/2". The
// find check makes sure "under DOS" appears nowhere in the output.
TEST(MemCommand, UnderOs2ShowsNoDosVersion) {
  ShellMachine machine;
  machine.WriteSystemIni("[boot]\nshell=PROGMAN.EXE\nos2gdi.exe=OS2GDI.EXE\n");
  const ProgramRun run = machine.Run(Lines({"mem"}));
  ExpectBlocks(run.output,
               {{"mem", MemLines(" Windows 3.10 running in Enhanced Mode under IBM OS/2") + "\n"}});
  EXPECT_EQ(run.output.find("under DOS"), std::string::npos) << run.output;
}

// All three verbs give the same box, each on a fresh machine. The box has the title HOXNUV, no
// icon, and its OK button answered.
TEST(AboutCommand, VersionBox) {
  for (const char* verb : {"ver", "about", "id"}) {
    ShellMachine machine;
    const ProgramRun run = machine.Run(Lines({verb}));
    ExpectBlocks(run.output, {{verb,
                               ".-- BOX HOXNUV [none]\n"
                               "| NUV  v6.30  - \"HOX\" Edition\n"
                               "| \n"
                               "| Windows 3.10 running in Enhanced Mode\n"
                               "| DOS 6.22\n"
                               "'-- OK -> OK\n"
                               "\n"}});
  }
}

// The same os2gdi.exe key renames Windows to Win-OS/2 here, but unlike MEM the box still shows the
// DOS line.
TEST(AboutCommand, NamesWinOs2) {
  ShellMachine machine;
  machine.WriteSystemIni("[boot]\nos2gdi.exe=OS2GDI.EXE\n");
  const ProgramRun run = machine.Run(Lines({"ver"}));
  ExpectBlocks(run.output, {{"ver",
                             ".-- BOX HOXNUV [none]\n"
                             "| NUV  v6.30  - \"HOX\" Edition\n"
                             "| \n"
                             "| Win-OS/2 3.10 running in Enhanced Mode\n"
                             "| DOS 6.22\n"
                             "'-- OK -> OK\n"
                             "\n"}});
}

// Each verb gives the same credits box, which is preceded by a bell.
TEST(WhoCommand, CreditsBox) {
  for (const char* verb : {"who", "you", "me"}) {
    ShellMachine machine;
    const ProgramRun run = machine.Run(Lines({verb}));
    ExpectBlocks(run.output,
                 {{verb,
                   "\a.-- BOX Windows/Win-OS2 Command Line Processor [none]\n"
                   "| NUV  v6.30  - \"HOX\" Edition\n"
                   "| \n"
                   "| A DOS-style command line processor for Windows 3.x,\n"
                   "| brought to Linux by the NUV project.\n"
                   "| \n"
                   "| Thanks to everyone who tried it and told us what broke.\n"
                   "'-- OK -> OK\n"
                   "\n"}});
  }
}

// Plain "free" reports drive C. Both "d:" and "d:\sub" report D, so anything after the drive
// letter is ignored; the count of exactly two D lines confirms this. Q has no drive added, and "1"
// is no letter; both give -1 Bytes (-0.00Kb).
TEST(FreeCommand, CurrentDriveAndNamedDrives) {
  ShellMachine machine;
  machine.machine().AddDrive('D');
  const ProgramRun run = machine.Run(Lines({"free", "free d:", "free d:\\sub", "free q:", "free 1"}));
  EXPECT_TRUE(Matches(run.output, "Free Disk Space\n[0-9]+ Bytes \\([0-9]+\\.[0-9]{2}[MK]b\\) Free on Drive C\n"))
      << run.output;
  EXPECT_EQ(shell_test::Count(run.output, "Free on Drive D\n"), 2) << run.output;
  ExpectBlocks(run.output,
               {{"free", "Free Disk Space\n<...> Bytes (<...>) Free on Drive C\n\n"},
                {"free d:", "Free Disk Space\n<...> Bytes (<...>) Free on Drive D\n\n"},
                {"free d:\\sub", "Free Disk Space\n<...> Bytes (<...>) Free on Drive D\n\n"},
                {"free q:", "Free Disk Space\n-1 Bytes (-0.00Kb) Free on Drive Q\n\n"},
                {"free 1", "Free Disk Space\n-1 Bytes (-0.00Kb) Free on Drive 1\n\n"}});
}

// The settings display reads the shell's own settings file, by the start-up rule.
struct SetCase {
  // Used as the case's test name, through PrintTo and CaseName.
  std::string name;
  std::string settings;
  // The expected YES or NO of the three switch lines.
  std::string confirm, save_desktop, back_up;
};

// Lets GoogleTest print a failing case by its name instead of its bytes.
void PrintTo(const SetCase& c, std::ostream* out) { *out << c.name; }

class SetCommandTest : public testing::TestWithParam<SetCase> {};

// PATH is fixed and DIRCMD is empty, so only the three switch lines differ between cases. The
// prompt and shell are the machine's defaults, $p$g and PROGMAN.EXE.
TEST_P(SetCommandTest, Switches) {
  const SetCase& c = GetParam();
  ShellMachine machine;
  machine.WriteSettings(c.settings);  // C:\NUV\NUV.INI, the default machine's file
  machine.env["PATH"] = "/usr/bin:/bin";
  machine.env["DIRCMD"] = "";
  const ProgramRun run = machine.Run(Lines({"set"}));
  ExpectBlocks(run.output, {{"set", SetLines("", c.confirm, c.save_desktop, c.back_up,
                                             "$p$g", "PROGMAN.EXE")}});
}

// Of the values tried, only those whose first character is '1' read as YES. 0, 2 and a missing key
// all read as NO.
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

// Only the copy in WORK holds CONFIRM-OVERWRITES=1. The expected YES shows that the display reads
// that file, not the one WriteSettings wrote.
TEST(SetCommand, TheSettingsFileOfTheCurrentDirectoryIsTheShells) {
  ShellMachine machine;
  machine.WriteSettings("[NUV]\nCONFIRM-OVERWRITES=0\n");
  WriteHostFile(machine.C("WORK/NUV.INI"), "[NUV]\nCONFIRM-OVERWRITES=1\n");
  machine.env["PATH"] = "/usr/bin:/bin";
  machine.env["DIRCMD"] = "";
  const ProgramRun run = machine.Run(Lines({"set"}));
  ExpectBlocks(run.output, {{"set", SetLines("", "YES", "NO", "NO", "$p$g", "PROGMAN.EXE")}});
}

// NUV-PROMPT is 40 characters long. SET shows only its first 30 'p's, while the prompt printed
// before and after the command uses all 40. The shell name keeps SYSTEM.INI's lower case.
TEST(SetCommand, Lines) {
  ShellMachine machine;
  machine.WriteSettings("[NUV]\nNUV-PROMPT=" + std::string(30, 'p') + "0123456789\n");
  machine.WriteSystemIni("[boot]\nshell=progman.exe\n");
  machine.env["DIRCMD"] = "/O";
  machine.env["PATH"] = "/usr/bin:/bin";
  const ProgramRun run = machine.Run(Lines({"set"}));
  // The prompt ends in no ">": the whole transcript, prompts included.
  const std::string prompt = std::string(30, 'p') + "0123456789";
  // Matches the whole transcript, from the prompt before "set" to the prompt after it.
  EXPECT_TRUE(BlockMatches("\n" + prompt + "set\n" +
                               SetLines("/O", "NO", "NO", "NO", std::string(30, 'p'),
                                        "progman.exe") +
                               prompt,
                           run.output))
      << run.output;
  // Checks only that these pieces come in this order. It confirms DIRCMD=/O and that the
  // NUV-PROMPT line ends right after the thirtieth 'p'.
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
