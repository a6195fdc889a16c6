#pragma once

#include <memory>
#include <string>

#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/tween/Tween.h"

namespace vesk::display {

// Makes a list sprite of the overlay layer scroll by dragging: clips it to a window, moves it
// with the finger after a 16-pixel dead zone, lets it coast and spring back past its ends, and
// draws the red scroll bar. It works on the content it is given and two shapes it puts in the
// content's parent; the window's top is where the content stands when the helper is made.
class ScrollHelper {
 public:
  static constexpr const char* AUTO = "auto";
  static constexpr const char* NONE = "none";
  static constexpr const char* SHOW = "show";

  static constexpr double LOCK_DISTANCE = 16;
  static constexpr double TAP_DISTANCE = 4;
  static constexpr int COAST_FRAMES = 60;

  ScrollHelper(std::shared_ptr<runtime::display::Sprite> content, std::string scrollBarMode = AUTO);
  ~ScrollHelper();
  ScrollHelper(const ScrollHelper&) = delete;
  ScrollHelper& operator=(const ScrollHelper&) = delete;

  double width() const { return _width; }
  void setWidth(double width);
  double height() const { return _height; }
  void setHeight(double height);
  bool scrollEnabled() const { return _scrollEnabled; }
  void setScrollEnabled(bool enabled) { _scrollEnabled = enabled; }

  // Places the bar for the content's current position.
  void updateScrollBar();
  void dispose();

  const std::shared_ptr<runtime::display::Shape>& scrollBar() const { return _bar; }
  const std::shared_ptr<runtime::display::Shape>& maskShape() const { return _mask; }
  double speed() const { return _v; }
  bool isPressed() const { return _pressed; }
  bool isRunning() const { return _running; }
  double lowerBound() const;

 private:
  void redraw();
  void onPress(runtime::events::Event& e);
  void onMove(runtime::events::Event& e);
  void onRelease(runtime::events::Event& e);
  void onFrame();
  void startFrames();
  void stopFrames();
  void fadeBar(double alpha, double seconds);
  double pointerY(runtime::events::Event& e) const;
  double barLength() const;

  std::weak_ptr<runtime::display::Sprite> _content;
  std::weak_ptr<runtime::events::EventDispatcher> _stage;
  std::shared_ptr<runtime::display::Shape> _mask;
  std::shared_ptr<runtime::display::Shape> _bar;
  std::string _mode;
  double _top = 0;
  double _left = 0;
  double _width = 100;
  double _height = 100;
  double _contentHeight = 0;
  bool _scrollEnabled = true;
  bool _pressed = false;
  bool _locked = false;
  double _pressY = 0;
  double _refY = 0;
  double _v = 0;
  int _countdown = 0;
  bool _running = false;
  bool _disposed = false;
  runtime::events::Listener _pressListener, _moveListener, _releaseListener, _frameListener;
  runtime::tween::TweenPtr _barTween;
  runtime::tween::TweenPtr _touchTween;
};

}  // namespace vesk::display
