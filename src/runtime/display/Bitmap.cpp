#include "runtime/display/Bitmap.h"

#include "runtime/display/DamageTracker.h"
#include "runtime/display/RenderContext.h"

namespace runtime::display {

geom::Rectangle Bitmap::localBoundsSelf() const {
  if (!data_ || data_->disposed()) return {};
  return data_->rect();
}

std::uint64_t Bitmap::contentStamp() const {
  std::uint64_t h = DamageTracker::mix(std::uint64_t{smoothing_}, data_.get());
  if (data_) h = DamageTracker::mix(h, data_->disposed() ? ~std::uint64_t{0} : data_->version());
  return h;
}

bool Bitmap::coversOpaque(const geom::Matrix& m, const geom::Rectangle& area) const {
  if (!data_ || data_->disposed() || data_->transparent()) return false;
  const geom::Rectangle r = data_->rect();
  return coversUpright(m, {r.x + 1, r.y + 1, r.width - 2, r.height - 2}, area);
}

void Bitmap::render(RenderContext& ctx) const {
  if (!data_ || data_->disposed()) return;
  cairo_t* cr = ctx.cr;
  cairo_set_source_surface(cr, data_->surface(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr),
                           smoothing_ || ctx.forceSmoothing ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, 0, data_->width(), data_->height());
  if (ctx.alpha >= 1) {
    cairo_fill(cr);
  } else {
    cairo_save(cr);
    cairo_clip(cr);
    cairo_paint_with_alpha(cr, ctx.alpha);
    cairo_restore(cr);
  }
}

}  // namespace runtime::display
