// Volume labels: the one call both programs use to give a drive a new label.
#pragma once

#include <string_view>

// Gives drive `letter` (A to Z) the volume `label` (at most 11 characters): renames
// the present label, or creates one where there is none. True when DOS accepted it.
[[nodiscard]] bool SetVolumeLabel(char letter, std::string_view label);
