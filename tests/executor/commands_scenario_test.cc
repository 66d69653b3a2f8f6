// The executor's dispatcher rows that use the shared handlers: program start and the
// not-found box, ALIAS, DIR's help, PLAY and the canned replies.
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/executor_scenario.h"

namespace executor_test {
namespace {


// The reply to an unknown verb: a bell, then an exclamation box titled with the upper-cased verb
// in quotes.
std::string NotFound(const std::string& verb) {
  return "\a" +
         PlainDisplayBox("\"" + verb + "\"", "exclamation", {"This command cannot be found"});
}

// The shell's verbs that the executor lacks are no programs either; a host program of
// such a name is not started by its bare name.
TEST_F(ExecutorScenarioTest, ShellVerbsEndInTheNotFoundBox) {
  TempMachine machine;
  WriteHostFile(machine.DriveC() + "/victim.txt", "keep");
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"CD", "\\", "0", "X"},
                                             {"RM", "VICTIM.TXT", "0", "X"},
                                             {"del", "victim.txt", "0", "X"},
                                             {"C:", "0", "X"},
                                             {"EXIT", "0", "X"},
                                             {"NOSUCHPROGRAM", "0", "X"}}) {
    std::string verb = args[0];
    // The box title shows the verb upper-cased, so "del" must be expected as "DEL".
    for (char& c : verb) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const ProgramRun run = Run(machine, args);
    EXPECT_EQ(run.output, NotFound(verb)) << verb;
    EXPECT_EQ(run.exit_code, 0);
  }
  EXPECT_EQ(ReadHostFile(machine.DriveC() + "/victim.txt"), "keep");
}

// The script writes each argument followed by "|", so "Mixed|Case|" proves the arguments arrive
// split as typed and with their case kept.
TEST_F(ExecutorScenarioTest, HostProgramGetsItsArgumentsAsTyped) {
  TempMachine machine;
  const std::string script = machine.DriveC() + "/TELL";
  WriteHostFile(script, "#!/bin/sh\nprintf '%s|' \"$@\" > told.txt\n");
  ::chmod(script.c_str(), 0755);
  const ProgramRun run = Run(machine, {"TELL", "Mixed", "Case", "0", "X"});
  // Starting the host program prints nothing in the executor's own output.
  EXPECT_EQ(run.output, "");
  EXPECT_EQ(run.exit_code, 0);
  // The file is written by the started program on its own, so it is polled up to 50 times 20 ms,
  // about one second, before being read.
  for (int i = 0; i < 50 && !HostPathExists(machine.DriveC() + "/told.txt"); ++i) {
    ::usleep(20000);
  }
  EXPECT_EQ(ReadHostFile(machine.DriveC() + "/told.txt"), "Mixed|Case|");
}

// One ALIAS run: the settings file to start from, the arguments, the expected output, and the
// file's expected content afterwards.
struct AliasCase {
  std::string name;
  std::string settings;  // C:\NUV\NUV.INI; "" puts a directory in its place
  std::vector<std::string> args;
  std::string output;
  std::string settings_after;  // "" when unchanged
};

void PrintTo(const AliasCase& c, std::ostream* out) { *out << c.name; }

class AliasScenarioTest : public ExecutorScenarioTest,
                          public testing::WithParamInterface<AliasCase> {};

TEST_P(AliasScenarioTest, BoxAndSettings) {
  const AliasCase& c = GetParam();
  TempMachine machine;
  WriteHostFile(machine.DriveC() + "/WORK/keep", "");
  const std::string ini = machine.DriveC() + "/NUV/NUV.INI";
  // The machine's first start ships a NUV.INI; the case's own replaces it.
  Run(machine, {"BEEP", "0", "X"});
  // An empty settings text stands for "no readable NUV.INI": the shipped file is removed and a
  // directory takes its place.
  if (c.settings.empty()) {
    // The machine puts a missing NUV.INI back; a directory of that name is no file.
    ASSERT_EQ(std::remove(ini.c_str()), 0);
    ASSERT_EQ(::mkdir(ini.c_str(), 0755), 0);
  } else {
    WriteHostFile(ini, c.settings);
  }
  // The run happens after the settings are in place, so it reads the case's file, not the shipped
  // one.
  const ProgramRun run = Run(machine, c.args);
  EXPECT_EQ(run.output, c.output);
  EXPECT_EQ(run.exit_code, 0);
  // With a directory in place of NUV.INI there is no file to read back.
  if (!c.settings.empty()) {
    EXPECT_EQ(ReadHostFile(ini), c.settings_after.empty() ? c.settings : c.settings_after);
  }
}

// Two aliases under [DIRECTORIES] after another section, with CRLF line ends as the executor
// writes them.
const std::string kAliases =
    "[NUV]\r\nA=1\r\n[DIRECTORIES]\r\nWORK=C:\\WORK\r\nTMP=C:\\TMP\r\n";

// Name and directory are upper-cased when stored ("home c:\work" becomes HOME=C:\WORK) and
// appended at the end of the file; "NIL" as directory removes the alias's line; a missing
// [DIRECTORIES] section lists nothing at all; a directory that does not exist yet still gets its
// alias, with a warning line.
INSTANTIATE_TEST_SUITE_P(
    Table, AliasScenarioTest,
    testing::Values(
        AliasCase{"List",
                  kAliases,
                  {"ALIAS", "0", "X"},
                  PlainDisplayBox("The first 20 ALIASES", "exclamation",
                                  {"WORK=C:\\WORK", "TMP=C:\\TMP", ""}),
                  ""},
        AliasCase{"ListWithoutSection", "[NUV]\r\nA=1\r\n", {"ALIAS", "0", "X"}, "", ""},
        AliasCase{"ListWithoutSettingsFile",
                  "",
                  {"ALIAS", "0", "X"},
                  "\a" + PlainDisplayBox("ERROR", "exclamation", {"I cannot open NUV.INI"}),
                  ""},
        AliasCase{"Syntax",
                  kAliases,
                  {"ALIAS", "WORK", "0", "X"},
                  "\a" + PlainDisplayBox("Directory Aliases", "none",
                                         {"Syntax = ", "ALIAS <Title> <Directory Name>"}),
                  ""},
        AliasCase{
            "Define",
            kAliases,
            {"alias", "home", "c:\\work", "0", "X"},
            PlainDisplayBox("New Directory Alias in NUV.INI", "information", {"HOME=C:\\WORK"}),
            kAliases + "HOME=C:\\WORK\r\n"},
        AliasCase{
            "DefineMissingDirectory",
            kAliases,
            {"ALIAS", "LATER", "C:\\LATER", "0", "X"},
            PlainDisplayBox("New Directory Alias in NUV.INI", "information",
                            {"LATER=C:\\LATER", "The alias directory does not yet exist!"}),
            kAliases + "LATER=C:\\LATER\r\n"},
        AliasCase{"Delete",
                  kAliases,
                  {"ALIAS", "TMP", "NIL", "0", "X"},
                  PlainDisplayBox("\"TMP\"", "exclamation",
                                  {"This directory alias has been deleted!"}),
                  "[NUV]\r\nA=1\r\n[DIRECTORIES]\r\nWORK=C:\\WORK\r\n"}),
    [](const testing::TestParamInfo<AliasCase>& p) { return p.param.name; });

// A settings file that refuses the write: no alias is announced as made or deleted,
// and the file keeps every byte.
TEST_F(ExecutorScenarioTest, AliasTheSettingsFileRefusesIsNotAnnounced) {
  // Mode 0444 makes NUV.INI readable but not writable, so both the defining and the deleting run
  // must get the same refusal box.
  TempMachine machine;
  const std::string ini = machine.DriveC() + "/NUV/NUV.INI";
  Run(machine, {"BEEP", "0", "X"});  // the first start ships a NUV.INI
  WriteHostFile(ini, kAliases);
  ASSERT_EQ(::chmod(ini.c_str(), 0444), 0);
  const std::string refused =
      "\a" + PlainDisplayBox("Directory Aliases", "exclamation", {"I cannot write NUV.INI!"});
  // The first run would add HOME, the second would remove TMP; neither may change the file.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"ALIAS", "HOME", "C:\\WORK", "0", "X"}, {"ALIAS", "TMP", "NIL", "0", "X"}}) {
    const ProgramRun run = Run(machine, args);
    EXPECT_EQ(run.output, refused) << args[1];
    EXPECT_EQ(run.exit_code, 0);
  }
  // The file must still hold every byte it was given, whichever write was attempted.
  EXPECT_EQ(ReadHostFile(ini), kAliases);
}

// The key "x" answers the closing prompt; the help lists /O, /S and /L and must have no /W line.
TEST_F(ExecutorScenarioTest, DirHelpWithoutTheWideFormat) {
  TempMachine machine;
  const ProgramRun run = Run(machine, {"DIR", "/?", "0", "X"}, "x");
  // The help text without the line of the wide format.
  EXPECT_EQ(run.output,
            "Displays a list of files and subdirectories in a directory.\n"
            "\n"
            "DIR [drive:][path][filename] [/O[[:]sortorder]] [/S] [/L]\n"
            "\n"
            "[drive:][path][filename]\n"
            "      Specifies drive, directory, and/or files to list.\n"
            "/O    List by files in sorted order.\n"
            "sortorder\n"
            "        N  By name (default)  S  By size (smallest first)\n"
            "        E  By extension       D  By date & time (earliest first)\n"
            "/S    Displays files in specified directory and all subdirectories.\n"
            "/L    Uses lowercase.\n"
            "\n"
            "Press any key to close ... ");
  EXPECT_EQ(run.exit_code, 0);
}

// Each canned reply is a bell and an exclamation box; "heck!" is matched in lower case. PLAY of a
// missing file gets an error box naming that file.
TEST_F(ExecutorScenarioTest, CannedRepliesAndPlay) {
  TempMachine machine;
  EXPECT_EQ(Run(machine, {"JESUS", "0", "X"}).output,
            "\a" + PlainDisplayBox("\"JESUS\"", "exclamation", {"I LOVE HIM! He rules OK."}));
  EXPECT_EQ(Run(machine, {"heck!", "0", "X"}).output,
            "\a" + PlainDisplayBox(" NAUGHTY YOU!!!", "exclamation",
                                   {" STOP swearing please.", "  Say you're sorry ...!!"}));
  EXPECT_EQ(Run(machine, {"PLAY", "NOSUCH.WAV", "0", "X"}).output,
            "\a" + PlainDisplayBox("ERROR", "exclamation", {" I cannot find NOSUCH.WAV"}));
}

}  // namespace
}  // namespace executor_test
