// DIR: the "/?" text and the argument the listing gets.
#pragma once

#include <string>
#include <string_view>

#include "shell/verb_table.h"

void DirCommand(const CommandCall& call);  // DIR, DIR/W, DIR/P, LS
// "*.*" for nothing, "*.* " before a redirection, "*.*  " before a switch.
std::string ListingArgument(std::string_view rest);
