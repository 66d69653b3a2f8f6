// The colour scheme in use and the colours the displays draw with.
#include "foundation/colour_scheme.h"

ColourScheme& GetColourScheme() {
  static ColourScheme scheme;
  return scheme;
}

DisplayColours CurrentDisplayColours() {
  const ColourScheme& scheme = GetColourScheme();
  DisplayColours colours;
  colours.enabled = scheme.enabled;
  if (scheme.enabled) {
    colours.text = scheme.text_colour;
    colours.background = scheme.background_colour;
    colours.wallpaper = scheme.wallpaper;
  } else {
    colours.wallpaper = kWhiteBrush;
  }
  return colours;
}
