// FIFOs and devices where the shell expects files: settings files, batch files and
// the files of COPY and TYPE. None of them may hold up the shell: each is refused or
// taken as missing, and the session goes on to its next line.
#include <sys/stat.h>
#include <unistd.h>

#include "tests/shell/shell_scenario.h"

namespace shell_test {
namespace {

void Fifo(const std::string& path) {
  WriteHostFile(path, "");  // makes the directories on the way
  ASSERT_EQ(::unlink(path.c_str()), 0);
  ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0) << path;
}

class SpecialFilesTest : public testing::TestWithParam<Scenario> {};

TEST_P(SpecialFilesTest, Transcript) { CheckScenario(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Shell, SpecialFilesTest,
    testing::Values(
        Scenario{"SettingsFilesThatAreFifosCountAsMissing", Lines({"say started", "exit"}) + "y",
                 {"| STARTED"}, {},
                 [](ShellMachine& m) {
                   Fifo(m.C("NUV/NUV.INI"));
                   Fifo(m.C("WINDOWS/WIN.INI"));
                   Fifo(m.C("WINDOWS/SYSTEM.INI"));
                   Fifo(m.machine().prefix() + "/platform.ini");
                 }},
        Scenario{"SettingsFileLinkedToADevice", Lines({"say started"}), {"| STARTED"}, {},
                 [](ShellMachine& m) {
                   WriteHostFile(m.C("NUV/.keep"), "");
                   ASSERT_EQ(::symlink("/dev/zero", m.C("NUV/NUV.INI").c_str()), 0);
                 }},
        Scenario{"BatchFileThatIsAFifo", Lines({"pipe", "say after"}),
                 {"I cannot OPEN the Command Batch File!", "| AFTER"}, {},
                 [](ShellMachine& m) { Fifo(m.C("WORK/PIPE.CBF")); }},
        Scenario{"TypeADevice", Lines({"type z:\\dev\\zero", "say after"}),
                 {"I cannot open Z:\\DEV\\ZERO", "| AFTER"}, {}, nullptr},
        Scenario{"CopyADeviceToNul", Lines({"copy z:\\dev\\zero nul", "say after"}),
                 {"I am unable to open the above file!", "0 file(s) copied.", "| AFTER"}, {},
                 nullptr},
        Scenario{"CopyAFifo", Lines({"copy pipe.dat x.txt", "say after"}),
                 {"I am unable to open the above file!", "0 file(s) copied.", "| AFTER"}, {},
                 [](ShellMachine& m) { Fifo(m.C("WORK/pipe.dat")); }},
        Scenario{"CopyOverAFifo", Lines({"copy a.txt pipe.dat", "say after"}),
                 {"I am unable to execute this File Copy", "0 file(s) copied.", "| AFTER"}, {},
                 [](ShellMachine& m) {
                   WriteHostFile(m.C("WORK/a.txt"), "alpha");
                   Fifo(m.C("WORK/pipe.dat"));
                 }},
        // Host files named like devices are files (with the hidden .keep of the
        // machine, four): the copy reads none of the keys typed after it and writes
        // into no device.
        Scenario{"CopyAllWithHostFilesNamedLikeDevices",
                 Lines({"md sub", "copy *.* sub", "say after", "dir sub"}),
                 {"4 file(s) copied.", "| AFTER", " A.TXT", " CON~", " NUL~"}, {},
                 [](ShellMachine& m) {
                   WriteHostFile(m.C("WORK/con"), "con");
                   WriteHostFile(m.C("WORK/nul.txt"), "nul");
                   WriteHostFile(m.C("WORK/a.txt"), "alpha");
                 }}),
    ScenarioName);

}  // namespace
}  // namespace shell_test
