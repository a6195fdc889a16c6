/*
 * Positions, scales and clips the editor's print according to the custom model. A position update
 * places it at once and a state update moves it by a tween; both work out a margin, a logical x
 * and a y from the header, the edit area and the print height. The tween writes through the named
 * properties, so x and margin run separately and are summed only when passed to the base class.
 * Arrival on the stage attaches the mask, places the print and shows it; departure stops the tween
 * and drops the outline and the mask.
 */
#include "app/core/display/CustomContainer.h"

#include "app/Vesk.h"
#include "app/core/display/PrintArea.h"
#include "app/events/CustomEvent.h"
#include "app/events/View3dEvent.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/EditMode.h"
#include "app/models/custom/view3d/View3dModel.h"
#include "runtime/display/Stage.h"
#include "runtime/events/Event.h"
#include "runtime/tween/Easing.h"
#include "runtime/tween/Tweens.h"

namespace vesk::core::display {

using ::vesk::models::custom::CustomModel;
using runtime::events::Event;
using runtime::tween::Easing;
using runtime::tween::Tweens;

namespace {
constexpr double TWEEN_SECONDS = 0.3;
// At rest after a state change the print sits this many canvas units above the middle.
constexpr double REST_LIFT = 56;
// The lens print (972 units) is narrower than the canvas: the extra margin each side.
constexpr double LENS_EXTRA_MARGIN = 48.6;

// Shuffling counts as zoomed, so both states use the model's own scale and horizontal offset.
bool zoomed(const std::string& state) {
  return state == CustomModel::STATE_ZOOM || state == CustomModel::STATE_SHUFFLE;
}
}  // namespace

CustomContainer::CustomContainer() {
  const double cs = Vesk::contentScale();
  const double top = Vesk::headerHeight() * cs;
  auto stage = Vesk::stage();
  const double width = stage ? stage->stageWidth() : Vesk::CONTENT_WIDTH * cs;
  const double height = stage ? stage->stageHeight() : Vesk::CONTENT_HEIGHT * cs;
  _mask = std::make_shared<runtime::display::Shape>();
  _mask->graphics().beginFill(0x000000);
  _mask->graphics().drawRect(0, 0, width, height - top);
  _mask->graphics().endFill();
  // The rectangle is already shortened by the header, so moving it down ends it at the stage's
  // bottom: with height 1920 and top 200 it is 1720 tall and spans 200 to 1920.
  _mask->setY(top);
  _mask->setTouchable(false);
  setMask(_mask);
  // The same scale as the rest states of placeAnimated(). place() never sets a scale, so until the
  // first state tween this one stays in force.
  setScale(cs * PrintArea::VIEW_SCALE);

  auto custom = Vesk::model().custom();
  _positionHandler = framework::models::makeHandler([this] { place(); });
  _stateHandler = framework::models::makeHandler([this] { placeAnimated(); });
  // The events speak of the 3D view, so they act in reverse here: the start of its showing hides
  // the print, and the end of its hiding brings the print back.
  _showStartHandler = framework::models::makeHandler([this] { hide(); });
  _hideCompleteHandler = framework::models::makeHandler([this] { show(); });
  _custom = custom;
  if (custom) {
    _view3d = custom->view3d();
    custom->add(events::CustomEvent::UPDATE_POSITION, _positionHandler);
    custom->add(events::CustomEvent::UPDATE_STATE, _stateHandler);
    if (auto view3d = custom->view3d()) {
      view3d->add(events::View3dEvent::SHOW_ANIMATION_START, _showStartHandler);
      view3d->add(events::View3dEvent::HIDE_ANIMATION_COMPLETE, _hideCompleteHandler);
    }
  }

  // Listeners on this object itself: a raw pointer is safe, they go with it.
  _addedListener = runtime::events::makeListener([this](Event&) { onAdded(); });
  _addedToStageListener = runtime::events::makeListener([this](Event& e) {
    if (e.target() == this) onAddedToStage();
  });
  _removedFromStageListener = runtime::events::makeListener([this](Event& e) {
    if (e.target() == this) onRemovedFromStage();
  });
  addEventListener(Event::ADDED, _addedListener);
  addEventListener(Event::ADDED_TO_STAGE, _addedToStageListener);
  addEventListener(Event::REMOVED_FROM_STAGE, _removedFromStageListener);
}

// The tween and the four handlers work on this object through a raw pointer, so they must be cut
// off before it goes. The models are held weakly: one that is already gone needs no removal.
CustomContainer::~CustomContainer() {
  if (_tween) _tween->stop();
  if (auto custom = _custom.lock()) {
    custom->remove(events::CustomEvent::UPDATE_POSITION, _positionHandler);
    custom->remove(events::CustomEvent::UPDATE_STATE, _stateHandler);
  }
  if (auto view3d = _view3d.lock()) {
    view3d->remove(events::View3dEvent::SHOW_ANIMATION_START, _showStartHandler);
    view3d->remove(events::View3dEvent::HIDE_ANIMATION_COMPLETE, _hideCompleteHandler);
  }
}

void CustomContainer::setX(double value) {
  _x = value;
  applyX();
}

void CustomContainer::setMargin(double value) {
  _margin = value;
  applyX();
}

// The one place where the two parts meet: x 30 with margin 54 is shown at 84.
void CustomContainer::applyX() { Sprite::setX(_x + _margin); }

void CustomContainer::setProperty(std::string_view name, double value) {
  if (name == "x") setX(value);
  else if (name == "margin") setMargin(value);
  else Sprite::setProperty(name, value);
}

// Gives back the logical x, not the shown one. If the margin were included, a value read here and
// written back through setProperty() would have it added twice.
double CustomContainer::getProperty(std::string_view name) const {
  if (name == "x") return _x;
  if (name == "margin") return _margin;
  return Sprite::getProperty(name);
}

void CustomContainer::place() {
  auto custom = Vesk::model().custom();
  if (!custom) return;
  const double cs = Vesk::contentScale();
  const double H = Vesk::headerHeight() * cs;
  const double E = Vesk::editAreaHeight();
  const double P = custom->displayPrintHeight() * cs;
  const double s = custom->scale();
  const bool zoom = zoomed(custom->state());
  double margin, x, y;
  if (custom->isSunglass()) {
    // Lens at rest, per unit of content scale on a 1080-wide canvas: 54 + 48.6 = 102.6 each side,
    // which centres 972 * 0.9 = 874.8 units. The 48.6 is half the missing 108 units at view scale
    // 0.9.
    margin = zoom ? Vesk::CONTENT_WIDTH * cs * s * MARGIN_RATE
                  : Vesk::CONTENT_WIDTH * cs * MARGIN_RATE + LENS_EXTRA_MARGIN * cs;
    x = zoom ? custom->x() : 0;
    // Both forms centre the print in the edit area below the header. With H 200, E 1400, P 400 and
    // s 2, zoomed gives 200 + 700 - 400 = 500 and rest gives 200 + 500 = 700; the middle is 900
    // either way.
    y = zoom ? H + E / 2 - P * s / 2 : H + (E - P) / 2;
  } else {
    margin = zoom ? Vesk::CONTENT_WIDTH * cs * s * MARGIN_RATE
                  : custom->outputWidth() * custom->outputToContentScale() * cs * MARGIN_RATE;
    x = zoom ? custom->x() : 0;
    y = zoom ? H + (E - P * s) / 2 + custom->y() + custom->outputHeight() * cs : H + (E - P) / 2;
  }
  _margin = margin;
  _x = x;
  applyX();
  setY(y);
}

void CustomContainer::placeAnimated() {
  auto custom = Vesk::model().custom();
  if (!custom) return;
  const std::string& state = custom->state();
  const bool rest = state == CustomModel::STATE_3D_VIEW || state == CustomModel::STATE_STANDBY;
  // Any other state returns before the running tween is touched, so that tween finishes
  // undisturbed.
  if (!rest && !zoomed(state)) return;
  const double cs = Vesk::contentScale();
  const double H = Vesk::headerHeight() * cs;
  const double E = Vesk::editAreaHeight();
  const double P = custom->displayPrintHeight() * cs;
  const double s = custom->scale();
  double margin, x, y, scale;
  if (rest) {
    margin = Vesk::CONTENT_WIDTH * cs * MARGIN_RATE + (custom->isSunglass() ? LENS_EXTRA_MARGIN * cs : 0);
    x = 0;
    y = H + (E - P) / 2 - REST_LIFT * cs;
    scale = cs * PrintArea::VIEW_SCALE;
  } else {
    margin = Vesk::CONTENT_WIDTH * cs * s * MARGIN_RATE;
    x = custom->x();
    y = custom->isSunglass() ? H + E / 2 - P * s / 2 : H + (E - P * s) / 2 + custom->y() + custom->outputHeight() * cs;
    scale = s * cs * PrintArea::VIEW_SCALE;
  }
  // Two tweens at once would both write the same five properties, so the earlier one has to stop
  // first.
  if (_tween) _tween->stop();
  _tween = Tweens::to(*this, {{"margin", margin}, {"x", x}, {"y", y}, {"scaleX", scale}, {"scaleY", scale}},
                      TWEEN_SECONDS, Easing::cubicInOut);
  _tween->play();
}

void CustomContainer::show() {
  setAlpha(1);
  setVisible(true);
}

void CustomContainer::hide() {
  setAlpha(0);
  setVisible(false);
}

void CustomContainer::onAdded() {
  if (_guide) return;
  auto custom = Vesk::model().custom();
  if (!custom) return;
  auto guide = PrintArea::createStroke();
  if (!guide) return;
  // Stored before addChild(), so that if the outline's own arrival raises this handler again, the
  // first check ends it. Without an outline for the part nothing is stored, and the next ADDED
  // event tries again.
  _guide = guide;
  _guide->setScale(custom->outputToContentScale());
  // Drawn over the canvases, it must not take the fingers that drag their objects.
  _guide->setTouchable(false);
  addChild(_guide);
}

void CustomContainer::onAddedToStage() {
  // The mask is placed in stage space: it stands on the stage (never drawn, only used).
  if (auto* stage = this->stage(); stage && !_mask->parent()) stage->addChild(_mask);
  if (auto custom = Vesk::model().custom()) custom->setSliderPosition(0);
  place();
  show();
}

// The mask is a child of the stage, not of this container, so it has to be taken off by hand.
// Dropping the outline lets the next onAdded() make one for the edit part current by then.
void CustomContainer::onRemovedFromStage() {
  if (_tween) _tween->stop();
  if (_guide) {
    _guide->removeFromParent();
    _guide.reset();
  }
  _mask->removeFromParent();
}

}  // namespace vesk::core::display
