/*
 * Calls the stored function from onStart, so it runs once per start and again only after a reset.
 */
#include "runtime/tween/FunctionTween.h"

#include <stdexcept>

namespace runtime::tween {

FunctionTween::FunctionTween(std::function<void()> f, TweenEngine* engine) : Tween(engine), f_(std::move(f)) {
  if (!f_) throw std::invalid_argument("FunctionTween: function is empty");
}

void FunctionTween::onStart() { f_(); }

}  // namespace runtime::tween
