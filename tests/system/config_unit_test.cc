// The Windows-settings handlers called directly, for inputs the prompt cannot type:
// values holding line breaks, which the profile writer refuses.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/test_program.h"
#include "commands/clock_commands.h"
#include "commands/system_info.h"
#include "commands/windows_settings.h"
#include "foundation/console.h"
#include "tests/support/test_machine.h"

namespace {

// Each test gets a fresh temporary machine loaded in process. The shared test program is reset
// both before and after the test, so a setting that one test changes, such as ConfirmOverwrites,
// cannot carry over into the next.
class SettingsHandlers : public ::testing::Test {
 protected:
  void SetUp() override {
    machine_.LoadInProcess();
    test_support::ResetTestProgram();
  }
  void TearDown() override { test_support::ResetTestProgram(); }
  // Builds the host path of a file in the machine's WINDOWS directory with forward slashes. For
  // example, Windows("WIN.INI") gives DriveC() + "/WINDOWS/WIN.INI".
  std::string Windows(const std::string& name) const {
    return machine_.DriveC() + "/WINDOWS/" + name;
  }
  // Starts an empty transcript, runs the command, then takes everything the console recorded. Each
  // call's output therefore holds only that command's text, not that of earlier calls.
  static std::string Run(const std::function<void()>& command) {
    ConsoleUseTranscript("");
    command();
    return ConsoleTakeTranscript();
  }

  TempMachine machine_;
  // A reference, not a copy: assigning ConfirmOverwrites through it changes the object
  // TestProgramSettings() returns.
  test_support::TestSettings& context_ = TestProgramSettings();
};

// The three values break the line in different ways: LF alone, CR alone, and CR LF. For each one,
// WIN.INI must stay byte for byte as written, and the bell, header and refusal must be printed.
// The "New WIN.INI" report that follows a successful edit must never appear.
TEST_F(SettingsHandlers, WinIniValuesWithALineBreakAreRefused) {
  WriteHostFile(Windows("WIN.INI"), "[windows]\nrun=NOTEPAD.EXE\n");
  // The second value uses the "+" form, which appends to the existing list (see the
  // RUN=NOTEPAD.EXE CLOCK.EXE case below), so appending is refused too.
  for (const char* value : {"CLOCK.EXE\nLOAD=EVIL.EXE", "+CLOCK.EXE\rX", "A\r\nB"}) {
    const std::string output = Run([&] { EditWinIniKey(TestProgram(), "RUN", value); });
    EXPECT_EQ(ReadHostFile(Windows("WIN.INI")), "[windows]\nrun=NOTEPAD.EXE\n") << value;
    EXPECT_NE(output.find("\aWIN.INI Windows RUN\nI cannot write this value to WIN.INI!"),
              std::string::npos)
        << output;
    EXPECT_EQ(output.find("New WIN.INI"), std::string::npos) << output;
  }
}

// shell_name is passed by reference. On refusal it must keep its old value, and SYSTEM.INI must
// keep its original lower-case line.
TEST_F(SettingsHandlers, AShellNameWithALineBreakIsRefused) {
  WriteHostFile(Windows("SYSTEM.INI"), "[boot]\nshell=progman.exe\n");
  std::string shell_name = "PROGMAN.EXE";
  const std::string output = Run([&] { WinShellCommand(TestProgram(), "X.EXE\nDRIVERS=EVIL", shell_name); });
  EXPECT_EQ(shell_name, "PROGMAN.EXE");
  EXPECT_EQ(ReadHostFile(Windows("SYSTEM.INI")), "[boot]\nshell=progman.exe\n");
  EXPECT_NE(output.find("I cannot write SYSTEM.INI!"), std::string::npos) << output;
}

// On success the reference takes the new name, and the stored setting read back must match it.
TEST_F(SettingsHandlers, WinShellKeepsWhatItWrote) {
  WriteHostFile(Windows("SYSTEM.INI"), "[boot]\nshell=progman.exe\n");
  std::string shell_name = "PROGMAN.EXE";
  (void)Run([&] { WinShellCommand(TestProgram(), "HOXNUV.EXE", shell_name); });
  EXPECT_EQ(shell_name, "HOXNUV.EXE");
  EXPECT_EQ(ReadShellNameSetting(), shell_name);
}

// The test runs once with the flag on and once with it off. Either way the flag must afterwards
// hold the value it had before, and win.nuv must have the same contents as WIN.INI. The second
// pass finds the win.nuv left by the first, so it copies over an existing file.
TEST_F(SettingsHandlers, BackUpPutsTheOverwriteQuestionBack) {
  for (bool confirm : {true, false}) {
    context_.ConfirmOverwrites = confirm;
    (void)Run([] { BackUpIniFiles(TestProgram()); });
    EXPECT_EQ(context_.ConfirmOverwrites, confirm);
    EXPECT_EQ(ReadHostFile(Windows("win.nuv")), ReadHostFile(Windows("WIN.INI")));
  }
}

// The refused colour leaves NUV.INI untouched. The listing still shows the text colour BLACK read
// from the file.
TEST_F(SettingsHandlers, ColoursWithALineBreakLeaveTheFileAlone) {
  const std::string settings = "[NUV]\nTEXT-COLOR=BLACK\n";
  WriteHostFile(machine_.DriveC() + "/NUV/NUV.INI", settings);
  const std::string output = Run([] { SetColours(TestProgram(), "RED\nWALLPAPER=5"); });
  EXPECT_EQ(ReadHostFile(machine_.DriveC() + "/NUV/NUV.INI"), settings);
  EXPECT_NE(output.find("   Text Color      = BLACK"), std::string::npos) << output;
}

// First file: a prompt of only spaces falls back to "$p$g"; "10" counts as on because its first
// character is '1'; "12" reads back as just "1". Second file: the inner spaces of "[a]  $g" are
// kept, and missing keys read as false and "".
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

namespace {

// A program that keeps what the handlers report, as the executor's boxes would show
// it, and touches no console.
class RecordingProgram : public ProgramInterface {
 public:
  // Each reporting call appends one entry tagged with its kind ("report", "two", "problem",
  // "write", "line", "beep" or "box"). Tests can then compare the whole sequence at once.
  std::vector<std::string> log;

  void Report(ReportId, std::string_view, std::string_view) override { log.push_back("report"); }
  // Every question is answered no: Confirm and Ask return false, ReadKey gives 'N' and ReadLine
  // gives "". Handlers that ask therefore take their declining path, which the date-and-time check
  // below relies on.
  bool Confirm(ReportId, std::string_view, std::string_view) override { return false; }
  std::string Wording(ReportId, std::string_view, std::string_view) override { return {}; }
  // Logs "two <icon as unsigned> <first> | <second>", for example "two 64 WIN.INI Windows RUN |
  // RUN=NOTEPAD.EXE".
  void ReportTwoLines(std::string_view first, std::string_view second, BoxIcon icon) override {
    log.push_back("two " + std::to_string(static_cast<unsigned>(icon)) + " " +
                  std::string(first) + " | " + std::string(second));
  }
  void ReportProblem(std::string_view text) override { log.push_back("problem " + std::string(text)); }
  void Write(std::string_view text) override { log.push_back("write " + std::string(text)); }
  void WriteLine(std::string_view text) override { log.push_back("line " + std::string(text)); }
  char ReadKey() override { return 'N'; }
  std::string ReadLine(size_t) override { return ""; }
  void Beep() override { log.push_back("beep"); }
  void ShowBox(std::string_view, std::string_view, BoxIcon) override { log.push_back("box"); }
  void WarningBox(std::string_view, std::string_view) override { log.push_back("box"); }
  void PlainBox(std::string_view, std::string_view) override { log.push_back("box"); }
  bool Ask(Question, std::string_view, std::string_view) override { return false; }
  CommandSettings& Settings() override { return settings_; }
  const std::string& SettingsPath() override { return settings_path_; }
  void Announce(std::string_view, bool) override {}
  void ProcessPendingMessages() override {}
  void ShowWaitCursor() override {}
  void ShowArrowCursor() override {}

 private:
  CommandSettings settings_;
  std::string settings_path_ = "C:\\NUV\\NUV.INI";
};

// Unlike SettingsHandlers, this fixture does not reset the test program; the handlers receive
// program_ instead.
class HandlersInAnotherProgram : public ::testing::Test {
 protected:
  void SetUp() override { machine_.LoadInProcess(); }
  TempMachine machine_;
  RecordingProgram program_;
};

// The WIN.INI reports are two-part reports with the information icon, so a program
// without a console shows them as boxes.
TEST_F(HandlersInAnotherProgram, WinIniReportsAreTwoPartReports) {
  // The file holds lower-case notepad.exe, and the report shows it in upper case. The empty value
  // only shows the current entry, without the "New" prefix. "+CLOCK.EXE" then appends to the list.
  WriteHostFile(machine_.DriveC() + "/WINDOWS/WIN.INI", "[windows]\nrun=notepad.exe\n");
  EditWinIniKey(program_, "RUN", "");
  EditWinIniKey(program_, "RUN", "+CLOCK.EXE");
  EXPECT_EQ(program_.log, (std::vector<std::string>{
                              "two 64 WIN.INI Windows RUN | RUN=NOTEPAD.EXE",
                              "two 64 New WIN.INI Windows RUN | RUN=NOTEPAD.EXE CLOCK.EXE"}));
}

// An empty SETTIME gives the usage text, whose two lines are split by "\r". 25:00 is out of range,
// and the X makes the date invalid. All three go through ReportProblem, not through console
// writes.
TEST_F(HandlersInAnotherProgram, ClockRefusalsAreProblems) {
  SetTimeCommand(program_, "");
  SetTimeFromText(program_, "25:00");
  SetDateFromText(program_, "X/1/1992");
  EXPECT_EQ(program_.log,
            (std::vector<std::string>{
                "problem Usage = SETTIME Hh:Mm:Ss\re.g.,   SETTIME 07:15:00  for 7:15 am",
                "problem 25:00! - TIME settings are out of range!",
                "problem X/1/1992! - Invalid characters in DATE settings!"}));
}

// With these facts the first line reads "Windows 3.10 running in Enhanced Mode under DOS 6.22".
// Seven WriteLine calls are made, and the last one is empty.
TEST_F(HandlersInAnotherProgram, MemoryAndTimeAreWrittenThroughTheProgram) {
  ShowMemory(program_, SystemFacts{"Windows", "3.10", "6.22", true});
  ASSERT_EQ(program_.log.size(), 7u);
  EXPECT_EQ(program_.log[0], "line  Windows 3.10 running in Enhanced Mode under DOS 6.22");
  EXPECT_EQ(program_.log[6], "line ");
  program_.log.clear();
  ShowDateAndTime(program_);  // the key N: no change
  // There are four entries; the third is the question, written with Write and no line end, and the
  // 'N' key then leaves the clock alone.
  ASSERT_EQ(program_.log.size(), 4u);
  EXPECT_EQ(program_.log[2], "write Change? : [T]ime   [D]ate    [N]either  : ");
}

}  // namespace
