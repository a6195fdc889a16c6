/*
 * Turns a press, drag and release on the stage into one straight stroke in the paint model's
 * bitmap. Going onto the stage draws the backdrop, adds the mask and starts listening; leaving it
 * undoes all three. Stage events are converted to local coordinates and passed to press, move and
 * release, which share one Line as preview. On release that same Line is drawn into the bitmap,
 * scaled to output size, and then emptied.
 */
#include "app/display/custom/sunglass/paint/PaintCanvasSprite.h"

#include "app/Vesk.h"
#include "app/core/display/PressRule.h"
#include "app/datas/custom/collaboration/PsGroupData.h"
#include "app/display/custom/sunglass/LensBackdrop.h"
#include "app/display/custom/sunglass/paint/Line.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/normal/CollaborationModel.h"
#include "app/models/custom/sunglass/SunglassPaintModel.h"
#include "app/models/custom/view3d/View3dModel.h"
#include "runtime/display/Stage.h"
#include "runtime/events/Event.h"
#include "runtime/events/MouseEvent.h"

namespace vesk::display::custom::sunglass::paint {

using runtime::events::MouseEvent;
using runtime::geom::Matrix;

std::shared_ptr<PaintCanvasSprite> PaintCanvasSprite::getInstance() {
  static std::shared_ptr<PaintCanvasSprite> s = std::make_shared<PaintCanvasSprite>();
  return s;
}

PaintCanvasSprite::PaintCanvasSprite() : _line(std::make_shared<Line>()) {
  _addedListener = runtime::events::makeListener([this](runtime::events::Event&) { onAdded(); });
  _removedListener = runtime::events::makeListener([this](runtime::events::Event&) { onRemoved(); });
  _downListener = runtime::events::makeListener([this](runtime::events::Event& e) { onStage(e, 0); });
  _moveListener = runtime::events::makeListener([this](runtime::events::Event& e) { onStage(e, 1); });
  _upListener = runtime::events::makeListener([this](runtime::events::Event& e) { onStage(e, 2); });
  addEventListener(runtime::events::Event::ADDED_TO_STAGE, _addedListener);
  addEventListener(runtime::events::Event::REMOVED_FROM_STAGE, _removedListener);
}

PaintCanvasSprite::~PaintCanvasSprite() { onRemoved(); }

// A repeated add first tears down the earlier showing, so the stage listeners and the mask are
// never doubled.
void PaintCanvasSprite::onAdded() {
  if (_shown) onRemoved();
  _shown = true;
  auto& g = graphics();
  g.clear();
  LensBackdrop::draw(g);
  LensBackdrop::drawLayer(g, Vesk::model().custom()->sunglassPaint()->bitmapData());
  if (auto group = Vesk::model().collaboration()->tempPsGroupData())
    LensBackdrop::drawLayer(g, group->copyrightBitmapData());
  _mask = LensBackdrop::attachMask(*this);
  if (auto stage = Vesk::stage()) {
    stage->addEventListener(MouseEvent::MOUSE_DOWN, _downListener);
    stage->addEventListener(MouseEvent::MOUSE_MOVE, _moveListener);
    stage->addEventListener(MouseEvent::MOUSE_UP, _upListener);
    // The stage is remembered so that onRemoved takes the listeners off the very one that got
    // them, and weakly so that the canvas does not keep it alive.
    _listenedStage = stage;
  }
}

// Also called from the destructor and from onAdded; the flag makes a second call do nothing. A
// stroke still in progress is thrown away, not drawn into the layer.
void PaintCanvasSprite::onRemoved() {
  if (!_shown) return;
  _shown = false;
  graphics().clear();
  _line->clear();
  _line->removeFromParent();
  _pressed = false;
  if (auto stage = _listenedStage.lock()) {
    stage->removeEventListener(MouseEvent::MOUSE_DOWN, _downListener);
    stage->removeEventListener(MouseEvent::MOUSE_MOVE, _moveListener);
    stage->removeEventListener(MouseEvent::MOUSE_UP, _upListener);
  }
  _listenedStage.reset();
  LensBackdrop::detachMask(*this, _mask);
}

void PaintCanvasSprite::onStage(runtime::events::Event& e, int phase) {
  auto* me = dynamic_cast<MouseEvent*>(&e);
  if (!me || core::display::PressRule::ignoresPrimary()) return;
  const auto local = globalToLocal({me->stageX(), me->stageY()});
  if (phase == 0) press(local.x, local.y);
  else if (phase == 1) move(local.x, local.y);
  else release(local.x, local.y);
}

// A stroke cannot start while the view is sliding, the 3D view is showing or a panel is open. In
// those cases no start point is set, which is how release later knows there is nothing to draw.
void PaintCanvasSprite::press(double x, double y) {
  auto custom = Vesk::model().custom();
  if (!_shown || custom->isSliding || custom->view3d()->isShowing() || custom->panelShowing()) return;
  _pressed = true;
  _line->setP0(x, y);
  // The line is still invisible here, as it has a start but no end until the first move or the
  // release.
  addChild(_line);
}

void PaintCanvasSprite::move(double x, double y) {
  if (Vesk::model().custom()->isSliding || !_pressed) return;
  _line->setP1(x, y);
}

void PaintCanvasSprite::release(double x, double y) {
  _pressed = false;
  if (!_shown) return;
  _line->setP1(x, y);
  // The stage reports every release, including ones whose press was refused. Those have an end
  // point but no start, so they leave the bitmap alone.
  if (_line->hasP0()) {
    auto custom = Vesk::model().custom();
    const double s = custom->contentToOutputScale();
    // The matrix takes design units to bitmap pixels and scales the width too. With a scale of 2,
    // a "regular" stroke from (100, 50) starts at (200, 100) and is 60 pixels wide.
    custom->sunglassPaint()->bitmapData()->draw(*_line, Matrix(s, 0, 0, s, 0, 0), true);
  }
  _line->clear();
  _line->removeFromParent();
}

}  // namespace vesk::display::custom::sunglass::paint
