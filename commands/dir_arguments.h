// DIR as both programs prepare it: the "/?" text and the argument the listing gets.
#pragma once

#include <span>
#include <string>
#include <string_view>

// The help lines of "DIR /?"; `with_wide` keeps the line of the wide format, which
// only the shell has.
std::span<const std::string_view> DirHelpLines(bool with_wide);
// "*.*" for nothing, "*.* " before a redirection, "*.*  " before a switch.
std::string ListingArgument(std::string_view rest);
