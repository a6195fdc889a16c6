#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "runtime/tween/DelayTween.h"
#include "runtime/tween/FunctionTween.h"
#include "runtime/tween/ParallelTween.h"
#include "runtime/tween/PropertyTween.h"
#include "runtime/tween/SerialTween.h"

namespace runtime::tween {

// Short forms for building tweens on the shared engine:
//   auto t = Tweens::serial({Tweens::to(obj, {{"alpha", 0}}, 0.4, Easing::sineOut), Tweens::func(f)});
//   t->play();
struct Tweens {
  static std::shared_ptr<PropertyTween> to(const std::shared_ptr<core::PropertyTarget>& target, Values to,
                                           double seconds, Ease ease = Easing::linear);
  static std::shared_ptr<PropertyTween> to(core::PropertyTarget& target, Values to, double seconds,
                                           Ease ease = Easing::linear);
  // From the given values to the values the target has when the tween starts.
  static std::shared_ptr<PropertyTween> from(const std::shared_ptr<core::PropertyTarget>& target, Values from,
                                             double seconds, Ease ease = Easing::linear);
  static std::shared_ptr<PropertyTween> fromTo(const std::shared_ptr<core::PropertyTarget>& target, Values from,
                                               Values to, double seconds, Ease ease = Easing::linear);
  static std::shared_ptr<SerialTween> serial(std::vector<TweenPtr> tweens);
  static std::shared_ptr<ParallelTween> parallel(std::vector<TweenPtr> tweens);
  static std::shared_ptr<DelayTween> delay(TweenPtr tween, double before, double after = 0);
  static std::shared_ptr<DelayTween> wait(double seconds);
  static std::shared_ptr<FunctionTween> func(std::function<void()> f);
};

}  // namespace runtime::tween
