// Declared maximum lengths of the texts of the clock, information and configuration
// commands that both programs share. Apply them with Limit / LimitInPlace.
#pragma once

#include <cstddef>

#include "foundation/limits.h"

inline constexpr size_t kShellNameMax = 60;        // SYSTEM.INI [boot] shell= as held
inline constexpr size_t kProfileBufferSize = 120;  // buffer of a profile read
inline constexpr size_t kVersionTextMax = 10;      // "3.10", "6.22"
inline constexpr size_t kSwitchSettingMax = 1;     // "1" on, anything else off
inline constexpr size_t kClockQuestionMax = 49;    // "TIME" or "DATE" of the clock question
inline constexpr size_t kColourValueMax = 40;      // one colour name written by COLOR
inline constexpr size_t kColourReadMax = 20;       // one colour name read back
inline constexpr size_t kShownPromptMax = 30;      // the prompt as SET shows it
