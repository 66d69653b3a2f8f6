// Reading the colour scheme from the settings file, and its names.
#include "foundation/colour_scheme.h"

#include <string>

#include "foundation/console.h"
#include "foundation/limits.h"
#include "foundation/settings.h"
#include "foundation/text.h"
#include "platform/windows.h"

namespace {

struct NamedColour {
  std::string_view name;
  uint32_t rgb;
};

// Red takes the low byte. For example, Rgb(170, 134, 1) is 0x0186AA.
constexpr uint32_t Rgb(uint32_t red, uint32_t green, uint32_t blue) {
  return red | (green << 8) | (blue << 16);
}

// Matched exactly against the cleaned, upper-case value; the first match wins.
constexpr NamedColour kColourNames[] = {
    {"CYAN", Rgb(0, 255, 255)},     {"WHITE", Rgb(255, 255, 255)},
    {"BLACK", Rgb(0, 0, 0)},        {"RED", Rgb(255, 0, 0)},
    {"GREEN", Rgb(0, 255, 0)},      {"BLUE", Rgb(0, 0, 255)},
    {"YELLOW", Rgb(255, 255, 0)},   {"MAGENTA", Rgb(255, 0, 255)},
    {"GRAY", Rgb(128, 128, 128)},   {"DARKYELLOW", Rgb(170, 134, 1)},
};

struct NamedBrush {
  std::string_view name;
  uint16_t brush;
};

// Names here map to brush numbers, not RGB, so BLACK means something different from its colour
// entry.
constexpr NamedBrush kWallpaperNames[] = {
    {"BLACK", kBlackBrush}, {"WHITE", kWhiteBrush}, {"DARKGRAY", kDarkGrayBrush},
    {"LIGHTGRAY", kLightGrayBrush}, {"GRAY", kGrayBrush},
};

constexpr std::string_view kTextColourMessage =
    "You have an invalid Text Color in NUV.INI.\rI will use the default color settings.";
constexpr std::string_view kBackgroundMessage =
    "You have an invalid Background Color in NUV.INI.\rI will use the default color settings.";
constexpr std::string_view kWallpaperMessage =
    "You have an invalid Wallpaper color in \rNUV.INI. I will use the default color settings.";

// Trimmed of everything up to the blank, cut, ASCII letters upper-cased.
std::string CleanValue(std::string_view raw) {
  while (!raw.empty() && static_cast<uint8_t>(raw.front()) <= 32) raw.remove_prefix(1);
  while (!raw.empty() && static_cast<uint8_t>(raw.back()) <= 32) raw.remove_suffix(1);
  // Cut after trimming, so leading blanks do not use up the 20 characters.
  std::string value = Limit(raw, kColourValueMax);
  for (char& c : value) {
    // Only ASCII letters change; every other byte stays as read.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return value;
}

// Returns a disabled default scheme, so the displays fall back to the system colours.
ColourScheme Invalid(std::string_view message) {
  MessageBeep(0);
  PlainBox("Attention", message);
  ColourScheme scheme;
  scheme.enabled = false;
  return scheme;
}

}  // namespace

bool ParseColourValue(std::string_view value, uint32_t& rgb) {
  for (const NamedColour& colour : kColourNames) {
    if (colour.name == value) {
      rgb = colour.rgb;
      return true;
    }
  }
  // With no name matched, a number TextToLong accepts is stored as its 32-bit pattern. For
  // example, -1 becomes 0xFFFFFFFF.
  int32_t number = 0;
  int position = 0;
  if (!TextToLong(value, number, position)) return false;
  rgb = static_cast<uint32_t>(number);
  return true;
}

bool ParseWallpaperValue(std::string_view value, uint16_t& brush) {
  for (const NamedBrush& named : kWallpaperNames) {
    if (named.name == value) {
      brush = named.brush;
      return true;
    }
  }
  int position = 0;
  // The number is parsed straight into `brush`.
  return TextToWord(value, brush, position);
}

ColourScheme ReadColourScheme(std::string_view file) {
  ColourScheme disabled;
  disabled.enabled = false;
  // No settings file means no scheme and no box.
  if (file.empty()) return disabled;
  auto read = [&](std::string_view key) {
    // Each key is read to at most 20 characters and then cleaned.
    return CleanValue(GetPrivateProfileString("NUV", key, "", kColourValueMax, file));
  };
  std::string text = read("TEXT-COLOR");
  std::string background = read("TEXT-BACKGROUND");
  std::string wallpaper = read("WALLPAPER");
  // A missing or empty key disables the scheme silently, before any value is checked.
  if (text.empty() || background.empty() || wallpaper.empty()) return disabled;
  ColourScheme scheme;
  // Checked in the order text, background, wallpaper. Only the first invalid value beeps and shows
  // its box; the rest are not parsed.
  if (!ParseColourValue(text, scheme.text_colour)) return Invalid(kTextColourMessage);
  if (!ParseColourValue(background, scheme.background_colour)) return Invalid(kBackgroundMessage);
  if (!ParseWallpaperValue(wallpaper, scheme.wallpaper)) return Invalid(kWallpaperMessage);
  scheme.enabled = true;
  return scheme;
}

// Replaces the whole shared scheme, so a failed read leaves it disabled rather than keeping older
// colours.
void LoadColourScheme() { GetColourScheme() = ReadColourScheme(FindColourSettingsFile()); }
