#pragma once

#include <memory>
#include <vector>

namespace runtime::tween {

class Tween;

// Advances the playing tweens; the frame tick calls advance(1/60) once per frame, so tests
// step time exactly. Tweens played while it advances start moving from the next tick.
class TweenEngine {
 public:
  static TweenEngine& instance();

  void advance(double seconds);
  // One frame at 60 frames per second.
  void tick() { advance(1.0 / 60.0); }
  // Stops every playing tween.
  void stopAll();
  std::size_t playingCount() const { return playing_.size(); }

 private:
  friend class Tween;
  void add(std::shared_ptr<Tween> tween);
  void remove(const Tween* tween);

  std::vector<std::shared_ptr<Tween>> playing_;
  std::vector<std::shared_ptr<Tween>> snapshot_;
};

}  // namespace runtime::tween
