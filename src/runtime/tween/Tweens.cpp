/*
 * Builds tweens through make_shared, which play() needs because it calls shared_from_this. No
 * engine is passed, so the constructors fall back to the shared one. Nothing runs until the caller
 * plays the result or puts it in a group that is played.
 */
#include "runtime/tween/Tweens.h"

namespace runtime::tween {

std::shared_ptr<PropertyTween> Tweens::to(const std::shared_ptr<core::PropertyTarget>& target, Values to,
                                          double seconds, Ease ease) {
  return std::make_shared<PropertyTween>(target, std::move(to), seconds, ease);
}

// Keeps only a raw pointer, so the target must outlive the tween.
std::shared_ptr<PropertyTween> Tweens::to(core::PropertyTarget& target, Values to, double seconds, Ease ease) {
  return std::make_shared<PropertyTween>(target, std::move(to), seconds, ease);
}

std::shared_ptr<PropertyTween> Tweens::from(const std::shared_ptr<core::PropertyTarget>& target, Values from,
                                            double seconds, Ease ease) {
  // The end list starts empty; setFrom fills in its names, and the end values are read when the
  // tween starts. For a target at alpha 1, from alpha 0 runs 0 to 1.
  auto t = std::make_shared<PropertyTween>(target, Values{}, seconds, ease);
  t->setFrom(std::move(from), true);
  return t;
}

std::shared_ptr<PropertyTween> Tweens::fromTo(const std::shared_ptr<core::PropertyTarget>& target, Values from,
                                              Values to, double seconds, Ease ease) {
  // Here the given end values stay, and setFrom only replaces the starts that would otherwise be
  // read. A name given only in `from` is not tweened.
  auto t = std::make_shared<PropertyTween>(target, std::move(to), seconds, ease);
  t->setFrom(std::move(from));
  return t;
}

std::shared_ptr<SerialTween> Tweens::serial(std::vector<TweenPtr> tweens) {
  return std::make_shared<SerialTween>(std::move(tweens));
}

std::shared_ptr<ParallelTween> Tweens::parallel(std::vector<TweenPtr> tweens) {
  return std::make_shared<ParallelTween>(std::move(tweens));
}

std::shared_ptr<DelayTween> Tweens::delay(TweenPtr tween, double before, double after) {
  return std::make_shared<DelayTween>(std::move(tween), before, after);
}

// Passes no tween, only the time before.
std::shared_ptr<DelayTween> Tweens::wait(double seconds) { return std::make_shared<DelayTween>(nullptr, seconds); }

std::shared_ptr<FunctionTween> Tweens::func(std::function<void()> f) {
  return std::make_shared<FunctionTween>(std::move(f));
}

}  // namespace runtime::tween
