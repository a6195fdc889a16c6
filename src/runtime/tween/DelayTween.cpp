/*
 * Shifts the inner tween's clock by the leading wait: with before 2, inner 3 and after 1, duration
 * is 6 and t = 2.5 updates the inner tween at 0.5.
 */
#include "runtime/tween/DelayTween.h"

#include <stdexcept>

namespace runtime::tween {

DelayTween::DelayTween(TweenPtr inner, double before, double after, TweenEngine* engine)
    : Tween(engine), inner_(std::move(inner)), before_(before), after_(after) {
  // The negated comparisons reject NaN too.
  if (!(before >= 0) || !(after >= 0)) throw std::invalid_argument("DelayTween: negative delay");
}

double DelayTween::duration() const { return before_ + (inner_ ? inner_->duration() : 0) + after_; }

void DelayTween::apply(double t) {
  if (inner_) inner_->update(t - before_);
}

void DelayTween::onReset() {
  if (inner_) inner_->reset();
}

}  // namespace runtime::tween
