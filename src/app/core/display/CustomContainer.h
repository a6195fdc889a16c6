#pragma once

#include <memory>

#include "app/framework/models/AbstractModel.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/tween/Tween.h"

namespace vesk::core::display {

// The editor's canvas container on the classic list (Vesk::customContainer()): holds the tool
// canvases (at index 0) under the print-area outline, clipped below the header, and places
// and scales the print for the editor state. Its horizontal position is a logical x plus a
// margin that centres the print; "x" and "margin" are also properties by name, for tweens.
class CustomContainer : public runtime::display::Sprite {
 public:
  static constexpr double MARGIN_RATE = 0.05;

  CustomContainer();
  ~CustomContainer() override;

  // The logical x (what everyone reads and writes); shown at x + margin.
  double x() const { return _x; }
  void setX(double value);
  double margin() const { return _margin; }
  void setMargin(double value);
  const std::shared_ptr<runtime::display::DisplayObject>& guide() const { return _guide; }
  const std::shared_ptr<runtime::display::Shape>& maskShape() const { return _mask; }

  void setProperty(std::string_view name, double value) override;
  double getProperty(std::string_view name) const override;

 private:
  void place();
  void placeAnimated();
  void show();
  void hide();
  void applyX();
  void onAdded();
  void onAddedToStage();
  void onRemovedFromStage();

  double _x = 0;
  double _margin = 0;
  std::shared_ptr<runtime::display::Shape> _mask;
  std::shared_ptr<runtime::display::DisplayObject> _guide;
  runtime::tween::TweenPtr _tween;
  std::weak_ptr<framework::models::AbstractModel> _custom;
  std::weak_ptr<framework::models::AbstractModel> _view3d;
  framework::models::Handler _positionHandler;
  framework::models::Handler _stateHandler;
  framework::models::Handler _showStartHandler;
  framework::models::Handler _hideCompleteHandler;
  runtime::events::Listener _addedListener;
  runtime::events::Listener _addedToStageListener;
  runtime::events::Listener _removedFromStageListener;
};

}  // namespace vesk::core::display
