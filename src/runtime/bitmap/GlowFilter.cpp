/*
 * Draws a coloured glow from the blurred alpha of a bitmap, outside its shape or inside it. The
 * source alpha is copied into a one-byte mask and blurred, while the region keeps the original
 * pixels for compositing. Each pixel then turns its mask value into glow coverage and combines
 * that with the source, or leaves the source out for a knockout.
 */
#include "runtime/bitmap/GlowFilter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "runtime/bitmap/BitmapData.h"
#include "runtime/bitmap/BoxBlur.h"
#include "runtime/bitmap/PixelRegion.h"

namespace runtime::bitmap {

GlowFilter::GlowFilter(std::uint32_t c, double a, double bx, double by, double s, int q, bool in, bool ko)
    : color(c), alpha(a), blurX(bx), blurY(by), strength(s), quality(q), inner(in), knockout(ko) {}

void GlowFilter::apply(const BitmapData& source, const geom::Rectangle& sourceRect, BitmapData& target) const {
  PixelRegion region(source, sourceRect);
  if (region.empty()) return;
  const int w = region.width(), h = region.height();
  const std::size_t n = static_cast<std::size_t>(w) * h;
  std::uint32_t* px = region.pixels();
  std::vector<std::uint8_t> mask(n);
  for (std::size_t i = 0; i < n; ++i) mask[i] = px[i] >> 24;
  // One channel, so a row is w bytes. Beyond the region the mask counts as zero, so an inner glow
  // also forms along the region's edges.
  BoxBlur::blur(mask.data(), w, h, w, 1, blurX, blurY, std::clamp(quality, 0, 15));
  const double k = std::clamp(alpha, 0.0, 1.0);
  const double gr = (color >> 16) & 0xFF, gg = (color >> 8) & 0xFF, gb = color & 0xFF;
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint32_t p = px[i];
    const double sa = (p >> 24) / 255.0;
    // For an outer glow with strength 2 and alpha 1, a mask of 0.25 gives coverage 0.5, and from
    // 0.5 up it stays at 1.
    const double m = mask[i] / 255.0;
    // g: glow coverage in 0..1 (before the source is laid over or under it)
    double g = inner ? std::min(1.0, strength * (1 - m)) * k * sa : std::min(1.0, strength * m) * k;
    double outA, outR, outG, outB;
    const double sr = (p >> 16) & 0xFF, sg = (p >> 8) & 0xFF, sb = p & 0xFF;  // premultiplied
    if (inner) {
      // glow atop the source: only where the source is
      if (knockout) {
        outA = g;
        outR = gr * g;
        outG = gg * g;
        outB = gb * g;
      } else {
        // g already includes sa, so dividing gives the glow's share of the pixel: sa 0.5 and g 0.2
        // keep 0.6 of the source colour. The test avoids dividing by zero.
        const double keep = 1 - (sa > 0 ? g / sa : 0);
        outA = sa;
        outR = gr * g + sr * keep;
        outG = gg * g + sg * keep;
        outB = gb * g + sb * keep;
      }
    } else if (knockout) {
      // Coverage fades to nothing where the source is opaque, which cuts its shape out.
      g *= (1 - sa);
      outA = g;
      outR = gr * g;
      outG = gg * g;
      outB = gb * g;
    } else {
      // source over glow
      outA = sa + g * (1 - sa);
      // The source channel is premultiplied already; the glow colour is not, hence the factor g.
      outR = sr + gr * g * (1 - sa);
      outG = sg + gg * g * (1 - sa);
      outB = sb + gb * g * (1 - sa);
    }
    auto b = [](double v) { return static_cast<std::uint32_t>(std::clamp(std::lround(v), 0L, 255L)); };
    const std::uint32_t a8 = b(outA * 255);
    // Channels are rounded apart from alpha, so each is capped at it to stay validly
    // premultiplied.
    px[i] = (a8 << 24) | (std::min(a8, b(outR)) << 16) | (std::min(a8, b(outG)) << 8) | std::min(a8, b(outB));
  }
  region.writeTo(target);
}

geom::Rectangle GlowFilter::outset(const geom::Rectangle& b) const {
  // An inner glow never leaves the source's shape.
  if (inner) return b;
  const int q = std::clamp(quality, 0, 15);
  const double rx = BoxBlur::reach(blurX, q), ry = BoxBlur::reach(blurY, q);
  return {b.x - rx, b.y - ry, b.width + 2 * rx, b.height + 2 * ry};
}

std::shared_ptr<BitmapFilter> GlowFilter::clone() const { return std::make_shared<GlowFilter>(*this); }

}  // namespace runtime::bitmap
