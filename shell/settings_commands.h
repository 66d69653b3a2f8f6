// UPDATE and SAVE: the shell's own settings read again, and the window position,
// prompt and desktop saved.
#pragma once

// UPDATE: the prompt, the overwrite question, the desktop switch and the Windows
// shell are read again as at start-up; nothing else, and nothing is written.
void ReloadSettings();
// SAVE: the window position and prompt go to the settings file, the running
// programs to the desktop file, whatever SAVE-DESKTOP says.
void SaveCommand();
