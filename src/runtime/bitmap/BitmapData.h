#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>

#include "runtime/geom/Rectangle.h"

namespace runtime::bitmap {

// A 32-bit ARGB raster over a Cairo image surface (premultiplied in memory). Colours at this
// interface are unpremultiplied 0xAARRGGBB. An opaque bitmap keeps alpha at 0xFF.
class BitmapData {
 public:
  BitmapData(int width, int height, bool transparent = true, std::uint32_t fillColor = 0xFFFFFFFF);
  // Takes over a Cairo image surface in ARGB32 format (one reference).
  explicit BitmapData(cairo_surface_t* adopted, bool transparent = true);
  ~BitmapData();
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

  std::uint32_t getPixel32(int x, int y) const;  // 0 outside the bitmap
  std::uint32_t getPixel(int x, int y) const { return getPixel32(x, y) & 0xFFFFFF; }
  void setPixel32(int x, int y, std::uint32_t argb);
  void setPixel(int x, int y, std::uint32_t rgb) { setPixel32(x, y, 0xFF000000u | rgb); }
  void fillRect(const geom::Rectangle& r, std::uint32_t argb);

  std::unique_ptr<BitmapData> clone() const;
  void dispose();

  static std::uint32_t premultiply(std::uint32_t argb);
  static std::uint32_t unpremultiply(std::uint32_t premultiplied);

 private:
  void checkLive(const char* what) const;

  int width_;
  int height_;
  bool transparent_;
  cairo_surface_t* surface_;
};

}  // namespace runtime::bitmap
