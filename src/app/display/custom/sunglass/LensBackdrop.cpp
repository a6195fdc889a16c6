/*
 * Draws the committed lens print and its veil in display size, and puts the lens mask on a canvas
 * or takes it off. It holds no state: the caller keeps the mask that attachMask returns and gives
 * it back to detachMask.
 */
#include "app/display/custom/sunglass/LensBackdrop.h"

#include "app/Vesk.h"
#include "app/core/display/PrintArea.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace vesk::display::custom::sunglass {

using runtime::geom::Matrix;

void LensBackdrop::draw(runtime::display::Graphics& g) {
  auto custom = Vesk::model().custom();
  drawLayer(g, custom->getActiveFixData());
  const double s = custom->outputToContentScale();
  // Drawn after the print, since it has to lie over it to make it pale.
  g.beginFill(0xFFFFFF, 0.5);
  g.drawRect(0, 0, custom->outputWidth() * s, custom->outputHeight() * s);
  g.endFill();
}

void LensBackdrop::drawLayer(runtime::display::Graphics& g, const std::shared_ptr<runtime::bitmap::BitmapData>& layer) {
  if (!layer) return;
  auto custom = Vesk::model().custom();
  const double s = custom->outputToContentScale();
  // Bitmap and rectangle share one scale: at 0.5, a layer 800 wide fills 400.
  g.beginBitmapFill(layer, Matrix(s, 0, 0, s, 0, 0), false, true);
  g.drawRect(0, 0, layer->width() * s, layer->height() * s);
  g.endFill();
}

std::shared_ptr<runtime::display::DisplayObject> LensBackdrop::attachMask(runtime::display::Sprite& canvas) {
  auto mask = core::display::PrintArea::createMask();
  mask->setScale(Vesk::model().custom()->outputToContentScale());
  // The canvas should already have a parent, or the mask is set without being added to the display
  // tree.
  if (auto p = canvas.parent()) p->addChild(mask);
  canvas.setMask(mask);
  return mask;
}

void LensBackdrop::detachMask(runtime::display::Sprite& canvas, std::shared_ptr<runtime::display::DisplayObject>& mask) {
  canvas.setMask(nullptr);
  if (mask) mask->removeFromParent();
  // Empties the caller's own pointer, so a second call finds no mask to remove.
  mask.reset();
}

}  // namespace vesk::display::custom::sunglass
