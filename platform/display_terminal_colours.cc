// Colours of the terminal display: the scheme's RGB values as true colour where the
// terminal takes them; else the nearest colour of the fixed 256-colour cube and grey
// ramp; on 8- and 16-colour terminals the basic colour of the same hue (bright text
// as bold text on 8 colours).
#include <ncursesw/curses.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/display_terminal.h"

namespace {

struct Rgb {
  int r, g, b;
};

// A colour value holds red in the low byte.
Rgb FromColourRef(uint32_t value) {
  return {static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
          static_cast<int>((value >> 16) & 0xFF)};
}

// The grey of each stock brush; -1 for brushes that paint nothing (the terminal's own).
int BrushGrey(int brush) {
  switch (brush) {
    case 0: return 255;
    case 1: return 192;
    case 2: return 128;
    case 3: return 64;
    case 4: return 0;
    default: return -1;
  }
}

constexpr Rgb kBasic16[] = {
    {0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},   {0, 0, 128},   {128, 0, 128},
    {0, 128, 128},   {192, 192, 192}, {128, 128, 128}, {255, 0, 0}, {0, 255, 0},   {255, 255, 0},
    {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
};

Rgb PaletteColour(int index) {
  if (index < 16) return kBasic16[index];
  if (index < 232) {
    int i = index - 16;
    auto level = [](int v) { return v == 0 ? 0 : 55 + 40 * v; };
    return {level(i / 36), level((i / 6) % 6), level(i % 6)};
  }
  int grey = 8 + 10 * (index - 232);
  return {grey, grey, grey};
}

int Distance(Rgb a, Rgb b) {
  int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
  return 2 * dr * dr + 4 * dg * dg + 3 * db * db;
}

// A colour as the terminal draws it: a palette index (or a direct RGB value), and
// bold where the terminal shows its bright colours that way.
struct Ink {
  int colour = 0;
  bool bold = false;
};

// The basic colour of the same hue (ANSI order: bit 0 red, bit 1 green, bit 2 blue),
// and whether it is the bright one. Greys go by lightness: black, dark grey (bright
// black), light grey, white.
int BasicHue(Rgb rgb, bool& bright) {
  int high = std::max({rgb.r, rgb.g, rgb.b});
  int low = std::min({rgb.r, rgb.g, rgb.b});
  if (high - low < 48) {
    int level = (rgb.r + rgb.g + rgb.b) / 3;
    bright = (level >= 64 && level < 160) || level >= 224;
    return level < 160 ? 0 : 7;
  }
  bright = high >= 192;
  // A channel counts when it is more than half the strongest one.
  return (2 * rgb.r > high ? 1 : 0) | (2 * rgb.g > high ? 2 : 0) | (2 * rgb.b > high ? 4 : 0);
}

Ink TerminalInk(Rgb rgb, bool direct, bool foreground) {
  if (direct) return {(rgb.r << 16) | (rgb.g << 8) | rgb.b, false};
  if (COLORS >= 256) {
    // The colour cube and the grey ramp look the same in every theme; the first 16
    // are the theme's own.
    int best = 16;
    for (int i = 17; i < 256; ++i) {
      if (Distance(PaletteColour(i), rgb) < Distance(PaletteColour(best), rgb)) best = i;
    }
    return {best, false};
  }
  bool bright = false;
  int hue = BasicHue(rgb, bright);
  if (COLORS >= 16) return {bright ? hue + 8 : hue, false};
  return {hue, bright && foreground};  // eight colours: bright text is bold text
}

void Pair(short pair, int foreground, int background) {
  init_extended_pair(pair, foreground, background);
}

bool TerminfoExists(const std::string& name) {
  std::string sub = name.substr(0, 1) + "/" + name;
  std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
  const char* own = std::getenv("TERMINFO");
  for (const std::string& dir : {own ? std::string(own) : std::string(), home + "/.terminfo",
                                 std::string("/etc/terminfo"), std::string("/lib/terminfo"),
                                 std::string("/usr/share/terminfo")}) {
    struct stat info{};
    if (!dir.empty() && stat((dir + "/" + sub).c_str(), &info) == 0) return true;
  }
  return false;
}

}  // namespace

const char* DirectColourTerminalName() {
  static std::string name;
  const char* colour_term = std::getenv("COLORTERM");
  const char* term = std::getenv("TERM");
  if (!colour_term || !term) return "";
  std::string says = colour_term;
  if (says != "truecolor" && says != "24bit") return "";
  std::string current = term;
  if (current.find("direct") != std::string::npos) return "";  // already direct
  std::string family = current.substr(0, current.find('-'));
  for (const std::string& candidate : {family + "-direct", std::string("xterm-direct")}) {
    if (candidate == "xterm-direct" && family != "xterm") continue;
    if (TerminfoExists(candidate)) {
      name = candidate;
      return name.c_str();
    }
  }
  return "";
}

TerminalLooks SetUpTerminalColours(const DisplayColours& colours, bool direct_colour) {
  TerminalLooks looks;
  looks.colours = has_colors();
  if (!looks.colours) return looks;
  bool direct = direct_colour || COLORS >= 0x1000000;
  auto pair = [&](TerminalPair which, Rgb text, Rgb background) {
    Ink foreground = TerminalInk(text, direct, true);
    Pair(which, foreground.colour, TerminalInk(background, direct, false).colour);
    looks.bold[which] = foreground.bold;
  };
  if (colours.enabled) {
    pair(kPairText, FromColourRef(colours.text), FromColourRef(colours.background));
    int brush = BrushGrey(colours.wallpaper);
    Pair(kPairWallpaper, -1,
         brush < 0 ? -1 : TerminalInk({brush, brush, brush}, direct, false).colour);
  } else {
    // The system colours: the terminal's own foreground and background.
    Pair(kPairText, -1, -1);
    Pair(kPairWallpaper, -1, -1);
  }
  constexpr Rgb navy{0, 0, 128}, white{255, 255, 255}, light{192, 192, 192};
  constexpr Rgb black{0, 0, 0}, dark{64, 64, 64};
  pair(kPairTitle, white, navy);
  pair(kPairTitleInactive, black, light);
  pair(kPairScrollBar, dark, light);
  pair(kPairBox, black, light);
  pair(kPairBoxCaption, white, navy);
  pair(kPairButton, black, white);
  pair(kPairButtonFocus, white, navy);
  return looks;
}
