#pragma once

#include <functional>
#include <memory>

#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/tween/Tween.h"

namespace vesk::display {

// The modal "busy" sheet of the overlay layer: a transparent sheet over the whole stage that
// takes every touch, with a red progress line under the header. It keeps itself on top of
// whatever is added to the stage later, under an open alert only.
class Loading : public runtime::display::Sprite {
 public:
  static std::shared_ptr<Loading> getInstance();
  static void resetInstance();

  static void show();
  // Also switches the global touch on again.
  static void hide(std::function<void()> callback = nullptr);
  // Clamped to 0..1; reset to 0 whenever the overlay is added to a stage.
  static double progress();
  static void setProgress(double value);

  Loading();
  ~Loading() override;

  const std::shared_ptr<runtime::display::Shape>& line() const { return _line; }

 private:
  void build();
  void stopAnimation();
  void keepOnTop(runtime::events::Event& e);
  void keepOnTop();

  std::shared_ptr<runtime::display::Shape> _sheet;
  std::shared_ptr<runtime::display::Shape> _line;
  runtime::events::Listener _addedToStage;
  runtime::events::Listener _anythingAdded;
  std::weak_ptr<runtime::events::EventDispatcher> _watchedStage;
  runtime::tween::TweenPtr _animation;
  double _progress = 0;
  bool _built = false;
};

}  // namespace vesk::display
