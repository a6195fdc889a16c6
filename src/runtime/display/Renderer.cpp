#include "runtime/display/Renderer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <optional>
#include <typeinfo>
#include <vector>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include "runtime/bitmap/BlurFilter.h"
#include "runtime/core/WorkerPool.h"
#include "runtime/display/DamageTracker.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Quad.h"
#include "runtime/display/RenderContext.h"

namespace runtime::display {

namespace {

// A cached off-screen surface of exactly w x h, cleared.
bitmap::BitmapData& cachedSurface(std::unique_ptr<bitmap::BitmapData>& cache, int w, int h) {
  if (!cache || cache->width() != w || cache->height() != h)
    cache = std::make_unique<bitmap::BitmapData>(w, h, true, 0);
  // Cleared the same way when new: Cairo paints the first drawing on a cleared surface as a
  // copy, which rounds differently from a blend, and a layer must come out the same each time.
  cairo_t* cr = cairo_create(cache->surface());
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_paint(cr);
  cairo_destroy(cr);
  return *cache;
}

bool hasChildren(const DisplayObject& o) {
  auto* c = dynamic_cast<const DisplayObjectContainer*>(&o);
  return c && c->numChildren() > 0;
}

// The smallest rectangle (whole pixels) holding every pixel in which a and b differ; empty
// when they are the same.
void differingRect(const bitmap::BitmapData& a, const bitmap::BitmapData& b, int& x0, int& y0, int& x1, int& y1) {
  const int w = a.width(), h = a.height(), stride = a.stride();
  const unsigned char* pa = a.data();
  const unsigned char* pb = b.data();
  x0 = w, y0 = h, x1 = 0, y1 = 0;
  for (int y = 0; y < h; ++y) {
    const auto* ra = reinterpret_cast<const std::uint32_t*>(pa + static_cast<std::size_t>(y) * stride);
    const auto* rb = reinterpret_cast<const std::uint32_t*>(pb + static_cast<std::size_t>(y) * stride);
    if (std::memcmp(ra, rb, static_cast<std::size_t>(w) * 4) == 0) continue;
    int l = 0, r = w;
    while (ra[l] == rb[l]) ++l;
    while (ra[r - 1] == rb[r - 1]) --r;
    x0 = std::min(x0, l), x1 = std::max(x1, r);
    y0 = std::min(y0, y), y1 = y + 1;
  }
}

}  // namespace

cairo_operator_t Renderer::operatorFor(bitmap::BlendMode mode) {
  switch (mode) {
    case bitmap::BlendMode::Multiply: return CAIRO_OPERATOR_MULTIPLY;
    case bitmap::BlendMode::Screen: return CAIRO_OPERATOR_SCREEN;
    case bitmap::BlendMode::Add: return CAIRO_OPERATOR_ADD;
    case bitmap::BlendMode::Erase: return CAIRO_OPERATOR_DEST_OUT;
    case bitmap::BlendMode::Normal:
    case bitmap::BlendMode::Layer: return CAIRO_OPERATOR_OVER;
  }
  return CAIRO_OPERATOR_OVER;
}

bool Renderer::drawsAsLayer(const DisplayObject& o) {
  return !o.filters_.empty() || !o.colorTransform_.isIdentity() || o.saturation_ != 1 || o.mask_ ||
         o.blendMode_ == bitmap::BlendMode::Layer || (o.blendMode_ != bitmap::BlendMode::Normal && hasChildren(o));
}

void Renderer::setDamage(cairo_t* frame, const std::vector<geom::Rectangle>* rects, cairo_t* logical) {
  damageFrame_ = rects ? frame : nullptr;
  damage_ = rects;
  logical_ = rects ? logical : nullptr;
}

bool Renderer::meetsDamage(const geom::Rectangle& area) const {
  // The walk has placed every object it found visible; one it did not place is not skipped.
  for (const auto& r : *damage_)
    if (r.intersects(area)) return true;
  return false;
}

std::optional<Renderer::Placed> Renderer::placed(const DisplayObject& o, const geom::Matrix& parentMatrix,
                                                 double parentAlpha) {
  if (!o.visible_ || o.isMask()) return std::nullopt;
  const double alpha = parentAlpha * o.alpha_;
  if (alpha <= 0) return std::nullopt;
  geom::Matrix m = o.transformationMatrix();
  m.concat(parentMatrix);
  // Squashed flat (a scale of 0) it covers nothing, and its matrix would put the cairo
  // context in an error state that drops everything drawn on it afterwards.
  const double det = m.a * m.d - m.b * m.c;
  if (det == 0 || !std::isfinite(det)) return std::nullopt;
  return Placed{m, alpha};
}

void Renderer::drawObject(cairo_t* cr, const DisplayObject& o, const geom::Matrix& parentMatrix, double parentAlpha) {
  const std::optional<Placed> p = placed(o, parentMatrix, parentAlpha);
  if (!p) return;
  if (damage_ && cr == damageFrame_ && !meetsDamage(o.damage_.subtree)) return;
  if (!drawsAsLayer(o)) {
    drawContent(cr, o, p->matrix, p->alpha, operatorFor(o.blendMode_));
    return;
  }
  drawLayered(cr, o, p->matrix, p->alpha);
}

namespace {

bool isPlain(const DisplayObject& o) {
  return o.visible() && !o.isMask() && o.alpha() >= 1 && !o.clipRect() && !Renderer::drawsAsLayer(o) &&
         o.blendMode() == bitmap::BlendMode::Normal;
}

bool whole(double v) { return std::isfinite(v) && v == std::floor(v); }

}  // namespace

std::optional<geom::Rectangle> Renderer::wholePixelQuad(const DisplayObjectContainer& root, const geom::Matrix& base) {
  if (!isPlain(root)) return std::nullopt;
  return firstChildWholePixelQuad(root, base);
}

std::optional<geom::Rectangle> Renderer::firstChildWholePixelQuad(const DisplayObjectContainer& root,
                                                                  const geom::Matrix& base) {
  if (root.numChildren() == 0) return std::nullopt;
  const DisplayObject& c = *root.children().front();
  // Exactly a Quad: a subclass paints more than its solid rectangle.
  if (typeid(c) != typeid(Quad) || !c.visible_ || c.isMask() || c.clipRect_ || drawsAsLayer(c) ||
      c.blendMode_ != bitmap::BlendMode::Normal)
    return std::nullopt;
  const auto& q = static_cast<const Quad&>(c);
  if (!q.isRectangular()) return std::nullopt;
  geom::Matrix m = c.transformationMatrix();
  m.concat(root.transformationMatrix());
  m.concat(base);
  if (m.b != 0 || m.c != 0 || m.a <= 0 || m.d <= 0) return std::nullopt;
  const geom::Rectangle b = q.localBoundsSelf();
  const double l = m.a * b.x + m.tx, r = m.a * b.right() + m.tx, t = m.d * b.y + m.ty, btm = m.d * b.bottom() + m.ty;
  if (!whole(l) || !whole(r) || !whole(t) || !whole(btm) || r <= l || btm <= t) return std::nullopt;
  return geom::Rectangle(l, t, r - l, btm - t);
}

int Renderer::coveringChild(const DisplayObjectContainer& root, const geom::Matrix& base, const geom::Rectangle& area) {
  const DisplayObject& r = root;
  if (!r.visible_ || r.alpha_ < 1 || r.clipRect_ || drawsAsLayer(r) || r.blendMode_ != bitmap::BlendMode::Normal)
    return -1;
  geom::Matrix rm = r.transformationMatrix();
  rm.concat(base);
  const auto& kids = root.children();
  for (int i = static_cast<int>(kids.size()) - 1; i >= 0; --i) {
    const DisplayObject& c = *kids[static_cast<std::size_t>(i)];
    if (!c.visible_ || c.isMask() || c.alpha_ < 1 || c.clipRect_ || drawsAsLayer(c) ||
        c.blendMode_ != bitmap::BlendMode::Normal)
      continue;
    geom::Matrix m = c.transformationMatrix();
    m.concat(rm);
    if (c.coversOpaque(m, area)) return i;
  }
  return -1;
}

void Renderer::drawChildren(cairo_t* cr, const DisplayObjectContainer& root, const geom::Matrix& base,
                            std::size_t first, std::size_t end) {
  geom::Matrix m = root.transformationMatrix();
  m.concat(base);
  cairo_matrix_t cm = toCairo(m);
  cairo_set_matrix(cr, &cm);
  const auto& kids = root.children();
  for (std::size_t i = first; i < std::min(end, kids.size()); ++i) drawObject(cr, *kids[i], m, 1.0);
}

void Renderer::drawContent(cairo_t* cr, const DisplayObject& o, const geom::Matrix& m, double alpha,
                           cairo_operator_t op) {
  cairo_matrix_t cm = toCairo(m);
  bool clip = o.clipRect_.has_value();
  if (clip) {
    cairo_save(cr);
    cairo_set_matrix(cr, &cm);
    cairo_new_path(cr);
    cairo_rectangle(cr, o.clipRect_->x, o.clipRect_->y, o.clipRect_->width, o.clipRect_->height);
    cairo_clip(cr);
    if (logical_ && cr == damageFrame_) {
      cairo_save(logical_);
      cairo_set_matrix(logical_, &cm);
      cairo_new_path(logical_);
      cairo_rectangle(logical_, o.clipRect_->x, o.clipRect_->y, o.clipRect_->width, o.clipRect_->height);
      cairo_clip(logical_);
    }
  }
  cairo_set_matrix(cr, &cm);
  cairo_set_operator(cr, op);
  RenderContext ctx{cr, m, alpha, forceSmoothing_, this};
  o.render(ctx);
  if (auto* c = dynamic_cast<const DisplayObjectContainer*>(&o)) {
    for (const auto& child : c->children()) drawObject(cr, *child, m, alpha);
  }
  if (clip) {
    cairo_restore(cr);
    if (logical_ && cr == damageFrame_) cairo_restore(logical_);
  }
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

geom::Rectangle Renderer::clipExtents(cairo_t* cr) {
  double x1, y1, x2, y2;
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
  cairo_restore(cr);
  return {x1, y1, x2 - x1, y2 - y1};
}

std::optional<Renderer::LayerBlend> Renderer::layerBlend(const DisplayObject& o, const geom::Matrix& parentMatrix,
                                                         double parentAlpha, const geom::Rectangle& clip) {
  const std::optional<Placed> p = placed(o, parentMatrix, parentAlpha);
  if (!p) return std::nullopt;
  const MadeLayer made = makeLayer(o, p->matrix, clip);
  if (!made.bitmap) return std::nullopt;
  return LayerBlend{made.bitmap, made.x, made.y, std::min(p->alpha, 1.0), operatorFor(o.blendMode_)};
}

void Renderer::drawLayered(cairo_t* cr, const DisplayObject& o, const geom::Matrix& m, double alpha) {
  // Under damage the layer is still made as large as without it, where the frame would cut it:
  // placed elsewhere, scaled images in it would be sampled a little differently. Unchanged, it
  // is blended from its surface (see makeLayer).
  const MadeLayer made = makeLayer(o, m, clipExtents(logical_ && cr == damageFrame_ ? logical_ : cr));
  if (made.bitmap) compositeLayer(cr, o, *made.bitmap, made.x, made.y, alpha);
}

Renderer::MadeLayer Renderer::makeLayer(const DisplayObject& o, const geom::Matrix& m, const geom::Rectangle& clip) {
  // The part of the target the object can reach.
  geom::Rectangle area = o.boundsIn(m);
  if (o.clipRect_) area = area.intersection(m.transformRect(*o.clipRect_));
  for (const auto& f : o.filters_)
    if (f) area = f->outset(area);
  const geom::Rectangle visible = area.intersection(clip);
  if (visible.isEmpty()) return {};
  // A layer of bounded size is made whole, not only where the frame shows it, so a layer that
  // only moves, or that the frame cuts elsewhere, keeps its surface and is not filtered again.
  if (area.width > kMaxLayerSide || area.height > kMaxLayerSide || area.width * area.height > kMaxWholeLayerPixels)
    area = visible;
  int bx = static_cast<int>(std::floor(area.x)), by = static_cast<int>(std::floor(area.y));
  int w = static_cast<int>(std::ceil(area.right())) - bx, h = static_cast<int>(std::ceil(area.bottom())) - by;
  if (w <= 0 || h <= 0) return {};

  geom::Matrix local = m;
  local.translate(-bx, -by);
  geom::Matrix savedRoot = rootToTarget_;
  rootToTarget_.translate(-bx, -by);
  // A layer drawn the same way as last time (same content, same place up to whole pixels, same
  // size) is still in its surface: only its blend onto the target is left to do.
  std::uint64_t key = DamageTracker::layerSignature(o);
  key = DamageTracker::mix(key, local.a);
  key = DamageTracker::mix(key, local.b);
  key = DamageTracker::mix(key, local.c);
  key = DamageTracker::mix(key, local.d);
  key = DamageTracker::mix(key, local.tx);
  key = DamageTracker::mix(key, local.ty);
  key = DamageTracker::mix(key, static_cast<std::uint64_t>(w) << 32 | static_cast<std::uint32_t>(h));
  key = DamageTracker::mix(key, std::uint64_t{forceSmoothing_});
  if (DamageTracker::placedByRoot(o)) {
    key = DamageTracker::mix(key, rootToTarget_.a);
    key = DamageTracker::mix(key, rootToTarget_.d);
    key = DamageTracker::mix(key, rootToTarget_.tx);
    key = DamageTracker::mix(key, rootToTarget_.ty);
  }
  if (o.layerCache_ && o.layerCache_->width() == w && o.layerCache_->height() == h && key == o.layerKey_) {
    rootToTarget_ = savedRoot;
    return {o.layerCache_.get(), bx, by};
  }
  o.layerKey_ = 0;
  const std::uint64_t blurKey = blurOnlyKey(o, w, h);
  if (blurKey != 0) {
    redrawBlurred(o, local, w, h, blurKey);
    rootToTarget_ = savedRoot;
    o.layerKey_ = key;
    return {o.layerCache_.get(), bx, by};
  }
  o.unblurred_.reset();
  o.unblurredNext_.reset();
  o.unblurredKey_ = 0;
  bitmap::BitmapData& layer = cachedSurface(o.layerCache_, w, h);
  cairo_t* lc = cairo_create(layer.surface());
  drawContent(lc, o, local, 1.0);
  cairo_destroy(lc);

  if (!o.colorTransform_.isIdentity() || o.saturation_ != 1) applyColor(layer, o.colorTransform_, o.saturation_);
  for (const auto& f : o.filters_)
    if (f) f->apply(layer, layer.rect(), layer);

  if (o.mask_) {
    const DisplayObject& mask = *o.mask_;
    geom::Matrix mm = mask.transformationMatrix();
    if (mask.parent()) {
      mm = mask.getTransformationMatrix(nullptr);
      mm.concat(rootToTarget_);
    } else {
      mm.concat(local);
    }
    bitmap::BitmapData& maskLayer = cachedSurface(o.maskCache_, w, h);
    cairo_t* mc = cairo_create(maskLayer.surface());
    drawContent(mc, mask, mm, 1.0);
    cairo_destroy(mc);
    cairo_t* dc = cairo_create(layer.surface());
    cairo_set_operator(dc, CAIRO_OPERATOR_DEST_IN);
    cairo_set_source_surface(dc, maskLayer.surface(), 0, 0);
    cairo_paint(dc);
    cairo_destroy(dc);
  }
  rootToTarget_ = savedRoot;
  o.layerKey_ = key;
  return {&layer, bx, by};
}

std::uint64_t Renderer::blurOnlyKey(const DisplayObject& o, int w, int h) {
  if (o.filters_.empty() || o.mask_ || !o.colorTransform_.isIdentity() || o.saturation_ != 1 ||
      double(w) * h > kMaxPartlyBlurredPixels)
    return 0;
  std::uint64_t key = DamageTracker::mix(0x3C6EF372FE94F82Bull, static_cast<std::uint64_t>(w) << 32 | static_cast<std::uint32_t>(h));
  for (const auto& f : o.filters_) {
    // Exactly a BlurFilter: its blur is blurPixels, and a subclass may do more in apply.
    if (!f || typeid(*f) != typeid(bitmap::BlurFilter)) return 0;
    const auto* blur = static_cast<const bitmap::BlurFilter*>(f.get());
    key = DamageTracker::mix(key, blur->blurX);
    key = DamageTracker::mix(key, blur->blurY);
    key = DamageTracker::mix(key, static_cast<std::uint64_t>(blur->quality));
  }
  return key | 1;
}

void Renderer::redrawBlurred(const DisplayObject& o, const geom::Matrix& local, int w, int h, std::uint64_t key) {
  const bool partly = o.unblurredKey_ == key && o.layerCache_ && o.layerCache_->width() == w &&
                      o.layerCache_->height() == h && o.unblurred_;
  bitmap::BitmapData& fresh = cachedSurface(partly ? o.unblurredNext_ : o.unblurred_, w, h);
  cairo_t* lc = cairo_create(fresh.surface());
  drawContent(lc, o, local, 1.0);
  cairo_destroy(lc);
  if (!partly) {
    // Blurred whole; the drawing is kept to compare the next one with.
    if (!o.layerCache_ || o.layerCache_->width() != w || o.layerCache_->height() != h)
      o.layerCache_ = std::make_unique<bitmap::BitmapData>(w, h, true, 0);
    std::memcpy(o.layerCache_->data(), fresh.data(), static_cast<std::size_t>(fresh.stride()) * h);
    o.layerCache_->markDirty();
    for (const auto& f : o.filters_) f->apply(*o.layerCache_, o.layerCache_->rect(), *o.layerCache_);
    o.unblurredKey_ = key;
    return;
  }
  int x0, y0, x1, y1;
  differingRect(fresh, *o.unblurred_, x0, y0, x1, y1);
  std::swap(o.unblurred_, o.unblurredNext_);
  if (x1 <= x0) return;
  // The blurs reach rx, ry pixels: the changed pixels alter the blurred ones up to that far
  // around them, and those depend on the drawing up to twice as far. Blurred from that much of
  // the drawing, with transparency outside it as at the layer's edges, they come out as a blur
  // of the whole layer would make them.
  geom::Rectangle spread(0, 0, 0, 0);
  for (const auto& f : o.filters_) spread = f->outset(spread);
  const int rx = static_cast<int>(std::ceil(-spread.x)), ry = static_cast<int>(std::ceil(-spread.y));
  const int ix0 = std::max(0, x0 - 2 * rx), iy0 = std::max(0, y0 - 2 * ry);
  const int ix1 = std::min(w, x1 + 2 * rx), iy1 = std::min(h, y1 + 2 * ry);
  const int iw = ix1 - ix0, ih = iy1 - iy0;
  thread_local std::vector<std::uint32_t> part;
  if (part.size() < static_cast<std::size_t>(iw) * ih) part.resize(static_cast<std::size_t>(iw) * ih);
  const unsigned char* src = fresh.data();
  const int stride = fresh.stride();
  for (int y = 0; y < ih; ++y)
    std::memcpy(part.data() + static_cast<std::size_t>(y) * iw, src + static_cast<std::size_t>(iy0 + y) * stride + ix0 * 4,
                static_cast<std::size_t>(iw) * 4);
  auto* bytes = reinterpret_cast<std::uint8_t*>(part.data());
  for (const auto& f : o.filters_) static_cast<const bitmap::BlurFilter&>(*f).blurPixels(bytes, iw, ih, iw * 4);
  const int ox0 = std::max(0, x0 - rx), oy0 = std::max(0, y0 - ry);
  const int ox1 = std::min(w, x1 + rx), oy1 = std::min(h, y1 + ry);
  unsigned char* dst = o.layerCache_->data();
  const int dstStride = o.layerCache_->stride();
  for (int y = oy0; y < oy1; ++y)
    std::memcpy(dst + static_cast<std::size_t>(y) * dstStride + ox0 * 4,
                part.data() + static_cast<std::size_t>(y - iy0) * iw + (ox0 - ix0), static_cast<std::size_t>(ox1 - ox0) * 4);
  o.layerCache_->markDirty();
}

void Renderer::compositeLayer(cairo_t* cr, const DisplayObject& o, const bitmap::BitmapData& layer, int bx, int by,
                              double alpha) {
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_set_operator(cr, operatorFor(o.blendMode_));
  cairo_set_source_surface(cr, layer.surface(), bx, by);
  cairo_paint_with_alpha(cr, std::min(alpha, 1.0));
  cairo_restore(cr);
}

namespace {

// The mapping ColorTransform::apply makes of each channel value, in the order b, g, r, a (the
// bytes of a pixel in memory).
struct ChannelTables {
  std::uint8_t of[4][256];
};

ChannelTables channelTables(const geom::ColorTransform& ct) {
  ChannelTables t;
  for (std::uint32_t v = 0; v < 256; ++v) {
    const std::uint32_t c = ct.apply(v << 24 | v << 16 | v << 8 | v);
    for (int k = 0; k < 4; ++k) t.of[k][v] = static_cast<std::uint8_t>(c >> (8 * k));
  }
  return t;
}

// A channel transformed in single precision: trunc(clamp(v * m + (o + 0.5), 0, 255)). The SIMD
// code makes the same operations in the same order.
float channelInFloat(float v, float m, float o5) {
  const float x = v * m + o5;
  return std::trunc(std::min(std::max(x, 0.0f), 255.0f));
}

// Multipliers and offsets (plus one half) in single precision, in the order b, g, r, a; set when
// they map every channel value exactly as the tables do.
struct FloatTransform {
  float m[4];
  float o5[4];
};

std::optional<FloatTransform> floatTransform(const geom::ColorTransform& ct, const ChannelTables& tables) {
  const double m[4] = {ct.blueMultiplier, ct.greenMultiplier, ct.redMultiplier, ct.alphaMultiplier};
  const double o[4] = {ct.blueOffset, ct.greenOffset, ct.redOffset, ct.alphaOffset};
  auto matches = [&](int k, float mf, float o5) {
    for (int v = 0; v < 256; ++v)
      if (channelInFloat(static_cast<float>(v), mf, o5) != tables.of[k][v]) return false;
    return true;
  };
  FloatTransform f;
  for (int k = 0; k < 4; ++k) {
    if (!std::isfinite(m[k]) || !std::isfinite(o[k]) || std::abs(m[k]) > 1e6 || std::abs(o[k]) > 1e6) return std::nullopt;
    // The nearest floats, or failing them a few steps away: where a value lands on a half in
    // double precision, a neighbour rounds it the same way.
    const float m0 = static_cast<float>(m[k]), o0 = static_cast<float>(o[k] + 0.5);
    bool found = false;
    for (int dm = 0; dm <= 4 && !found; ++dm)
      for (int sm : {1, -1}) {
        if (dm == 0 && sm < 0) continue;
        float mf = m0;
        for (int i = 0; i < dm; ++i) mf = std::nextafter(mf, sm > 0 ? INFINITY : -INFINITY);
        for (int d = 0; d <= 8 && !found; ++d)
          for (int so : {1, -1}) {
            if (d == 0 && so < 0) continue;
            float o5 = o0;
            for (int i = 0; i < d; ++i) o5 = std::nextafter(o5, so > 0 ? INFINITY : -INFINITY);
            if (matches(k, mf, o5)) {
              f.m[k] = mf, f.o5[k] = o5, found = true;
              break;
            }
          }
        if (found) break;
      }
    if (!found) return std::nullopt;
  }
  return f;
}

// Unpremultiplies, transforms by the tables and premultiplies again, as BitmapData's
// unpremultiply, ColorTransform::apply and premultiply do.
void colorPixelsByTables(std::uint32_t* row, int from, int n, const ChannelTables& t, bool keepClear) {
  for (int x = from; x < n; ++x) {
    const std::uint32_t p = row[x];
    if (p == 0 && keepClear) continue;
    const std::uint32_t c = bitmap::BitmapData::unpremultiply(p);
    const std::uint32_t out = std::uint32_t{t.of[3][c >> 24]} << 24 | std::uint32_t{t.of[2][(c >> 16) & 0xFF]} << 16 |
                              std::uint32_t{t.of[1][(c >> 8) & 0xFF]} << 8 | t.of[0][c & 0xFF];
    row[x] = bitmap::BitmapData::premultiply(out);
  }
}

#if defined(__x86_64__) && defined(__GNUC__)
#define VESK_RENDERER_AVX2 1
// The same on 8 pixels at a time, in single precision, where it gives the same bytes:
// - unpremultiply: min(255, floor((c * 255 + floor(a / 2)) / a)) is floor((c * 255 + floor(a / 2)
//   + 0.5) * (1 / a)): the half keeps the quotient at least 0.5 / a from a whole number, further
//   than the float error of the product (under 0.008 / a);
// - premultiply: floor((t * a + 127) / 255) likewise as floor((t * a + 127.5) * (1 / 255)).
// Opaque pixels skip the first, a transform that keeps them opaque the second (both are exact
// there), and clear pixels stay clear where the transform keeps them so.
constexpr int kTrunc = _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC;

__attribute__((target("avx2"))) inline __m256 transformAvx2(__m256 u, __m256 m, __m256 o5) {
  return _mm256_round_ps(_mm256_min_ps(_mm256_max_ps(_mm256_add_ps(_mm256_mul_ps(u, m), o5), _mm256_setzero_ps()),
                                       _mm256_set1_ps(255.0f)),
                         kTrunc);
}

// c unpremultiplied by alpha (see above): rcp is 1 / a (0 where a is 0, which unpremultiplies
// to 0), h is floor(a / 2) + 0.5.
__attribute__((target("avx2"))) inline __m256 unpremultiplyAvx2(__m256 c, __m256 rcp, __m256 h) {
  const __m256 q = _mm256_mul_ps(_mm256_add_ps(_mm256_mul_ps(c, _mm256_set1_ps(255.0f)), h), rcp);
  return _mm256_min_ps(_mm256_set1_ps(255.0f), _mm256_round_ps(q, kTrunc));
}

__attribute__((target("avx2"))) inline __m256i premultiplyAvx2(__m256 c, __m256 a) {
  return _mm256_cvttps_epi32(
      _mm256_mul_ps(_mm256_add_ps(_mm256_mul_ps(c, a), _mm256_set1_ps(127.5f)), _mm256_set1_ps(1.0f / 255.0f)));
}

// Maps a channel (lanes of whole values 0..255) by the float transform, or by looking the
// values up in the tables where no float transform gives their bytes.
template <bool Lookup>
struct ChannelMapAvx2 {
  __m256 m, o5;
  const std::int32_t* table;
  __attribute__((target("avx2"))) __m256 operator()(__m256 u) const {
    if constexpr (Lookup) return _mm256_cvtepi32_ps(_mm256_i32gather_epi32(table, _mm256_cvttps_epi32(u), 4));
    else return transformAvx2(u, m, o5);
  }
};

template <bool Lookup>
__attribute__((target("avx2"))) void colorPixelsAvx2(std::uint32_t* row, int n, const FloatTransform& f,
                                                    const ChannelTables& t, const std::int32_t (*wide)[256],
                                                    bool keepClear) {
  const __m256i ff = _mm256_set1_epi32(0xFF);
  const __m256 zero = _mm256_setzero_ps(), one = _mm256_set1_ps(1.0f), half = _mm256_set1_ps(0.5f);
  ChannelMapAvx2<Lookup> map[4];
  for (int k = 0; k < 4; ++k) map[k] = {_mm256_set1_ps(f.m[k]), _mm256_set1_ps(f.o5[k]), wide[k]};
  const bool staysOpaque = t.of[3][255] == 255;
  const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
  int x = 0;
  for (; x + 8 <= n; x += 8) {
    auto* at = reinterpret_cast<__m256i*>(row + x);
    const __m256i p = _mm256_loadu_si256(at);
    if (keepClear && _mm256_testz_si256(p, p)) continue;
    __m256 b = _mm256_cvtepi32_ps(_mm256_and_si256(p, ff));
    __m256 g = _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(p, 8), ff));
    __m256 r = _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(p, 16), ff));
    const bool allOpaque = _mm256_testc_si256(p, opaque);
    if (allOpaque && staysOpaque) {
      const __m256i out = _mm256_or_si256(
          opaque, _mm256_or_si256(_mm256_slli_epi32(_mm256_cvttps_epi32(map[2](r)), 16),
                                  _mm256_or_si256(_mm256_slli_epi32(_mm256_cvttps_epi32(map[1](g)), 8),
                                                  _mm256_cvttps_epi32(map[0](b)))));
      _mm256_storeu_si256(at, out);
      continue;
    }
    const __m256i ai = _mm256_srli_epi32(p, 24);
    const __m256 a = _mm256_cvtepi32_ps(ai);
    if (!allOpaque) {
      const __m256 live = _mm256_cmp_ps(a, zero, _CMP_GT_OQ);
      const __m256 rcp = _mm256_and_ps(live, _mm256_div_ps(one, _mm256_max_ps(a, one)));
      const __m256 h = _mm256_add_ps(_mm256_cvtepi32_ps(_mm256_srli_epi32(ai, 1)), half);
      b = unpremultiplyAvx2(b, rcp, h);
      g = unpremultiplyAvx2(g, rcp, h);
      r = unpremultiplyAvx2(r, rcp, h);
    }
    const __m256 ta = map[3](a);
    const __m256i out = _mm256_or_si256(
        _mm256_slli_epi32(_mm256_cvttps_epi32(ta), 24),
        _mm256_or_si256(_mm256_slli_epi32(premultiplyAvx2(map[2](r), ta), 16),
                        _mm256_or_si256(_mm256_slli_epi32(premultiplyAvx2(map[1](g), ta), 8),
                                        premultiplyAvx2(map[0](b), ta))));
    _mm256_storeu_si256(at, out);
  }
  colorPixelsByTables(row, x, n, t, keepClear);
}

// GCC 12's AVX-512 headers leave the unused lanes of masked forms undefined on purpose.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
// With AVX-512 come fused multiply-adds, which the compiler may make of a product and a sum: they
// round once where the forms here round twice, and would change bytes.
#define VESK_AVX512 __attribute__((target("avx512f"), optimize("fp-contract=off")))

// The same operations in the same order as the AVX2 forms above, on 16 lanes.
VESK_AVX512 inline __m512 transformAvx512(__m512 u, __m512 m, __m512 o5) {
  return _mm512_roundscale_ps(
      _mm512_min_ps(_mm512_max_ps(_mm512_add_ps(_mm512_mul_ps(u, m), o5), _mm512_setzero_ps()), _mm512_set1_ps(255.0f)),
      kTrunc);
}

VESK_AVX512 inline __m512 unpremultiplyAvx512(__m512 c, __m512 rcp, __m512 h) {
  const __m512 q = _mm512_mul_ps(_mm512_add_ps(_mm512_mul_ps(c, _mm512_set1_ps(255.0f)), h), rcp);
  return _mm512_min_ps(_mm512_set1_ps(255.0f), _mm512_roundscale_ps(q, kTrunc));
}

VESK_AVX512 inline __m512i premultiplyAvx512(__m512 c, __m512 a) {
  return _mm512_cvttps_epi32(
      _mm512_mul_ps(_mm512_add_ps(_mm512_mul_ps(c, a), _mm512_set1_ps(127.5f)), _mm512_set1_ps(1.0f / 255.0f)));
}

// colorPixelsAvx2<false> on 16 pixels at a time, the last few of a row under a mask.
VESK_AVX512 void colorPixelsAvx512(std::uint32_t* row, int n, const FloatTransform& f, const ChannelTables& t,
                                   bool keepClear) {
  const __m512i ff = _mm512_set1_epi32(0xFF);
  const __m512 zero = _mm512_setzero_ps(), one = _mm512_set1_ps(1.0f), half = _mm512_set1_ps(0.5f);
  __m512 m[4], o5[4];
  for (int k = 0; k < 4; ++k) m[k] = _mm512_set1_ps(f.m[k]), o5[k] = _mm512_set1_ps(f.o5[k]);
  const bool staysOpaque = t.of[3][255] == 255;
  const __m512i opaque = _mm512_set1_epi32(static_cast<int>(0xFF000000u));
  for (int x = 0; x < n; x += 16) {
    std::uint32_t* at = row + x;
    const __mmask16 lanes = n - x >= 16 ? 0xFFFF : static_cast<__mmask16>((1u << (n - x)) - 1);
    const __m512i p = _mm512_maskz_loadu_epi32(lanes, at);
    if (keepClear && _mm512_test_epi32_mask(p, p) == 0) continue;
    __m512 b = _mm512_cvtepi32_ps(_mm512_and_si512(p, ff));
    __m512 g = _mm512_cvtepi32_ps(_mm512_and_si512(_mm512_srli_epi32(p, 8), ff));
    __m512 r = _mm512_cvtepi32_ps(_mm512_and_si512(_mm512_srli_epi32(p, 16), ff));
    const bool allOpaque = _mm512_cmpneq_epi32_mask(_mm512_and_si512(p, opaque), opaque) == 0;
    if (allOpaque && staysOpaque) {
      const __m512i tr = _mm512_cvttps_epi32(transformAvx512(r, m[2], o5[2]));
      const __m512i tg = _mm512_cvttps_epi32(transformAvx512(g, m[1], o5[1]));
      const __m512i tb = _mm512_cvttps_epi32(transformAvx512(b, m[0], o5[0]));
      const __m512i out = _mm512_or_si512(
          opaque, _mm512_or_si512(_mm512_slli_epi32(tr, 16), _mm512_or_si512(_mm512_slli_epi32(tg, 8), tb)));
      _mm512_mask_storeu_epi32(at, lanes, out);
      continue;
    }
    const __m512i ai = _mm512_srli_epi32(p, 24);
    const __m512 a = _mm512_cvtepi32_ps(ai);
    if (!allOpaque) {
      const __mmask16 live = _mm512_cmp_ps_mask(a, zero, _CMP_GT_OQ);
      const __m512 rcp = _mm512_maskz_div_ps(live, one, _mm512_max_ps(a, one));
      const __m512 h = _mm512_add_ps(_mm512_cvtepi32_ps(_mm512_srli_epi32(ai, 1)), half);
      b = unpremultiplyAvx512(b, rcp, h);
      g = unpremultiplyAvx512(g, rcp, h);
      r = unpremultiplyAvx512(r, rcp, h);
    }
    const __m512 ta = transformAvx512(a, m[3], o5[3]);
    const __m512i pr = premultiplyAvx512(transformAvx512(r, m[2], o5[2]), ta);
    const __m512i pg = premultiplyAvx512(transformAvx512(g, m[1], o5[1]), ta);
    const __m512i pb = premultiplyAvx512(transformAvx512(b, m[0], o5[0]), ta);
    const __m512i out = _mm512_or_si512(_mm512_slli_epi32(_mm512_cvttps_epi32(ta), 24),
                                        _mm512_or_si512(_mm512_slli_epi32(pr, 16),
                                                        _mm512_or_si512(_mm512_slli_epi32(pg, 8), pb)));
    _mm512_mask_storeu_epi32(at, lanes, out);
  }
}
#undef VESK_AVX512
#pragma GCC diagnostic pop
#endif

// Layers of at least this many pixels are coloured in bands over the worker pool.
constexpr long kBandedFrom = 512 * 512;

std::atomic<int> colorVectors{2};

}  // namespace

void Renderer::limitColorVectors(int level) { colorVectors.store(level, std::memory_order_relaxed); }

void Renderer::applyColor(bitmap::BitmapData& bitmap, const geom::ColorTransform& ct, double s) {
  const bool identity = ct.isIdentity();
  // The identity leaves every (premultiplied) pixel as it is.
  if (identity && s == 1) return;
  unsigned char* data = bitmap.data();
  int stride = bitmap.stride();
  const bool keepClear = ct.alphaOffset <= 0;
  if (s == 1) {
    const ChannelTables tables = channelTables(ct);
#if VESK_RENDERER_AVX2
    static const bool hasAvx2 = __builtin_cpu_supports("avx2"), hasAvx512 = __builtin_cpu_supports("avx512f");
    const int level = colorVectors.load(std::memory_order_relaxed);
    const bool avx2 = hasAvx2 && level >= 1, avx512 = hasAvx512 && level >= 2;
    const std::optional<FloatTransform> f = avx2 ? floatTransform(ct, tables) : std::nullopt;
    std::int32_t wide[4][256];
    if (avx2 && !f)
      for (int k = 0; k < 4; ++k)
        for (int v = 0; v < 256; ++v) wide[k][v] = tables.of[k][v];
#endif
    const int w = bitmap.width();
    auto colorRows = [&](int y0, int y1) {
      for (int y = y0; y < y1; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
#if VESK_RENDERER_AVX2
        if (f && avx512) {
          colorPixelsAvx512(row, w, *f, tables, keepClear);
          continue;
        }
        if (f) {
          colorPixelsAvx2<false>(row, w, *f, tables, wide, keepClear);
          continue;
        }
        if (avx2) {
          colorPixelsAvx2<true>(row, w, FloatTransform{}, tables, wide, keepClear);
          continue;
        }
#endif
        colorPixelsByTables(row, 0, w, tables, keepClear);
      }
    };
    // A large layer in bands over the worker pool (each row alone gives its bytes, so the split
    // changes none); a small one costs less than waking the workers.
    const int h = bitmap.height();
    if (static_cast<long>(w) * h >= kBandedFrom) {
      core::WorkerPool& pool = core::WorkerPool::shared();
      // A few bands per thread, so that one held up by a busy core is made up by the others.
      const int bands = std::min(h, pool.concurrency() * 4);
      pool.runRows(0, h, bands, colorRows);
    } else {
      colorRows(0, h);
    }
    bitmap.markDirty();
    return;
  }
  // Luminance weights of the saturation matrix.
  const double lr = 0.3086, lg = 0.6094, lb = 0.0820;
  for (int y = 0; y < bitmap.height(); ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
    for (int x = 0; x < bitmap.width(); ++x) {
      std::uint32_t p = row[x];
      if (p == 0 && keepClear) continue;
      std::uint32_t c = bitmap::BitmapData::unpremultiply(p);
      double r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
      double nr = (lr * (1 - s) + s) * r + lg * (1 - s) * g + lb * (1 - s) * b;
      double ng = lr * (1 - s) * r + (lg * (1 - s) + s) * g + lb * (1 - s) * b;
      double nb = lr * (1 - s) * r + lg * (1 - s) * g + (lb * (1 - s) + s) * b;
      auto ch = [](double v) { return static_cast<std::uint32_t>(std::clamp(std::round(v), 0.0, 255.0)); };
      c = (c & 0xFF000000u) | (ch(nr) << 16) | (ch(ng) << 8) | ch(nb);
      if (!identity) c = ct.apply(c);
      row[x] = bitmap::BitmapData::premultiply(c);
    }
  }
  bitmap.markDirty();
}

}  // namespace runtime::display
