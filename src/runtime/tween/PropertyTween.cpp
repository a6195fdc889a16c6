/*
 * Interpolates named properties between start_ and end_, two arrays that run parallel to to_.
 * onStart fills them from the target's current values and the given ones, and apply then writes
 * the blend for each time. The target is reached through a weak or a raw pointer, chosen by the
 * constructor.
 */
#include "runtime/tween/PropertyTween.h"

#include <stdexcept>

namespace runtime::tween {

PropertyTween::PropertyTween(const std::shared_ptr<core::PropertyTarget>& target, Values to, double duration,
                             Ease ease, TweenEngine* engine)
    : Tween(engine), weak_(target), weakTarget_(true), to_(std::move(to)), duration_(duration), ease_(ease) {
  if (!target) throw std::invalid_argument("PropertyTween: target is null");
  // Written as a negation so that NaN is refused too; 0 is allowed.
  if (!(duration >= 0)) throw std::invalid_argument("PropertyTween: duration is negative");
  if (!ease_) ease_ = Easing::linear;
}

PropertyTween::PropertyTween(core::PropertyTarget& target, Values to, double duration, Ease ease, TweenEngine* engine)
    : Tween(engine), raw_(&target), weakTarget_(false), to_(std::move(to)), duration_(duration), ease_(ease) {
  if (!(duration >= 0)) throw std::invalid_argument("PropertyTween: duration is negative");
  if (!ease_) ease_ = Easing::linear;
}

PropertyTween& PropertyTween::setFrom(Values from, bool fromOnly) {
  from_ = std::move(from);
  hasFrom_ = true;
  fromOnly_ = fromOnly;
  // The given values go into to_ only to supply the names; onStart uses them as starts and reads
  // the ends from the target.
  if (fromOnly_) {
    to_.clear();
    for (const auto& [name, v] : from_) to_.emplace_back(name, v);
  }
  return *this;
}

core::PropertyTarget* PropertyTween::target() {
  if (!weakTarget_) return raw_;
  auto t = weak_.lock();
  return t.get();  // the owner keeps it alive during the call
}

void PropertyTween::onStart() {
  core::PropertyTarget* t = target();
  if (!t) return;
  // If the target was gone these stay unsized, and apply sees the mismatch and writes nothing.
  start_.assign(to_.size(), 0);
  end_.assign(to_.size(), 0);
  for (std::size_t i = 0; i < to_.size(); ++i) {
    const std::string& name = to_[i].first;
    double current = t->getProperty(name);
    double given = to_[i].second;
    if (fromOnly_) {
      start_[i] = given;
      end_[i] = current;
      continue;
    }
    end_[i] = given;
    start_[i] = current;
    // Names missing from to_ are ignored, and the last duplicate wins.
    if (hasFrom_)
      for (const auto& [n, v] : from_)
        if (n == name) start_[i] = v;
  }
}

void PropertyTween::apply(double time) {
  core::PropertyTarget* t = target();
  if (!t || start_.size() != to_.size()) return;
  // The end value is written exactly, whatever the ease returns for 1. Before that, 10 to 20 over
  // 2 seconds at time 0.5 gives 12.5 with a linear ease.
  bool end = time >= duration_;
  double p = end ? 1.0 : ease_(duration_ > 0 ? time / duration_ : 1.0);
  for (std::size_t i = 0; i < to_.size(); ++i)
    t->setProperty(to_[i].first, end ? end_[i] : start_[i] + (end_[i] - start_[i]) * p);
}

}  // namespace runtime::tween
