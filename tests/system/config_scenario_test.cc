// COLOR, GETCOLORS, WINSHELL, WINRUN, WINLOAD, BACKUPTHEINIS, UPDATE and SAVE typed
// at the shell, with NUV.INI, WIN.INI, SYSTEM.INI and the backups inspected after.
#include <sys/stat.h>
#include <unistd.h>

#include <dirent.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/system/system_scenario.h"

namespace system_test {
namespace {

using shell_test::InOrder;
using shell_test::Lines;

// Settings with all three colour keys, used to check that a write leaves the untouched keys and
// their order as they were.
const char kColours[] = "[NUV]\nTEXT-COLOR=BLACK\nTEXT-BACKGROUND=WHITE\nWALLPAPER=GRAY\n";

// What COLOR and GETCOLORS show, with the empty line before the next prompt.
std::string ColoursShown(const std::string& text, const std::string& background,
                         const std::string& wallpaper) {
  // The three values appear in the order text, background, wallpaper, followed by the empty line
  // before the next prompt.
  return "System Colors\n   Text Color      = " + text + "\n   Text Background = " + background +
         "\n   Wallpaper       = " + wallpaper + "\n\n";
}

// What WINSHELL alone shows for the shell `name` (a line of the console holds 75
// characters).
std::string ShellShown(const std::string& name) {
  // "Windows Shell = " takes 16 columns, so a name of 60 characters makes a line of 76, and the
  // 76th character moves to the next row.
  std::string line = "Windows Shell = " + name;
  if (line.size() > 75) line.insert(75, "\n");
  return line + "\nTo change the Windows Shell, type\nWINSHELL <NewShellName>\n\n";
}

// Only TEXT-COLOR changes, to the upper-cased name, and the other keys keep their values and
// order.
TEST(ColourCommands, OneColourWritesOnlyItsKey) {
  ShellMachine machine;
  machine.WriteSettings(kColours);
  const ProgramRun run = machine.Run(Lines({"color yellow"}));
  EXPECT_EQ(DriveFile(machine, "NUV/NUV.INI"),
            "[NUV]\nTEXT-COLOR=YELLOW\nTEXT-BACKGROUND=WHITE\nWALLPAPER=GRAY\n");
  ExpectBlocks(run.output, {{"color yellow", ColoursShown("YELLOW", "WHITE", "GRAY")}});
}

// SETCOLOR takes the three colours in order, and words after the third are ignored.
TEST(ColourCommands, ThreeColoursAndMoreWords) {
  ShellMachine machine;
  machine.WriteSettings(kColours);
  const ProgramRun run = machine.Run(Lines({"setcolor green gray darkgray extra words"}));
  ExpectBlocks(run.output, {{"setcolor green gray darkgray extra words",
                             ColoursShown("GREEN", "GRAY", "DARKGRAY")}});
  EXPECT_EQ(DriveFile(machine, "NUV/NUV.INI"),
            "[NUV]\nTEXT-COLOR=GREEN\nTEXT-BACKGROUND=GRAY\nWALLPAPER=DARKGRAY\n");
}

TEST(ColourCommands, NoArgumentShowsTheSyntaxAndWritesNothing) {
  ShellMachine machine;
  machine.WriteSettings(kColours);
  const ProgramRun run = machine.Run(Lines({"color"}));
  // Without an argument, a bell and the syntax are printed, and the file stays byte for byte the
  // same.
  ExpectBlocks(run.output, {{"color",
                             "\a\"COLOR\"\n"
                             "   Syntax =  Color <Fore> <Back> <Wallpaper>\n"
                             "   e.g.,     Color Green Gray Gray\n"
                             "\n"}});
  EXPECT_EQ(DriveFile(machine, "NUV/NUV.INI"), kColours);
}

TEST(ColourCommands, GetColorsShowsTheFile) {
  ShellMachine machine;
  machine.WriteSettings(kColours);
  const ProgramRun run = machine.Run(Lines({"getcolors", "getcolor"}));
  // Each of the two spellings must print the colours exactly once.
  EXPECT_EQ(shell_test::Count(run.output, "   Wallpaper       = GRAY\n"), 2) << run.output;
  ExpectBlocks(run.output, {{"getcolors", ColoursShown("BLACK", "WHITE", "GRAY")},
                            {"getcolor", ColoursShown("BLACK", "WHITE", "GRAY")}});
}

// An unknown name is written as typed; the console refuses it at the next start.
TEST(ColourCommands, UnknownNamesAreReportedAtTheNextStart) {
  ShellMachine machine;
  machine.WriteSettings(kColours);
  // The unknown name is written without a warning; the first run's output must not contain
  // "invalid".
  const ProgramRun first = machine.Run(Lines({"color purple"}));
  EXPECT_EQ(first.output.find("invalid"), std::string::npos) << first.output;
  ExpectBlocks(first.output, {{"color purple", ColoursShown("PURPLE", "WHITE", "GRAY")}});
  EXPECT_TRUE(InOrder(DriveFile(machine, "NUV/NUV.INI"), {"TEXT-COLOR=PURPLE\n"}));
  const ProgramRun next = machine.Run(Lines({"pwd"}));
  // The empty typed command selects the text before the first prompt, where the next start reports
  // the bad colour and falls back to the defaults.
  ExpectBlocks(next.output, {{"",
                             "\a.-- BOX Attention [none]\n"
                             "| You have an invalid Text Color in NUV.INI.\n"
                             "| I will use the default color settings.\n"
                             "'-- OK -> OK\n"
                             "\n"},
                            {"pwd", "Current Directory = C:\\WORK\n\n"}});
}

TEST(WinShellCommand, ShowsTheShell) {
  ShellMachine machine;
  // The shell name is shown upper-cased, while the file keeps "progman.exe".
  machine.WriteSystemIni("[boot]\nshell=progman.exe\n");
  const ProgramRun run = machine.Run(Lines({"winshell"}));
  ExpectBlocks(run.output, {{"winshell", ShellShown("PROGMAN.EXE")}});
}

TEST(WinShellCommand, WritesSystemIniAndChangesWhatExitDoes) {
  ShellMachine machine;
  machine.WriteSystemIni("[boot]\nshell=progman.exe\n");
  // The final "n" answers the EXIT box, so the session stays open and EXIT's block ends with two
  // newlines.
  const ProgramRun run = machine.Run(Lines({"winshell c:\\nuv\\hoxnuv.exe", "winshell", "exit"}) + "n");
  // The new name is written upper-cased, in the key's place.
  EXPECT_EQ(DriveFile(machine, "WINDOWS/SYSTEM.INI"), "[boot]\nshell=C:\\NUV\\HOXNUV.EXE\n");
  ExpectBlocks(run.output,
               {{"winshell c:\\nuv\\hoxnuv.exe",
                 "Old Shell = PROGMAN.EXE\nNew Windows Shell = C:\\NUV\\HOXNUV.EXE\n\n"},
                {"winshell", ShellShown("C:\\NUV\\HOXNUV.EXE")},
                {"exit",
                 "\a.-- BOX EXIT Windows [stop] system-modal\n"
                 "| I will now CLOSE this session! Is this what you want? \n"
                 "'-- Yes/No -> No\n"
                 "\n"
                 "\n"}});
}

TEST(WinShellCommand, ANameLongerThanTheShellHoldsIsRefused) {
  ShellMachine machine;
  const std::string system_ini = "[boot]\nshell=progman.exe\n";
  machine.WriteSystemIni(system_ini);
  // The name is 96 + 4 = 100 characters, over the limit of 60, so the file must keep its old
  // shell.
  const std::string name = std::string(96, 'X') + ".EXE";
  const ProgramRun run = machine.Run(Lines({"winshell " + name, "winshell"}));
  EXPECT_EQ(DriveFile(machine, "WINDOWS/SYSTEM.INI"), system_ini);
  // The refusal starts with a bell and the current shell, and a query afterwards still shows the
  // old name.
  EXPECT_TRUE(InOrder(run.output, {"\aWindows Shell = PROGMAN.EXE\n", "longer than 60 characters",
                                   "Windows Shell = PROGMAN.EXE\n"}))
      << run.output;
  EXPECT_EQ(run.output.find("New Windows Shell"), std::string::npos) << run.output;
  // The typed line wraps on the screen; the query after it is compared whole.
  ExpectBlocks(run.output, {{"winshell", ShellShown("PROGMAN.EXE")}});
}

TEST(WinShellCommand, SixtyCharactersAreAccepted) {
  ShellMachine machine;
  machine.WriteSystemIni("[boot]\nshell=progman.exe\n");
  // 56 + 4 = 60 characters, so the limit is inclusive.
  const std::string name = std::string(56, 'X') + ".EXE";
  const ProgramRun run = machine.Run(Lines({"winshell " + name, "winshell"}));
  EXPECT_EQ(DriveFile(machine, "WINDOWS/SYSTEM.INI"), "[boot]\nshell=" + name + "\n");
  std::string unwrapped = run.output;  // the console wraps long lines
  // Erasing every newline undoes the console's wrapping, so "To change" directly follows the name
  // here.
  std::erase(unwrapped, '\n');
  EXPECT_TRUE(InOrder(unwrapped, {"New Windows Shell = " + name, "Windows Shell = " + name + "To change"}))
      << run.output;
  ExpectBlocks(run.output, {{"winshell", ShellShown(name)}});
}

// One row for WINRUN or WINLOAD: WIN.INI before the command, the command, WIN.INI afterwards, and
// the unwrapped output.
struct WinIniCase {
  std::string name;
  std::string win_ini;   // before
  std::string command;
  std::string after;     // WIN.INI afterwards
  std::string shown;     // the command's whole output, lines as typed before the console wraps them
};

// `text` as the console shows it: a line longer than the 75 columns goes on in the
// next row.
std::string WrappedAtTheConsole(const std::string& text) {
  // A newline is inserted before the 76th character of any line, and each newline resets the
  // column. An 80-character line becomes 75 characters, a newline and 5 more. A line of exactly 75
  // gets no extra break, because its own '\n' is exempt from the check.
  std::string shown;
  size_t column = 0;
  for (const char ch : text) {
    if (ch != '\n' && column == 75) {
      shown += '\n';
      column = 0;
    }
    shown += ch;
    column = ch == '\n' ? 0 : column + 1;
  }
  return shown;
}

void PrintTo(const WinIniCase& c, std::ostream* out) { *out << c.command; }

class WinIniTest : public testing::TestWithParam<WinIniCase> {};

TEST_P(WinIniTest, FileAndAnswer) {
  const WinIniCase& c = GetParam();
  ShellMachine machine;
  // Each row starts from its own WIN.INI and runs the single command.
  machine.WriteWinIni(c.win_ini);
  const ProgramRun run = machine.Run(Lines({c.command}));
  EXPECT_EQ(DriveFile(machine, "WINDOWS/WIN.INI"), c.after);
  ExpectBlocks(run.output, {{c.command, WrappedAtTheConsole(c.shown)}});
}

// At 4 + 150 + 4 characters plus a newline, this value is longer than a console row, which checks
// both wrapping and that long lists are kept whole.
const std::string kLongRun = "run=" + std::string(150, 'A') + ".EXE\n";

// "+" appends the upper-cased name after a blank, or becomes the whole value when the key is
// empty. A missing key is created as "LOAD=". A name without "+" replaces the value, and "nil"
// empties it. Showing a key writes nothing and prints the value upper-cased.
INSTANTIATE_TEST_SUITE_P(
    Keys, WinIniTest,
    testing::Values(
        WinIniCase{"AddToRun", "[windows]\nrun=NOTEPAD.EXE\n", "winrun +clock.exe",
                   "[windows]\nrun=NOTEPAD.EXE CLOCK.EXE\n",
                   "New WIN.INI Windows RUN\nRUN=NOTEPAD.EXE CLOCK.EXE\n\n"},
        WinIniCase{"AddToAnEmptyRun", "[windows]\nrun=\n", "winrun +clock.exe",
                   "[windows]\nrun=CLOCK.EXE\n", "New WIN.INI Windows RUN\nRUN=CLOCK.EXE\n\n"},
        WinIniCase{"AddWhereThereIsNoKey", "[windows]\n", "winload +clock.exe",
                   "[windows]\nLOAD=CLOCK.EXE\n", "New WIN.INI Windows LOAD\nLOAD=CLOCK.EXE\n\n"},
        WinIniCase{"AddKeepsALongList", "[windows]\n" + kLongRun, "winrun +x.exe",
                   "[windows]\nrun=" + std::string(150, 'A') + ".EXE X.EXE\n",
                   "New WIN.INI Windows RUN\nRUN=" + std::string(150, 'A') + ".EXE X.EXE\n\n"},
        WinIniCase{"Replace", "[windows]\nrun=NOTEPAD.EXE\n", "winrun calc.exe",
                   "[windows]\nrun=CALC.EXE\n", "New WIN.INI Windows RUN\nRUN=CALC.EXE\n\n"},
        WinIniCase{"NilEmptiesLoad", "[windows]\nload=CLOCK.EXE\n", "winload nil",
                   "[windows]\nload=\n", "New WIN.INI Windows LOAD\nLOAD=\n\n"},
        WinIniCase{"ShowRun", "[windows]\nrun=notepad.exe\n", "winrun",
                   "[windows]\nrun=notepad.exe\n", "WIN.INI Windows RUN\nRUN=NOTEPAD.EXE\n\n"},
        WinIniCase{"ShowALongRun", "[windows]\n" + kLongRun, "winrun", "[windows]\n" + kLongRun,
                   "WIN.INI Windows RUN\nRUN=" + std::string(150, 'A') + ".EXE\n\n"},
        WinIniCase{"ShowMissingLoad", "[windows]\n", "winload", "[windows]\n",
                   "WIN.INI Windows LOAD\nLOAD=\n\n"}),
    shell_test::CaseName<WinIniCase>);

TEST(BackUpCommand, TwoGenerations) {
  ShellMachine machine;
  machine.WriteWinIni("[windows]\nrun=FIRST.EXE\n");
  machine.WriteSystemIni("[boot]\nshell=progman.exe\n");
  // Two backups with changes between them. BACKINI is the second spelling of BACKUPTHEINIS.
  const ProgramRun run = machine.Run(Lines({"backuptheinis", "winrun second.exe", "winshell x.exe", "backini"}));
  // The second backup first moves the older generation to WIN2.NUV and then copies the current
  // file into WIN.NUV, so WIN2.NUV keeps the first state and WIN.NUV the second.
  EXPECT_EQ(DriveFile(machine, "WINDOWS/WIN2.NUV"), "[windows]\nrun=FIRST.EXE\n");
  EXPECT_EQ(DriveFile(machine, "WINDOWS/WIN.NUV"), "[windows]\nrun=SECOND.EXE\n");
  EXPECT_EQ(DriveFile(machine, "WINDOWS/SYSTEM2.NUV"), "[boot]\nshell=progman.exe\n");
  EXPECT_EQ(DriveFile(machine, "WINDOWS/SYSTEM.NUV"), "[boot]\nshell=X.EXE\n");
  EXPECT_EQ(DriveFile(machine, "WINDOWS/WIN.INI"), "[windows]\nrun=SECOND.EXE\n");
  // No bell anywhere: every copy of both backups went through without a message.
  EXPECT_EQ(run.output.find("\a"), std::string::npos) << run.output;
  ExpectBlocks(run.output, {{"", "\n"},
                            {"backuptheinis", "\n"},
                            {"winrun second.exe", "New WIN.INI Windows RUN\nRUN=SECOND.EXE\n\n"},
                            {"winshell x.exe", "Old Shell = PROGMAN.EXE\nNew Windows Shell = X.EXE\n\n"},
                            {"backini", "\n"}});
}

// The overwrite question for C:\WORK\`name` answered No, and the copy's report.
std::string OverwriteRefused(const std::string& name) {
  // The copy reports 0 files because the overwrite box was answered No.
  return "\a.-- BOX \"C:\\WORK\\" + name +
         "\" [stop]\n"
         "|  This file already exists! Should I\n"
         "|         OVERWRITE it?\n"
         "'-- Yes/No -> No\n"
         "0 file(s) copied.\n"
         "\n";
}

TEST(BackUpCommand, TheOverwriteQuestionComesBackAfterwards) {
  ShellMachine machine;
  machine.WriteSettings("[NUV]\nCONFIRM-OVERWRITES=1\n");
  WriteHostFile(machine.C("WORK/A.TXT"), "new");
  WriteHostFile(machine.C("WORK/B.TXT"), "old");
  // The backup copies files itself, and afterwards a COPY must still ask before overwriting,
  // because CONFIRM-OVERWRITES=1.
  const ProgramRun run = machine.Run(Lines({"backuptheinis", "copy a.txt b.txt"}) + "n");
  EXPECT_EQ(DriveFile(machine, "WORK/B.TXT"), "old") << run.output;
  ExpectBlocks(run.output, {{"backuptheinis", "\n"}, {"copy a.txt b.txt", OverwriteRefused("B.TXT")}});
}

// WIN2.NUV names the same file as WIN.NUV, so the copy that keeps the older
// generation is refused; the newest backup must then not be overwritten either, or
// the only copy of the state before it would be lost.
TEST(BackUpCommand, AnOlderBackupThatCannotBeKeptLeavesTheNewestAsItWas) {
  ShellMachine machine;
  machine.WriteWinIni("[windows]\nrun=NOW.EXE\n");
  WriteHostFile(machine.C("WINDOWS/WIN.NUV"), "newest backup");
  // The relative link makes WIN2.NUV and WIN.NUV the same file on the host.
  ASSERT_EQ(::symlink("WIN.NUV", machine.C("WINDOWS/WIN2.NUV").c_str()), 0);
  const ProgramRun run = machine.Run(Lines({"backuptheinis"}));
  EXPECT_EQ(ReadHostFile(machine.C("WINDOWS/WIN.NUV")), "newest backup");
  // SYSTEM.INI's backups go on as usual.
  EXPECT_EQ(DriveFile(machine, "WINDOWS/SYSTEM.NUV"), DriveFile(machine, "WINDOWS/SYSTEM.INI"));
  // The refused copy is reported.
  ExpectBlocks(run.output, {{"backuptheinis",
                             "\aC:\\WINDOWS\\WIN.NUV --> C:\\WINDOWS\\WIN2.NUV\n"
                             "Same Source and Target files! I will NOT copy.\n"
                             "\n"}});
}

TEST(BackUpCommand, AWindowsDirectoryThatCannotBeWritten) {
  // A process running as root can write into a directory whose mode forbids it, so the refusal
  // cannot happen there.
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only directories";
  ShellMachine machine;
  machine.WriteWinIni("[windows]\nrun=NOW.EXE\n");
  (void)machine.Run(Lines({"pwd"}));  // the first start adds the shipped files
  // 0555 allows reading and listing but no new files.
  ASSERT_EQ(::chmod(machine.C("WINDOWS").c_str(), 0555), 0);
  const ProgramRun run = machine.Run(Lines({"backuptheinis", "pwd"}));
  ::chmod(machine.C("WINDOWS").c_str(), 0755);
  EXPECT_FALSE(DriveFileExists(machine, "WINDOWS/WIN.NUV"));
  EXPECT_EQ(DriveFile(machine, "WINDOWS/WIN.INI"), "[windows]\nrun=NOW.EXE\n");
  // Both copies, WIN.INI's and SYSTEM.INI's, are refused and reported.
  const std::string refused = "\aERROR\n I am unable to execute this File Copy \n";
  // Each refused copy prints its own bell and error, and the session then goes on to PWD.
  ExpectBlocks(run.output, {{"backuptheinis", refused + refused + "\n"},
                            {"pwd", "Current Directory = C:\\WORK\n\n"}});
}

TEST(UpdateCommand, ReadsThePromptAndSwitchesAgain) {
  ShellMachine machine;
  machine.WriteSettings("[NUV]\nNUV-PROMPT=[old]\n");
  // The script rewrites NUV.INI while the shell runs, with a new prompt and overwrite confirmation
  // switched on.
  machine.WriteScript("WORK/editini",
                      "#!/bin/sh\nprintf '[NUV]\\nNUV-PROMPT=[new]$g\\nCONFIRM-OVERWRITES=1\\n' > ../NUV/NUV.INI\n");
  WriteHostFile(machine.C("WORK/A.TXT"), "new");
  WriteHostFile(machine.C("WORK/B.TXT"), "old");
  // The final "n" answers the overwrite box of the second copy.
  const ProgramRun run =
      machine.Run(Lines({"editini", "copy a.txt b.txt", "update", "copy b.txt a.txt"}) + "n");
  // The prompts end in no ">", so the whole transcript is compared.
  EXPECT_EQ(run.output,
            "\n[old]editini\n"
            "\n[old]copy a.txt b.txt\n"
            "Copying C:\\WORK\\A.TXT...\n"
            "1 file(s) copied.\n"
            "\n[old]update\n"
            "\n[new]$gcopy b.txt a.txt\n" +
                OverwriteRefused("A.TXT") + "[new]$g");
  EXPECT_EQ(DriveFile(machine, "WORK/B.TXT"), "new") << "copied before UPDATE without a question";
  EXPECT_EQ(DriveFile(machine, "WORK/A.TXT"), "new");
}

TEST(UpdateCommand, ReadsTheWindowsShellAgain) {
  ShellMachine machine;
  machine.WriteSystemIni("[boot]\nshell=progman.exe\n");
  // The script replaces SYSTEM.INI behind the shell's back, so the first WINSHELL still shows the
  // name read at start-up.
  machine.WriteScript("WORK/editini",
                      "#!/bin/sh\nprintf '[boot]\\nshell=hoxnuv.exe\\n' > ../WINDOWS/SYSTEM.INI\n");
  const ProgramRun run = machine.Run(Lines({"editini", "winshell", "update", "winshell"}));
  ExpectBlocks(run.output, {{"editini", "\n"},
                            {"winshell", ShellShown("PROGMAN.EXE")},
                            {"update", "\n"},
                            {"winshell", ShellShown("HOXNUV.EXE"), 2}});
}

// Names in a host directory (the settings file's temporary files would show here).
std::vector<std::string> HostNames(const std::string& dir) {
  // The names are sorted, so two listings compare equal whatever order readdir returns them in.
  std::vector<std::string> names;
  if (DIR* d = ::opendir(dir.c_str())) {
    while (dirent* e = ::readdir(d)) {
      const std::string name = e->d_name;
      // The profile writer's lock file is no settings file and holds nothing.
      const bool lock = name.size() > 5 && name.compare(name.size() - 5, 5, ".lock") == 0;
      if (name != "." && name != ".." && !lock) names.push_back(name);
    }
    ::closedir(d);
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST(SaveCommand, SavesPositionPromptAndDesktop) {
  ShellMachine machine;
  machine.WriteSettings("[NUV]\nNUV-PROMPT=$p$g\n");
  // The prompt is set first, so SAVE has a changed prompt to store.
  const ProgramRun run = machine.Run(Lines({"prompt [$p]", "save"}));
  // The new prompt ends in no ">", so the whole transcript is compared.
  EXPECT_EQ(run.output,
            "\nC:\\WORK>prompt [$p]\n"
            "\n[$p]save\n"
            "Saving the desktop ... \n"
            "\n[$p]");
  const std::string settings = DriveFile(machine, "NUV/NUV.INI");
  // SAVE writes the prompt as typed, along with two location keys, and leaves a desktop file in
  // WINDOWS.
  EXPECT_TRUE(InOrder(settings, {"NUV-PROMPT=[$p]\n"})) << settings;
  EXPECT_TRUE(InOrder(settings, {"LOCATION-HORIZONTAL.HOX=", "LOCATION-VERTICAL.HOX="})) << settings;
  EXPECT_TRUE(DriveFileExists(machine, "WINDOWS/NUV.DSK"));
}

TEST(SaveCommand, AReadOnlySettingsFileStaysAsItIs) {
  ShellMachine machine;
  const std::string settings = "[NUV]\nNUV-PROMPT=$p$g\n";
  machine.WriteSettings(settings);
  (void)machine.Run(Lines({"pwd"}));  // the first start adds the shipped files
  // 0444 makes the settings file read-only for the owner as well.
  ASSERT_EQ(::chmod(machine.C("NUV/NUV.INI").c_str(), 0444), 0);
  // The listing taken before SAVE lets any file SAVE might leave in the directory be noticed
  // afterwards.
  const std::vector<std::string> before = HostNames(machine.C("NUV"));
  const ProgramRun run = machine.Run(Lines({"prompt x$g", "save", "pwd"}));
  // SAVE into a read-only file must not end the program abnormally; the output shows the usual
  // line and the session goes on.
  EXPECT_TRUE(EndedNormally(run)) << run.exit_code;
  // The new prompt ends in no ">", so the whole transcript is compared.
  EXPECT_EQ(run.output,
            "\nC:\\WORK>prompt x$g\n"
            "\nx$gsave\n"
            "Saving the desktop ... \n"
            "\nx$gpwd\n"
            "Current Directory = C:\\WORK\n"
            "\nx$g");
  EXPECT_EQ(DriveFile(machine, "NUV/NUV.INI"), settings);
  EXPECT_EQ(HostNames(machine.C("NUV")), before) << "nothing is left beside the settings file";
}

}  // namespace
}  // namespace system_test

namespace system_test {
namespace {

using shell_test::Lines;

// The back-up that start-up runs (BACK-UP-INI-FILES=1) leaves the overwrite question
// as the settings file has it, for every later copy of the session.
TEST(BackUpCommand, AtStartUpTheOverwriteQuestionStays) {
  ShellMachine machine;
  // Start-up runs the backup because BACK-UP-INI-FILES=1, and STARTUP1 shows a box, so both happen
  // before the first prompt.
  machine.WriteSystemIni("[boot]\nshell=c:\\nuv\\hoxnuv.exe\n");
  machine.WriteWinIni("[windows]\nrun=\nload=\n");
  machine.WriteSettings("[NUV]\nCONFIRM-OVERWRITES=1\nBACK-UP-INI-FILES=1\nSTARTUP1=say started\n");
  WriteHostFile(machine.C("WORK/A.TXT"), "new");
  WriteHostFile(machine.C("WORK/B.TXT"), "old");
  const ProgramRun run = machine.Run(Lines({"copy a.txt b.txt"}) + "n");
  // WIN.NUV holds WIN.INI as it was, which shows the backup ran at start-up.
  EXPECT_EQ(DriveFile(machine, "WINDOWS/WIN.NUV"), "[windows]\nrun=\nload=\n");
  // The text before the first prompt holds only start-up output: two empty lines and the STARTUP1
  // box.
  ExpectBlocks(run.output, {{"",
                             "\n"
                             "\n"
                             ".-- BOX ** USER MESSAGE BOX ** [stop]\n"
                             "| STARTED\n"
                             "'-- OK -> OK\n"
                             "\n"},
                            {"copy a.txt b.txt", OverwriteRefused("B.TXT")}});
  // B.TXT keeps its text because the overwrite question still asked after the start-up backup, and
  // the answer was No.
  EXPECT_EQ(DriveFile(machine, "WORK/B.TXT"), "old");
}

}  // namespace
}  // namespace system_test
