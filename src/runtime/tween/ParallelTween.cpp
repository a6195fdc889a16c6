/*
 * Hands one shared local time to its tweens; a shorter one finishes by itself and ignores later
 * updates. An empty group has duration 0.
 */
#include "runtime/tween/ParallelTween.h"

#include <algorithm>
#include <stdexcept>

namespace runtime::tween {

ParallelTween::ParallelTween(std::vector<TweenPtr> tweens, TweenEngine* engine)
    : Tween(engine), tweens_(std::move(tweens)) {
  for (const auto& t : tweens_)
    if (!t) throw std::invalid_argument("ParallelTween: a tween is null");
}

double ParallelTween::duration() const {
  double d = 0;
  for (const auto& t : tweens_) d = std::max(d, t->duration());
  return d;
}

void ParallelTween::apply(double time) {
  for (const auto& t : tweens_) t->update(time);
}

// Without this, finished tweens would ignore the updates of a replay.
void ParallelTween::onReset() {
  for (const auto& t : tweens_) t->reset();
}

}  // namespace runtime::tween
