#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/text/TextField.h"
#include "runtime/tween/Tween.h"

namespace vesk::display {

// The app's one modal message box on the overlay layer: a red rounded panel over a dimmed
// screen with a title, a message and one button or a yes/no pair. Callers normally go through
// Vesk::model().alert() and yesNoAlert(), which refuse a second alert while one shows; the
// widget itself keeps no queue (a show while open replaces its texts and callbacks).
class VeskAlert : public runtime::display::Sprite {
 public:
  using Callback = std::function<void()>;

  static constexpr double PANEL_WIDTH = 910;
  static constexpr double PADDING = 60;
  static constexpr double SPACE = 20;

  static std::shared_ptr<VeskAlert> getInstance();
  // Drops the instance (tests).
  static void resetInstance();

  VeskAlert();

  void showAlert(const std::string& title, const std::string& message = "", const std::string& buttonLabel = "OK",
                 Callback positiveCallback = nullptr);
  // Empty labels become strings 012 and 013.
  void showYesNoAlert(const std::string& title, const std::string& message = "",
                      const std::string& positiveButtonLabel = "", const std::string& negativeButtonLabel = "",
                      Callback positiveCallback = nullptr, Callback negativeCallback = nullptr);

  // On a stage.
  bool isShowing() const { return stage() != nullptr; }

  // Pieces, in content units inside the container (read by tests and the layout).
  const std::shared_ptr<runtime::display::Sprite>& container() const { return _container; }
  const std::shared_ptr<runtime::display::Sprite>& panel() const { return _panel; }
  const std::shared_ptr<runtime::text::TextField>& titleField() const { return _title; }
  const std::shared_ptr<runtime::text::TextField>& messageField() const { return _message; }
  const std::shared_ptr<runtime::text::TextField>& labelField() const { return _label; }
  const std::shared_ptr<runtime::text::TextField>& positiveLabelField() const { return _positiveLabel; }
  const std::shared_ptr<runtime::text::TextField>& negativeLabelField() const { return _negativeLabel; }
  const std::shared_ptr<runtime::display::Sprite>& singleArea() const { return _singleArea; }
  const std::shared_ptr<runtime::display::Sprite>& positiveArea() const { return _positiveArea; }
  const std::shared_ptr<runtime::display::Sprite>& negativeArea() const { return _negativeArea; }
  // Separator line y and panel height of the last layout.
  double separatorY() const { return _separatorY; }
  double panelHeight() const { return _panelHeight; }

 private:
  void open(bool yesNo);
  void layout(bool yesNo);
  void drawDim();
  void close();
  void closed();
  void stopAnimation();
  void press(runtime::display::Sprite* area);
  void releaseAll();
  void click(runtime::display::Sprite* area);
  void setTextsAlpha(double alpha);
  void keepOnTop(bool on);

  std::shared_ptr<runtime::display::Shape> _dim;
  std::shared_ptr<runtime::display::Sprite> _container;
  std::shared_ptr<runtime::display::Sprite> _panel;
  std::shared_ptr<runtime::display::Shape> _mask;
  std::shared_ptr<runtime::text::TextField> _title;
  std::shared_ptr<runtime::text::TextField> _message;
  std::shared_ptr<runtime::text::TextField> _label;
  std::shared_ptr<runtime::text::TextField> _positiveLabel;
  std::shared_ptr<runtime::text::TextField> _negativeLabel;
  std::shared_ptr<runtime::display::Shape> _separator;
  std::shared_ptr<runtime::display::Shape> _divider;
  std::shared_ptr<runtime::display::Sprite> _singleArea;
  std::shared_ptr<runtime::display::Sprite> _positiveArea;
  std::shared_ptr<runtime::display::Sprite> _negativeArea;

  runtime::events::Listener _pressListener;
  runtime::events::Listener _clickListener;
  runtime::events::Listener _releaseListener;
  std::weak_ptr<runtime::events::EventDispatcher> _releaseStage;
  runtime::events::Listener _addedListener;
  std::weak_ptr<runtime::display::Stage> _topStage;

  runtime::tween::TweenPtr _animation;
  Callback _positiveCallback;
  Callback _negativeCallback;
  Callback _chosen;
  bool _dimDrawn = false;
  bool _yesNo = false;
  double _x0 = 0;
  double _y0 = 0;
  double _separatorY = 0;
  double _panelHeight = 0;
};

}  // namespace vesk::display
