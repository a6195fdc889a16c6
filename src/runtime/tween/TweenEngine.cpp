/*
 * Holds the playing tweens and moves each on by the same step. Tween adds itself in play and
 * removes itself in stop or on finishing.
 */
#include "runtime/tween/TweenEngine.h"

#include <algorithm>

#include "runtime/tween/Tween.h"

namespace runtime::tween {

TweenEngine& TweenEngine::instance() {
  static TweenEngine engine;
  return engine;
}

void TweenEngine::add(std::shared_ptr<Tween> tween) {
  if (std::find(playing_.begin(), playing_.end(), tween) == playing_.end()) playing_.push_back(std::move(tween));
}

void TweenEngine::remove(const Tween* tween) {
  auto it = std::find_if(playing_.begin(), playing_.end(), [tween](const auto& t) { return t.get() == tween; });
  if (it != playing_.end()) playing_.erase(it);
}

void TweenEngine::advance(double seconds) {
  // A copy, so tweens may start and stop others from their callbacks. Capacity is kept.
  snapshot_.assign(playing_.begin(), playing_.end());
  for (auto& t : snapshot_) {
    // An earlier callback in this pass may have stopped it.
    if (!t->playing_) continue;
    // A tween replayed from its own completion callback returns true here and stays listed.
    if (!t->advance(seconds)) remove(t.get());
  }
  snapshot_.clear();
}

void TweenEngine::stopAll() {
  // stop() erases from playing_, so the loop needs its own copy.
  auto all = playing_;
  for (auto& t : all) t->stop();
  playing_.clear();
}

}  // namespace runtime::tween
