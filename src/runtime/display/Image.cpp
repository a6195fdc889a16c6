#include "runtime/display/Image.h"

#include <cmath>
#include <stdexcept>

#include "runtime/core/Stamp.h"
#include "runtime/display/DamageTracker.h"
#include "runtime/display/RenderContext.h"

namespace runtime::display {

Image::Image(std::shared_ptr<Texture> texture)
    : Quad(texture ? texture->width() : 0, texture ? texture->height() : 0), texture_(std::move(texture)) {
  if (!texture_) throw std::invalid_argument("Image: texture is null");
}

void Image::setTexture(std::shared_ptr<Texture> texture, bool readjust) {
  if (!texture) throw std::invalid_argument("Image::setTexture: texture is null");
  texture_ = std::move(texture);
  imageVersion_ = core::Stamp::next();
  if (readjust) readjustSize();
}

void Image::readjustSize() { resetVertices(texture_->width(), texture_->height()); }

std::uint64_t Image::contentStamp() const {
  std::uint64_t h = DamageTracker::mix(Quad::contentStamp(), imageVersion_);
  h = DamageTracker::mix(h, texture_.get());
  const auto& bmp = texture_->bitmapData();
  h = DamageTracker::mix(h, bmp.get());
  if (bmp) h = DamageTracker::mix(h, bmp->disposed() ? ~std::uint64_t{0} : bmp->version());
  return h;
}

bool Image::coversOpaque(const geom::Matrix& m, const geom::Rectangle& area) const {
  const auto& bmp = texture_->bitmapData();
  if (!bmp || bmp->disposed() || bmp->transparent() || texture_->frame()) return false;
  // Smoothed samples at the texture's edge reach past it: a pixel in from every side.
  geom::Rectangle inner = localBoundsSelf();
  inner = {inner.x + 1, inner.y + 1, inner.width - 2, inner.height - 2};
  return isRectangular() && coversUpright(m, inner, area);
}

void Image::render(RenderContext& ctx) const {
  const auto& bmp = texture_->bitmapData();
  if (!bmp || bmp->disposed()) return;
  if (ctx.matrix.b == 0 && ctx.matrix.c == 0 && isRectangular()) {
    renderDirect(ctx.cr, ctx);
    return;
  }
  cache_.paint(ctx, localBoundsSelf(), 2, bmp->version(), (geometryVersion() << 32) ^ imageVersion_,
               [this](cairo_t* cr, const RenderContext& c) { renderDirect(cr, c); });
}

void Image::renderDirect(cairo_t* cr, const RenderContext& ctx) const {
  const auto& bmp = texture_->bitmapData();
  const geom::Rectangle& region = texture_->region();
  double fx = texture_->frame() ? -texture_->frame()->x : 0, fy = texture_->frame() ? -texture_->frame()->y : 0;
  // In bitmap pixels: the quad's vertices carry the layout size.
  double tw = texture_->pixelWidth(), th = texture_->pixelHeight();
  if (tw <= 0 || th <= 0) return;
  cairo_filter_t filter = smoothing_ || ctx.forceSmoothing ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST;
  const auto& v = vertices();
  // Texture pixels -> the unit square of the quad's logical (untrimmed) texture.
  auto paintTriangle = [&](int i0, int i1, int i2, double u0, double v0, double u1, double v1, double u2, double v2,
                           bool whole) {
    // Unit texture coordinates -> local space of the triangle.
    geom::Matrix uvToLocal;
    {
      geom::Matrix uv(u1 - u0, v1 - v0, u2 - u0, v2 - v0, u0, v0);
      geom::Matrix xy(v[i1].x - v[i0].x, v[i1].y - v[i0].y, v[i2].x - v[i0].x, v[i2].y - v[i0].y, v[i0].x, v[i0].y);
      if (!uv.invert()) return;
      uv.concat(xy);
      uvToLocal = uv;
    }
    // Bitmap pixel -> unit texture coordinates: subtract the region, add the frame offset, divide.
    geom::Matrix pixelToUnit(1 / tw, 0, 0, 1 / th, (fx - region.x) / tw, (fy - region.y) / th);
    pixelToUnit.concat(uvToLocal);
    geom::Matrix localToPixel = pixelToUnit;
    if (!localToPixel.invert()) return;
    cairo_save(cr);
    cairo_new_path(cr);
    if (whole) {
      quadPath(cr);
    } else {
      cairo_move_to(cr, v[i0].x, v[i0].y);
      cairo_line_to(cr, v[i1].x, v[i1].y);
      cairo_line_to(cr, v[i2].x, v[i2].y);
      cairo_close_path(cr);
    }
    cairo_clip(cr);
    // Only the region of the bitmap belongs to this texture.
    cairo_set_source_surface(cr, bmp->surface(), 0, 0);
    cairo_pattern_t* pattern = cairo_get_source(cr);
    cairo_matrix_t pm = toCairo(localToPixel);
    cairo_pattern_set_matrix(pattern, &pm);
    cairo_pattern_set_filter(pattern, filter);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    if (texture_->region() != bmp->rect()) {
      // Clip to the region's place in local space as well, so neighbours in an atlas stay out.
      cairo_matrix_t lm = toCairo(pixelToUnit);
      cairo_matrix_t saved;
      cairo_get_matrix(cr, &saved);
      cairo_transform(cr, &lm);
      cairo_new_path(cr);
      cairo_rectangle(cr, region.x, region.y, region.width, region.height);
      cairo_set_matrix(cr, &saved);
      cairo_clip(cr);
    }
    cairo_paint_with_alpha(cr, ctx.alpha);
    cairo_restore(cr);
  };
  if (isRectangular()) {
    if (blitWhole(cr, ctx, filter)) return;
    paintTriangle(0, 1, 2, 0, 0, 1, 0, 0, 1, true);
  } else {
    paintTriangle(0, 1, 2, 0, 0, 1, 0, 0, 1, false);
    paintTriangle(1, 3, 2, 1, 0, 1, 1, 0, 1, false);
  }
}

bool Image::blitWhole(cairo_t* cr, const RenderContext& ctx, cairo_filter_t filter) const {
  // Bitmap pixels land one to one on target pixels when the quad has the texture's pixel size
  // and the target matrix only moves it by whole pixels.
  const geom::Matrix& m = ctx.matrix;
  const auto& v = vertices();
  const geom::Rectangle q(v[0].x, v[0].y, v[1].x - v[0].x, v[2].y - v[0].y);
  const double tw = texture_->pixelWidth(), th = texture_->pixelHeight();
  if (m.a != 1 || m.d != 1 || m.b != 0 || m.c != 0 || q.width != tw || q.height != th) return false;
  const double fx = texture_->frame() ? -texture_->frame()->x : 0, fy = texture_->frame() ? -texture_->frame()->y : 0;
  const geom::Rectangle& region = texture_->region();
  // Bitmap pixel p lies at device p + shift.
  const double sx = q.x + m.tx + fx - region.x, sy = q.y + m.ty + fy - region.y;
  const double left = q.x + m.tx, top = q.y + m.ty;
  auto whole = [](double v) { return std::isfinite(v) && v == std::floor(v); };
  if (!whole(sx) || !whole(sy) || !whole(left) || !whole(top)) return false;
  // What both clips of a whole paint leave: the quad and the region's place.
  const geom::Rectangle shown =
      geom::Rectangle(left, top, q.width, q.height).intersection({region.x + sx, region.y + sy, region.width, region.height});
  if (shown.isEmpty()) return true;
  cairo_matrix_t saved;
  cairo_get_matrix(cr, &saved);
  cairo_identity_matrix(cr);
  cairo_set_source_surface(cr, texture_->bitmapData()->surface(), sx, sy);
  cairo_pattern_set_filter(cairo_get_source(cr), filter);
  cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
  cairo_new_path(cr);
  cairo_rectangle(cr, shown.x, shown.y, shown.width, shown.height);
  if (ctx.alpha >= 1) {
    cairo_fill(cr);
  } else {
    cairo_save(cr);
    cairo_clip(cr);
    cairo_paint_with_alpha(cr, ctx.alpha);
    cairo_restore(cr);
  }
  cairo_set_matrix(cr, &saved);
  return true;
}

}  // namespace runtime::display
