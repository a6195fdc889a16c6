/*
 * Paints a square texture of 90 translucent, randomly turned ellipses over an opaque base colour.
 * The texture code selects the colours and also seeds the random numbers, so the order of the
 * next() calls is part of the result.
 */
#include "app/display/custom/FrameTextureBitmapData.h"

#include <cairo.h>

#include <cmath>
#include <stdexcept>
#include <string>

namespace vesk::display::custom {

namespace {

struct Pattern {
  std::uint32_t base;
  std::uint32_t spot;
  // Upper limit: each spot gets 0.4 to 1 times this, so 0.85 gives 0.34 to 0.85.
  double spotAlpha;
};

Pattern patternOf(int code) {
  switch (code) {
    case 24: return {0xC08A3E, 0x3A1E08, 0.85};
    case 86: return {0x8F8F88, 0x3C3C38, 0.6};
    case 92: return {0x9A5A2A, 0x2A1205, 0.9};
    default: throw std::invalid_argument("FrameTextureBitmapData: unknown texture " + std::to_string(code));
  }
}

void setColor(cairo_t* cr, std::uint32_t rgb, double alpha) {
  cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha);
}

}  // namespace

std::shared_ptr<runtime::bitmap::BitmapData> FrameTextureBitmapData::create(int code) {
  const Pattern p = patternOf(code);
  auto bmp = std::make_shared<runtime::bitmap::BitmapData>(SIZE, SIZE, false, 0xFF000000u | p.base);
  cairo_t* cr = cairo_create(bmp->surface());
  // Fixed pseudo-random spots, so every run gives the same texture.
  std::uint32_t seed = static_cast<std::uint32_t>(code) * 2654435761u;
  auto next = [&seed] {
    // Unsigned overflow wraps by definition and is relied on here. The top 24 bits divided by 2^24
    // give a value from 0 up to, but not including, 1.
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) / 16777216.0;
  };
  for (int i = 0; i < 90; ++i) {
    const double x = next() * SIZE, y = next() * SIZE;
    const double rx = 6 + next() * 22, ry = 4 + next() * 12;
    // The transform shapes only the path: a unit circle becomes an ellipse, and cairo keeps the
    // path across the restore.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, next() * M_PI);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    setColor(cr, p.spot, p.spotAlpha * (0.4 + 0.6 * next()));
    cairo_fill(cr);
  }
  cairo_destroy(cr);
  bmp->markDirty();
  return bmp;
}

}  // namespace vesk::display::custom
