#pragma once

#include "app/core/custom/effect/AbstructEffect.h"

namespace vesk::core::custom::effect {

// A blur worked at half size: the blurred half-size copy is scaled back up unsmoothed.
class BlurEffect : public AbstructEffect {
 public:
  static constexpr double MAX_BLUR = 32;
  static constexpr int QUALITY = 2;

  void dispose() override { removeAll(); }
  std::shared_ptr<impl::IEffector> clone() const override;

 protected:
  void $update(runtime::bitmap::BitmapData& source, runtime::bitmap::BitmapData& result) override;
};

}  // namespace vesk::core::custom::effect
