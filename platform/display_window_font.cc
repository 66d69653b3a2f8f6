// The stock fonts as fixed-pitch fonts, and the cell metrics painting works with.
#include <cmath>

#include "platform/display_window.h"

namespace {

constexpr int kAnsiFixedFont = 11;
constexpr int kOemFixedFont = 10;
constexpr int kDeviceDefaultFont = 14;
constexpr const char* kDefaultFont = "Monospace 11";

// The pixel width of `text` in `description`.
int TextWidth(PangoContext* context, PangoFontDescription* description, const char* text) {
  PangoLayout* layout = pango_layout_new(context);
  pango_layout_set_font_description(layout, description);
  pango_layout_set_text(layout, text, -1);
  int width = 0, height = 0;
  pango_layout_get_size(layout, &width, &height);
  g_object_unref(layout);
  return width;
}

// A fixed-pitch font gives wide and narrow letters the same advance.
bool IsFixedPitch(PangoContext* context, PangoFontDescription* description) {
  return TextWidth(context, description, "iiii") == TextWidth(context, description, "WWWW");
}

}  // namespace

const char* FontNameFor(int stock_font) {
  switch (stock_font) {
    case kAnsiFixedFont: return "Courier New, Nimbus Mono PS, Monospace 10";
    case kOemFixedFont: return "DejaVu Sans Mono, Monospace 10";
    case kDeviceDefaultFont: return "Monospace 13";
    default: return kDefaultFont;  // SYSTEM_FIXED_FONT and anything else
  }
}

CellFont LoadCellFont(PangoContext* context, int stock_font) {
  CellFont font;
  font.description = pango_font_description_from_string(FontNameFor(stock_font));
  if (!IsFixedPitch(context, font.description)) {
    pango_font_description_free(font.description);
    font.description = pango_font_description_from_string(kDefaultFont);
  }
  PangoFontMetrics* metrics = pango_context_get_metrics(context, font.description, nullptr);
  int advance = pango_font_metrics_get_approximate_char_width(metrics);
  int ascent = pango_font_metrics_get_ascent(metrics);
  int descent = pango_font_metrics_get_descent(metrics);
  pango_font_metrics_unref(metrics);
  // The real advance of a glyph, which the metrics only approximate.
  int measured = TextWidth(context, font.description, "MMMMMMMMMM") / 10;
  if (measured > 0) advance = measured;
  font.width = std::max(1, PANGO_PIXELS_CEIL(advance));
  font.height = std::max(1, PANGO_PIXELS_CEIL(ascent + descent));
  font.ascent = PANGO_PIXELS_CEIL(ascent);
  font.spacing = font.width * PANGO_SCALE - advance;
  return font;
}

void FreeCellFont(CellFont& font) {
  if (font.description) pango_font_description_free(font.description);
  font.description = nullptr;
}
