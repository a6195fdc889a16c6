#pragma once

#include "app/core/custom/effect/AbstructEffect.h"

namespace vesk::core::custom::effect {

// Flat blocks from one smoothed downscale and one unsmoothed upscale; stronger means larger
// blocks (about 18 print pixels at 0.1, 100 at 1).
class MosaicEffect : public AbstructEffect {
 public:
  // The downscale factor at a strength.
  static double factor(double value) { return (1 - value) * 0.05 + 0.01; }

  std::shared_ptr<impl::IEffector> clone() const override;

 protected:
  void $update(runtime::bitmap::BitmapData& source, runtime::bitmap::BitmapData& result) override;
};

}  // namespace vesk::core::custom::effect
