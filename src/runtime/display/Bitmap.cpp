#include "runtime/display/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <cstring>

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

namespace {

constexpr int kTile = 64;
// Bitmaps of fewer pixels are painted whole.
constexpr double kMinTiledPixels = 512.0 * 512.0;

// The smallest rectangle within the tile [x0, x1) x [y0, y1) that holds every pixel of it that
// is not transparent; empty when there is none.
geom::Rectangle shownPart(const bitmap::BitmapData& b, int x0, int y0, int x1, int y1) {
  const unsigned char* base = b.data();
  const int stride = b.stride();
  int l = x1, r = x0, t = y1, btm = y0;
  for (int y = y0; y < y1; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(base + static_cast<std::size_t>(y) * stride);
    int first = x0;
    while (first < x1 && (row[first] >> 24) == 0) ++first;
    if (first == x1) continue;
    int last = x1 - 1;
    while ((row[last] >> 24) == 0) --last;
    l = std::min(l, first), r = std::max(r, last + 1);
    t = std::min(t, y), btm = y + 1;
  }
  if (r <= l) return {};
  return {double(l), double(t), double(r - l), double(btm - t)};
}

}  // namespace

const std::vector<geom::Rectangle>* Bitmap::shownTiles() const {
  const std::uint64_t v = data_->version();
  if (tilesVersion_ == v) return &tiles_;
  // A bitmap that changes from paint to paint is not searched for its tiles each time.
  const bool still = paintedVersion_ == v;
  paintedVersion_ = v;
  if (!still) return nullptr;
  tiles_.clear();
  const int w = data_->width(), h = data_->height();
  for (int ty = 0; ty < h; ty += kTile) {
    const int y1 = std::min(h, ty + kTile);
    // The shown part of each tile, joined with the one before where they meet across the edge
    // of their tiles on the same rows.
    bool joins = false;
    for (int tx = 0; tx < w; tx += kTile) {
      const int x1 = std::min(w, tx + kTile);
      const geom::Rectangle part = shownPart(*data_, tx, ty, x1, y1);
      if (part.isEmpty()) {
        joins = false;
        continue;
      }
      // `joins`: the last rectangle is the shown part of the tile before, up to its edge.
      if (joins && part.x == tx && tiles_.back().y == part.y && tiles_.back().height == part.height)
        tiles_.back().width = part.right() - tiles_.back().x;
      else
        tiles_.push_back(part);
      joins = part.right() == x1;
    }
  }
  // Parts over the same columns in tile rows one under the other are joined as well.
  std::vector<geom::Rectangle> joined;
  for (const auto& t : tiles_) {
    auto above = std::find_if(joined.begin(), joined.end(), [&](const geom::Rectangle& j) {
      return j.x == t.x && j.width == t.width && j.bottom() == t.y;
    });
    if (above != joined.end()) above->height += t.height;
    else joined.push_back(t);
  }
  tiles_.swap(joined);
  // A tall narrow part reads a few pixels from each of many rows of the bitmap; a copy of
  // only its own pixels reads in order.
  packed_.clear();
  for (const auto& t : tiles_) {
    if (t.width * 2 > w || t.height < 2 * kTile) {
      packed_.emplace_back();
      continue;
    }
    const int px = static_cast<int>(t.x), py = static_cast<int>(t.y), pw = static_cast<int>(t.width);
    auto copy = std::make_unique<bitmap::BitmapData>(pw, static_cast<int>(t.height), true, 0);
    unsigned char* to = copy->data();
    const unsigned char* from = data_->data();
    for (int y = 0; y < copy->height(); ++y)
      std::memcpy(to + static_cast<std::size_t>(y) * copy->stride(),
                  from + static_cast<std::size_t>(py + y) * data_->stride() + static_cast<std::size_t>(px) * 4,
                  static_cast<std::size_t>(pw) * 4);
    copy->markDirty();
    packed_.push_back(std::move(copy));
  }
  tilesVersion_ = v;
  return &tiles_;
}

void Bitmap::render(RenderContext& ctx) const {
  if (!data_ || data_->disposed()) return;
  cairo_t* cr = ctx.cr;
  cairo_set_source_surface(cr, data_->surface(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr),
                           smoothing_ || ctx.forceSmoothing ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
  cairo_new_path(cr);
  // Placed on whole pixels, over what lies below, a transparent pixel leaves the target as it
  // is: a large still bitmap paints only the tiles that show something.
  const geom::Matrix& m = ctx.matrix;
  const bool upright = m.a == 1 && m.d == 1 && m.b == 0 && m.c == 0 && m.tx == std::floor(m.tx) && m.ty == std::floor(m.ty);
  if (ctx.alpha >= 1 && upright && data_->transparent() && !data_->locked() &&
      double(data_->width()) * data_->height() >= kMinTiledPixels && cairo_get_operator(cr) == CAIRO_OPERATOR_OVER) {
    if (const auto* tiles = shownTiles()) {
      // Sampled one to one: a copy of a part shows the same pixels as the bitmap there.
      const bool copies = !smoothing_ && !ctx.forceSmoothing;
      for (std::size_t i = 0; i < tiles->size(); ++i)
        if (!copies || !packed_[i]) cairo_rectangle(cr, (*tiles)[i].x, (*tiles)[i].y, (*tiles)[i].width, (*tiles)[i].height);
      cairo_fill(cr);
      if (!copies) return;
      for (std::size_t i = 0; i < tiles->size(); ++i) {
        if (!packed_[i]) continue;
        const geom::Rectangle& t = (*tiles)[i];
        cairo_set_source_surface(cr, packed_[i]->surface(), t.x, t.y);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_rectangle(cr, t.x, t.y, t.width, t.height);
        cairo_fill(cr);
      }
      return;
    }
  }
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
