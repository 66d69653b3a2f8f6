// Host programs named like the shell's commands (halt, dir, rm on PATH): a bare verb
// means the command; the program is reached only with its extension or a path.
#include "tests/shell/shell_scenario.h"

namespace shell_test {
namespace {

// A host program that appends its name and arguments to C:\LOG.TXT.
std::string LoggerScript(const std::string& log) {
  return "#!/bin/sh\nprintf '%s %s\\n' \"$(basename \"$0\")\" \"$*\" >> '" + log + "'\n";
}

struct VerbProgramCase {
  std::string name;
  std::vector<std::string> lines;         // typed at the prompt in C:\WORK
  std::string log;                        // what the logging programs wrote
  std::vector<ExpectedBlock> blocks;      // the whole output of the typed lines
};

void PrintTo(const VerbProgramCase& c, std::ostream* out) { *out << c.name; }

class VerbNamedProgramTest : public testing::TestWithParam<VerbProgramCase> {};

TEST_P(VerbNamedProgramTest, RunsTheCommandUnlessNamedInFull) {
  const VerbProgramCase& c = GetParam();
  ShellMachine machine;
  const std::string log = machine.C("LOG.TXT");
  for (const char* verb : {"halt", "dir", "rm", "exit"}) {
    machine.WriteScript(std::string("HOSTBIN/") + verb, LoggerScript(log));
  }
  machine.env["PATH"] = machine.C("HOSTBIN") + ":/usr/bin:/bin";
  WriteHostFile(machine.C("WORK/A.TXT"), "a");
  WriteHostFile(machine.C("WORK/LIST.CBF"), "dir %1\r\n");
  WriteHostFile(machine.C("WORK/STOP.CBF"), "halt now\r\n");

  const ProgramRun run = machine.Run(Lines(c.lines));
  // Started programs run in the foreground: once the shell has ended, they have too.
  EXPECT_EQ(HostPathExists(log) ? ReadHostFile(log) : "", c.log) << run.output;
  ExpectBlocks(run.output, c.blocks);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VerbNamedProgramTest,
    testing::Values(
        VerbProgramCase{"BareWholeLineVerbWithArguments", {"halt now"}, "",
                        {{"halt now", "\a\"HALT\"\nThis command cannot be found\n\n"}}},
        VerbProgramCase{"ExitWithArguments", {"exit now"}, "",
                        {{"exit now", "\a\"EXIT\"\nThis command cannot be found\n\n"}}},
        VerbProgramCase{"WithItsExtension", {"halt.exe now"}, "halt now\n",
                        {{"halt.exe now", "\n"}}},
        VerbProgramCase{"WithAPath", {"c:\\hostbin\\halt now"}, "halt now\n",
                        {{"c:\\hostbin\\halt now", "\n"}}},
        VerbProgramCase{"WithAPathAndExtension", {"c:\\hostbin\\rm.exe -v x"}, "rm -v x\n",
                        {{"c:\\hostbin\\rm.exe -v x", "\n"}}},
        VerbProgramCase{"BatchLineDirRunsDir", {"list a.txt"}, "",
                        {{"list a.txt",
                          "\n"
                          " Directory of C:\\WORK\\A.TXT\n"
                          " A.TXT        <A>            1  <...>\n"
                          "     1 file(s)     1         bytes\n"
                          "                   <...> bytes free\n"
                          "\n"}}},
        VerbProgramCase{"BatchLineWithoutParameters", {"stop"}, "",
                        {{"stop", "\a\"HALT\"\nThis command cannot be found\n\n"}}}),
    CaseName<VerbProgramCase>);

// A batch line `RM %1` is DEL with its questions and its checks, not the host's rm.
TEST(VerbNamedProgram, BatchLineRmIsDel) {
  ShellMachine machine;
  const std::string log = machine.C("LOG.TXT");
  machine.WriteScript("HOSTBIN/rm", LoggerScript(log));
  machine.env["PATH"] = machine.C("HOSTBIN") + ":/usr/bin:/bin";
  WriteHostFile(machine.C("WORK/A.TXT"), "a");
  WriteHostFile(machine.C("WORK/ZAP.CBF"), "rm %1\r\n");
  const ProgramRun run = machine.Run(Lines({"zap a.txt", "y"}));
  EXPECT_FALSE(HostPathExists(log)) << ReadHostFile(log);
  EXPECT_FALSE(HostPathExists(machine.C("WORK/A.TXT"))) << run.output;
  ExpectBlocks(run.output, {{"zap a.txt", "Delete file(s): \"A.TXT\"\n1 file(s) deleted.\n\n"}});
}

}  // namespace
}  // namespace shell_test
