#include "executor/verb_table.h"

#include <string>

#include "executor/handlers.h"

namespace {

constexpr ExecutorVerbRow kVerbs[] = {
    {"DIR DIR/W DIR/P LS", DirRow},
    {"PRINT LPR LPT", PrintRow},
    {"MORE TYPE", NotYetRow},
    {"FREE", FreeRow},
    {"BEEP", BeepRow},
    {"TIME DATE", TimeRow},
    {"ADD CAT CONCAT CONCANTENATE", AddRow},
    {"TYPEWRITE TYPE-WRITE", NotYetRow},
    {"COPY CP MOVE", NotYetRow},
    {"SETTIME", SetTimeRow},
    {"SETDATE", SetDateRow},
    {"SET ENV", NotYetRow},
    {"WINRUN", NotYetRow},
    {"WINLOAD", NotYetRow},
    {"WHO YOU ME", WhoRow},
    {"ALIAS", NotYetRow},
    {"ATTRIB", NotYetRow},
    {"SEEK LOCATE DELTREE NUKE", NotYetRow},
    {"BACKUPTHEINIS BACKINI", NotYetRow},
    {"SETLABEL LABEL", LabelRow},
    {"PLAY SOUND", NotYetRow},
    {"COPYTREE", NotYetRow},
    {"PATH", PathRow},
    {"MEM", MemRow},
    {"FUCK DAMN HELL FLIPPING HECK FUCK! BLOODY HECK! FUCKING SHIT ARSEHOLE", NotYetRow},
    {"GOD JESUS CHRIST", NotYetRow},
};

// Every other verb names a program.
constexpr ExecutorHandler kProgramStart = NotYetRow;

bool HasSynonym(std::string_view verbs, std::string_view verb) {
  const std::string padded = " " + std::string(verbs) + " ";
  return !verb.empty() && padded.find(" " + std::string(verb) + " ") != std::string::npos;
}

}  // namespace

ExecutorHandler FindExecutorHandler(std::string_view verb) {
  for (const ExecutorVerbRow& row : kVerbs) {
    if (HasSynonym(row.verbs, verb)) return row.handler;
  }
  return kProgramStart;
}
