/*
 * Keeps the life cycle shared by the tweens: play registers with the engine, advance adds to the
 * position, and update turns a time into onStart, apply and the callbacks. Groups call update
 * directly, without the engine.
 */
#include "runtime/tween/Tween.h"

#include <stdexcept>

#include "runtime/tween/TweenEngine.h"

namespace runtime::tween {

namespace {
// Ticks add up 1/60 steps; an end reached within this is reached.
constexpr double kEpsilon = 1e-9;
}  // namespace

Tween::Tween(TweenEngine* engine) : engine_(engine ? engine : &TweenEngine::instance()) {}

void Tween::update(double t) {
  if (t < -kEpsilon) return;
  // A step that jumps past the whole tween still starts it before applying the end.
  if (!started_) {
    started_ = true;
    onStart();
  }
  if (done_) return;
  double d = duration();
  if (t >= d - kEpsilon) {
    apply(d);
    done_ = true;
    // Off the engine before the callbacks, so a callback may play it again.
    if (playing_) {
      playing_ = false;
      engine_->remove(this);
    }
    if (onUpdate_) onUpdate_();
    if (onComplete_) {
      // The copy stays valid if the callback replaces onComplete_.
      auto f = onComplete_;
      f();
    }
    return;
  }
  apply(t < 0 ? 0 : t);
  if (onUpdate_) onUpdate_();
}

void Tween::reset() {
  started_ = false;
  done_ = false;
  position_ = 0;
  onReset();
}

void Tween::play() {
  if (playing_) return;
  if (done_ || !started_) reset();
  playing_ = true;
  engine_->add(shared_from_this());
  if (onPlay_) onPlay_();
  // A resumed tween skips this and moves on with the next tick.
  if (!started_) update(0);
}

void Tween::stop() {
  if (!playing_) return;
  playing_ = false;
  engine_->remove(this);
}

void Tween::gotoAndStop(double seconds) {
  stop();
  // Going back needs a fresh start, since a finished tween ignores updates.
  if (seconds < position_ || done_) reset();
  position_ = seconds;
  update(seconds);
}

bool Tween::advance(double seconds) {
  if (!playing_) return false;
  position_ += seconds;
  update(position_);
  return playing_;
}

}  // namespace runtime::tween
