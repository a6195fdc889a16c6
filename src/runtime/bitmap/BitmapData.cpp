#include "runtime/bitmap/BitmapData.h"

#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

namespace runtime::bitmap {

BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fillColor)
    : width_(width), height_(height), transparent_(transparent), surface_(nullptr) {
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
    throw std::invalid_argument("BitmapData: invalid size " + std::to_string(width) + "x" +
                                std::to_string(height));
  }
  surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface_);
    surface_ = nullptr;
    throw std::runtime_error("BitmapData: cannot allocate surface");
  }
  fillRect(rect(), fillColor);
}

BitmapData::BitmapData(cairo_surface_t* adopted, bool transparent)
    : width_(cairo_image_surface_get_width(adopted)),
      height_(cairo_image_surface_get_height(adopted)),
      transparent_(transparent),
      surface_(adopted) {
  if (cairo_image_surface_get_format(adopted) != CAIRO_FORMAT_ARGB32) {
    cairo_surface_destroy(adopted);
    surface_ = nullptr;
    throw std::invalid_argument("BitmapData: surface is not ARGB32");
  }
}

BitmapData::~BitmapData() { dispose(); }

void BitmapData::dispose() {
  if (surface_) cairo_surface_destroy(surface_);
  surface_ = nullptr;
}

void BitmapData::checkLive(const char* what) const {
  if (!surface_) throw std::logic_error(std::string("BitmapData::") + what + ": bitmap was disposed");
}

cairo_surface_t* BitmapData::surface() const {
  checkLive("surface");
  return surface_;
}

unsigned char* BitmapData::data() const {
  checkLive("data");
  cairo_surface_flush(surface_);
  return cairo_image_surface_get_data(surface_);
}

int BitmapData::stride() const {
  checkLive("stride");
  return cairo_image_surface_get_stride(surface_);
}

void BitmapData::markDirty() {
  checkLive("markDirty");
  cairo_surface_mark_dirty(surface_);
}

std::uint32_t BitmapData::premultiply(std::uint32_t argb) {
  std::uint32_t a = argb >> 24;
  if (a == 255) return argb;
  if (a == 0) return 0;
  auto m = [a](std::uint32_t c) { return (c * a + 127) / 255; };
  return (a << 24) | (m((argb >> 16) & 0xFF) << 16) | (m((argb >> 8) & 0xFF) << 8) | m(argb & 0xFF);
}

std::uint32_t BitmapData::unpremultiply(std::uint32_t p) {
  std::uint32_t a = p >> 24;
  if (a == 255) return p;
  if (a == 0) return 0;
  auto u = [a](std::uint32_t c) {
    std::uint32_t v = (c * 255 + a / 2) / a;
    return v > 255 ? 255u : v;
  };
  return (a << 24) | (u((p >> 16) & 0xFF) << 16) | (u((p >> 8) & 0xFF) << 8) | u(p & 0xFF);
}

std::uint32_t BitmapData::getPixel32(int x, int y) const {
  checkLive("getPixel32");
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  const unsigned char* row = data() + static_cast<std::size_t>(y) * stride();
  std::uint32_t p;
  std::memcpy(&p, row + x * 4, 4);
  return unpremultiply(p);
}

void BitmapData::setPixel32(int x, int y, std::uint32_t argb) {
  checkLive("setPixel32");
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  if (!transparent_) argb |= 0xFF000000u;
  unsigned char* row = data() + static_cast<std::size_t>(y) * stride();
  std::uint32_t p = premultiply(argb);
  std::memcpy(row + x * 4, &p, 4);
  markDirty();
}

void BitmapData::fillRect(const geom::Rectangle& r, std::uint32_t argb) {
  checkLive("fillRect");
  if (!transparent_) argb |= 0xFF000000u;
  int x0 = std::max(0, static_cast<int>(std::floor(r.x)));
  int y0 = std::max(0, static_cast<int>(std::floor(r.y)));
  int x1 = std::min(width_, static_cast<int>(std::floor(r.x + r.width)));
  int y1 = std::min(height_, static_cast<int>(std::floor(r.y + r.height)));
  if (x1 <= x0 || y1 <= y0) return;
  std::uint32_t p = premultiply(argb);
  unsigned char* base = data();
  int s = stride();
  for (int y = y0; y < y1; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(base + static_cast<std::size_t>(y) * s);
    for (int x = x0; x < x1; ++x) row[x] = p;
  }
  markDirty();
}

std::unique_ptr<BitmapData> BitmapData::clone() const {
  checkLive("clone");
  auto copy = std::make_unique<BitmapData>(width_, height_, transparent_, 0);
  std::memcpy(copy->data(), data(), static_cast<std::size_t>(stride()) * height_);
  copy->markDirty();
  return copy;
}

}  // namespace runtime::bitmap
