// NOTEPAD.EXE and WRITE.EXE where the machine has none: the user's own editor opens
// the file instead.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// True for the names NOTEPAD and WRITE (with or without .EXE, any directory, any case).
bool IsStandInEditorName(std::string_view program_word);

// Opens the files named in `args` (DOS names, looked up as Notepad's file dialog
// would: the current directory, the Windows and system directories, the program's
// own directory, PATH) in $VISUAL, else $EDITOR, else xdg-open. The WinExec result.
int RunStandInEditor(std::string_view program_word, const std::vector<std::string>& args,
                     int show_mode);
