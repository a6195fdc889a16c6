#pragma once

#include <cairo.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "runtime/bitmap/BitmapFilter.h"
#include "runtime/bitmap/IBitmapDrawable.h"
#include "runtime/geom/ColorTransform.h"
#include "runtime/geom/Point.h"
#include "runtime/geom/Rectangle.h"

namespace runtime::bitmap {

// A 32-bit ARGB raster over a Cairo image surface (premultiplied in memory). Colours at this
// interface are unpremultiplied 0xAARRGGBB. An opaque bitmap keeps alpha at 0xFF.
class BitmapData : public IBitmapDrawable {
 public:
  // Counts of each channel value 0..255, in the order red, green, blue, alpha.
  using Histogram = std::array<std::array<std::uint32_t, 256>, 4>;

  BitmapData(int width, int height, bool transparent = true, std::uint32_t fillColor = 0xFFFFFFFF);
  // Takes over a Cairo image surface in ARGB32 format (one reference).
  explicit BitmapData(cairo_surface_t* adopted, bool transparent = true);
  // Pixels left as they come from the allocator, for a writer of every one of them (a decoder):
  // no fill pass over memory that is overwritten at once.
  static std::unique_ptr<BitmapData> unfilled(int width, int height, bool transparent);
  ~BitmapData() override;
  BitmapData(const BitmapData&) = delete;
  BitmapData& operator=(const BitmapData&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  bool transparent() const { return transparent_; }
  geom::Rectangle rect() const { return {0, 0, static_cast<double>(width_), static_cast<double>(height_)}; }
  bool disposed() const { return surface_ == nullptr; }

  // The Cairo surface; call markDirty() after writing to its data directly.
  cairo_surface_t* surface() const;
  unsigned char* data() const;
  int stride() const;
  void markDirty();
  // Grows with every change (held back while locked), so a texture or a cached view knows
  // when to refresh.
  std::uint64_t version() const { return version_; }
  // Many pixel writes in a row: observers see one change at unlock().
  void lock();
  void unlock();
  bool locked() const { return lockDepth_ > 0; }

  std::uint32_t getPixel32(int x, int y) const;  // 0 outside the bitmap
  std::uint32_t getPixel(int x, int y) const { return getPixel32(x, y) & 0xFFFFFF; }
  void setPixel32(int x, int y, std::uint32_t argb);
  void setPixel(int x, int y, std::uint32_t rgb) { setPixel32(x, y, 0xFF000000u | rgb); }
  void fillRect(const geom::Rectangle& r, std::uint32_t argb);

  // Copies a rectangle of `source` to destPoint. Without mergeAlpha the pixels replace what is
  // there (alpha included); with it the source is laid over the destination.
  void copyPixels(const BitmapData& source, const geom::Rectangle& sourceRect, const geom::Point& destPoint,
                  bool mergeAlpha = false);
  // Draws a bitmap or a display subtree into this bitmap.
  void draw(const IBitmapDrawable& source, const DrawOptions& options = {});
  void draw(const IBitmapDrawable& source, const geom::Matrix& matrix, bool smoothing = false);
  // IBitmapDrawable: this bitmap drawn into another one.
  void drawInto(BitmapData& target, const DrawOptions& options) const override;

  // Pixel counts per channel over `r` (the whole bitmap by default), unpremultiplied values.
  Histogram histogram() const;
  Histogram histogram(const geom::Rectangle& r) const;
  // The smallest rectangle holding every pixel whose (pixel & mask) equals colour (or, with
  // findColor false, differs from it); empty when there is none.
  geom::Rectangle getColorBoundsRect(std::uint32_t mask, std::uint32_t color, bool findColor = true) const;
  // Tests each source pixel: (pixel & mask) `operation` (threshold & mask), operation one of
  // "<" "<=" ">" ">=" "==" "!="; a passing pixel becomes `color` at the matching place here, a
  // failing one is copied from the source when copySource is set. Returns the count of passes.
  std::uint32_t threshold(const BitmapData& source, const geom::Rectangle& sourceRect, const geom::Point& destPoint,
                          std::string_view operation, std::uint32_t threshold, std::uint32_t color = 0,
                          std::uint32_t mask = 0xFFFFFFFF, bool copySource = false);
  void colorTransform(const geom::Rectangle& r, const geom::ColorTransform& transform);
  // Filters sourceRect of `source` and puts the result at destPoint here.
  void applyFilter(const BitmapData& source, const geom::Rectangle& sourceRect, const geom::Point& destPoint,
                   const BitmapFilter& filter);

  std::unique_ptr<BitmapData> clone() const;
  void dispose();

  static std::uint32_t premultiply(std::uint32_t argb);
  static std::uint32_t unpremultiply(std::uint32_t premultiplied);

 private:
  void checkLive(const char* what) const;
  void drawBitmap(const BitmapData& source, const DrawOptions& options);
  void forceOpaque();

  int width_;
  int height_;
  bool transparent_;
  cairo_surface_t* surface_;
  std::uint64_t version_ = 0;
  int lockDepth_ = 0;
  bool changedWhileLocked_ = false;
};

}  // namespace runtime::bitmap
