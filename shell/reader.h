// The command reader: one command line from start to end.
#pragma once

#include <string_view>

// Runs one command line. A blank `given` means: show the prompt and let the user type
// a line. The line is resolved against the history (!!, !, !N, !-N, *), stored in the
// history, expanded when its verb is a command alias, and then run as a batch file
// when its first word names one, or else handed to the dispatcher.
void ProcessCommandLine(std::string_view given);
