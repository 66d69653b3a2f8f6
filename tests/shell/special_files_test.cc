// FIFOs and devices where the shell expects files: settings files, batch files and
// the files of COPY and TYPE. None of them may hold up the shell: each is refused or
// taken as missing, and the session goes on to its next line.
#include <sys/stat.h>
#include <unistd.h>

#include "tests/shell/shell_scenario.h"

namespace shell_test {
namespace {

// Makes a FIFO at `path`. WriteHostFile creates the missing parent directories, and the empty file
// it leaves must be unlinked, or mkfifo would fail on the existing name.
void Fifo(const std::string& path) {
  WriteHostFile(path, "");  // makes the directories on the way
  ASSERT_EQ(::unlink(path.c_str()), 0);
  ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0) << path;
}

class SpecialFilesTest : public testing::TestWithParam<Scenario> {};

// CheckScenario builds a fresh machine, runs the row's setup and types its keys. It then compares
// each line's output and requires empty error output.
TEST_P(SpecialFilesTest, Transcript) { CheckScenario(GetParam()); }

// Each row ends with a SAY line whose box proves the session reached it. The first row instead
// ends with EXIT, and the "y" after Lines answers its question.
INSTANTIATE_TEST_SUITE_P(
    Shell, SpecialFilesTest,
    testing::Values(
        Scenario{"SettingsFilesThatAreFifosCountAsMissing", Lines({"say started", "exit"}) + "y",
                 {{"say started",
                   SayBox("STARTED") + "\n"},
                  {"exit",
                   "\a.-- BOX EXIT HOXNUV [stop] system-modal\n"
                   "|  I will now EXIT HOXNUV. Is this what you want? \n"
                   "'-- Yes/No -> Yes\n"}}, {},
                 [](ShellMachine& m) {
                   // Opening a FIFO for reading blocks until a writer appears, and none ever does
                   // here. Start-up finishing and SAY running therefore show that each of these
                   // settings locations was passed over as missing.
                   Fifo(m.C("NUV/NUV.INI"));
                   Fifo(m.C("WINDOWS/WIN.INI"));
                   Fifo(m.C("WINDOWS/SYSTEM.INI"));
                   // platform.ini sits directly under the machine's prefix.
                   Fifo(m.machine().prefix() + "/platform.ini");
                 }},
        Scenario{"SettingsFileLinkedToADevice", Lines({"say started"}),
                 {{"say started",
                   SayBox("STARTED") + "\n"}}, {},
                 [](ShellMachine& m) {
                   // Creates C:\NUV first, since symlink does not make parent directories.
                   WriteHostFile(m.C("NUV/.keep"), "");
                   // NUV.INI points at /dev/zero, which never reaches end of file, so reading it
                   // through would never finish.
                   ASSERT_EQ(::symlink("/dev/zero", m.C("NUV/NUV.INI").c_str()), 0);
                 }},
        Scenario{"BatchFileThatIsAFifo", Lines({"pipe", "say after"}),
                 {{"pipe",
                   "\a.-- BOX ERROR [exclamation]\n"
                   "| I cannot OPEN the Command Batch File!\n"
                   "'-- OK -> OK\n"
                   "\n"},
                  {"say after",
                   SayBox("AFTER") + "\n"}}, {},
                 [](ShellMachine& m) { Fifo(m.C("WORK/PIPE.CBF")); }},
        Scenario{"TypeADevice", Lines({"type z:\\dev\\zero", "say after"}),
                 {{"type z:\\dev\\zero", "\aI cannot open Z:\\DEV\\ZERO\n\n"},
                  {"say after",
                   SayBox("AFTER") + "\n"}}, {}, nullptr},
        Scenario{"CopyADeviceToNul", Lines({"copy z:\\dev\\zero nul", "say after"}),
                 {{"copy z:\\dev\\zero nul",
                   "\a\"Z:\\DEV\\ZERO\"\n"
                   " I am unable to open the above file!\n"
                   " The file is marked READ ONLY and I\n"
                   " cannot reset the attribute for copying.\n"
                   " Please remove the write-protect tab, \n"
                   " and then try again. I will stop now. \n"
                   "0 file(s) copied.\n"
                   "\n"},
                  {"say after",
                   SayBox("AFTER") + "\n"}}, {},
                 nullptr},
        Scenario{"CopyAFifo", Lines({"copy pipe.dat x.txt", "say after"}),
                 {{"copy pipe.dat x.txt",
                   "\a\"C:\\WORK\\PIPE.DAT\"\n"
                   " I am unable to open the above file!\n"
                   " The file is marked READ ONLY and I\n"
                   " cannot reset the attribute for copying.\n"
                   " Please remove the write-protect tab, \n"
                   " and then try again. I will stop now. \n"
                   "0 file(s) copied.\n"
                   "\n"},
                  {"say after",
                   SayBox("AFTER") + "\n"}}, {},
                 [](ShellMachine& m) { Fifo(m.C("WORK/pipe.dat")); }},
        Scenario{"CopyOverAFifo", Lines({"copy a.txt pipe.dat", "say after"}),
                 {{"copy a.txt pipe.dat",
                   "\aERROR\n"
                   " I am unable to execute this File Copy \n"
                   "0 file(s) copied.\n"
                   "\n"},
                  {"say after",
                   SayBox("AFTER") + "\n"}}, {},
                 [](ShellMachine& m) {
                   // The source is an ordinary five-byte file; only the destination is a FIFO.
                   WriteHostFile(m.C("WORK/a.txt"), "alpha");
                   Fifo(m.C("WORK/pipe.dat"));
                 }},
        // Host files named like devices are files (with the hidden .keep of the
        // machine, four): the copy reads none of the keys typed after it and writes
        // into no device.
        Scenario{"CopyAllWithHostFilesNamedLikeDevices",
                 Lines({"md sub", "copy *.* sub", "say after", "dir sub"}),
                 {{"md sub", "\n"},
                  {"copy *.* sub",
                   "Copying C:\\WORK\\A.TXT...\n"
                   "Copying C:\\WORK\\CON~N9R...\n"
                   "Copying C:\\WORK\\KEEP~GHT...\n"
                   "Copying C:\\WORK\\NUL~ABU.TXT...\n"
                   "4 file(s) copied.\n"
                   "\n"},
                  {"say after",
                   SayBox("AFTER") + "\n"},
                  {"dir sub",
                   "\n"
                   " Directory of C:\\WORK\\SUB\\*.*\n"
                   " .            <DIR>             <...>\n"
                   " ..           <DIR>             <...>\n"
                   " A.TXT        <A>            5  <...>\n"
                   " CON~N9R      <A>            3  <...>\n"
                   " KEEP~GHT     <HA>              <...>\n"
                   " NUL~ABU.TXT  <A>            3  <...>\n"
                   "     6 file(s)     11        bytes\n"
                   "                   <...> bytes free\n"
                   "\n"}}, {},
                 [](ShellMachine& m) {
                   // con, nul.txt and a.txt, plus the machine's hidden .keep, make four host
                   // files. DIR of SUB then lists six entries counting . and .. ; the sizes 5 + 3
                   // + 3 of a.txt, con and nul.txt give the 11-byte total, since .keep is empty.
                   WriteHostFile(m.C("WORK/con"), "con");
                   WriteHostFile(m.C("WORK/nul.txt"), "nul");
                   WriteHostFile(m.C("WORK/a.txt"), "alpha");
                 }}),
    ScenarioName);

}  // namespace
}  // namespace shell_test
