// The interim answer of a verb whose handler has not landed yet.
#pragma once

#include <string_view>

void ReportNotAvailable(std::string_view command);
