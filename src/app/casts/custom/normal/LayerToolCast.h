#pragma once

#include <memory>

#include "app/core/casts/VeskCast.h"
#include "app/framework/models/AbstractModel.h"

namespace vesk::core::display {
class DisposableSprite;
}

namespace vesk::casts::custom::normal {

// A screen that draws into the paint layer (the paint and stamp screens): composes the layer
// into the working print on OK (unless a sheet is open) and on the 3D preview, places its
// canvas and its tool bar.
class LayerToolCast : public core::casts::VeskCast {
 public:
  LayerToolCast();
  ~LayerToolCast() override;

  void create() override;
  void destroy() override;
  framework::command::CommandPtr atAddedCommand() override;
  framework::command::CommandPtr atRemovedCommand() override;

  const std::shared_ptr<core::display::DisposableSprite>& bar() const { return _bar; }
  void compose();

 protected:
  virtual void offerTutorial() {}
  virtual std::shared_ptr<core::display::DisposableSprite> makeBar() = 0;
  virtual framework::command::CommandPtr hideBar() = 0;
  virtual std::shared_ptr<runtime::display::DisplayObject> canvas() = 0;
  // What follows the bar's addition.
  virtual framework::command::CommandPtr afterBarAdded() { return nullptr; }

 private:
  std::shared_ptr<core::display::DisposableSprite> _bar;
  framework::models::Handler _composeHandler;
  bool _listening = false;
};

}  // namespace vesk::casts::custom::normal
