// The prompt shown before each typed command line.
#pragma once

#include <string>

// "$p$g" (or an empty setting) shows the current directory followed by ">"; any other
// setting is shown as stored, except that a final "#" shows as a blank. At most 79.
std::string PromptText();
