#pragma once

#include <functional>
#include <memory>

namespace runtime::tween {

class TweenEngine;

// Something that changes over time: a property tween, a group, a delay or a function step.
// A tween played on its own is advanced by its engine on every tick; inside a group it is
// advanced by the group. Tweens are owned by shared_ptr (the engine holds playing ones).
class Tween : public std::enable_shared_from_this<Tween> {
 public:
  explicit Tween(TweenEngine* engine = nullptr);
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // Seconds from start to end.
  virtual double duration() const = 0;

  // From the start when it never ran or has finished; otherwise resumes where stop() left it.
  // The state at time 0 is applied at once; each tick then advances it by one frame.
  void play();
  // Halts where it is; the values stay.
  void stop();
  // Jumps to a time (from the start when going back) and stops there.
  void gotoAndStop(double seconds);
  bool isPlaying() const { return playing_; }
  bool isComplete() const { return done_; }
  double position() const { return position_; }

  // Called once each time the tween reaches its end (after the final values are set).
  void setOnComplete(std::function<void()> f) { onComplete_ = std::move(f); }
  void setOnUpdate(std::function<void()> f) { onUpdate_ = std::move(f); }
  void setOnPlay(std::function<void()> f) { onPlay_ = std::move(f); }

  // Group machinery: the state at a local time (before 0: not started; beyond the duration:
  // finished), and back to the state before the start.
  void update(double localTime);
  void reset();

 protected:
  // When the local time first reaches 0 (a property tween reads its start values here).
  virtual void onStart() {}
  // Sets the state at a local time within 0..duration.
  virtual void apply(double localTime) = 0;
  virtual void onReset() {}

 private:
  friend class TweenEngine;
  // Advances a playing tween by its engine; returns false once it has finished.
  bool advance(double seconds);

  TweenEngine* engine_;
  bool playing_ = false;
  bool started_ = false;
  bool done_ = false;
  double position_ = 0;
  std::function<void()> onComplete_;
  std::function<void()> onUpdate_;
  std::function<void()> onPlay_;
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace runtime::tween
