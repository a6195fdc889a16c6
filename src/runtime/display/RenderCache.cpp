#include "runtime/display/RenderCache.h"

#include <cmath>

namespace runtime::display {

RenderCache::Mode RenderCache::begin(const RenderContext& ctx, const geom::Rectangle& localBounds, double devicePad,
                                     std::uint64_t version1, std::uint64_t version2) {
  if (cairo_get_operator(ctx.cr) != CAIRO_OPERATOR_OVER || localBounds.isEmpty()) return Mode::Direct;
  const geom::Matrix& m = ctx.matrix;
  const double ix = std::floor(m.tx), iy = std::floor(m.ty);
  Key key{m.a, m.b, m.c, m.d, m.tx - ix, m.ty - iy, ctx.alpha, ctx.forceSmoothing, version1, version2};
  if (image_ && key == imageKey_) return Mode::Blit;
  // Made at the first paint, so what an object looks like does not depend on how often it was
  // painted before (a frame repainted only where it changed must equal a whole paint).
  geom::Matrix frac = m;
  frac.tx -= ix;
  frac.ty -= iy;
  const geom::Rectangle db = frac.transformRect(localBounds);
  const int ox = static_cast<int>(std::floor(db.x - devicePad)), oy = static_cast<int>(std::floor(db.y - devicePad));
  const int w = static_cast<int>(std::ceil(db.right() + devicePad)) - ox;
  const int h = static_cast<int>(std::ceil(db.bottom() + devicePad)) - oy;
  if (w <= 0 || h <= 0 || double(w) * h > kMaxPixels) {
    image_.reset();
    return Mode::Direct;
  }
  // An image at least as large is used again (its part outside w x h stays clear), so an object that turns or grows does not make a new one each frame; one much
  // larger gives way to one of the size.
  const bool fits = image_ && image_->width() >= w && image_->height() >= h &&
                    double(image_->width()) * image_->height() <= 2.0 * w * h;
  if (!fits) {
    image_ = std::make_unique<bitmap::BitmapData>(w, h, true, 0);
  } else {
    image_->fillRect(image_->rect(), 0);
  }
  width_ = w;
  height_ = h;
  imageKey_ = key;
  offsetX_ = ox;
  offsetY_ = oy;
  imageMatrix_ = frac;
  imageMatrix_.translate(-ox, -oy);
  return Mode::Redraw;
}

RenderContext RenderCache::imageContext(const RenderContext& ctx) {
  RenderContext inner = ctx;
  inner.cr = cairo_create(image_->surface());
  inner.matrix = imageMatrix_;
  cairo_matrix_t cm = toCairo(imageMatrix_);
  cairo_set_matrix(inner.cr, &cm);
  return inner;
}

void RenderCache::finishImage(RenderContext& inner) {
  cairo_destroy(inner.cr);
  inner.cr = nullptr;
  image_->markDirty();
}

void RenderCache::blit(const RenderContext& ctx) {
  cairo_t* cr = ctx.cr;
  cairo_save(cr);
  cairo_identity_matrix(cr);
  // All of the image: its clear part beyond the drawing leaves the target as it is (a fill of
  // the drawing's rectangle alone would round differently under a clip).
  cairo_set_source_surface(cr, image_->surface(), std::floor(ctx.matrix.tx) + offsetX_,
                           std::floor(ctx.matrix.ty) + offsetY_);
  cairo_paint(cr);
  cairo_restore(cr);
}

}  // namespace runtime::display
