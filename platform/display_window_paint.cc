// Painting the client area: the visible cells of the circular buffer row by row in
// the scheme's colours, the wallpaper where no cell is, and the caret.
#include <algorithm>
#include <array>
#include <string>

#include "platform/display_window.h"

namespace {

// The caret is a bar this many pixels tall, placed at the font's baseline rather than filling the
// cell.
constexpr int kCaretHeight = 2;

// The UTF-8 text of each 8-bit code of a character set, built once per set.
struct Utf8Table {
  std::array<std::string, 256> text;
  // Codes below 32 and codes the set maps to 0 become a space, so every cell yields exactly one
  // glyph and the columns of a row stay aligned.
  explicit Utf8Table(const DisplayCharset& charset) {
    for (int c = 0; c < 256; ++c) {
      wchar_t wide = charset.to_wide[c];
      if (c < 32 || wide == 0) wide = ' ';
      char buffer[8];
      int n = g_unichar_to_utf8(static_cast<gunichar>(wide), buffer);
      text[static_cast<size_t>(c)].assign(buffer, static_cast<size_t>(n));
    }
  }
};

// Each table is built on its first use and kept for the rest of the program, so painting never
// converts characters again.
const Utf8Table& TableFor(bool oem) {
  static const Utf8Table ansi(AnsiCharset());
  static const Utf8Table oem_table(OemCharset());
  return oem ? oem_table : ansi;
}

void SetColour(cairo_t* cr, const PaintColour& colour) {
  cairo_set_source_rgb(cr, colour.red, colour.green, colour.blue);
}

}  // namespace

// Red is the low byte, green the next, blue the third; 0x0000FF gives red 1, green 0, blue 0.
PaintColour ColourFromRgb(uint32_t rgb) {
  return {static_cast<double>(rgb & 0xFF) / 255.0, static_cast<double>((rgb >> 8) & 0xFF) / 255.0,
          static_cast<double>((rgb >> 16) & 0xFF) / 255.0};
}

// Only indexes 0 to 4 have a colour; any other index leaves `colour` untouched and returns false,
// so OnDraw paints no wallpaper.
bool WallpaperColour(int stock_brush, PaintColour& colour) {
  static constexpr uint32_t kBrushes[] = {0xFFFFFF, 0xC0C0C0, 0x808080, 0x404040, 0x000000};
  if (stock_brush < 0 || stock_brush > 4) return false;
  colour = ColourFromRgb(kBrushes[stock_brush]);
  return true;
}

void WindowDisplay::OnDraw(cairo_t* cr) {
  // Cleared first, so Repaint skips redrawing until something marks the screen dirty again, even
  // when there is nothing to draw.
  dirty_ = false;
  if (!screen_ || !screen_->cells) return;
  const DisplayScreen& s = *screen_;
  const DisplayColours& colours = s.colours;
  PaintColour text = colours.enabled ? ColourFromRgb(colours.text) : PaintColour{0, 0, 0};
  PaintColour back = colours.enabled ? ColourFromRgb(colours.background) : PaintColour{1, 1, 1};
  PaintColour wallpaper{1, 1, 1};
  bool fill_wallpaper = colours.enabled ? WallpaperColour(colours.wallpaper, wallpaper) : true;
  if (fill_wallpaper) {
    SetColour(cr, wallpaper);
    cairo_paint(cr);
  }

  double clip_left = 0, clip_top = 0, clip_right = 0, clip_bottom = 0;
  cairo_clip_extents(cr, &clip_left, &clip_top, &clip_right, &clip_bottom);
  const int cw = font_.width, lh = font_.height;
  int first_column = s.origin_x;
  // The clip is turned into cells, rounded up so a partly exposed cell is still drawn: clip_right
  // 85, cw 8, origin_x 2 gives (85+7)/8+2 = 13 columns, capped at the screen's width.
  int end_column = std::min(s.columns, (static_cast<int>(clip_right) + cw - 1) / cw + s.origin_x);
  int first_row = std::max(0, static_cast<int>(clip_top) / lh + s.origin_y);
  int end_row = std::min(s.rows, (static_cast<int>(clip_bottom) + lh - 1) / lh + s.origin_y);
  if (first_column >= end_column) return;

  PangoLayout* layout = pango_cairo_create_layout(cr);
  pango_layout_set_font_description(layout, font_.description);
  // spacing pads each glyph from its real advance up to the whole-pixel cell width, so glyph n
  // starts at n*cw.
  if (font_.spacing != 0) {
    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_letter_spacing_new(font_.spacing));
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
  }
  const Utf8Table& table = TableFor(s.oem_font);
  std::string row_text;
  int pixel_width = (end_column - first_column) * cw;
  for (int row = first_row; row < end_row; ++row) {
    int y = (row - s.origin_y) * lh;
    SetColour(cr, back);
    // The background covers only the drawn columns, leaving the wallpaper beyond them.
    cairo_rectangle(cr, 0, y, pixel_width, lh);
    cairo_fill(cr);
    row_text.clear();
    for (int column = first_column; column < end_column; ++column) {
      row_text += table.text[s.Cell(column, row)];
    }
    pango_layout_set_text(layout, row_text.data(), static_cast<int>(row_text.size()));
    SetColour(cr, text);
    cairo_move_to(cr, 0, y);
    pango_cairo_show_layout(cr, layout);
  }
  g_object_unref(layout);

  if (caret_on_ && blinking_) {
    int x = (s.cursor_x - s.origin_x) * cw;
    int y = (s.cursor_y - s.origin_y) * lh + font_.ascent;
    SetColour(cr, text);
    cairo_rectangle(cr, x, y, cw, kCaretHeight);
    cairo_fill(cr);
  }
}
