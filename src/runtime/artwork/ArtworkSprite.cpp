/*
 * Draws one piece of a symbol by asking SvgSymbol for a bitmap at the current zoom and painting it
 * back at the piece's own size. Bounds and hit tests join the piece's rectangle with whatever
 * Sprite itself reports.
 */
#include "runtime/artwork/ArtworkSprite.h"

#include <cmath>

#include "runtime/display/BandedPaint.h"
#include "runtime/display/RenderContext.h"

namespace runtime::artwork {

ArtworkSprite::ArtworkSprite(std::shared_ptr<SvgSymbol> symbol, int piece) : symbol_(std::move(symbol)), piece_(piece) {
  // at() rejects a bad index here, so the later lookups can go unchecked.
  setName(symbol_->pieces().at(static_cast<std::size_t>(piece_)).name);
}

bool ArtworkSprite::interactive() const { return !name().empty(); }

geom::Rectangle ArtworkSprite::localBoundsSelf() const {
  const geom::Rectangle own = symbol_->pieces()[static_cast<std::size_t>(piece_)].bounds;
  return own.unite(Sprite::localBoundsSelf());
}

bool ArtworkSprite::hitTestSelf(const geom::Point& local) const {
  return symbol_->pieces()[static_cast<std::size_t>(piece_)].bounds.containsPoint(local) || Sprite::hitTestSelf(local);
}

geom::Rectangle ArtworkSprite::paintBoundsIn(const geom::Matrix& m) const {
  return DisplayObject::paintBoundsIn(m).unite(Sprite::paintBoundsIn(m));
}

void ArtworkSprite::render(display::RenderContext& ctx) const {
  cairo_t* cr = ctx.cr;
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  // Render at the scale shown, so the artwork stays sharp when zoomed.
  const double scale = std::sqrt(std::abs(m.xx * m.yy - m.xy * m.yx));
  const SvgSymbol::Rendered r = symbol_->render(piece_, scale);
  if (r.bitmap) {
    cairo_matrix_t placed = m;
    cairo_matrix_translate(&placed, r.origin.x, r.origin.y);
    // Uses r.scale, not scale, because render() may cap the scale or return a cached bitmap of
    // nearly the same one.
    cairo_matrix_scale(&placed, 1 / r.scale, 1 / r.scale);
    // A large piece (a full-screen card) is painted in bands where that gives the same bytes.
    if (display::BandedPaint::paintBitmap(cr, *r.bitmap, placed, CAIRO_FILTER_BILINEAR, ctx.alpha)) {
      Sprite::render(ctx);
      return;
    }
    cairo_save(cr);
    cairo_translate(cr, r.origin.x, r.origin.y);
    cairo_scale(cr, 1 / r.scale, 1 / r.scale);
    cairo_set_source_surface(cr, r.bitmap->surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    // cairo_save does not cover the current path, so a leftover one would join the clip.
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, r.bitmap->width(), r.bitmap->height());
    cairo_clip(cr);
    cairo_paint_with_alpha(cr, ctx.alpha);
    cairo_restore(cr);
  }
  Sprite::render(ctx);
}

}  // namespace runtime::artwork
