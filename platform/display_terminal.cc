// The full-screen terminal display.
#include "platform/display.h"

std::unique_ptr<Display> MakeTerminalDisplay() { return nullptr; }
