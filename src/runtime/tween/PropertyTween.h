#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/core/PropertyTarget.h"
#include "runtime/tween/Easing.h"
#include "runtime/tween/Tween.h"

namespace runtime::tween {

// Named numeric values, in order.
using Values = std::vector<std::pair<std::string, double>>;

// Moves numeric properties of one target, by name, from their values at the tween's start
// (or from given values) to the end values. A target held weakly that is gone is left alone.
class PropertyTween : public Tween {
 public:
  // Holds the target weakly.
  PropertyTween(const std::shared_ptr<core::PropertyTarget>& target, Values to, double duration,
                Ease ease = Easing::linear, TweenEngine* engine = nullptr);
  // A target that outlives the tween (a model of the run, a camera owned elsewhere).
  PropertyTween(core::PropertyTarget& target, Values to, double duration, Ease ease = Easing::linear,
                TweenEngine* engine = nullptr);

  // Start values given instead of read; with `fromOnly` the end values are read at the start
  // instead (a tween from the given values to the current ones).
  PropertyTween& setFrom(Values from, bool fromOnly = false);

  double duration() const override { return duration_; }

 protected:
  void onStart() override;
  void apply(double t) override;

 private:
  core::PropertyTarget* target();

  std::weak_ptr<core::PropertyTarget> weak_;
  core::PropertyTarget* raw_ = nullptr;
  bool weakTarget_;
  Values to_;
  Values from_;
  bool hasFrom_ = false;
  bool fromOnly_ = false;
  std::vector<double> start_;
  std::vector<double> end_;
  double duration_;
  Ease ease_;
};

}  // namespace runtime::tween
