// Printing to a program: the shell goes on once the program has the text, however
// long the program then takes (or if it never ends).
#include "tests/shell/shell_scenario.h"

#include <signal.h>

#include <chrono>
#include <thread>

namespace shell_test {
namespace {

TEST(Print, DoesNotWaitForThePrintingProgramToEnd) {
  ShellMachine machine;
  const std::string printed = machine.C("printed.txt");
  const std::string pid_file = machine.C("printer.pid");
  // Takes the text, then stays (longer than the run may last).
  machine.WriteScript("BIN/slowprint", "#!/bin/sh\necho $$ > '" + pid_file + "'\ncat > '" +
                                           printed + ".part'\nmv '" + printed + ".part' '" +
                                           printed + "'\nexec sleep 120\n");
  machine.machine().AppendPlatformIni("[printers]\nLPT1=|" + machine.C("BIN/slowprint") + "\n");
  WriteHostFile(machine.C("WORK/A.TXT"), "six b\n");

  const ProgramRun run = machine.Run(Lines({"print a.txt", "say done"}));
  EXPECT_FALSE(run.timed_out) << "the shell waited for the printing program";
  ExpectBlocks(run.output, {{"print a.txt", "Printing C:\\WORK\\A.TXT...\n1 file(s) copied.\n\n"},
                            {"say done", SayBox("DONE") + "\n"}});
  for (int i = 0; i < 100 && !HostPathExists(printed); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_EQ(HostPathExists(printed) ? ReadHostFile(printed) : "", "six b\n");
  if (HostPathExists(pid_file)) ::kill(std::stoi(ReadHostFile(pid_file)), SIGKILL);
}

}  // namespace
}  // namespace shell_test
