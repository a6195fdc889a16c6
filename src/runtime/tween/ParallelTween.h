#pragma once

#include <memory>
#include <vector>

#include "runtime/tween/Tween.h"

namespace runtime::tween {

// Plays its tweens at the same time; it ends with the longest.
class ParallelTween : public Tween {
 public:
  explicit ParallelTween(std::vector<TweenPtr> tweens, TweenEngine* engine = nullptr);
  double duration() const override;
  const std::vector<TweenPtr>& tweens() const { return tweens_; }

 protected:
  void apply(double t) override;
  void onReset() override;

 private:
  std::vector<TweenPtr> tweens_;
};

}  // namespace runtime::tween
