/*
 * Maps each built-in verb and its synonyms to a handler. Each row of kVerbs lists blank-separated
 * synonyms, whether only the whole line may match, and a handler taking a CommandCall; most
 * handlers are thin adapters passing the call's program and upper-case rest to a command family.
 * RowHasVerb compares a word with one row's synonyms, and IsCommandVerb scans the rows in table
 * order.
 */
#include "shell/verb_table.h"

#include "commands/clock_commands.h"
#include "commands/dir_arguments.h"
#include "commands/file_commands.h"
#include "commands/info_commands.h"
#include "commands/message_commands.h"
#include "commands/system_info.h"
#include "commands/windows_settings.h"
#include "foundation/words.h"
#include "shell/aliases.h"
#include "shell/closing.h"
#include "shell/directory_commands.h"
#include "shell/helper_program_commands.h"
#include "shell/history.h"
#include "shell/prompt_command.h"
#include "shell/settings_commands.h"
#include "shell/shell_state.h"
#include "shell/window_commands.h"

namespace {

// Adapters from a dispatched call to the handlers of the other command families; each
// hands the handler the program the call runs in.
void Copy(const CommandCall& c) {
  // COPY, CP and MOVE share one row, so the verb itself picks the move or the copy handler.
  if (c.verb == "MOVE")
    MoveCommand(c.program(), c.rest);
  else
    CopyCommand(c.program(), c.rest);
}
void Delete(const CommandCall& c) { DeleteCommand(c.program(), c.rest); }
void Hide(const CommandCall& c) { HideFiles(c.program(), c.rest); }
void Reveal(const CommandCall& c) { RevealFiles(c.program(), c.rest); }
void Rename(const CommandCall& c) { RenameCommand(c.program(), c.rest); }
void Print(const CommandCall& c) { PrintCommand(c.program(), c.rest); }
void Type(const CommandCall& c) { ShowTextFile(c.program(), c.rest); }
void Add(const CommandCall& c) { AddCommand(c.program(), c.rest); }
void TypeWrite(const CommandCall& c) { TypeToPrinter(c.program()); }
// The verb is passed on, since SEEK, LOCATE, DELTREE and NUKE share this one handler.
void Tree(const CommandCall& c) { TreeCommand(c.program(), c.verb, c.rest); }
void CopyTree(const CommandCall& c) { CopyTreeCommand(c.program(), c.rest); }
void Attrib(const CommandCall& c) { ChangeAttributes(c.program(), c.rest); }
void Dir(const CommandCall& c) {
  ProgramInterface& program = c.program();
  // A rest of exactly "/?" prints the help lines and lists nothing.
  if (c.rest == "/?") {
    for (std::string_view line : DirHelpLines(true)) program.WriteLine(line);
    return;
  }
  // DIR/W turns on wide listing in the program's settings before the listing; DIR, DIR/P and LS
  // leave that setting as it is.
  if (c.verb == "DIR/W") program.Settings().WideListing = true;
  ListDirectory(program, ListingArgument(c.rest));
}
void Label(const CommandCall& c) {
  std::string drive, label;
  // The first word is the drive and the remainder the label, so "C: SECOND ONE" gives drive "C:"
  // and label "SECOND ONE".
  SplitVerb(c.rest, drive, label);
  SetLabelCommand(c.program(), drive, label);
}

void Say(const CommandCall& c) { SayCommand(c.program(), c.rest); }
void Play(const CommandCall& c) { PlayCommand(c.program(), c.rest); }
void Swearing(const CommandCall& c) { SwearingReply(c.program()); }
// The verb is passed on, since GOD, JESUS and CHRIST share this handler.
void Praise(const CommandCall& c) { PraiseReply(c.program(), c.verb); }
void Path(const CommandCall& c) { PathCommand(c.program()); }
void Pwd(const CommandCall& c) { PwdCommand(c.program()); }

void Exit(const CommandCall&) { ExitShell(); }
void Halt(const CommandCall&) { CloseSession(); }
// Gets the whole line rather than the rest; its row matches only the entire line, so no arguments
// reach it.
void Restart(const CommandCall& c) { RestartWindows(c.line); }

void NewCommand(const CommandCall& c) { DefineCommandAlias(c.rest); }
void Alias(const CommandCall& c) { AliasCommand(c.rest); }
void ListCommands(const CommandCall&) { ListCommandAliases(); }
void History(const CommandCall&) { ShowHistory(); }
void Clear(const CommandCall&) { ClearHistory(); }

// Collects the Windows name, the version texts and the Windows 3.1 flag that start-up stored, for
// the ABOUT and MEM reports.
SystemFacts ShellFacts() {
  const ShellState& shell = Shell();
  return {shell.WindowsName, shell.WindowsVersionText, shell.DosVersionText,
          shell.IsWindows31};
}
void About(const CommandCall& c) { ShowAboutBox(c.program(), ShellFacts()); }
void Memory(const CommandCall& c) { ShowMemory(c.program(), ShellFacts()); }
void Free(const CommandCall& c) { FreeCommand(c.program(), c.rest); }
void Environment(const CommandCall& c) {
  ShowEnvironment(c.program(), Shell().Prompt, Shell().HomeDirectory);
}
void Credits(const CommandCall& c) { ShowCredits(c.program()); }

void DateAndTime(const CommandCall& c) { ShowDateAndTime(c.program()); }
void SetTime(const CommandCall& c) { SetTimeCommand(c.program(), c.rest); }
void SetDate(const CommandCall& c) { SetDateCommand(c.program(), c.rest); }

void Colours(const CommandCall& c) { SetColours(c.program(), c.rest); }
void GetColours(const CommandCall& c) { ShowColours(c.program()); }
void WinShell(const CommandCall& c) {
  WinShellCommand(c.program(), c.rest, Shell().ShellName);
}
void WinRun(const CommandCall& c) { EditWinIniKey(c.program(), "RUN", c.rest); }
void WinLoad(const CommandCall& c) { EditWinIniKey(c.program(), "LOAD", c.rest); }
void BackUp(const CommandCall& c) { BackUpIniFiles(c.program()); }
void Update(const CommandCall&) { ReloadSettings(); }
void Save(const CommandCall&) { SaveCommand(); }

// Rows are tested in this order, and a word matches only a whole synonym, so HELP never matches
// the HELP2 row; the three rows marked true accept their verb only as the entire line.
constexpr VerbRow kVerbs[] = {
    {"CD CHDIR CWD GOTO", false, ChangeDirectoryCommand},
    {"ABOUT ID VER", false, About},
    {"PROMPT", false, PromptCommand},
    {"MEM", false, Memory},
    {"FREE", false, Free},
    {"MIN ICON", false, MinimiseCommand},
    {"COLOR SETCOLOR", false, Colours},
    {"GETCOLOR GETCOLORS", false, GetColours},
    {"HOME GOHOME HOMEDIR", false, HomeCommand},
    {"RD RMDIR RMD", false, RemoveDirectoryCommand},
    {"MD MKDIR MKD", false, MakeDirectoryCommand},
    {"DEL ERASE DELETE RM", false, Delete},
    {"SHELL DOS", false, DosShellCommand},
    {"WINSHELL", false, WinShell},
    {"HELP H ?", false, HelpCommand},
    {"HELP2 H2 SUM ??", false, SummaryCommand},
    {"CONFIGURE CHANGE CHG", false, ConfigureCommand},
    {"NUVINI CHG2", false, EditSettingsCommand},
    {"HIDE CONCEAL", false, Hide},
    {"UNHIDE REVEAL", false, Reveal},
    {"SAY", false, Say},
    {"SAVE", false, Save},
    {"REN RENAME MV", false, Rename},
    {"UPDATE", false, Update},
    {"CLS", false, ClearScreenCommand},
    {"WIN RESTART", true, Restart},
    {"EXIT QUIT ESC", true, Exit},
    {"HALT CLOSE", true, Halt},
    {"PRINT LPR LPT", false, Print},
    {"MORE TYPE", false, Type},
    {"BEEP", false, BeepCommand},
    {"TIME DATE", false, DateAndTime},
    {"DIR DIR/W DIR/P LS", false, Dir},
    {"ADD CAT CONCAT CONCANTENATE", false, Add},
    {"TYPEWRITE TYPE-WRITE", false, TypeWrite},
    {"COPY CP MOVE", false, Copy},
    {"SETTIME", false, SetTime},
    {"SETDATE", false, SetDate},
    {"SET ENV", false, Environment},
    {"WINRUN", false, WinRun},
    {"WINLOAD", false, WinLoad},
    {"WHO YOU ME", false, Credits},
    {"SEEK LOCATE DELTREE NUKE", false, Tree},
    {"NEWCOMMAND", false, NewCommand},
    {"ALIAS", false, Alias},
    {"ATTRIB", false, Attrib},
    {"COPYTREE", false, CopyTree},
    {"PATH", false, Path},
    {"PWD", false, Pwd},
    {"BACKUPTHEINIS BACKINI", false, BackUp},
    {"SETLABEL LABEL", false, Label},
    {"PLAY SOUND", false, Play},
    {"FUCK DAMN HELL FLIPPING HECK FUCK! BLOODY HECK! FUCKING SHIT ARSEHOLE", false,
     Swearing},
    {"GOD JESUS CHRIST", false, Praise},
    {"HISTORY LIST", false, History},
    {"CLEAR", false, Clear},
    {"LISTCOMMANDS", false, ListCommands},
};

}  // namespace

std::span<const VerbRow> VerbTable() { return kVerbs; }

// Walks the synonyms one blank-separated token at a time with an exact, case-sensitive comparison:
// for "DIR DIR/W DIR/P LS" and "DIR/P", "DIR" and "DIR/W" fail and the third token matches; a part
// of a token, such as "DI", never matches.
bool RowHasVerb(const VerbRow& row, std::string_view word) {
  std::string_view verbs = row.verbs;
  while (!verbs.empty()) {
    const size_t blank = verbs.find(' ');
    if (verbs.substr(0, blank) == word) return true;
    // The last token has no blank after it, so the search ends here once it fails.
    if (blank == std::string_view::npos) break;
    verbs.remove_prefix(blank + 1);
  }
  return false;
}

bool IsCommandVerb(std::string_view word) {
  // Returns at the first row with a match; whole_line is not consulted, so verbs of whole-line
  // rows count too.
  for (const VerbRow& row : VerbTable()) {
    if (RowHasVerb(row, word)) return true;
  }
  return false;
}
