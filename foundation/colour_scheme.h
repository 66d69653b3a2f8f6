// The console's colour scheme, read once at start-up from the settings file: text
// colour, background colour and the wallpaper brush for the uncovered window area.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/display.h"

inline constexpr uint16_t kWhiteBrush = 0;
inline constexpr uint16_t kLightGrayBrush = 1;
inline constexpr uint16_t kGrayBrush = 2;
inline constexpr uint16_t kDarkGrayBrush = 3;
inline constexpr uint16_t kBlackBrush = 4;
inline constexpr size_t kColourValueMax = 20;

struct ColourScheme {
  bool enabled = true;
  uint32_t text_colour = 0x000000;        // RGB, red in the low byte
  uint32_t background_colour = 0xFFFFFF;  // RGB
  uint16_t wallpaper = kWhiteBrush;       // stock-object number
};

ColourScheme& GetColourScheme();

// Reads the three keys of section "NUV" of `file` ("" when there is none) into a
// scheme. An invalid value beeps, shows the "Attention" box and disables the scheme;
// an empty or missing one disables it silently.
ColourScheme ReadColourScheme(std::string_view file);
// Finds the settings file by the colour rule and reads the scheme into GetColourScheme.
void LoadColourScheme();

// An RGB value for a colour name or number; false when it is neither.
bool ParseColourValue(std::string_view value, uint32_t& rgb);
// A stock-object number for a wallpaper name or number; false when it is neither.
bool ParseWallpaperValue(std::string_view value, uint16_t& brush);

// What the displays draw with: the scheme, or the system colours when disabled.
DisplayColours CurrentDisplayColours();
