// Colours of the terminal display: the scheme's RGB values as true colour where the
// terminal takes them, else as the nearest colour of its palette.
#include <ncursesw/curses.h>
#include <sys/stat.h>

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

int TerminalColour(Rgb rgb, bool direct) {
  if (direct) return (rgb.r << 16) | (rgb.g << 8) | rgb.b;
  int count = COLORS >= 256 ? 256 : COLORS >= 16 ? 16 : 8;
  int best = 0;
  for (int i = 1; i < count; ++i) {
    if (Distance(PaletteColour(i), rgb) < Distance(PaletteColour(best), rgb)) best = i;
  }
  return best;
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

void SetUpTerminalColours(const DisplayColours& colours, bool direct_colour) {
  if (!has_colors()) return;
  bool direct = direct_colour || COLORS >= 0x1000000;
  auto colour = [&](Rgb rgb) { return TerminalColour(rgb, direct); };
  auto grey = [&](int level) { return colour({level, level, level}); };
  if (colours.enabled) {
    int text = colour(FromColourRef(colours.text));
    int background = colour(FromColourRef(colours.background));
    Pair(kPairText, text, background);
    int brush = BrushGrey(colours.wallpaper);
    Pair(kPairWallpaper, -1, brush < 0 ? -1 : grey(brush));
  } else {
    // The system colours: the terminal's own foreground and background.
    Pair(kPairText, -1, -1);
    Pair(kPairWallpaper, -1, -1);
  }
  int navy = colour({0, 0, 128}), white = grey(255), light = grey(192), black = grey(0);
  Pair(kPairTitle, white, navy);
  Pair(kPairTitleInactive, black, light);
  Pair(kPairScrollBar, grey(64), light);
  Pair(kPairBox, black, light);
  Pair(kPairBoxCaption, white, navy);
  Pair(kPairButton, black, white);
  Pair(kPairButtonFocus, white, navy);
}
