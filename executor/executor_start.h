// NUVRUN's start: the state of the run from the program's arguments, the one command,
// and the end of the program.
#pragma once

// The program's entry after the console is initialised; it does not return.
[[noreturn]] void StartExecutor(int argc, char** argv);
