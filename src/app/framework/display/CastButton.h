#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/framework/display/FlexibleButton.h"
#include "app/framework/impl/ICast.h"
#include "runtime/display/Quad.h"
#include "runtime/events/TouchEvent.h"
#include "runtime/geom/Point.h"

namespace vesk::framework::display {

// The app's touch button: reports begin, move, stationary and end of one tracked finger,
// may take touches on an invisible margin around its picture, and does not count a tap
// after a drag of more than 80 units along either axis.
class CastButton : public FlexibleButton, public impl::ICast {
 public:
  static constexpr double TAP_GUARD = 80;
  using Callback = std::function<void(CastButton&)>;

  CastButton(std::shared_ptr<runtime::display::Texture> upState, std::string text = "",
             std::shared_ptr<runtime::display::Texture> downState = nullptr, double padding = 0);
  ~CastButton() override;

  void create() override {}
  void destroy() override {}
  command::CommandPtr atAddedCommand() override { return nullptr; }
  command::CommandPtr atRemovedCommand() override { return nullptr; }

  Callback onTouchBegin;
  Callback onTouchAndMove;
  Callback onTouchStationary;
  Callback onTouchEnd;
  Callback onTriggered;

  bool isTouch() const { return _isTouch; }
  const runtime::geom::Point& touchBeginPoint() const { return _touchBeginPoint; }
  const runtime::geom::Point& touchPoint() const { return _touchPoint; }
  const runtime::geom::Point& deltaPoint() const { return _deltaPoint; }
  double moveSumX() const { return _sumX; }
  double moveSumY() const { return _sumY; }
  bool smoothing() const { return background()->smoothing(); }
  void setSmoothing(bool smoothing) { background()->setSmoothing(smoothing); }

  // Switching touch off during a tracked touch ends the tracking at once.
  void setTouchable(bool touchable);
  void setProperty(std::string_view name, double value) override;

  void dispose() override;

 private:
  void onOwnTouch(runtime::events::TouchEvent& event);
  void onStageTouch(runtime::events::TouchEvent& event);
  void endTracking();
  void watchStage(bool on);

  std::shared_ptr<runtime::display::Quad> _paddingQuad;
  bool _isTouch = false;
  int _touchId = -1;
  runtime::geom::Point _touchBeginPoint, _touchPoint, _deltaPoint;
  double _sumX = 0, _sumY = 0;
  runtime::events::Listener _touchListener, _stageListener, _triggeredListener, _removedListener;
  std::weak_ptr<runtime::events::EventDispatcher> _watched;
};

}  // namespace vesk::framework::display
