// Choosing the display that draws the console (tests and programs that bring their own).
#pragma once

#include <memory>

#include "platform/display.h"

// Replaces the display; the console starts afresh (no window, empty key buffer). With
// `throw_on_exit` the end of the program throws ConsoleExit instead of ending the process.
void ConsoleUseDisplay(std::unique_ptr<Display> display, bool throw_on_exit);
