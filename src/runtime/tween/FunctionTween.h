#pragma once

#include <functional>

#include "runtime/tween/Tween.h"

namespace runtime::tween {

// A zero-length step that calls a function when it is reached.
class FunctionTween : public Tween {
 public:
  explicit FunctionTween(std::function<void()> f, TweenEngine* engine = nullptr);
  double duration() const override { return 0; }

 protected:
  void onStart() override;
  void apply(double) override {}

 private:
  std::function<void()> f_;
};

}  // namespace runtime::tween
