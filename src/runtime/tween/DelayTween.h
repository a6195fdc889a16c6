#pragma once

#include "runtime/tween/Tween.h"

namespace runtime::tween {

// Waits `before` seconds, plays the inner tween (none: a plain wait), then waits `after`.
class DelayTween : public Tween {
 public:
  DelayTween(TweenPtr inner, double before, double after = 0, TweenEngine* engine = nullptr);
  double duration() const override;

 protected:
  void apply(double t) override;
  void onReset() override;

 private:
  TweenPtr inner_;
  double before_;
  double after_;
};

}  // namespace runtime::tween
