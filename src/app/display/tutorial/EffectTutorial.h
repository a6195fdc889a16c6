#pragma once

#include <memory>

#include "app/core/display/tutorial/AbstractTutorial.h"

namespace vesk::display::tutorial {

// The effect-strength screen's tutorial (key "custom_effect"): a copy of the dial over the
// screen's own, turned to full and back.
class EffectTutorial : public core::display::tutorial::AbstractTutorial {
 public:
  static constexpr const char* KEY = "custom_effect";

  // The dial's y (content units) and scale (1, or 0.65 on screens wider than 3 : 4).
  EffectTutorial(double dialY, double dialScale);
  void init() override;
  void dispose() override;

  const std::shared_ptr<runtime::artwork::ArtworkClip>& dial() const { return _dial; }

 private:
  double _dialY;
  double _dialScale;
  std::shared_ptr<runtime::artwork::ArtworkClip> _dial;
};

}  // namespace vesk::display::tutorial
