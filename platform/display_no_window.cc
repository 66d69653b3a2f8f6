// Built without GTK: there is no window display, and the choice falls back.
#include "platform/display.h"

std::unique_ptr<Display> MakeWindowDisplay() { return nullptr; }
