// Start-up: the state read from NUV.INI, SYSTEM.INI and WIN.INI, and the start-up
// actions that only the first copy of the Windows shell runs.
#include "tests/shell/shell_scenario.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "foundation/console.h"
#include "platform/windows.h"
#include "shell/shell_program.h"
#include "shell/shell_state.h"
#include "shell/startup.h"

// The POSIX environment of the test process, copied into the environment of the shell that
// RunningShell starts.
extern char** environ;

namespace shell_test {
namespace {

// In-process: the settings as InitialiseShellState reads them.
struct SettingsCase {
  std::string name;
  std::string settings;  // NUV.INI in C:\NUV
  int columns, rows, left, top;
  // The font code the console must carry: kSystem where the setting is absent or not recognised.
  int16_t font;
  std::string prompt;
  bool confirm_overwrites;
};

void PrintTo(const SettingsCase& c, std::ostream* out) { *out << c.name; }

class StartupSettingsTest : public testing::TestWithParam<SettingsCase> {};

// Runs start-up inside the test process against a fresh machine whose only settings file is
// C:\NUV\NUV.INI. It then reads the global shell state and console settings that start-up filled.
TEST_P(StartupSettingsTest, Read) {
  const SettingsCase& c = GetParam();
  TempMachine machine;
  WriteHostFile(machine.DriveC() + "/NUV/NUV.INI", c.settings);
  machine.LoadInProcess();
  ConsoleUseTranscript("");
  // The expected HomeDirectory and SettingsPath below are the directory of this program path.
  SetModuleFileName("C:\\NUV\\HOXNUV.EXE");
  // Console settings are a global that outlives each row, so they are reset before start-up fills
  // them again.
  GetConsoleSettings() = ConsoleSettings();
  InitialiseShellState({});

  ShellState& shell = Shell();
  const ConsoleSettings& console = GetConsoleSettings();
  EXPECT_EQ(shell.SettingsPath, "C:\\NUV\\NUV.INI");
  EXPECT_EQ(shell.HomeDirectory, "C:\\NUV");
  EXPECT_EQ(shell.DesktopPath, "C:\\WINDOWS\\NUV.DSK");
  EXPECT_EQ(shell.StartDirectory, "C:\\");
  EXPECT_EQ(console.columns, c.columns);
  EXPECT_EQ(console.rows, c.rows);
  EXPECT_EQ(console.origin_x, c.left);
  EXPECT_EQ(console.origin_y, c.top);
  EXPECT_EQ(console.font, c.font);
  // Style and title are the same in every row, whatever the settings say.
  EXPECT_EQ(console.style, 0x000E0000u);
  EXPECT_EQ(console.title, "NUV  v6.30  - \"HOX\" Edition");
  EXPECT_EQ(shell.Prompt, c.prompt);
  EXPECT_EQ(shell.ConfirmOverwrites, c.confirm_overwrites);
  // The switches the shell hands its commands are the record start-up filled.
  ShellProgram program(shell, shell.SettingsPath);
  // Compares addresses: the settings the program hands its commands must be the ShellState itself,
  // seen through its CommandSettings base, not a copy.
  EXPECT_EQ(&program.Settings(), static_cast<CommandSettings*>(&shell));
  EXPECT_EQ(program.SettingsPath(), "C:\\NUV\\NUV.INI");
}

constexpr int16_t kSystem = 16;

// The rows show a height of 10 giving 22, 1000 giving 500, and a non-number left at the default
// 300. Font 1 gives 11, font 3 gives 14, and anything else gives kSystem. An all-blank prompt
// keeps "$p$g". CONFIRM-OVERWRITES of "10" is on, while "01" is off.
INSTANTIATE_TEST_SUITE_P(
    Settings, StartupSettingsTest,
    testing::Values(
        SettingsCase{"Defaults", "", 75, 300, 1, 1, kSystem, "$p$g", false},
        SettingsCase{"HeightTenGivesTwentyTwo", "[HOXNUV]\nWINDOWHEIGHT.HOX=10\n", 75, 22, 1,
                     1, kSystem, "$p$g", false},
        SettingsCase{"HeightThousandGivesFiveHundred", "[HOXNUV]\nWINDOWHEIGHT.HOX=1000\n", 75,
                     500, 1, 1, kSystem, "$p$g", false},
        SettingsCase{"HeightNotANumber", "[HOXNUV]\nWINDOWHEIGHT.HOX=tall\n", 75, 300, 1, 1,
                     kSystem, "$p$g", false},
        SettingsCase{"Geometry",
                     "[HOXNUV]\nWINDOWLENGTH.HOX=100\nWINDOWHEIGHT.HOX=50\n"
                     "LOCATION-HORIZONTAL.HOX=20\nLOCATION-VERTICAL.HOX=-5\n",
                     100, 50, 20, -5, kSystem, "$p$g", false},
        SettingsCase{"FontOne", "HOXNUV-DEFAULT-FONT=1\n", 75, 300, 1, 1, 11, "$p$g", false},
        SettingsCase{"FontThree", "HOXNUV-DEFAULT-FONT=3\n", 75, 300, 1, 1, 14, "$p$g", false},
        SettingsCase{"FontOther", "HOXNUV-DEFAULT-FONT=4\n", 75, 300, 1, 1, kSystem, "$p$g",
                     false},
        SettingsCase{"BlankPrompt", "[NUV]\nNUV-PROMPT=   \n", 75, 300, 1, 1, kSystem, "$p$g",
                     false},
        SettingsCase{"PromptKept", "[NUV]\nNUV-PROMPT=Go>\n", 75, 300, 1, 1, kSystem, "Go>",
                     false},
        SettingsCase{"ConfirmTenCountsAsOne", "[NUV]\nCONFIRM-OVERWRITES=10\n", 75, 300, 1, 1,
                     kSystem, "$p$g", true},
        SettingsCase{"ConfirmZeroOne", "[NUV]\nCONFIRM-OVERWRITES=01\n", 75, 300, 1, 1,
                     kSystem, "$p$g", false}),
    CaseName<SettingsCase>);

// A NUV.INI in the working directory C:\WORK is the one used: its prompt shows, and the alias that
// NEWCOMMAND saves is written back into it.
TEST(Startup, SettingsFileInTheCurrentDirectoryWins) {
  ShellMachine machine;
  WriteHostFile(machine.C("WORK/NUV.INI"), "[NUV]\nNUV-PROMPT=here>\n");
  const ProgramRun run = machine.Run(Lines({"newcommand zz pwd"}));
  EXPECT_THAT(run.output, testing::HasSubstr("\nhere>"));
  ExpectBlocks(run.output, {{"newcommand zz pwd", "New Command Alias:\n\"ZZ\" = \"PWD\"\n\n"}});
  EXPECT_THAT(ReadHostFile(machine.C("WORK/NUV.INI")), testing::HasSubstr("ZZ=PWD"));
}

// With no settings file anywhere, the default prompt $p$g shows as C:\WORK>, and saving the alias
// creates C:\NUV\NUV.INI.
TEST(Startup, WithoutSettingsFileWritesGoBesideTheProgram) {
  ShellMachine machine;
  const ProgramRun run = machine.Run(Lines({"newcommand zz pwd"}));
  EXPECT_THAT(run.output, testing::HasSubstr("\nC:\\WORK>"));
  ExpectBlocks(run.output, {{"newcommand zz pwd", "New Command Alias:\n\"ZZ\" = \"PWD\"\n\n"}});
  EXPECT_THAT(ReadHostFile(machine.C("NUV/NUV.INI")), testing::HasSubstr("ZZ=PWD"));
}

// The start-up actions, in their order, for the first copy of the Windows shell.
TEST(Startup, FirstWindowsShellRunsTheStartupLines) {
  ShellMachine machine;
  // A shell= line naming C:\NUV\HOXNUV.EXE makes this run the first copy of the Windows shell,
  // which runs the start-up actions.
  machine.WriteSystemIni("[boot]\nshell=c:\\nuv\\hoxnuv.exe\n");
  machine.WriteSettings("[NUV]\nSTARTUP1=say first\nSTARTUP3=say third\n");
  WriteHostFile(machine.C("WORK/AUTOEXEC.CBF"), "say auto\r\n");
  // The empty argument and "/switch" run nothing; the other two arguments run in order.
  const ProgramRun run =
      machine.Run(Lines({"history"}), {"say arg one", "/switch", "", "say arg two"});
  // Expected order: AUTOEXEC.CBF from the working directory, then each argument, then STARTUP1 and
  // STARTUP3, with the absent STARTUP2 skipped. HISTORY lists newest first, so the batch file,
  // stored as its full path, is entry 6.
  ExpectBlocks(run.output,
               {{"", "\n" + SayBox("AUTO") + "\n" + SayBox("ARG ONE") + "\n" + SayBox("ARG TWO") +
                         "\n" + SayBox("FIRST") + "\n" + SayBox("THIRD") + "\n"},
                {"history",
                 "\nCOMMAND LINE HISTORY\n"
                 "   1. HISTORY\n"
                 "   2. SAY THIRD\n"
                 "   3. SAY FIRST\n"
                 "   4. SAY ARG TWO\n"
                 "   5. SAY ARG ONE\n"
                 "   6. C:\\WORK\\AUTOEXEC.CBF\n"
                 "\n"}});
  // The switch must not appear anywhere, neither run nor stored in history.
  EXPECT_EQ(run.output.find("SWITCH"), std::string::npos);
}

TEST(Startup, OrdinaryProgramRunsNoStartupLines) {
  ShellMachine machine;
  // With progman.exe as the Windows shell, HOXNUV is an ordinary program, so neither AUTOEXEC.CBF,
  // the argument nor STARTUP1 may run. The "y" after the keys answers the exit question.
  machine.WriteSystemIni("[boot]\nshell=progman.exe\n");
  machine.WriteSettings("[NUV]\nSTARTUP1=say first\n");
  WriteHostFile(machine.C("WORK/AUTOEXEC.CBF"), "say auto\r\n");
  const ProgramRun run = machine.Run(Lines({"exit"}) + "y", {"say arg"});
  ExpectBlocks(run.output, {{"", "\n"},
                            {"exit",
                             "\a.-- BOX EXIT HOXNUV [stop] system-modal\n"
                             "|  I will now EXIT HOXNUV. Is this what you want? \n"
                             "'-- Yes/No -> Yes\n"}});
  for (const char* text : {"| AUTO", "| ARG", "| FIRST"}) {
    EXPECT_EQ(run.output.find(text), std::string::npos) << text;
  }
  EXPECT_EQ(run.exit_code, 0);
}

// A first copy of the Windows shell kept running while the test runs a second one.
class RunningShell {
 public:
  // Spawns HOXNUV with the read end of a pipe as its input, its output sent to /dev/null, the
  // plain display, this machine's prefix and C:\WORK as its working directory; keys_ keeps the
  // write end.
  explicit RunningShell(ShellMachine& machine) {
    int fds[2];
    // If the pipe cannot be made, pid_ stays -1 and running() is false, which the test asserts.
    if (::pipe(fds) != 0) return;
    keys_ = fds[1];
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[0], 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    // The child must not inherit the write end, or closing keys_ would never end its input.
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    posix_spawn_file_actions_addchdir_np(&actions, machine.C("WORK").c_str());
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);
    env.push_back("NUV_DISPLAY=plain");
    env.push_back("NUV_PREFIX=" + machine.machine().prefix());
    std::vector<char*> envp;
    // envp points into the strings of env, which must stay alive until posix_spawn returns.
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(NUV_HOXNUV_PATH), nullptr};
    // A failed spawn leaves pid_ at -1, so the destructor does not wait.
    if (posix_spawn(&pid_, NUV_HOXNUV_PATH, &actions, nullptr, argv, envp.data()) != 0) {
      pid_ = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[0]);
    // Running once its prompt can be waited for: give it a moment to start.
    ::usleep(500000);
  }
  // Input is closed before waiting: the shell reads until end of input, so waiting first would
  // hang.
  ~RunningShell() {
    if (keys_ >= 0) ::close(keys_);  // the end of input closes its window
    if (pid_ > 0) {
      int status = 0;
      ::waitpid(pid_, &status, 0);
    }
  }
  // Copies would close the same descriptor and wait for the same process twice.
  RunningShell(const RunningShell&) = delete;
  RunningShell& operator=(const RunningShell&) = delete;
  bool running() const { return pid_ > 0; }

 private:
  pid_t pid_ = -1;
  int keys_ = -1;
};

TEST(Startup, SecondCopyRunsNoStartupLinesButStillEndsWindows) {
  ShellMachine machine;
  // With shell=HOXNUV.EXE, the copy spawned first holds the first place, so the one run below is a
  // second copy.
  machine.WriteSystemIni("[boot]\nshell=HOXNUV.EXE\n");
  machine.WriteSettings("[NUV]\nSTARTUP1=say first\n");
  WriteHostFile(machine.C("WORK/AUTOEXEC.CBF"), "say auto\r\n");
  // The first copy must already be running when the second starts; the constructor waits half a
  // second for that.
  RunningShell first(machine);
  ASSERT_TRUE(first.running());
  ProgramOptions options;
  options.input = Lines({"exit"}) + "n";
  options.args = {"say arg"};
  options.working_directory = machine.C("WORK");
  const ProgramRun run = RunHoxnuv(machine.machine(), options);
  for (const char* text : {"| AUTO", "| ARG", "| FIRST"}) {
    EXPECT_EQ(run.output.find(text), std::string::npos) << text << run.output;
  }
  // EXIT in a second copy still offers to close the Windows session; the "n" typed after it
  // answers No.
  ExpectBlocks(run.output, {{"", "\n"},
                            {"exit",
                             "\a.-- BOX EXIT Windows [stop] system-modal\n"
                             "| I will now CLOSE this session! Is this what you want? \n"
                             "'-- Yes/No -> No\n"
                             "\n"
                             "\n"}});
}

// A start directory whose host name holds a backslash is a name that does not fit,
// mapped to a short name like any other, not a reason to start in C:\.
TEST(Startup, StartDirectoryWithABackslashInItsName) {
  ShellMachine machine;
  // WriteHostFile creates the directory whose host name is back\slash, with Deep inside it.
  WriteHostFile(machine.C("WORK/back\\slash/Deep/.keep"), "");
  WriteHostFile(machine.C("WORK/back\\slash/Deep/MARKER.TXT"), "x");
  ProgramOptions options;
  options.input = Lines({"pwd", "dir marker.txt"});
  // The shell starts inside that directory, so it must map the name to a short one rather than
  // fall back to C:\.
  options.working_directory = machine.C("WORK/back\\slash/Deep");
  const ProgramRun run = RunHoxnuv(machine.machine(), options);
  // The short name made of "back\slash" is whatever the name table gives it.
  ExpectBlocks(run.output, {{"pwd", "Current Directory = C:\\WORK\\<...>\\DEEP\n\n"},
                            {"dir marker.txt",
                             "\n"
                             " Directory of C:\\WORK\\<...>\\DEEP\\MARKER.TXT\n"
                             " MARKER.TXT   <A>            1  <...>\n"
                             "     1 file(s)     1         bytes\n"
                             "                   <...> bytes free\n"
                             "\n"}});
}

}  // namespace
}  // namespace shell_test
