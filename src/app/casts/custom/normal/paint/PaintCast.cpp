/*
 * Supplies the paint tool bar, the paint canvas and the paint tutorial through the virtual hooks
 * of LayerToolCast.
 */
#include "app/casts/custom/normal/paint/PaintCast.h"

#include "app/display/custom/normal/paint/PaintCanvasSprite.h"
#include "app/display/custom/normal/paint/PaintTool.h"
#include "app/display/tutorial/PaintTutorial.h"

namespace vesk::casts::custom::normal::paint {

using display::custom::normal::paint::PaintTool;

// Null when bar() is empty or holds something other than a PaintTool.
std::shared_ptr<PaintTool> PaintCast::tool() const { return std::dynamic_pointer_cast<PaintTool>(bar()); }

void PaintCast::offerTutorial() { display::tutorial::PaintTutorial().appendToStage(); }

std::shared_ptr<core::display::DisposableSprite> PaintCast::makeBar() { return std::make_shared<PaintTool>(); }

// Needs the bar from makeBar() to be in place, since the result of tool() is dereferenced.
framework::command::CommandPtr PaintCast::hideBar() { return tool()->getHideTween(); }

std::shared_ptr<runtime::display::DisplayObject> PaintCast::canvas() {
  return display::custom::normal::paint::PaintCanvasSprite::getInstance();
}

}  // namespace vesk::casts::custom::normal::paint
