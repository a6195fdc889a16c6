/*
 * Draws a dark word mark and a bar beneath it into a transparent bitmap, once in the constructor;
 * drawInto() then copies that bitmap to a target.
 */
#include "app/display/custom/LogoPrintAsset2.h"

#include <cairo.h>

namespace vesk::display::custom {

LogoPrintAsset2::LogoPrintAsset2()
    : _bitmap(std::make_shared<runtime::bitmap::BitmapData>(WIDTH, HEIGHT, true, 0x00000000)) {
  cairo_t* cr = cairo_create(_bitmap->surface());
  cairo_set_source_rgb(cr, 0.15, 0.15, 0.15);
  // A bar under a four-letter word mark of strokes: no font is needed to draw it.
  cairo_set_line_width(cr, 7);
  // Square caps lengthen open ends by half the line width, 3.5. The upright at x 190 thus reaches
  // from y 2.5 to 43.5, clear of the bar at 48.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
  const double top = 6, bottom = 40;
  // V
  cairo_move_to(cr, 8, top);
  cairo_line_to(cr, 30, bottom);
  cairo_line_to(cr, 52, top);
  // E
  cairo_move_to(cr, 110, top);
  cairo_line_to(cr, 72, top);
  cairo_line_to(cr, 72, bottom);
  cairo_line_to(cr, 110, bottom);
  cairo_move_to(cr, 72, (top + bottom) / 2);
  cairo_line_to(cr, 102, (top + bottom) / 2);
  // S
  cairo_move_to(cr, 166, top);
  cairo_line_to(cr, 130, top);
  cairo_line_to(cr, 130, (top + bottom) / 2);
  cairo_line_to(cr, 166, (top + bottom) / 2);
  cairo_line_to(cr, 166, bottom);
  cairo_line_to(cr, 130, bottom);
  // K
  cairo_move_to(cr, 190, top);
  cairo_line_to(cr, 190, bottom);
  cairo_move_to(cr, 226, top);
  cairo_line_to(cr, 194, (top + bottom) / 2);
  cairo_line_to(cr, 226, bottom);
  // One stroke paints all the letters, each move_to having begun a separate subpath. It also
  // empties the path, so the fill below covers only the bar.
  cairo_stroke(cr);
  cairo_rectangle(cr, 4, 48, 228, 5);
  cairo_fill(cr);
  cairo_destroy(cr);
  _bitmap->markDirty();
}

void LogoPrintAsset2::drawInto(runtime::bitmap::BitmapData& target, const runtime::bitmap::DrawOptions& options) const {
  target.draw(*_bitmap, options);
}

}  // namespace vesk::display::custom
