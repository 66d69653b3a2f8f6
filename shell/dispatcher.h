// The command dispatcher: one command line to the handler of its verb.
#pragma once

#include <string_view>

// Trims and cuts the line to 128 characters, handles the drive change and the
// CD\WINDOWS form, finds the verb in the verb table (first match wins) and calls its handler;
// a line whose verb matches nothing names a program to start. When the line agrees
// with the shell's TypedLine, handlers that need the typed case get it from there.
void DispatchCommand(std::string_view command_line);
