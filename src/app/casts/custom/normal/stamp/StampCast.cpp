/*
 * Supplies the stamp tool bar and the stamp canvas through the hooks of LayerToolCast, with a
 * short wait after the bar.
 */
#include "app/casts/custom/normal/stamp/StampCast.h"

#include "app/display/custom/normal/stamp/StampCanvasSprite.h"
#include "app/display/custom/normal/stamp/StampTool.h"
#include "app/framework/command/Wait.h"

namespace vesk::casts::custom::normal::stamp {

using display::custom::normal::stamp::StampTool;

// Null unless the current bar is a StampTool, so hideBar() needs makeBar()'s bar in place.
std::shared_ptr<StampTool> StampCast::tool() const { return std::dynamic_pointer_cast<StampTool>(bar()); }

std::shared_ptr<core::display::DisposableSprite> StampCast::makeBar() { return std::make_shared<StampTool>(); }

framework::command::CommandPtr StampCast::hideBar() { return tool()->getHideTween(); }

std::shared_ptr<runtime::display::DisplayObject> StampCast::canvas() {
  return display::custom::normal::stamp::StampCanvasSprite::getInstance();
}

// Holds the sequence for 0.2 seconds once the bar is added.
framework::command::CommandPtr StampCast::afterBarAdded() { return std::make_shared<framework::command::Wait>(0.2); }

}  // namespace vesk::casts::custom::normal::stamp
