/*
 * Runs tweens one after another by giving each the group time less the durations before it.
 */
#include "runtime/tween/SerialTween.h"

#include <stdexcept>

namespace runtime::tween {

SerialTween::SerialTween(std::vector<TweenPtr> tweens, TweenEngine* engine) : Tween(engine), tweens_(std::move(tweens)) {
  for (const auto& t : tweens_)
    if (!t) throw std::invalid_argument("SerialTween: a tween is null");
}

double SerialTween::duration() const {
  double d = 0;
  for (const auto& t : tweens_) d += t->duration();
  return d;
}

void SerialTween::apply(double time) {
  double offset = 0;
  for (const auto& t : tweens_) {
    // With durations 1 and 2, time 1.5 finishes the first before the second starts at 0.5, so the
    // second reads settled values.
    if (time < offset - 1e-9) break;
    t->update(time - offset);
    offset += t->duration();
  }
}

void SerialTween::onReset() {
  for (const auto& t : tweens_) t->reset();
}

}  // namespace runtime::tween
