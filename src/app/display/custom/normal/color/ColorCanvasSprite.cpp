/*
 * Shows the filter model's bitmap scaled to content units and floods that bitmap with the colour
 * model's colour. Arrival on the stage builds the drawing, overlay and mask and subscribes to the
 * colour events; departure undoes all of it. Later colour events only rewrite the bitmap's pixels
 * through fill(), without touching the sprite's graphics.
 */
#include "app/display/custom/normal/color/ColorCanvasSprite.h"

#include "app/Vesk.h"
#include "app/core/display/PrintArea.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/normal/ColorModel.h"
#include "app/models/custom/normal/FilterModel.h"
#include "runtime/events/Event.h"

namespace vesk::display::custom::normal::color {

using models::custom::normal::ColorModel;
using runtime::geom::Matrix;

namespace {
std::shared_ptr<ColorCanvasSprite>& instance() {
  static std::shared_ptr<ColorCanvasSprite> s;
  return s;
}
}  // namespace

std::shared_ptr<ColorCanvasSprite> ColorCanvasSprite::getInstance() {
  if (!instance()) instance() = std::make_shared<ColorCanvasSprite>();
  return instance();
}

void ColorCanvasSprite::resetInstance() {
  // Detached first, because a parent would otherwise still show the old sprite after the shared
  // reference is dropped.
  if (auto& s = instance()) s->removeFromParent();
  instance().reset();
}

ColorCanvasSprite::ColorCanvasSprite() {
  _fillHandler = framework::models::makeHandler([this] { fill(); });
  _addedListener = runtime::events::makeListener([this](runtime::events::Event&) { onAdded(); });
  _removedListener = runtime::events::makeListener([this](runtime::events::Event&) { onRemoved(); });
  addEventListener(runtime::events::Event::ADDED_TO_STAGE, _addedListener);
  addEventListener(runtime::events::Event::REMOVED_FROM_STAGE, _removedListener);
}

ColorCanvasSprite::~ColorCanvasSprite() { onRemoved(); }

void ColorCanvasSprite::onAdded() {
  // A second arrival without a departure tears down first, so handlers, overlay and mask are not
  // doubled.
  if (_shown) onRemoved();
  _shown = true;
  auto custom = Vesk::model().custom();
  auto layer = custom->filter()->bitmapData();
  const double s = custom->outputToContentScale();
  graphics().clear();
  graphics().beginBitmapFill(layer, Matrix(s, 0, 0, s, 0, 0), false, true);
  graphics().drawRect(0, 0, layer->width() * s, layer->height() * s);
  graphics().endFill();
  custom->color()->add(ColorModel::COLOR_UPDATE_COLOR, _fillHandler);
  custom->color()->add(ColorModel::COLOR_UPDATE_PATTERN, _fillHandler);
  _padding = core::display::PrintArea::createPadding();
  _padding->setScale(s);
  addChild(_padding);
  _mask = core::display::PrintArea::createMask();
  _mask->setScale(s);
  setMask(_mask);
  // The mask becomes a sibling, not a child, so it does not leave with this sprite and onRemoved()
  // has to detach it.
  if (auto p = parent()) p->addChildAt(_mask, 0);
  fill();
}

void ColorCanvasSprite::onRemoved() {
  // Lets the event and the destructor both call this; the second call finds nothing to do.
  if (!_shown) return;
  _shown = false;
  if (_padding) _padding->removeFromParent();
  _padding.reset();
  graphics().clear();
  setMask(nullptr);
  if (_mask) _mask->removeFromParent();
  _mask.reset();
  if (auto custom = Vesk::model().custom()) {
    custom->color()->remove(ColorModel::COLOR_UPDATE_COLOR, _fillHandler);
    custom->color()->remove(ColorModel::COLOR_UPDATE_PATTERN, _fillHandler);
  }
}

void ColorCanvasSprite::fill() {
  auto custom = Vesk::model().custom();
  auto layer = custom->filter()->bitmapData();
  // The OR forces full alpha: colour 0x336699 is written as 0xFF336699.
  layer->fillRect(layer->rect(), 0xFF000000u | custom->color()->color());
}

}  // namespace vesk::display::custom::normal::color
