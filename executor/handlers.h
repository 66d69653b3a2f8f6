// The rows of the executor's verb table: one adapter per row from the dispatched call
// (with the run's state) to the command. Most commands end with the program.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "executor/verb_table.h"

// Simple commands: boxes only.
void BeepRow(ExecutorState& state, const ExecutorCall& call);      // BEEP
void MemRow(ExecutorState& state, const ExecutorCall& call);       // MEM
void PathRow(ExecutorState& state, const ExecutorCall& call);      // PATH
void LabelRow(ExecutorState& state, const ExecutorCall& call);     // SETLABEL, LABEL
void PlayRow(ExecutorState& state, const ExecutorCall& call);      // PLAY, SOUND
void SwearingRow(ExecutorState& state, const ExecutorCall& call);  // FUCK, DAMN ...
void PraiseRow(ExecutorState& state, const ExecutorCall& call);    // GOD, JESUS, CHRIST
void AliasRow(ExecutorState& state, const ExecutorCall& call);     // ALIAS

// The copy commands, with a small progress window.
void CopyRow(ExecutorState& state, const ExecutorCall& call);   // COPY, CP, MOVE
void PrintRow(ExecutorState& state, const ExecutorCall& call);  // PRINT, LPR, LPT
struct ProgressOrigin {
  int16_t x = 0;
  int16_t y = 0;
};
// Where the progress window of the copy commands and ADD goes.
ProgressOrigin ProgressOriginOf(DisplayKind kind);
// That window (50 columns, 5 rows) with `title`; it opens with the first line written.
void PrepareProgressWindow(const ExecutorState& state, std::string_view title);

// Text commands in a window of their own.
inline constexpr int16_t kTextWindowColumns = 80;
// The window of a text command (`columns` wide, 100 rows, at the top left) with
// `title`; it opens with the first line written.
void PrepareTextWindow(int16_t columns, std::string_view title);
void TypeRow(ExecutorState& state, const ExecutorCall& call);        // MORE, TYPE
void TypeWriterRow(ExecutorState& state, const ExecutorCall& call);  // TYPEWRITE, TYPE-WRITE
void AttribRow(ExecutorState& state, const ExecutorCall& call);      // ATTRIB

// Settings and Windows files.
void EnvironmentRow(ExecutorState& state, const ExecutorCall& call);  // SET, ENV
void WinIniRow(ExecutorState& state, const ExecutorCall& call);       // WINRUN, WINLOAD
void BackUpRow(ExecutorState& state, const ExecutorCall& call);       // BACKUPTHEINIS, BACKINI

// The tree commands in a window of their own.
void TreeRow(ExecutorState& state, const ExecutorCall& call);  // SEEK, LOCATE, DELTREE, NUKE
void CopyTreeRow(ExecutorState& state, const ExecutorCall& call);  // COPYTREE

// Information and clock: one box each.
void FreeRow(ExecutorState& state, const ExecutorCall& call);     // FREE
void WhoRow(ExecutorState& state, const ExecutorCall& call);      // WHO, YOU, ME
void TimeRow(ExecutorState& state, const ExecutorCall& call);     // TIME, DATE
void SetTimeRow(ExecutorState& state, const ExecutorCall& call);  // SETTIME
void SetDateRow(ExecutorState& state, const ExecutorCall& call);  // SETDATE

// The PATH value laid out in lines for a box.
std::string PathBoxText(std::string_view path);

void DirRow(ExecutorState& state, const ExecutorCall& call);  // DIR, DIR/W, DIR/P, LS

// Commands whose argument is checked here before the command runs.
void PrintRow(ExecutorState& state, const ExecutorCall& call);  // PRINT, LPR, LPT
void AddRow(ExecutorState& state, const ExecutorCall& call);    // ADD, CAT ...

// Any other verb: the program of that name.
void ProgramStartRow(ExecutorState& state, const ExecutorCall& call);

// ADD once its two names are known: appends `to_add` to `add_to` in a small window.
void ExecutorAppendFile(ExecutorState& state, std::string_view to_add, std::string_view add_to);

