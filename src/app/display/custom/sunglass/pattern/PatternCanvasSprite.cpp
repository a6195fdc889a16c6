/*
 * Lets the user place one collaboration pattern over the lens print and draws the result into a
 * bitmap. On the stage it stacks a transparent touch cover, a backdrop of the committed and
 * collaboration layers, the masked pattern container and a padding on top. When the collaboration
 * model reports a pattern as loaded, the chosen one replaces the pattern in the container. Leaving
 * the stage stops touch handling and discards the pattern, so drawInto has to be called before
 * that.
 */
#include "app/display/custom/sunglass/pattern/PatternCanvasSprite.h"

#include "app/Vesk.h"
#include "app/core/display/PrintArea.h"
#include "app/datas/custom/collaboration/PatternData.h"
#include "app/datas/custom/collaboration/PsGroupData.h"
#include "app/display/custom/DragFrame.h"
#include "app/display/custom/sunglass/LensBackdrop.h"
#include "app/display/custom/sunglass/pattern/CollaborationPattern.h"
#include "app/display/custom/sunglass/pattern/PatternContainer.h"
#include "app/events/VeskEvent.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/normal/CollaborationModel.h"
#include "runtime/events/Event.h"

namespace vesk::display::custom::sunglass::pattern {

using events::VeskEvent;
using runtime::geom::Matrix;

namespace {
// Returned by reference so that getInstance can fill the empty pointer on its first call.
std::shared_ptr<PatternCanvasSprite>& instance() {
  // Never destroyed: its draggable must not outlive the registry of draggables at exit.
  static auto* s = new std::shared_ptr<PatternCanvasSprite>();
  return *s;
}
}  // namespace

std::shared_ptr<PatternCanvasSprite> PatternCanvasSprite::getInstance() {
  if (!instance()) instance() = std::make_shared<PatternCanvasSprite>();
  return instance();
}

PatternCanvasSprite::PatternCanvasSprite() : _container(std::make_shared<PatternContainer>()) {
  _container->setMask(core::display::PrintArea::createMaskByPart("inner_left"));
  _addedListener = runtime::events::makeListener([this](runtime::events::Event& e) {
    // Only the canvas's own arrival counts; an event aimed at another object must not rebuild the
    // layers.
    if (e.target() == this) onAdded();
  });
  _removedListener = runtime::events::makeListener([this](runtime::events::Event& e) {
    if (e.target() == this) onRemoved();
  });
  addEventListener(runtime::events::Event::ADDED_TO_STAGE, _addedListener);
  addEventListener(runtime::events::Event::REMOVED_FROM_STAGE, _removedListener);
  _loadHandler = framework::models::makeHandler([this] { placeChosen(); });
}

PatternCanvasSprite::~PatternCanvasSprite() { listen(false); }

bool PatternCanvasSprite::hasPatternInnerLeft() const { return _container->hasPattern(); }

void PatternCanvasSprite::showPadding() {
  if (_backdrop) _backdrop->setVisible(true);
  if (_padding) _padding->setVisible(true);
}

void PatternCanvasSprite::hidePadding() {
  if (_backdrop) _backdrop->setVisible(false);
  if (_padding) _padding->setVisible(false);
}

// The pattern is held both here and in the container, so both have to let go of it.
void PatternCanvasSprite::clear() {
  _pattern.reset();
  _container->clear();
}

// The backdrop and the padding are hidden for the draw, or the print beneath and the border would
// be copied into the target along with the pattern. The touch cover can stay, as its fill has zero
// alpha. Both are shown again afterwards, whatever their state was before.
void PatternCanvasSprite::drawInto(runtime::bitmap::BitmapData& target) {
  const double s = Vesk::model().custom()->contentToOutputScale();
  hidePadding();
  target.draw(*this, Matrix(s, 0, 0, s, 0, 0), true);
  showPadding();
}

// Without a set, a pattern at the set's index or loaded data, it returns early and the pattern
// already placed stays. The old one is cleared only once its successor is ready to be built.
void PatternCanvasSprite::placeChosen() {
  auto set = Vesk::model().collaboration()->tempPsGroupData();
  if (!set) return;
  auto data = set->getPatternAt(set->index());
  if (!data || !data->loaded()) return;
  clear();
  _pattern = std::make_shared<CollaborationPattern>(data);
  _container->setPattern(_pattern);
}

void PatternCanvasSprite::listen(bool on) {
  _subscriptions.clear();
  if (on) _subscriptions.add(Vesk::model().collaboration(), VeskEvent::COLLABORATION_PATTERN_DETAIL_LOAD_COMPLETE, _loadHandler);
}

void PatternCanvasSprite::onAdded() {
  // A repeated add undoes the earlier showing first, so subscriptions, touch handling and padding
  // are not set up twice.
  if (_onStage) onRemoved();
  _onStage = true;
  listen(true);
  auto& global = Vesk::model();
  auto custom = global.custom();
  const double s = custom->outputToContentScale();

  // A transparent cover of the print: a finger anywhere on it drives the pattern.
  graphics().clear();
  graphics().beginFill(0xFFFFFF, 0);
  // The output size is brought to design units: at a scale of 0.5, an output 1000 wide gives a
  // cover 500 wide.
  graphics().drawRect(0, 0, custom->outputWidth() * s, custom->outputHeight() * s);
  graphics().endFill();

  // The committed print and the collaboration layer, both live, without the veil.
  if (!_backdrop) _backdrop = std::make_shared<runtime::display::Shape>();
  _backdrop->graphics().clear();
  LensBackdrop::drawLayer(_backdrop->graphics(), custom->getActiveFixData());
  LensBackdrop::drawLayer(_backdrop->graphics(), global.collaboration()->tempBitmapData());
  // The backdrop is reused between showings but its mask is made anew, so the previous mask has to
  // go first.
  if (_backdropMask) _backdropMask->removeFromParent();
  _backdropMask = core::display::PrintArea::createMask();
  _backdropMask->setScale(s);
  _backdropMask->setTouchable(false);
  _backdrop->setMask(_backdropMask);
  // The backdrop, its mask and the padding take no touches, which leaves them to the cover and the
  // pattern.
  _backdrop->setTouchable(false);
  _backdrop->setVisible(true);
  addChild(_backdrop);

  addChild(_container);

  _padding = core::display::PrintArea::createPadding();
  _padding->setScale(s);
  _padding->setAlpha(0.9);
  _padding->setTouchable(false);
  // Added last so that it lies over the pattern as well as the print.
  addChild(_padding);

  _touch.addTo(*this);
}

// The flag makes a second call harmless. The backdrop is kept for the next onAdded to redraw,
// while the padding is dropped because a new one is created each time.
void PatternCanvasSprite::onRemoved() {
  if (!_onStage) return;
  _onStage = false;
  listen(false);
  _touch.stop();
  clear();
  _container->removeFromParent();
  if (_padding) _padding->removeFromParent();
  _padding.reset();
}

}  // namespace vesk::display::custom::sunglass::pattern
