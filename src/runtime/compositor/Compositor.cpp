#include "runtime/compositor/Compositor.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <typeinfo>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include "runtime/core/Stamp.h"
#include "runtime/core/WorkerPool.h"
#include "runtime/display/DamageTracker.h"
#include "runtime/display/Quad.h"
#include "runtime/events/KeyboardEvent.h"

namespace runtime::compositor {

Compositor::Compositor(int w, int h, tween::TweenEngine* engine)
    : width_(w), height_(h), engine_(engine ? engine : &tween::TweenEngine::instance()) {
  if (w <= 0 || h <= 0) throw std::invalid_argument("Compositor: invalid size");
  classic_ = std::make_shared<display::Stage>(w, h);
  layer2d_ = std::make_shared<display::Stage>(kContentWidth, std::ceil(h * kContentWidth / w));
}

void Compositor::advance() {
  classic_->advanceFrame();
  layer2d_->advanceFrame();
  engine_->tick();
}

namespace {

// Whole frame pixels around r, within the frame; empty when it misses the frame.
geom::Rectangle pixelsOf(const geom::Rectangle& r, int w, int h) {
  if (r.isEmpty() || !std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.width) || !std::isfinite(r.height))
    return {};
  const double l = std::max(0.0, std::floor(r.x)), t = std::max(0.0, std::floor(r.y));
  const double rt = std::min(double(w), std::ceil(r.right())), b = std::min(double(h), std::ceil(r.bottom()));
  if (rt <= l || b <= t) return {};
  return {l, t, rt - l, b - t};
}

double area(const geom::Rectangle& r) { return r.width * r.height; }

// Merges rectangles that overlap or lie close, and any pair whose union costs little more
// than the two, so a frame is painted in a few clips.
void merge(std::vector<geom::Rectangle>& rects) {
  constexpr std::size_t kMostRects = 16;
  // Each paint of a rectangle has a fixed cost of about this many pixels.
  constexpr double kOverhead = 64 * 64;
  bool merged = true;
  while (merged && rects.size() > 1) {
    merged = false;
    for (std::size_t i = 0; i < rects.size() && !merged; ++i)
      for (std::size_t j = i + 1; j < rects.size(); ++j) {
        const geom::Rectangle u = rects[i].unite(rects[j]);
        if (area(u) <= area(rects[i]) + area(rects[j]) + kOverhead) {
          rects[i] = u;
          rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
          merged = true;
          break;
        }
      }
  }
  while (rects.size() > kMostRects) {
    // The pair whose union adds the least.
    std::size_t bi = 0, bj = 1;
    double best = INFINITY;
    for (std::size_t i = 0; i < rects.size(); ++i)
      for (std::size_t j = i + 1; j < rects.size(); ++j) {
        const double extra = area(rects[i].unite(rects[j])) - area(rects[i]) - area(rects[j]);
        if (extra < best) best = extra, bi = i, bj = j;
      }
    rects[bi] = rects[bi].unite(rects[bj]);
    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bj));
  }
}

void setSourceRgb(cairo_t* cr, std::uint32_t rgb) {
  cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
}

// out = colour + in * (255 - alpha of colour) / 255 on each byte of premultiplied pixels,
// rounded (and saturated) exactly as pixman's OVER of a solid colour rounds it: the product
// t = in * inverse + 128 divided by 255 as (t * 257) >> 16.
void overSolidTail(const std::uint32_t* in, std::uint32_t* out, int from, int n, std::uint32_t color) {
  const std::uint32_t inverse = 255 - (color >> 24);
  for (int i = from; i < n; ++i) {
    std::uint32_t p = 0;
    for (int shift = 0; shift < 32; shift += 8) {
      const std::uint32_t t = ((in[i] >> shift) & 0xFF) * inverse + 0x80;
      p |= std::min<std::uint32_t>(255, ((color >> shift) & 0xFF) + ((t * 257) >> 16)) << shift;
    }
    out[i] = p;
  }
}

#if defined(__x86_64__) && defined(__GNUC__)
#define VESK_COMPOSITOR_AVX2 1
// The same on 8 pixels at a time.
__attribute__((target("avx2"))) void overSolidAvx2(const std::uint32_t* in, std::uint32_t* out, int n,
                                                   std::uint32_t color) {
  const __m256i zero = _mm256_setzero_si256(), half = _mm256_set1_epi16(0x80), k257 = _mm256_set1_epi16(0x101);
  const __m256i alpha = _mm256_set1_epi16(static_cast<short>(255 - (color >> 24)));
  const __m256i solid = _mm256_set1_epi32(static_cast<int>(color));
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + i));
    __m256i lo = _mm256_unpacklo_epi8(d, zero), hi = _mm256_unpackhi_epi8(d, zero);
    lo = _mm256_mulhi_epu16(_mm256_adds_epu16(_mm256_mullo_epi16(lo, alpha), half), k257);
    hi = _mm256_mulhi_epu16(_mm256_adds_epu16(_mm256_mullo_epi16(hi, alpha), half), k257);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_adds_epu8(_mm256_packus_epi16(lo, hi), solid));
  }
  overSolidTail(in, out, i, n, color);
}
#endif

void overSolid(const std::uint32_t* in, std::uint32_t* out, int n, std::uint32_t color) {
#if VESK_COMPOSITOR_AVX2
  static const bool avx2 = __builtin_cpu_supports("avx2");
  if (avx2) return overSolidAvx2(in, out, n, color);
#endif
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(0x80), k257 = _mm_set1_epi16(0x101);
  const __m128i alpha = _mm_set1_epi16(static_cast<short>(255 - (color >> 24)));
  const __m128i solid = _mm_set1_epi32(static_cast<int>(color));
  for (; i + 4 <= n; i += 4) {
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
    __m128i lo = _mm_unpacklo_epi8(d, zero), hi = _mm_unpackhi_epi8(d, zero);
    lo = _mm_mulhi_epu16(_mm_adds_epu16(_mm_mullo_epi16(lo, alpha), half), k257);
    hi = _mm_mulhi_epu16(_mm_adds_epu16(_mm_mullo_epi16(hi, alpha), half), k257);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_adds_epu8(_mm_packus_epi16(lo, hi), solid));
  }
#endif
  overSolidTail(in, out, i, n, color);
}

}  // namespace

void Compositor::collectDamage(const Under& under, bool& whole) {
  std::vector<geom::Rectangle>& raw = raw_;
  raw.clear();
  auto take = [&](display::Stage& s) {
    raw.insert(raw.end(), s.removedDamage().begin(), s.removedDamage().end());
    s.removedDamage().clear();
  };
  take(*layer2d_);
  take(*classic_);
  if (!tracking_) {
    whole = true;
    // Nothing is known of what changes meanwhile.
    stamp_ = 0;
    return;
  }
  // The walks keep every record current, also on frames painted whole.
  display::DamageTracker::noticeChanges(core::Stamp::current() != stamp_);
  const double s = contentScale();
  display::DamageTracker::collect(*layer2d_, geom::Matrix(s, 0, 0, s, 0, 0), raw);
  display::DamageTracker::collect(*classic_, geom::Matrix(), raw);
  display::DamageTracker::settle();
  if (under.background != under_.background || under.color2d != under_.color2d ||
      under.colorClassic != under_.colorClassic)
    whole = true;
  if (under.layer3d != under_.layer3d || under.version != under_.version || under.rect != under_.rect) {
    if (under_.layer3d) raw.push_back(under_.rect);
    if (under.layer3d) raw.push_back(under.rect);
  }
  if (whole) return;
  for (const auto& r : raw) {
    geom::Rectangle p = pixelsOf(r, width_, height_);
    if (!p.isEmpty()) damage_.push_back(p);
  }
  merge(damage_);
}

const bitmap::BitmapData& Compositor::compose(const bitmap::BitmapData* layer3d) {
  bool whole = !frame_;
  if (!frame_) frame_ = std::make_unique<bitmap::BitmapData>(width_, height_, false, 0xFF000000u | background_);
  const bool has3d = layer3d && !layer3d->disposed();
  Under under;
  if (has3d) {
    under.layer3d = layer3d;
    under.version = layer3d->version();
    under.rect = layer3dRect_.value_or(geom::Rectangle(0, 0, width_, height_));
  }
  under.background = background_;
  under.color2d = layer2d_->color();
  under.colorClassic = classic_->color();
  damage_.clear();
  collectDamage(under, whole);
  under_ = under;
  const geom::Rectangle all(0, 0, width_, height_);
  // Damage over the whole frame is a whole paint, straight onto the frame.
  if (damage_.size() == 1) {
    const geom::Rectangle& d = damage_.front();
    if (d.x <= 0 && d.y <= 0 && d.right() >= all.right() && d.bottom() >= all.bottom()) whole = true;
  }
  if (whole) damage_.assign(1, all);
  changed_ = !damage_.empty();
  if (!changed_) {
    if (tracking_) stamp_ = core::Stamp::current();
    return *frame_;
  }

  if (whole) {
    paintWhole(has3d ? layer3d : nullptr);
  } else {
    // The screen under a top overlay stays while nothing under it changes: the damage is the
    // overlay's own, painted over that screen. Otherwise it goes.
    const bool overKept = underTop_ && keptAt_ < classic_->children().size() &&
                          underTopKey(has3d ? layer3d : nullptr, keptAt_) == underTopKey_;
    if (!overKept) {
      underTop_.reset();
      underTopKey_ = lastWholeKey_ = lastRunKey_ = 0;
    }
    // Carries the clips of the trees without the damage (see Renderer::setDamage).
    cairo_rectangle_t extents{0, 0, double(width_), double(height_)};
    cairo_surface_t* logicalSurface = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents);
    cairo_t* logical = cairo_create(logicalSurface);
    if (!scratch_) scratch_ = std::make_unique<bitmap::BitmapData>(width_, height_, false, 0xFF000000u);
    unsigned char* scratch = scratch_->data();
    unsigned char* frame = frame_->data();
    const int stride = frame_->stride();
    for (const auto& r : damage_) {
      // Painted a little larger than needed into a scratch image, then copied: Cairo cuts
      // paths at the edge of a clip, and the pixels along the cut may round differently from
      // a paint of the whole frame.
      const geom::Rectangle o = pixelsOf({r.x - kMargin, r.y - kMargin, r.width + 2 * kMargin, r.height + 2 * kMargin},
                                         width_, height_);
      // The scratch image has the frame's size, so everything is placed as in a whole paint.
      only_.assign(1, o);
      if (overKept) {
        paintOverKept(*scratch_, o, &only_, logical);
      } else {
        cairo_t* cr = cairo_create(scratch_->surface());
        cairo_rectangle(cr, o.x, o.y, o.width, o.height);
        cairo_clip(cr);
        paint(cr, has3d ? layer3d : nullptr, &only_, logical);
        cairo_destroy(cr);
        cairo_surface_flush(scratch_->surface());
      }
      const int x = static_cast<int>(r.x), w = static_cast<int>(r.width);
      for (int y = static_cast<int>(r.y); y < static_cast<int>(r.bottom()); ++y)
        std::memcpy(frame + y * stride + x * 4, scratch + y * stride + x * 4, static_cast<std::size_t>(w) * 4);
    }
    cairo_destroy(logical);
    cairo_surface_destroy(logicalSurface);
  }
  frame_->markDirty();
  shownTop_ = classic_->children().empty() ? nullptr : classic_->children().back().get();
  // Painting changes only the painter's own surfaces (and the frame): no content stamp the
  // walks watch moves before the next change outside.
  if (tracking_) stamp_ = core::Stamp::current();
  return *frame_;
}

std::uint64_t Compositor::underTopKey(const bitmap::BitmapData* layer3d, std::size_t under) const {
  using display::DamageTracker;
  const auto& kids = classic_->children();
  if (!tracking_ || under >= kids.size() || !classic_->visible() || classic_->alpha() != 1 || classic_->clipRect() ||
      classic_->blendMode() != bitmap::BlendMode::Normal || display::Renderer::drawsAsLayer(*classic_))
    return 0;
  std::uint64_t h = 0x2545F4914F6CDD1Dull;
  h = DamageTracker::mix(h, layer3d);
  if (layer3d) h = DamageTracker::mix(h, static_cast<std::uint64_t>(layer3d->version()));
  const geom::Rectangle r = layer3dRect_.value_or(geom::Rectangle(0, 0, width_, height_));
  for (double v : {r.x, r.y, r.width, r.height}) h = DamageTracker::mix(h, v);
  h = DamageTracker::mix(h, static_cast<std::uint64_t>(background_));
  for (const auto& c : {layer2d_->color(), classic_->color()})
    h = DamageTracker::mix(h, c ? (std::uint64_t{*c} | (std::uint64_t{1} << 32)) : std::uint64_t{0});
  // Each tree as a layer sees it (content, children, their placement), with its own placement.
  auto placed = [&h](const display::DisplayObject& o) {
    h = DamageTracker::mix(h, &o);
    h = DamageTracker::mix(h, static_cast<std::uint64_t>(o.visible()));
    h = DamageTracker::mix(h, o.alpha());
    h = DamageTracker::mix(h, static_cast<std::uint64_t>(o.blendMode()));
    const geom::Matrix m = o.transformationMatrix();
    for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) h = DamageTracker::mix(h, v);
    h = DamageTracker::mix(h, DamageTracker::layerSignature(o));
  };
  placed(*layer2d_);
  h = DamageTracker::mix(h, static_cast<std::uint64_t>(under));
  for (std::size_t i = 0; i < under; ++i) placed(*kids[i]);
  return h == 0 ? 1 : h;
}

std::size_t Compositor::dimRunStart() const {
  const auto& kids = classic_->children();
  std::size_t at = kids.size() - 1;
  while (at > 0 && dimArea(*kids[at - 1])) --at;
  return at;
}

void Compositor::paintWhole(const bitmap::BitmapData* layer3d) {
  const auto& kids = classic_->children();
  const std::size_t last = kids.empty() ? 0 : kids.size() - 1;
  const std::uint64_t key = underTopKey(layer3d, last);
  // Dim overlays stacked under the top one (a card fading out under an alert coming in) may
  // be painted over the screen kept under the lowest of them.
  const std::size_t run = key ? dimRunStart() : last;
  const std::uint64_t runKey = run < last ? underTopKey(layer3d, run) : 0;
  // The kept screen still serves while what lies under its child is as it was.
  std::size_t at = SIZE_MAX;
  std::uint64_t atKey = 0;
  if (underTop_ && keptAt_ >= run && keptAt_ <= last)
    atKey = keptAt_ == last ? key : keptAt_ == run ? runKey : underTopKey(layer3d, keptAt_);
  const bool kept = atKey != 0 && atKey == underTopKey_;
  if (kept) {
    at = keptAt_;
  } else {
    // A dim overlay that has just come on top is kept apart from its first paint on: its fade
    // changes every pixel of the frame, and all the screen under it would be painted again on
    // the next frame otherwise.
    const display::DisplayObject* t = key ? kids[last].get() : nullptr;
    const bool arrived = t && t != shownTop_ && t->visible() && dimArea(*t);
    if (key != 0 && (key == lastWholeKey_ || arrived)) at = last, atKey = key;
    else if (runKey != 0 && runKey == lastRunKey_) at = run, atKey = runKey;
  }
  lastWholeKey_ = key;
  lastRunKey_ = runKey;
  if (at == SIZE_MAX) {
    underTop_.reset();
    underTopKey_ = 0;
    cairo_t* cr = cairo_create(frame_->surface());
    paint(cr, layer3d, nullptr, nullptr);
    cairo_destroy(cr);
    return;
  }
  if (!kept) {
    // The screen is kept from now on. It is painted as the frame would be (a quad over the 3D
    // image goes straight into the frame).
    if (!underTop_) underTop_ = std::make_unique<bitmap::BitmapData>(width_, height_, false, 0xFF000000u);
    std::swap(frame_, underTop_);
    cairo_t* uc = cairo_create(frame_->surface());
    paint(uc, layer3d, nullptr, nullptr, at);
    cairo_destroy(uc);
    cairo_surface_flush(frame_->surface());
    std::swap(frame_, underTop_);
    underTopKey_ = atKey;
    keptAt_ = at;
  }
  paintOverKept(*frame_, geom::Rectangle(0, 0, width_, height_), nullptr, nullptr);
}

void Compositor::paintOverKept(bitmap::BitmapData& to, const geom::Rectangle& area,
                               const std::vector<geom::Rectangle>* rects, cairo_t* logical) {
  const std::size_t top = keptAt_, end = classic_->children().size();
  const display::DisplayObject& t = *classic_->children()[top];
  const std::optional<Dim> dim = dimOf(t);
  // With a dim the top child is a container (see dimArea); without one it is not read so.
  static const std::vector<std::shared_ptr<display::DisplayObject>> noKids;
  const auto& kids = dim ? static_cast<const display::DisplayObjectContainer&>(t).children() : noKids;
  const geom::Matrix m = dim ? placedTop(t) : geom::Matrix();
  const int ax0 = static_cast<int>(area.x), ay0 = static_cast<int>(area.y);
  const int ax1 = ax0 + static_cast<int>(area.width), ay1 = ay0 + static_cast<int>(area.height);
  // An overlay whose other children are all layers (a card over the dim): they are made first,
  // their large paints using the workers, then blended over each band of the copy after the dim.
  if (dim && kids.size() > 1 && std::all_of(kids.begin() + 1, kids.end(), [](const auto& k) {
        return display::Renderer::drawsAsLayer(*k) &&
               display::Renderer::operatorFor(k->blendMode()) == CAIRO_OPERATOR_OVER;
      })) {
    over_.clear();
    display::Renderer made{geom::Matrix()};
    const geom::Rectangle frame(0, 0, width_, height_);
    for (std::size_t i = 1; i < kids.size(); ++i)
      if (const auto b = made.layerBlend(*kids[i], m, t.alpha(), frame))
        over_.push_back({display::BandedPaint::Pixels::of(*b->layer), b->x, b->y, b->alpha});
    copyWithSolid(*underTop_, to, ax0, ay0, ax1, ay1, dim, {}, over_);
    to.markDirty();
    if (top + 1 < end) drawOverKept(to, area, rects, logical, top + 1);
    return;
  }
  // Meanwhile the overlay's layers are made (in their own surfaces, on a stand-in of the
  // frame that only records), so that its paint below only blends them.
  std::function<void()> layers;
  if (dim && !rects &&
      std::any_of(kids.begin() + 1, kids.end(), [](const auto& k) { return display::Renderer::drawsAsLayer(*k); }))
    layers = [&] {
      cairo_rectangle_t extents{0, 0, double(width_), double(height_)};
      cairo_surface_t* stand = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents);
      cairo_t* sc = cairo_create(stand);
      display::Renderer made{geom::Matrix()};
      for (std::size_t i = 1; i < kids.size(); ++i)
        if (display::Renderer::drawsAsLayer(*kids[i])) made.drawObject(sc, *kids[i], m, t.alpha());
      cairo_destroy(sc);
      // Gone before the layers change again: it holds them only while it lives.
      cairo_surface_destroy(stand);
    };
  copyWithSolid(*underTop_, to, ax0, ay0, ax1, ay1, dim, layers);
  to.markDirty();
  if (!dim) {
    drawOverKept(to, area, rects, logical, top);
    return;
  }
  // The rest of the overlay, as its own paint would draw it after the quad, then the overlays
  // above it.
  drawOverKept(to, area, rects, logical, top + 1, [&](display::Renderer& renderer, cairo_t* cr) {
    for (std::size_t i = 1; i < kids.size(); ++i) renderer.drawObject(cr, *kids[i], m, t.alpha());
  });
}

void Compositor::drawOverKept(bitmap::BitmapData& to, const geom::Rectangle& area,
                              const std::vector<geom::Rectangle>* rects, cairo_t* logical, std::size_t from,
                              const std::function<void(display::Renderer&, cairo_t*)>& first) {
  cairo_t* cr = cairo_create(to.surface());
  if (rects) {
    cairo_rectangle(cr, area.x, area.y, area.width, area.height);
    cairo_clip(cr);
  }
  display::Renderer renderer{geom::Matrix()};
  if (rects) renderer.setDamage(cr, rects, logical);
  if (first) first(renderer, cr);
  const std::size_t end = classic_->children().size();
  if (from < end) renderer.drawChildren(cr, *classic_, geom::Matrix(), from, end);
  cairo_destroy(cr);
  cairo_surface_flush(to.surface());
}

geom::Matrix Compositor::placedTop(const display::DisplayObject& top) const {
  geom::Matrix m = top.transformationMatrix();
  m.concat(classic_->transformationMatrix());
  return m;
}

std::optional<geom::Rectangle> Compositor::dimArea(const display::DisplayObject& top) const {
  const auto* overlay = dynamic_cast<const display::DisplayObjectContainer*>(&top);
  if (!overlay || top.isMask() || top.clipRect() || display::Renderer::drawsAsLayer(top) ||
      top.blendMode() != bitmap::BlendMode::Normal || !top.localBoundsSelf().isEmpty())
    return std::nullopt;
  return display::Renderer::firstChildWholePixelQuad(*overlay, classic_->transformationMatrix());
}

std::optional<Compositor::Dim> Compositor::dimOf(const display::DisplayObject& top) {
  if (!top.visible() || top.alpha() <= 0) return std::nullopt;
  const std::optional<geom::Rectangle> area = dimArea(top);
  if (!area) return std::nullopt;
  const display::DisplayObject& c = *static_cast<const display::DisplayObjectContainer&>(top).children().front();
  const std::uint32_t color = probeColor([&](cairo_t* pc) {
    geom::Matrix toProbe = placedTop(top);
    toProbe.translate(-area->x, -area->y);
    display::Renderer(geom::Matrix()).drawObject(pc, c, toProbe, top.alpha());
  });
  return dimWithin(*area, color);
}

std::uint32_t Compositor::probeColor(const std::function<void(cairo_t*)>& draw) {
  if (!probe_) probe_ = std::make_unique<bitmap::BitmapData>(1, 1, true, 0);
  std::memset(probe_->data(), 0, 4);
  probe_->markDirty();
  cairo_t* pc = cairo_create(probe_->surface());
  draw(pc);
  cairo_destroy(pc);
  cairo_surface_flush(probe_->surface());
  std::uint32_t color;
  std::memcpy(&color, probe_->data(), 4);
  return color;
}

Compositor::Dim Compositor::dimWithin(const geom::Rectangle& area, std::uint32_t color) const {
  Dim dim;
  dim.color = color;
  dim.x0 = std::clamp(static_cast<int>(area.x), 0, width_), dim.x1 = std::clamp(static_cast<int>(area.right()), 0, width_);
  dim.y0 = std::clamp(static_cast<int>(area.y), 0, height_), dim.y1 = std::clamp(static_cast<int>(area.bottom()), 0, height_);
  return dim;
}

bool Compositor::copyUnderQuad(const bitmap::BitmapData& layer3d, const geom::Rectangle& rect,
                               const geom::Matrix& base2d) {
  // The 3D image is copied one to one.
  if (rect != geom::Rectangle(0, 0, width_, height_) || layer3d.width() != width_ || layer3d.height() != height_)
    return false;
  const auto quad = display::Renderer::wholePixelQuad(*layer2d_, base2d);
  if (!quad) return false;
  // The quad's premultiplied colour, as its own paint puts it over a transparent pixel.
  const std::uint32_t color = probeColor([&](cairo_t* pc) {
    geom::Matrix toProbe = base2d;
    toProbe.translate(-quad->x, -quad->y);
    display::Renderer(toProbe).drawChildren(pc, *layer2d_, toProbe, 0, 1);
  });
  const Dim dim = dimWithin(*quad, color);
  copyWithSolid(layer3d, *frame_, 0, 0, width_, height_, dim);
  cairo_surface_mark_dirty(frame_->surface());
  return true;
}

void Compositor::copyWithSolid(const bitmap::BitmapData& from, bitmap::BitmapData& to, int ax0, int ay0, int ax1,
                               int ay1, const std::optional<Dim>& dim, const std::function<void()>& meanwhile,
                               const std::vector<Over>& over) {
  if (ax1 <= ax0 || ay1 <= ay0) {
    if (meanwhile) meanwhile();
    return;
  }
  const unsigned char* src = from.data();
  unsigned char* dst = to.data();
  const int srcStride = from.stride(), dstStride = to.stride();
  // The dim within the area (none when they do not meet).
  int x0 = ax0, x1 = ax0, y0 = ay0, y1 = ay0;
  std::uint32_t color = 0;
  if (dim) {
    x0 = std::clamp(dim->x0, ax0, ax1), x1 = std::clamp(dim->x1, ax0, ax1);
    y0 = std::clamp(dim->y0, ay0, ay1), y1 = std::clamp(dim->y1, ay0, ay1);
    color = dim->color;
  }
  auto copyRows = [&](int from, int end) {
    for (int y = from; y < end; ++y) {
      const auto* s = reinterpret_cast<const std::uint32_t*>(src + static_cast<std::size_t>(y) * srcStride);
      auto* d = reinterpret_cast<std::uint32_t*>(dst + static_cast<std::size_t>(y) * dstStride);
      if (y < y0 || y >= y1 || x1 <= x0) {
        std::memcpy(d + ax0, s + ax0, static_cast<std::size_t>(ax1 - ax0) * 4);
        continue;
      }
      std::memcpy(d + ax0, s + ax0, static_cast<std::size_t>(x0 - ax0) * 4);
      overSolid(s + x0, d + x0, x1 - x0, color);
      std::memcpy(d + x1, s + x1, static_cast<std::size_t>(ax1 - x1) * 4);
    }
  };
  // The layers are blended over each band while it is still in the cache.
  const display::BandedPaint::Pixels target{dst, to.width(), to.height(), dstStride};
  auto rows = [&](int from, int end) {
    copyRows(from, end);
    for (const Over& o : over) display::BandedPaint::blendRows(target, ax0, from, ax1, end, o.pixels, o.x, o.y, o.alpha);
  };
  // Each pixel is made alone, so the bands make the same bytes as one pass.
  const double pixels = double(ax1 - ax0) * (ay1 - ay0);
  core::WorkerPool& pool = core::WorkerPool::shared();
  const int bands =
      std::min({pool.concurrency(), static_cast<int>(pixels / display::BandedPaint::kBandPixels), (ay1 - ay0) / 16});
  const std::function<void(int)> band = [&](int i) {
    rows(core::WorkerPool::bandStart(ay0, ay1, i, bands), core::WorkerPool::bandStart(ay0, ay1, i + 1, bands));
  };
  if (bands >= 2 && meanwhile && pool.start(bands, band)) {
    try {
      meanwhile();
    } catch (...) {
      pool.finish();
      throw;
    }
    pool.finish();
    return;
  }
  if (bands >= 2) pool.run(bands, band);
  else rows(ay0, ay1);
  if (meanwhile) meanwhile();
}

void Compositor::paint(cairo_t* cr, const bitmap::BitmapData* layer3d, const std::vector<geom::Rectangle>* rects,
                       cairo_t* logical, std::size_t classicEnd) {
  const double s = contentScale();
  const geom::Matrix base2d(s, 0, 0, s, 0, 0), baseClassic;
  // What an opaque stage colour or an opaque child hides is not painted at all.
  const geom::Rectangle area = rects ? rects->front() : geom::Rectangle(0, 0, width_, height_);
  const int classicFrom = classic_->color() ? 0 : display::Renderer::coveringChild(*classic_, baseClassic, area);
  const bool classicCovers = classic_->color() || classicFrom >= 0;
  const int from2d =
      classicCovers || layer2d_->color() ? 0 : display::Renderer::coveringChild(*layer2d_, base2d, area);
  const bool covered3d = classicCovers || layer2d_->color() || from2d >= 0;

  const geom::Rectangle r = layer3dRect_.value_or(geom::Rectangle(0, 0, width_, height_));
  // An opaque 3D image over the whole frame hides the background: it is copied, not blended.
  const bool covers = layer3d && !layer3d->transparent() && r.x <= 0 && r.y <= 0 && r.right() >= width_ &&
                      r.bottom() >= height_;
  std::size_t first2d = 0;
  if (!covered3d && !rects && covers && copyUnderQuad(*layer3d, r, base2d)) {
    first2d = 1;
  } else if (!covered3d) {
    if (!covers) {
      setSourceRgb(cr, background_);
      cairo_paint(cr);
    }
    if (layer3d) {
      cairo_save(cr);
      if (covers) cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
      cairo_rectangle(cr, r.x, r.y, r.width, r.height);
      cairo_clip(cr);
      cairo_translate(cr, r.x, r.y);
      cairo_scale(cr, r.width / layer3d->width(), r.height / layer3d->height());
      cairo_set_source_surface(cr, layer3d->surface(), 0, 0);
      cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
      // Edge samples of a copied image must stay opaque.
      if (covers) cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
      cairo_paint(cr);
      cairo_restore(cr);
    }
  }
  auto paintStage = [&](const display::Stage& stage, const geom::Matrix& base, int from, std::size_t end) {
    if (auto c = stage.color()) {
      cairo_save(cr);
      // Opaque: it replaces what lies below.
      cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
      setSourceRgb(cr, *c);
      cairo_paint(cr);
      cairo_restore(cr);
    }
    display::Renderer renderer(base);
    if (rects) renderer.setDamage(cr, rects, logical);
    if (from > 0 || end < stage.children().size())
      renderer.drawChildren(cr, stage, base, static_cast<std::size_t>(std::max(from, 0)), end);
    else renderer.drawObject(cr, stage, base, 1.0);
  };
  if (!classicCovers) paintStage(*layer2d_, base2d, std::max(from2d, static_cast<int>(first2d)), SIZE_MAX);
  paintStage(*classic_, baseClassic, classicFrom, classicEnd);
}

void Compositor::pointer(const host::PointerInput& in) {
  events::TouchPhase phase = in.phase == host::PointerInput::Phase::Began   ? events::TouchPhase::Began
                             : in.phase == host::PointerInput::Phase::Moved ? events::TouchPhase::Moved
                                                                            : events::TouchPhase::Ended;
  classic_->pointer(in.id, phase, in.x, in.y);
  double s = contentScale();
  layer2d_->pointer(in.id, phase, in.x / s, in.y / s);
}

void Compositor::key(const host::KeyInput& in) {
  unsigned code = in.back ? events::Keyboard::BACK : in.keyCode;
  unsigned charCode = in.name.size() == 1 ? static_cast<unsigned char>(in.name[0]) : 0;
  std::string name = in.back ? std::string("back") : in.name;
  classic_->key(code, in.down, charCode, name);
  layer2d_->key(code, in.down, charCode, name);
}

}  // namespace runtime::compositor
