// Leaving the shell (EXIT, HALT, WIN), the Windows mode check, and the desktop file
// with which the Windows shell saves and restores its running programs.
#include "tests/shell/shell_scenario.h"

#include <chrono>
#include <thread>

namespace shell_test {
namespace {

class ClosingTest : public testing::TestWithParam<Scenario> {};

TEST_P(ClosingTest, Transcript) { CheckScenario(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Closing, ClosingTest,
    testing::Values(
        Scenario{"HaltAnsweredNo", Lines({"halt"}) + "n" + Lines({"pwd"}),
                 {{"halt",
                   "\a.-- BOX EXIT Windows! [stop] system-modal\n"
                   "|  I will now CLOSE this session! Is this what you want? \n"
                   "'-- Yes/No -> No\n"
                   "\n"
                   "\n"},
                  {"pwd", "Current Directory = C:\\WORK\n\n"}}},
        Scenario{"RestartAnsweredNo", Lines({"win"}) + "n" + Lines({"pwd"}),
                 {{"win",
                   "\a.-- BOX  Restart Windows!  [stop] system-modal\n"
                   "|  I will now shut down this Windows Session and then \n"
                   "|  Restart Windows again. Is this what you want? \n"
                   "'-- Yes/No -> No\n"
                   "\n"
                   "\n"},
                  {"pwd", "Current Directory = C:\\WORK\n\n"}}},
        Scenario{"RestartNeedsWindows31", Lines({"restart"}),
                 {{"restart",
                   "\"RESTART\"\n"
                   " The above command is not valid \n"
                   "   for this version of Windows. \n"
                   "\n"}},
                 {"BOX"},
                 [](ShellMachine& m) {
                   m.machine().AppendPlatformIni("[windows]\nversion=3.0\n");
                 }},
        Scenario{"RealModeWarnsAndGoesOn", Lines({"pwd"}),
                 {{"",
                   "\a.-- BOX ATTENTION! [none] system-modal\n"
                   "| NUV requires Standard or Enhanced Mode Windows\n"
                   "'-- OK -> OK\n"
                   "\n"},
                  {"pwd", "Current Directory = C:\\WORK\n\n"}},
                 {},
                 [](ShellMachine& m) { m.machine().AppendPlatformIni("[windows]\nmode=real\n"); }},
        Scenario{"StandardModeIsFine", Lines({"pwd"}),
                 {{"pwd", "Current Directory = C:\\WORK\n\n"}}, {"ATTENTION!"},
                 [](ShellMachine& m) {
                   m.machine().AppendPlatformIni("[windows]\nmode=standard\n");
                 }}),
    ScenarioName);

TEST(Closing, HaltEndsTheSessionAndSavesThePosition) {
  ShellMachine machine;
  machine.WriteSettings("[NUV]\nNUV-PROMPT=$p$g\n");
  const ProgramRun run = machine.Run(Lines({"cd \\", "halt"}) + "y" + Lines({"pwd"}));
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.output.find("Current Directory"), std::string::npos) << run.output;
  const std::string settings = ReadHostFile(machine.C("NUV/NUV.INI"));
  EXPECT_THAT(settings, testing::HasSubstr("LOCATION-HORIZONTAL.HOX="));
  EXPECT_THAT(settings, testing::HasSubstr("LOCATION-VERTICAL.HOX="));
}

// A display without window positions keeps the user's saved position (1,1 when none).
struct PositionCase {
  std::string name;
  std::string settings;
  std::string horizontal, vertical;  // saved afterwards
};

void PrintTo(const PositionCase& c, std::ostream* out) { *out << c.name; }

class SavedPositionTest : public testing::TestWithParam<PositionCase> {};

TEST_P(SavedPositionTest, ExitKeepsTheSettingsPosition) {
  const PositionCase& c = GetParam();
  ShellMachine machine;
  machine.WriteSettings(c.settings);
  machine.Run(Lines({"exit"}) + "y");
  const std::string settings = ReadHostFile(machine.C("NUV/NUV.INI"));
  EXPECT_THAT(settings, testing::HasSubstr("LOCATION-HORIZONTAL.HOX=" + c.horizontal + "\n"));
  EXPECT_THAT(settings, testing::HasSubstr("LOCATION-VERTICAL.HOX=" + c.vertical + "\n"));
  EXPECT_FALSE(HostPathExists(machine.C("NUV/.NUV.INI.lock"))) << "a lock file left behind";
}

INSTANTIATE_TEST_SUITE_P(
    Positions, SavedPositionTest,
    testing::Values(
        PositionCase{"Given", "[HOXNUV]\nLOCATION-HORIZONTAL.HOX=120\nLOCATION-VERTICAL.HOX=45\n",
                     "120", "45"},
        PositionCase{"Absent", "[NUV]\nNUV-PROMPT=$p$g\n", "1", "1"}),
    CaseName<PositionCase>);

TEST(Closing, ExitAsOrdinaryProgramEndsOnlyTheShell) {
  ShellMachine machine;
  const ProgramRun run = machine.Run(Lines({"exit"}) + "y" + Lines({"pwd"}));
  EXPECT_EQ(run.exit_code, 0);
  ExpectBlocks(run.output, {{"exit",
                             "\a.-- BOX EXIT HOXNUV [stop] system-modal\n"
                             "|  I will now EXIT HOXNUV. Is this what you want? \n"
                             "'-- Yes/No -> Yes\n"}});
  EXPECT_EQ(run.output.find("Current Directory"), std::string::npos);
}

// A host program that notes that it ran (and, with `seconds`, then keeps running).
std::string MarkerScript(const std::string& marker, int seconds = 0) {
  std::string text = "#!/bin/sh\ntouch '" + marker + "'\n";
  if (seconds > 0) text += "exec sleep " + std::to_string(seconds) + "\n";
  return text;
}

bool AppearsSoon(const std::string& path) {
  for (int i = 0; i < 100 && !HostPathExists(path); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return HostPathExists(path);
}

// One 80-byte desktop record: the length, the text, blanks.
std::string Record(const std::string& text) {
  std::string record(80, ' ');
  record[0] = static_cast<char>(text.size());
  record.replace(1, text.size(), text);
  return record;
}

TEST(Desktop, RestoredAtStartByTheFirstWindowsShell) {
  ShellMachine machine;
  machine.WriteSystemIni("[boot]\nshell=HOXNUV.EXE\n");
  machine.WriteSettings("[NUV]\nSTARTUP1=say first\n");
  machine.WriteScript("BIN/normal", MarkerScript(machine.C("normal.ran")));
  machine.WriteScript("BIN/small", MarkerScript(machine.C("small.ran")));
  WriteHostFile(machine.C("WINDOWS/NUV.DSK"),
                Record("C:\\BIN\\NORMAL.EXE") + Record("") + Record("C:\\BIN\\SMALL.EXE  %") +
                    Record("C:\\BIN\\MISSING.EXE"));
  const ProgramRun run = machine.Run(Lines({"pwd"}));
  EXPECT_TRUE(AppearsSoon(machine.C("normal.ran")));
  EXPECT_TRUE(AppearsSoon(machine.C("small.ran")));
  ExpectBlocks(run.output, {{"", "\n" + SayBox("FIRST") + "\n"},
                            {"pwd", "Current Directory = C:\\WORK\n\n"}});
  EXPECT_EQ(run.output.find("MISSING"), std::string::npos) << run.output;
}

TEST(Desktop, SavedAtExitWithTheProgramsStillRunning) {
  ShellMachine machine;
  machine.WriteSystemIni("[boot]\nshell=HOXNUV.EXE\n");
  machine.WriteWinIni("[windows]\nload=C:\\BIN\\SLEEPER\nrun=\n");
  machine.WriteSettings("[NUV]\nSAVE-DESKTOP=1\nSTARTUP1=say first\n");
  machine.WriteScript("BIN/sleeper", MarkerScript(machine.C("sleeper.ran"), 20));
  const ProgramRun run = machine.Run("pwd\r" + Lines({"exit"}) + "y");
  ExpectBlocks(run.output, {{"", "\n" + SayBox("FIRST") + "\n"},
                            {"pwd", "Current Directory = C:\\WORK\n\n"},
                            {"exit",
                             "\a.-- BOX EXIT Windows [stop] system-modal\n"
                             "| I will now CLOSE this session! Is this what you want? \n"
                             "'-- Yes/No -> Yes\n"}});
  EXPECT_TRUE(HostPathExists(machine.C("sleeper.ran")));
  // A new file gets a lower-case host name.
  const std::string desktop = ReadHostFile(machine.C("WINDOWS/nuv.dsk"));
  ASSERT_FALSE(desktop.empty());
  EXPECT_EQ(desktop.size() % 80, 0u);
  EXPECT_EQ(desktop.substr(0, 80), Record("C:\\BIN\\SLEEPER.EXE  %"));
}

}  // namespace
}  // namespace shell_test
