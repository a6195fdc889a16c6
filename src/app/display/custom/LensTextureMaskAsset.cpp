/*
 * Builds a white bitmap with two elliptical holes, once in the constructor, and draws it over a
 * target on request.
 */
#include "app/display/custom/LensTextureMaskAsset.h"

#include <cairo.h>

#include <cmath>

namespace vesk::display::custom {

LensTextureMaskAsset::LensTextureMaskAsset()
    : _bitmap(std::make_shared<runtime::bitmap::BitmapData>(WIDTH, HEIGHT, true, 0xFFFFFFFF)) {
  cairo_t* cr = cairo_create(_bitmap->surface());
  // With CLEAR, a fill erases to transparency whatever the source colour.
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  // The two lens regions of the texture: x 39 and x 540, y 35, 444 x 364 each.
  for (double x : {39.0, 540.0}) {
    cairo_save(cr);
    // Centre plus radii: the first ellipse is centred at 261, 217 and spans x 39 to 483.
    cairo_translate(cr, x + 222, 35 + 182);
    cairo_scale(cr, 222, 182);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_fill(cr);
  }
  cairo_destroy(cr);
  _bitmap->markDirty();
}

void LensTextureMaskAsset::drawInto(runtime::bitmap::BitmapData& target,
                                    const runtime::bitmap::DrawOptions& options) const {
  target.draw(*_bitmap, options);
}

}  // namespace vesk::display::custom
