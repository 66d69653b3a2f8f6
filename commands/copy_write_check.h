// The write test of COPY and DEL: a scratch file made and removed again in the
// directory a command is about to fill or empty, to learn whether it can be written.
#pragma once

#include <string_view>

inline constexpr std::string_view kWriteTestFile = "NUV$$$.$$$";

// True when the test file could be created in the directory part of `path` (the
// current directory when it has none). The file is closed and deleted again;
// errors of that are ignored. Shows nothing.
[[nodiscard]] bool PassesWriteTest(std::string_view path);
