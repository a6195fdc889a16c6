#include "app/scenes/custom/CustomCast.h"

#include "app/Vesk.h"
#include "app/core/display/UserInterfaceContainer.h"
#include "app/display/custom/CustomPreviewButton.h"
#include "app/display/custom/CustomSlider.h"
#include "app/display/custom/CustomZoomButton.h"
#include "app/events/View3dEvent.h"
#include "app/framework/command/AddChild.h"
#include "app/framework/command/Func.h"
#include "app/framework/command/RemoveChild.h"
#include "app/framework/command/list/SerialList.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/view3d/View3dModel.h"

namespace vesk::scenes::custom {

using framework::command::AddChild;
using framework::command::Func;
using framework::command::RemoveChild;
using framework::command::list::SerialList;

CustomCast::CustomCast() {
  _showStartHandler = framework::models::makeHandler([this] { setControlsVisible(false); });
  _hideCompleteHandler = framework::models::makeHandler([this] { setControlsVisible(true); });
  // The editor's own back does nothing: each tool screen handles it.
  onTrigerdBack = [] {};
}

CustomCast::~CustomCast() { listen(false); }

void CustomCast::create() {
  VeskCast::create();
  const double top = Vesk::headerHeight();
  _slider = std::make_shared<display::custom::CustomSlider>();
  _slider->setPosition(240, top + 32);
  _zoomButton = std::make_shared<display::custom::CustomZoomButton>();
  _zoomButton->setPosition(886, top + 72);
  _zoomButton->setName("_zoomButton");
  _previewButton = std::make_shared<display::custom::CustomPreviewButton>();
  _previewButton->setPosition(74, top + 76);
  _previewButton->setName("_previewButton");
}

void CustomCast::destroy() {
  listen(false);
  VeskCast::destroy();
  _slider.reset();
  _zoomButton.reset();
  _previewButton.reset();
}

void CustomCast::listen(bool on) {
  if (on == _listening) return;
  auto custom = Vesk::model().custom();
  if (!custom || !custom->view3d()) return;
  auto view3d = custom->view3d();
  if (on) {
    view3d->add(events::View3dEvent::SHOW_ANIMATION_START, _showStartHandler);
    view3d->add(events::View3dEvent::HIDE_ANIMATION_COMPLETE, _hideCompleteHandler);
  } else {
    view3d->remove(events::View3dEvent::SHOW_ANIMATION_START, _showStartHandler);
    view3d->remove(events::View3dEvent::HIDE_ANIMATION_COMPLETE, _hideCompleteHandler);
  }
  _listening = on;
}

void CustomCast::setControlsVisible(bool visible) {
  // The slider's own visibility follows the zoom state; only the buttons are hidden here.
  for (auto* control : {static_cast<runtime::display::DisplayObject*>(_zoomButton.get()),
                        static_cast<runtime::display::DisplayObject*>(_previewButton.get())})
    if (control) control->setVisible(visible);
}

framework::command::CommandPtr CustomCast::atAddedCommand() {
  auto ui = Vesk::customUserInterfaceContainer();
  return std::make_shared<SerialList>(VeskCast::atAddedCommand(), std::make_shared<Func>([this] {
                                        if (auto custom = Vesk::model().custom())
                                          custom->setState(::vesk::models::custom::CustomModel::STATE_STANDBY);
                                        listen(true);
                                      }),
                                      std::make_shared<AddChild>(ui, _slider),
                                      std::make_shared<AddChild>(ui, _zoomButton),
                                      std::make_shared<AddChild>(ui, _previewButton));
}

framework::command::CommandPtr CustomCast::atRemovedCommand() {
  listen(false);
  return std::make_shared<SerialList>(VeskCast::atRemovedCommand(), std::make_shared<RemoveChild>(_slider),
                                      std::make_shared<RemoveChild>(_zoomButton),
                                      std::make_shared<RemoveChild>(_previewButton));
}

}  // namespace vesk::scenes::custom
