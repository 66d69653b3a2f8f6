#include "executor/verb_table.h"

#include <string>

#include "executor/handlers.h"

namespace {

constexpr ExecutorVerbRow kVerbs[] = {
    {"DIR DIR/W DIR/P LS", DirRow},
    {"PRINT LPR LPT", PrintRow},
    {"MORE TYPE", TypeRow},
    {"FREE", FreeRow},
    {"BEEP", BeepRow},
    {"TIME DATE", TimeRow},
    {"ADD CAT CONCAT CONCANTENATE", AddRow},
    {"TYPEWRITE TYPE-WRITE", TypeWriterRow},
    {"COPY CP MOVE", CopyRow},
    {"SETTIME", SetTimeRow},
    {"SETDATE", SetDateRow},
    {"SET ENV", EnvironmentRow},
    {"WINRUN", WinIniRow},
    {"WINLOAD", WinIniRow},
    {"WHO YOU ME", WhoRow},
    {"ALIAS", AliasRow},
    {"ATTRIB", AttribRow},
    {"SEEK LOCATE DELTREE NUKE", TreeRow},
    {"BACKUPTHEINIS BACKINI", BackUpRow},
    {"SETLABEL LABEL", LabelRow},
    {"PLAY SOUND", PlayRow},
    {"COPYTREE", CopyTreeRow},
    {"PATH", PathRow},
    {"MEM", MemRow},
    {"FUCK DAMN HELL FLIPPING HECK FUCK! BLOODY HECK! FUCKING SHIT ARSEHOLE", SwearingRow},
    {"GOD JESUS CHRIST", PraiseRow},
};

// The shell's verbs that the executor lacks: not being programs, they end in the
// not-found box, and a host program of such a name is started only when named with
// its extension or a path.
constexpr std::string_view kShellOnlyVerbs =
    "CD CHDIR CWD GOTO ABOUT ID VER PROMPT MIN ICON COLOR SETCOLOR GETCOLOR GETCOLORS HOME "
    "GOHOME HOMEDIR RD RMDIR RMD MD MKDIR MKD DEL ERASE DELETE RM SHELL DOS WINSHELL HELP H ? "
    "HELP2 H2 SUM ?? CONFIGURE CHANGE CHG NUVINI CHG2 HIDE CONCEAL UNHIDE REVEAL SAY SAVE REN "
    "RENAME MV UPDATE CLS WIN RESTART EXIT QUIT ESC HALT CLOSE NEWCOMMAND PWD HISTORY LIST "
    "CLEAR LISTCOMMANDS";

bool HasSynonym(std::string_view verbs, std::string_view verb) {
  const std::string padded = " " + std::string(verbs) + " ";
  return !verb.empty() && padded.find(" " + std::string(verb) + " ") != std::string::npos;
}

}  // namespace

ExecutorHandler FindExecutorHandler(std::string_view verb) {
  for (const ExecutorVerbRow& row : kVerbs) {
    if (HasSynonym(row.verbs, verb)) return row.handler;
  }
  return ProgramStartRow;  // every other verb names a program
}

bool IsCommandVerb(std::string_view name) {
  for (const ExecutorVerbRow& row : kVerbs) {
    if (HasSynonym(row.verbs, name)) return true;
  }
  return HasSynonym(kShellOnlyVerbs, name);
}
