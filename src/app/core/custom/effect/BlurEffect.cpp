/*
 * Blurs a bitmap through a half-size copy: shrink, blur in place, then enlarge into the result,
 * with a plain copy for strengths below MIN_VALUE.
 */
#include "app/core/custom/effect/BlurEffect.h"

#include <cmath>

#include "runtime/bitmap/BitmapData.h"
#include "runtime/bitmap/BlurFilter.h"

namespace vesk::core::custom::effect {

namespace {
runtime::geom::Matrix transform;
}

std::shared_ptr<impl::IEffector> BlurEffect::clone() const {
  auto copy = std::make_shared<BlurEffect>();
  copy->setValue(value());
  return copy;
}

void BlurEffect::$update(runtime::bitmap::BitmapData& source, runtime::bitmap::BitmapData& result) {
  const double v = value();
  if (v < MIN_VALUE) {
    copySource(source, result);
    return;
  }
  // The amount applies to the half-size copy: strength 0.5 gives 16 there, which spans about 32
  // pixels of the result.
  const double amount = v * MAX_BLUR;
  // Rounded up so that an odd size is still covered: 101 pixels give 51, which scale back to 102.
  runtime::bitmap::BitmapData scratch(static_cast<int>(std::ceil(source.width() * 0.5)),
                                      static_cast<int>(std::ceil(source.height() * 0.5)), true, 0);
  transform = runtime::geom::Matrix(0.5, 0, 0, 0.5, 0, 0);
  scratch.draw(source, transform, true);
  scratch.applyFilter(scratch, scratch.rect(), {0, 0}, runtime::bitmap::BlurFilter(amount, amount, QUALITY));
  transform = runtime::geom::Matrix(2, 0, 0, 2, 0, 0);
  result.draw(scratch, transform, false);
}

}  // namespace vesk::core::custom::effect
