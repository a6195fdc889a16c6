/*
 * Supplies the pen tool's part of the lens screen flow: the lines live in the paint model's
 * bitmap, compose() draws that bitmap into the edit print, and the layer is emptied after a commit
 * or a confirmed back.
 */
#include "app/casts/custom/sunglass/paint/PaintCast.h"

#include "app/Vesk.h"
#include "app/display/custom/sunglass/paint/PaintCanvasSprite.h"
#include "app/display/custom/sunglass/paint/PaintTool.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/sunglass/SunglassPaintModel.h"

namespace vesk::casts::custom::sunglass::paint {

using display::custom::sunglass::paint::PaintTool;

std::shared_ptr<PaintTool> PaintCast::tool() const { return std::dynamic_pointer_cast<PaintTool>(bar()); }

void PaintCast::compose() {
  auto custom = Vesk::model().custom();
  // The bitmap is drawn with a factor of 1, unlike the photo and text canvases, which are passed
  // contentToOutputScale().
  custom->drawBitmapData(*custom->sunglassPaint()->bitmapData(), 1);
}

std::shared_ptr<core::display::DisposableSprite> PaintCast::makeBar() { return std::make_shared<PaintTool>(); }

// Needs the bar that create() made; tool() is null without it.
framework::command::CommandPtr PaintCast::hideBar() { return tool()->getHideTween(); }

std::shared_ptr<runtime::display::DisplayObject> PaintCast::canvas() {
  return display::custom::sunglass::paint::PaintCanvasSprite::getInstance();
}

void PaintCast::afterCommit() { Vesk::model().custom()->sunglassPaint()->clearLayer(); }

void PaintCast::onLeave() { Vesk::model().custom()->sunglassPaint()->clearLayer(); }

}  // namespace vesk::casts::custom::sunglass::paint
