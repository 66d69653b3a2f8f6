// COPY, MOVE, PRINT, ADD, the tree commands and the settings commands in the real
// nuvrun: the boxes, the progress lines, the closing prompts, and the files afterwards.
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "tests/support/executor_scenario.h"
#include "tests/support/transcript.h"

namespace executor_test {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Each test gets a fresh machine with A.TXT and B.TXT in C:\WORK and an older B.TXT in C:\SAVE, so
// copying both into C:\SAVE meets exactly one existing file.
class FileScenarioTest : public ExecutorScenarioTest {
 protected:
  void SetUp() override {
    ExecutorScenarioTest::SetUp();
    WriteHostFile(C("work/a.txt"), "alpha\r\n");
    WriteHostFile(C("work/b.txt"), "beta\r\n");
    WriteHostFile(C("save/b.txt"), "old beta\r\n");
  }
  // The host path of a path on drive C, e.g. "work/a.txt".
  std::string C(const std::string& path) const { return machine_.DriveC() + "/" + path; }
  // Runs in C:\WORK with `keys` as the typed input.
  ProgramRun InWork(const std::vector<std::string>& args, const std::string& keys = "") {
    return Run(machine_, args, keys, C("work"));
  }
  // Shared by SetUp, C and InWork; the same machine serves every run of one test.
  TempMachine machine_;
};

// The line that COPY and PRINT print before their work.
const std::string kScanning = "Scanning Directories. Please Wait ... \n";

// The confirm flag is exactly "1"; anything else overwrites without a question.
struct ConfirmCase {
  // keys are typed answers, asked tells whether the overwrite box appears, and b_after is
  // C:\SAVE\B.TXT's content afterwards.
  std::string name;
  std::string flag;
  std::string keys;
  bool asked;
  std::string b_after;
};

void PrintTo(const ConfirmCase& c, std::ostream* out) { *out << c.name; }

class CopyConfirmTest : public FileScenarioTest,
                        public testing::WithParamInterface<ConfirmCase> {};

// A.TXT is copied without a question since C:\SAVE has none; only B.TXT meets an existing file.
TEST_P(CopyConfirmTest, Overwrite) {
  const ConfirmCase& c = GetParam();
  const ProgramRun run = InWork({"COPY", "*.TXT", "C:\\SAVE", c.flag, "X"}, c.keys);
  EXPECT_EQ(run.exit_code, 0);
  // No count at the end.
  std::string expected = kScanning + "Copying C:\\WORK\\A.TXT...\n";
  // The box's recorded answer follows the keys: "y" is Yes, anything else No.
  if (c.asked) {
    expected += "\a" + PlainDisplayBox("\"C:\\SAVE\\B.TXT\"", "stop",
                                       {"This file already exists! Should I",
                                        "        OVERWRITE it?"},
                                       c.keys == "y" ? "Yes" : "No");
  }
  // B.TXT's copying line appears only when it is overwritten; a refused overwrite skips it.
  if (c.b_after == "beta\r\n") expected += "Copying C:\\WORK\\B.TXT...\n";
  EXPECT_EQ(run.output, expected);
  EXPECT_EQ(ReadHostFile(C("save/a.txt")), "alpha\r\n");
  EXPECT_EQ(ReadHostFile(C("save/b.txt")), c.b_after);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CopyConfirmTest,
    testing::Values(ConfirmCase{"AskedAndRefused", "1", "n", true, "old beta\r\n"},
                    ConfirmCase{"AskedAndAllowed", "1", "y", true, "beta\r\n"},
                    ConfirmCase{"Off", "0", "", false, "beta\r\n"},
                    ConfirmCase{"LeadingZero", "01", "", false, "beta\r\n"},
                    ConfirmCase{"Word", "true", "", false, "beta\r\n"}),
    [](const testing::TestParamInfo<ConfirmCase>& p) { return p.param.name; });

// From C:\WORK, "..\WORK\A.TXT" names A.TXT itself: COPY refuses after scanning. MOVE to a
// lower-case spelling of the same file asks first, then refuses after scanning; A.TXT keeps its
// content both times.
TEST_F(FileScenarioTest, CopyOntoItselfUnderAnotherSpelling) {
  const ProgramRun run = InWork({"COPY", "A.TXT", "..\\WORK\\A.TXT", "0", "X"});
  EXPECT_EQ(run.output, "Scanning Directories. Please Wait ... \n\a" +
                            PlainDisplayBox("A.TXT --> A.TXT", "exclamation",
                                            {"Same Source and Target files! ", " I will NOT copy."}));
  EXPECT_EQ(ReadHostFile(C("work/a.txt")), "alpha\r\n");
  const ProgramRun moved = InWork({"MOVE", "A.TXT", "C:\\WORK\\a.txt", "0", "X"}, "y");
  EXPECT_EQ(moved.output,
            "\a" +
                PlainDisplayBox("MOVE \"A.TXT\" to C:\\WORK\\A.TXT", "stop",
                                {"These files WILL be deleted after copying!",
                                 " Should I continue anyway?"},
                                "Yes") +
                "Scanning Directories. Please Wait ... \n\a" +
                PlainDisplayBox("ERROR", "exclamation", {" Same Source and Target file names! "}));
  EXPECT_EQ(ReadHostFile(C("work/a.txt")), "alpha\r\n");
}

// COPY refuses without a source, with source equal to target, with a wildcard in the target, and
// when nothing matches the source; the last must create nothing in C:\SAVE.
TEST_F(FileScenarioTest, CopyRefusals) {
  EXPECT_EQ(InWork({"COPY", "0", "X"}).output,
            "\a" + PlainDisplayBox("ERROR", "exclamation",
                                   {" The file to be copied is not specified "}));
  EXPECT_EQ(InWork({"COPY", "X", "X", "0", "X"}).output,
            "\a" + PlainDisplayBox("ERROR", "exclamation", {"Same Source and Target File!"}));
  EXPECT_EQ(InWork({"COPY", "A.TXT", "B*.TXT", "0", "X"}).output,
            "\a" + PlainDisplayBox("ERROR", "exclamation",
                                   {"Do Not use Wildcards in Target File Name!"}));
  EXPECT_EQ(InWork({"COPY", "NOPE.TXT", "C:\\SAVE", "0", "X"}).output,
            "\a" + PlainDisplayBox("NOPE.TXT", "exclamation",
                                   {" I cannot any file of the above description "}));
  EXPECT_FALSE(HostPathExists(C("save/nope.txt")));
}

// MOVE asks before any scanning; "*.*" is worded "All the files", a single name "These files". No
// leaves both directories as they were; Yes copies A.TXT and removes it from C:\WORK.
TEST_F(FileScenarioTest, MoveAsksInANonModalBox) {
  const ProgramRun refused = InWork({"MOVE", "*.*", "C:\\SAVE", "0", "X"}, "n");
  EXPECT_EQ(refused.output,
            "\a" + PlainDisplayBox("MOVE \"*.*\" to C:\\SAVE", "stop",
                                   {"All the files WILL be deleted after copying!",
                                    " Should I continue anyway?"},
                                   "No"));
  EXPECT_TRUE(HostPathExists(C("work/a.txt")));
  EXPECT_EQ(ReadHostFile(C("save/b.txt")), "old beta\r\n");
  const ProgramRun moved = InWork({"MOVE", "A.TXT", "C:\\SAVE", "0", "X"}, "y");
  EXPECT_EQ(moved.output,
            "\a" +
                PlainDisplayBox("MOVE \"A.TXT\" to C:\\SAVE", "stop",
                                {"These files WILL be deleted after copying!",
                                 " Should I continue anyway?"},
                                "Yes") +
                kScanning + "Copying C:\\WORK\\A.TXT...\n");
  EXPECT_FALSE(HostPathExists(C("work/a.txt")));
  EXPECT_EQ(ReadHostFile(C("save/a.txt")), "alpha\r\n");
}

// With the confirm flag "1" the read-only target still gets the overwrite question, and No leaves
// it unchanged; with "0" there is no question and the copying line is printed.
TEST_F(FileScenarioTest, ReadOnlyTargetWithConfirmationsOnAndOff) {
  ASSERT_EQ(::chmod(C("save/b.txt").c_str(), 0444), 0);
  const ProgramRun asked = InWork({"COPY", "B.TXT", "C:\\SAVE", "1", "X"}, "n");
  EXPECT_EQ(asked.output, "Scanning Directories. Please Wait ... \n\a" +
                              PlainDisplayBox("\"C:\\SAVE\\B.TXT\"", "stop",
                                              {"This file already exists! Should I",
                                               "        OVERWRITE it?"},
                                              "No"));
  EXPECT_EQ(ReadHostFile(C("save/b.txt")), "old beta\r\n");
  const ProgramRun silent = InWork({"COPY", "B.TXT", "C:\\SAVE", "0", "X"});
  EXPECT_EQ(silent.exit_code, 0);
  EXPECT_EQ(silent.output, "Scanning Directories. Please Wait ... \nCopying C:\\WORK\\B.TXT...\n");
  ::chmod(C("save/b.txt").c_str(), 0644);
}

// ADD appends its first file to its second: A.TXT becomes "alpha" then "beta"; only "Working ... "
// is printed.
TEST_F(FileScenarioTest, AddAppendsInItsWindow) {
  const ProgramRun run = InWork({"ADD", "B.TXT", "A.TXT", "0", "SVGA"});
  EXPECT_EQ(run.output, "Working ... ");
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(ReadHostFile(C("work/a.txt")), "alpha\r\nbeta\r\n");
}

// ADD refuses a missing second file, a file added to itself under another spelling, and wildcards;
// A.TXT keeps its content after all three.
TEST_F(FileScenarioTest, AddRefusals) {
  EXPECT_EQ(InWork({"ADD", "A.TXT", "MISSING.TXT", "0", "X"}).output,
            "\a" + PlainDisplayBox("ERROR", "stop", {"I cannot find MISSING.TXT"}));
  EXPECT_EQ(InWork({"ADD", "A.TXT", "..\\WORK\\A.TXT", "0", "X"}).output,
            "\a" + PlainDisplayBox("ERROR", "stop", {"I cannot add a file to itself!"}));
  EXPECT_EQ(InWork({"ADD", "*.TXT", "A.TXT", "0", "X"}).output,
            "\a" + PlainDisplayBox("ERROR", "stop", {"Do not use Wild Cards!"}));
  EXPECT_EQ(ReadHostFile(C("work/a.txt")), "alpha\r\n");
}

// SEEK *.TXT's whole window over the fixture: NUV.TXT (a shipped file) and the dates
// as they are.
constexpr const char* kSeekTxtWindow =
    "\nSEEK filespec : *.TXT\n"
    "Scanning subdirectories. Please wait patiently ... \n"
    "\n"
    "\n"
    "C:\\NUV\n"
    "\n"
    "    NUV.TXT<...>\n"
    "\n"
    "C:\\SAVE\n"
    "\n"
    "    B.TXT                 10  <A>     <...>\n"
    "\n"
    "C:\\WORK\n"
    "\n"
    "    A.TXT                  7  <A>     <...>\n"
    "    B.TXT                  6  <A>     <...>\n"
    "\n"
    "    4 files, occupying <...> bytes.\n"
    "Press ENTER to close ...";

// "\r" answers the closing prompt; BlockMatches lets "<...>" stand for the dates and the shipped
// NUV.TXT's details.
TEST_F(FileScenarioTest, SeekListsInItsWindowAndWaitsForAKey) {
  const ProgramRun run = InWork({"SEEK", "*.TXT", "0", "SSVGA"}, "\r");
  EXPECT_THAT(run.output,
              StartsWith("\nSEEK filespec : *.TXT\n"
                         "Scanning subdirectories. Please wait patiently ... \n\n"));
  EXPECT_TRUE(BlockMatches(kSeekTxtWindow, run.output))
      << run.output;
  EXPECT_EQ(run.exit_code, 0);
}

// NUKE refuses a root, DELTREE without a directory and COPYTREE without a target show syntax
// boxes, and nothing in C:\WORK is removed.
TEST_F(FileScenarioTest, TreeRefusals) {
  EXPECT_EQ(InWork({"NUKE", "C:\\", "0", "X"}).output,
            "\a" + PlainDisplayBox("C:\\", "stop", {"I will NEVER nuke a ROOT directory."}));
  EXPECT_EQ(InWork({"DELTREE", "0", "X"}).output,
            "\a" + PlainDisplayBox("\"DELTREE\"", "information",
                                   {"Syntax = ", "DELTREE <directoryname>"}));
  EXPECT_EQ(InWork({"COPYTREE", "*.TXT", "0", "X"}).output,
            "\a" + PlainDisplayBox("\"COPYTREE\"", "none",
                                   {"Syntax = ", "     COPYTREE <Filespec> <Target Dir>",
                                    "     All matching files in the source directory",
                                    "     tree, and the directory tree structure,",
                                    "     will be copied."}));
  EXPECT_TRUE(HostPathExists(C("work/a.txt")));
}

// 25 extra words after the mask still make the same window as SEEK *.TXT alone.
TEST_F(FileScenarioTest, SeekWithTwentyFiveWords) {
  std::vector<std::string> args = {"SEEK", "*.TXT"};
  for (int i = 0; i < 25; ++i) args.push_back("W" + std::to_string(i));
  args.push_back("0");
  args.push_back("X");
  const ProgramRun run = InWork(args, "\r");
  EXPECT_EQ(run.exit_code, 0);
  // The words after the mask are ignored: the same window as SEEK *.TXT.
  EXPECT_TRUE(BlockMatches(kSeekTxtWindow, run.output))
      << run.output;
}

// Two "y" keys answer the two questions, the first of them system-modal, and "\r" closes the
// window; the whole of C:\GONE, subdirectory included, is gone afterwards.
TEST_F(FileScenarioTest, DeltreeAfterTwoQuestions) {
  WriteHostFile(C("gone/sub/x.txt"), "x");
  const ProgramRun run = InWork({"DELTREE", "C:\\GONE", "0", "X"}, "yy\r");
  EXPECT_EQ(run.output,
            "\a.-- BOX C:\\GONE [stop] system-modal\n"
            "| ALL files in the directory tree\n"
            "| will be DELETED!!! Continue?\n"
            "'-- Yes/No -> Yes\n"
            "\a.-- BOX C:\\GONE [stop]\n"
            "| Are you sure you want to delete\n"
            "| ALL files in this directory?\n"
            "| THIS IS A VERY DRASTIC PROCESS!\n"
            "'-- Yes/No -> Yes\n"
            "\n"
            "ALL files matching \"C:\\GONE\\*.*\" will be DELETED.\n"
            "Scanning subdirectories. Please wait patiently ... \n"
            "\n"
            "\n"
            "NUKEing: C:\\GONE \n"
            "NUKEing: C:\\GONE\\SUB \n"
            "    2 files DELETED. 1 bytes freed up.\n"
            "Press ENTER to close ...");
  EXPECT_FALSE(HostPathExists(C("gone")));
}

// The missing target prompts for creation and "y" agrees; the source tree's shape is kept, so
// WORK\DEEP\C.TXT lands in COPIED\DEEP, giving 3 files in all.
TEST_F(FileScenarioTest, CopyTreeLeavesTheRootCurrent) {
  WriteHostFile(C("work/deep/c.txt"), "c");
  const ProgramRun run = InWork({"COPYTREE", "*.TXT", "C:\\COPIED", "0", "X"}, "y\r");
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(ReadHostFile(C("copied/deep/c.txt")), "c");
  EXPECT_EQ(ReadHostFile(C("copied/a.txt")), "alpha\r\n");
  EXPECT_EQ(run.output,
            "\n"
            ".-- BOX Attention [stop]\n"
            "| \"C:\\COPIED\"\n"
            "| This directory cannot be found.\n"
            "| Should I create it? If you answer\n"
            "| \"NO\", then I will stop now.\n"
            "'-- Yes/No -> Yes\n"
            "\n"
            "C:\\WORK\n"
            "\n"
            "    Copying A.TXT to C:\\COPIED ... \n"
            "    Copying B.TXT to C:\\COPIED ... \n"
            "\n"
            "C:\\WORK\\DEEP\n"
            "\n"
            "    Copying C.TXT to C:\\COPIED\\DEEP ... \n"
            "\n"
            "    3 files COPIED.\n"
            "Press ENTER to close ... ");
}

// CONFIRM-OVERWRITES=1 shows as YES and keys absent from the file as NO; NUV-PROMPT is upper-cased
// and cut to 30 characters, ending at "BEYOND T".
TEST_F(FileScenarioTest, SetReadsTheExecutorsOwnSettings) {
  WriteHostFile(
      C("NUV/NUV.INI"),
      "[NUV]\r\nCONFIRM-OVERWRITES=1\r\nNUV-PROMPT=$p$g long prompt text beyond thirty\r\n");
  const ProgramRun run = InWork({"SET", "0", "X"}, "x");
  // The DOS part shows the host's PATH, folded over as many lines as it takes.
  EXPECT_THAT(run.output, StartsWith("  DOS ENVIRONMENT SETTINGS\n"
                                     "  ------------------------\n"
                                     "  PROMPT  = \n"));
  EXPECT_THAT(run.output, HasSubstr("\n  PATH    = "));
  EXPECT_THAT(run.output, EndsWith("\n"
                                   "\n"
                                   "  NUV/WINDOWS ENVIRONMENT SETTINGS\n"
                                   "  --------------------------------\n"
                                   "  CONFIRM-OVERWRITES = YES\n"
                                   "  SAVE-DESKTOP       = NO\n"
                                   "  BACK UP INI FILES  = NO\n"
                                   "  NUV-PROMPT         = $P$G LONG PROMPT TEXT BEYOND T\n"
                                   "  NUV DIRECTORY      = C:\\NUV\n"
                                   "  WINDOWS DIRECTORY  = C:\\WINDOWS\n"
                                   "  SYSTEM DIRECTORY   = C:\\WINDOWS\\SYSTEM\n"
                                   "  WINDOWS SHELL      = PROGMAN.EXE\n"
                                   "\n"
                                   "\n"
                                   "  Press ANY KEY to Close ... "));
  EXPECT_EQ(run.exit_code, 0);
}

// WINRUN without a program only shows the RUN line and leaves WIN.INI as it was; WINLOAD stores
// the name upper-cased.
TEST_F(FileScenarioTest, WinRunAndWinLoad) {
  const std::string win_ini = C("WINDOWS/WIN.INI");
  Run(machine_, {"BEEP", "0", "X"});  // the machine's first start writes WIN.INI
  const std::string before = ReadHostFile(win_ini);
  EXPECT_EQ(InWork({"WINRUN", "0", "X"}).output,
            PlainDisplayBox("WIN.INI Windows RUN", "information", {"RUN="}));
  EXPECT_EQ(ReadHostFile(win_ini), before);
  EXPECT_EQ(InWork({"WINLOAD", "clock.exe", "0", "X"}).output,
            PlainDisplayBox("New WIN.INI Windows LOAD", "information", {"LOAD=CLOCK.EXE"}));
  EXPECT_THAT(ReadHostFile(win_ini), HasSubstr("CLOCK.EXE"));
  // A line break separates arguments as a blank does: it never makes a line of its own.
  InWork({"WINRUN", "A.EXE\nLOAD=EVIL.EXE", "0", "X"});
  // The line break inside the WINRUN argument became a blank, so "LOAD=EVIL.EXE" stays on the run
  // line and the load line keeps CLOCK.EXE.
  EXPECT_THAT(ReadHostFile(win_ini), HasSubstr("\nload=CLOCK.EXE\n"));
  EXPECT_THAT(ReadHostFile(win_ini), HasSubstr("\nrun=A.EXE LOAD=EVIL.EXE\n"));
}

// BACKUPTHEINIS copies WIN.INI to win.nuv and SYSTEM.INI to system.nuv and prints nothing; the
// first run makes sure both files exist.
TEST_F(FileScenarioTest, BackUpShowsNothing) {
  Run(machine_, {"BEEP", "0", "X"});
  const ProgramRun run = InWork({"BACKUPTHEINIS", "1", "X"});
  EXPECT_EQ(run.output, "");
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(ReadHostFile(C("WINDOWS/win.nuv")), ReadHostFile(C("WINDOWS/WIN.INI")));
  EXPECT_EQ(ReadHostFile(C("WINDOWS/system.nuv")), ReadHostFile(C("WINDOWS/SYSTEM.INI")));
}

// ATTRIB reports in boxes only; "+R *.TXT" changes every match, so B.TXT must have all three write
// bits (mask 0222) cleared.
TEST_F(FileScenarioTest, AttribInBoxesOnly) {
  const ProgramRun shown = InWork({"ATTRIB", "A.TXT", "0", "X"});
  EXPECT_EQ(shown.output,
            PlainDisplayBox("A.TXT", "information", {"Current Attributes =  Archive"}));
  const ProgramRun changed = InWork({"ATTRIB", "+R", "*.TXT", "0", "X"});
  EXPECT_EQ(changed.output, PlainDisplayBox("*.TXT", "information",
                                            {"New Attributes =  Read-Only; Archive"}));
  EXPECT_EQ(changed.exit_code, 0);
  struct stat info {};
  ASSERT_EQ(::stat(C("work/b.txt").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0222, 0u);
  ::chmod(C("work/a.txt").c_str(), 0644);
  ::chmod(C("work/b.txt").c_str(), 0644);
}

// COPY CON writes no heading lines (its window has the name as title) and reports
// the result in an information box.
TEST_F(FileScenarioTest, ConsoleCopyReportsInABox) {
  // Each typed line is echoed with its number; the closing line ("END" here) is echoed but neither
  // written nor counted, and the stored lines end in CRLF.
  const ProgramRun run = InWork({"COPY", "CON", "NOTE.TXT", "0", "X"}, "first\nsecond\nEND\n");
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.output, "1  first\n2  second\n3  END\n" +
                            PlainDisplayBox("Information", "information",
                                            {"NOTE.TXT created, with 2 lines of text"}));
  EXPECT_EQ(ReadHostFile(C("work/note.txt")), "first\r\nsecond\r\n");
  // A wildcard as target of COPY CON is refused with a stop box.
  EXPECT_EQ(InWork({"COPY", "CON", "*.TXT", "0", "X"}).output,
            "\a" + PlainDisplayBox("ERROR", "stop", {"Do not use Wild Cards in \"COPY CON\""}));
}

// The overwrite question names the file by its full path and has no blank before its
// text; No ends the program with the file as it was.
TEST_F(FileScenarioTest, ConsoleCopyOverwriteQuestion) {
  // "n" answers No and leaves A.TXT as it was; "y" followed by "new" and "." writes a single line.
  const struct {
    const char* keys;
    const char* answer;
    const char* a_after;
    bool created;
  } cases[] = {{"n", "No", "alpha\r\n", false}, {"ynew\n.\n", "Yes", "new\r\n", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    const ProgramRun run = InWork({"COPY", "CON", "A.TXT", "0", "X"}, c.keys);
    EXPECT_EQ(run.exit_code, 0);
    // The box is titled with the full path in quotes, not with the name as typed.
    std::string expected = "\a" + PlainDisplayBox("\"C:\\WORK\\A.TXT\"", "stop",
                                                  {"This file already exists! Should I",
                                                   "        OVERWRITE it?"},
                                                  c.answer);
    if (c.created) {
      expected += "1  new\n2  .\n" +
                  PlainDisplayBox("Information", "information",
                                  {"C:\\WORK\\A.TXT created, with 1 lines of text"});
    }
    EXPECT_EQ(run.output, expected);
    EXPECT_EQ(ReadHostFile(C("work/a.txt")), c.a_after);
  }
}

// Every ATTRIB report is a box; the attribute text has one blank before each
// attribute, and "Read-Only;" keeps its hyphen in the new attributes too.
TEST_F(FileScenarioTest, AttribReportsInTheExecutorsBoxes) {
  // A.TXT starts read-only so that "-RHSA" can be seen to make it writable again.
  ASSERT_EQ(::chmod(C("work/a.txt").c_str(), 0444), 0);
  const struct {
    std::vector<std::string> words;
    std::string shown;
  } cases[] = {
      {{"ATTRIB"},
       "\a" + PlainDisplayBox("ATTRIB", "none",
                              {"Syntax = ", "ATTRIB  [<operator><attr>] <Filename>",
                               "Operator = \"+\"  or  \"-\";   Attr = H, R, S, or A ",
                               "e.g. ATTRIB   +R    READONLY.TXT"})},
      {{"ATTRIB", "A.TXT"},
       PlainDisplayBox("A.TXT", "information", {"Current Attributes =  Read-Only; Archive"})},
      {{"ATTRIB", "+RH", "B.TXT"},
       PlainDisplayBox("B.TXT", "information", {"New Attributes =  Read-Only; Hidden; Archive"})},
      {{"ATTRIB", "-RHSA", "A.TXT"},
       PlainDisplayBox("A.TXT", "information", {"New Attributes = NONE"})},
      {{"ATTRIB", "*.TXT"},
       "\a" + PlainDisplayBox("ATTRIB *.TXT", "exclamation",
                              {"No wilcards when requesting for attributes"})},
      {{"ATTRIB", "NOPE.TXT"},
       "\a" + PlainDisplayBox("Error", "exclamation", {"I cannot find NOPE.TXT"})},
      {{"ATTRIB", "+R", "NOPE*.TXT"},
       "\a" + PlainDisplayBox("NOPE*.TXT", "exclamation",
                              {" I cannot any file of the above description "})},
  };
  // Each case gets the flag "0" and mode "X" appended, and the trace names the words that failed.
  for (const auto& c : cases) {
    std::vector<std::string> args = c.words;
    SCOPED_TRACE(testing::PrintToString(args));
    args.insert(args.end(), {"0", "X"});
    const ProgramRun run = InWork(args);
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.output, c.shown);
  }
  // What the boxes said is what the disk holds: B read-only, A writable again.
  struct stat info {};
  ASSERT_EQ(::stat(C("work/b.txt").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0222, 0u);
  ASSERT_EQ(::stat(C("work/a.txt").c_str(), &info), 0);
  // Owner write bit 0200 set again proves "-RHSA" removed the read-only attribute on disk.
  EXPECT_NE(info.st_mode & 0200, 0u);
  ::chmod(C("work/b.txt").c_str(), 0644);
}

TEST_F(FileScenarioTest, PrintWithoutPrinter) {
  const ProgramRun run = InWork({"PRINT", "A.TXT", "0", "X"});
  EXPECT_EQ(run.exit_code, 0);
  // PRINT scans first, then reports that the file copy to the printer failed.
  EXPECT_EQ(run.output, kScanning + "\a" +
                            PlainDisplayBox("ERROR", "exclamation",
                                            {" I am unable to execute this File Copy "}));
}

}  // namespace
}  // namespace executor_test
