// The columns of one line of a tree listing.
#pragma once

#include <cstdint>
#include <string>

#include "platform/dos.h"

// "<HRSA>" style attribute text: "<DIR>" for a directory, "<Label>" for the volume
// label, "<N/A>" for an entry without any attribute bit.
std::string TreeAttributeText(uint8_t attr);
// Four blanks, the name (12), the size (12, right-justified; blank for a directory),
// two blanks, the attribute text (7), one blank, the date and time.
std::string TreeListingLine(const SearchRec& entry);
