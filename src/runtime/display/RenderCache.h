#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>

#include "runtime/bitmap/BitmapData.h"
#include "runtime/display/RenderContext.h"
#include "runtime/geom/Rectangle.h"

namespace runtime::display {

// Keeps what an object paints as an image while the object is painted the same way: the same
// matrix up to whole-pixel moves, the same alpha and smoothing, the same content versions. A
// paint that does not match draws the image again; the ones that match only blit it. Painting
// over (source-over is associative) makes the blit match drawing directly within rounding, so
// static art costs a blit per frame instead of rasterising curves, strokes, glyphs or turned
// images again, and it looks the same however often it was painted.
// Paints with another operator, and images larger than kMaxPixels, are always drawn directly.
class RenderCache {
 public:
  static constexpr double kMaxPixels = 512 * 512;

  // `draw(cairo_t*, const RenderContext&)` paints the content; `localBounds` holds what it
  // paints, and devicePad pixels around them in the target leave room for antialiasing.
  template <typename Draw>
  void paint(const RenderContext& context, const geom::Rectangle& localBounds, double devicePad,
             std::uint64_t version1, std::uint64_t version2, Draw&& draw) {
    switch (begin(context, localBounds, devicePad, version1, version2)) {
      case Mode::Direct:
        draw(context.cr, context);
        return;
      case Mode::Redraw: {
        RenderContext inner = imageContext(context);
        draw(inner.cr, inner);
        finishImage(inner);
        [[fallthrough]];
      }
      case Mode::Blit:
        blit(context);
    }
  }
  void clear() { image_.reset(); }
  bool holdsImage() const { return image_ != nullptr; }

 private:
  enum class Mode { Direct, Redraw, Blit };
  struct Key {
    double a = 0, b = 0, c = 0, d = 0, fx = 0, fy = 0, alpha = -1;
    bool smoothing = false;
    std::uint64_t version1 = 0, version2 = 0;
    bool operator==(const Key&) const = default;
  };

  Mode begin(const RenderContext& context, const geom::Rectangle& localBounds, double devicePad,
             std::uint64_t version1, std::uint64_t version2);
  RenderContext imageContext(const RenderContext& context);
  void finishImage(RenderContext& inner);
  void blit(const RenderContext& context);

  std::unique_ptr<bitmap::BitmapData> image_;
  Key imageKey_;  // what image_ shows
  int offsetX_ = 0, offsetY_ = 0;  // image origin less the whole-pixel translation
  int width_ = 0, height_ = 0;     // the part of image_ in use
  geom::Matrix imageMatrix_;       // local space to image pixels while redrawing
};

}  // namespace runtime::display
