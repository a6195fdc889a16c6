/*
 * Computes an effect at a chosen strength from the current tool's drawing and shows the result
 * over the committed print. Going on stage builds the mask, the shape and the bitmap fills;
 * start() connects the effector, whose updates go through throttle() to compute(). compute() draws
 * the tool's object into the filter model's base bitmap, clears its result bitmap and lets the
 * effector fill it. stop() cuts the timer, the effector and the motion sensor, while leaving the
 * stage undoes only the drawing, so a full teardown needs both.
 */
#include "app/display/custom/normal/shake/ShakeCanvasSprite.h"

#include "app/Vesk.h"
#include "app/core/custom/effect/EffectShape.h"
#include "app/core/custom/effect/HalfToneEffect.h"
#include "app/core/display/PrintArea.h"
#include "app/display/custom/normal/pattern/PatternCanvasSprite.h"
#include "app/display/custom/normal/photo/PhotoCanvasSprite.h"
#include "app/display/custom/normal/text/TextCanvasSprite.h"
#include "app/events/FilterEvent.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/EditPart.h"
#include "app/models/custom/EditType.h"
#include "app/models/custom/ITextCanvas.h"
#include "app/models/custom/normal/FilterModel.h"
#include "app/models/custom/normal/PaintModel.h"
#include "app/sensors/AccelerometerWrap.h"
#include "runtime/events/Event.h"

#include <random>

namespace vesk::display::custom::normal::shake {

using runtime::geom::Matrix;

namespace {
std::shared_ptr<ShakeCanvasSprite>& instance() {
  static std::shared_ptr<ShakeCanvasSprite> s;
  return s;
}
}  // namespace

std::function<models::custom::ITextCanvas*()> ShakeCanvasSprite::textCanvas = []() -> models::custom::ITextCanvas* {
  return text::TextCanvasSprite::getInstance().get();
};

std::function<double()> ShakeCanvasSprite::random = [] {
  static std::mt19937 engine{std::random_device{}()};
  return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
};

std::shared_ptr<ShakeCanvasSprite> ShakeCanvasSprite::getInstance() {
  if (!instance()) instance() = std::make_shared<ShakeCanvasSprite>();
  return instance();
}

void ShakeCanvasSprite::resetInstance() {
  if (auto& s = instance()) {
    // Stopped first, so that no timer or shake fires on a canvas someone else may still hold.
    s->stop();
    s->removeFromParent();
  }
  instance().reset();
}

ShakeCanvasSprite::ShakeCanvasSprite() {
  _updateHandler = framework::models::makeHandler([this] { throttle(); });
  _addedListener = runtime::events::makeListener([this](runtime::events::Event&) { onAdded(); });
  _removedListener = runtime::events::makeListener([this](runtime::events::Event&) { onRemoved(); });
  addEventListener(runtime::events::Event::ADDED_TO_STAGE, _addedListener);
  addEventListener(runtime::events::Event::REMOVED_FROM_STAGE, _removedListener);
}

ShakeCanvasSprite::~ShakeCanvasSprite() {
  *_alive = false;
  // The update handler and the shake callback capture a bare this, so both are disconnected here;
  // the expired _alive pointer covers a timer that couldn't be cancelled.
  cancelPending();
  if (_accelerometer) _accelerometer->dispose();
  if (_effector) _effector->remove(events::FilterEvent::UPDATE, _updateHandler);
}

void ShakeCanvasSprite::onAdded() {
  // A second arrival without a removal in between first takes down the old mask and shape, which
  // would otherwise stay behind.
  if (_shown) onRemoved();
  _shown = true;
  auto custom = Vesk::model().custom();
  const double s = custom->outputToContentScale();
  _mask = core::display::PrintArea::createMask();
  _mask->setScale(s);
  if (auto p = parent()) p->addChild(_mask);
  setMask(_mask);
  _shape = std::make_shared<core::custom::effect::EffectShape>("default");
  _shape->setScale(s);
  const double w = custom->outputWidth() * s, h = custom->outputHeight() * s;
  auto& g = graphics();
  g.clear();
  if (auto fix = custom->getActiveFixData()) {
    g.beginBitmapFill(fix, Matrix(s, 0, 0, s, 0, 0), false, true);
    g.drawRect(0, 0, w, h);
    g.endFill();
  }
  // Until the first computation the result holds the unfiltered edit, or nothing when there is
  // none. compute() writes to the bitmap it gets from this same accessor and doesn't rebuild the
  // fill.
  auto result = custom->filter()->bitmapData();
  result->fillRect(result->rect(), 0);
  if (auto edit = custom->getActiveEditData()) result->copyPixels(*edit, edit->rect(), {0, 0});
  g.beginBitmapFill(result, Matrix(s, 0, 0, s, 0, 0), false, true);
  g.drawRect(0, 0, w, h);
  g.endFill();
}

void ShakeCanvasSprite::onRemoved() {
  if (!_shown) return;
  _shown = false;
  setMask(nullptr);
  if (_mask) _mask->removeFromParent();
  _mask.reset();
  graphics().clear();
  if (_shape) _shape->dispose();
  _shape.reset();
}

void ShakeCanvasSprite::start() {
  // A repeated start() must not leave the handler on the former effector.
  if (_effector) _effector->remove(events::FilterEvent::UPDATE, _updateHandler);
  _effector = Vesk::model().custom()->filter()->effector();
  if (_effector) _effector->add(events::FilterEvent::UPDATE, _updateHandler);
  if (Vesk::model().custom()->editType().value_or("") == models::custom::EditType::TYPE_TAGMIX) {
    if (_accelerometer) _accelerometer->dispose();
    _accelerometer = std::make_unique<sensors::AccelerometerWrap>();
    _accelerometer->onShake = [this] { shake(); };
    // Draws a first random strength at once, unless shake() turns it down.
    shake();
    return;
  }
  compute();
}

void ShakeCanvasSprite::shake() {
  // _shape exists only between arrival on the stage and removal from it, so it doubles as the
  // on-stage test.
  if (Vesk::model().isModalShowing() || !_shape || !_effector) return;
  _effector->setValue(random());
  throttle();
}

void ShakeCanvasSprite::stop() {
  cancelPending();
  if (_effector) {
    _effector->remove(events::FilterEvent::UPDATE, _updateHandler);
    if (auto tone = std::dynamic_pointer_cast<core::custom::effect::HalfToneEffect>(_effector)) tone->stop();
  }
  _effector.reset();
  if (_accelerometer) {
    _accelerometer->dispose();
    _accelerometer.reset();
  }
}

void ShakeCanvasSprite::cancelPending() {
  // The canvas can outlive the main loop; then only the id is cleared.
  if (_pending && runtime::core::MainLoop::hasCurrent()) runtime::core::MainLoop::current().cancel(_pending);
  _pending = 0;
}

void ShakeCanvasSprite::throttle() {
  // Later changes join the timer already running: changes at 0, 100 and 200 ms give one
  // computation at 250, and one at 260 starts a new wait until 510.
  if (_pending) return;
  std::weak_ptr<bool> alive = _alive;
  _pending = runtime::core::MainLoop::current().setTimeout(THROTTLE_MS, [this, alive] {
    if (alive.expired()) return;
    // Cleared before compute(), so a change raised during it can arm a new timer.
    _pending = 0;
    compute();
  });
}

void ShakeCanvasSprite::flush() {
  if (!_pending) return;
  cancelPending();
  compute();
}

void ShakeCanvasSprite::compute() {
  if (!_effector) return;
  ++_computations;
  auto custom = Vesk::model().custom();
  auto filter = custom->filter();
  if (_shape) _shape->clear();
  filter->textRefrectBaseBitmapData.reset();
  filter->textRefrectBitmapData.reset();
  const std::string type = custom->editType().value_or("");
  auto base = filter->baseBitmapData();
  auto result = filter->bitmapData();
  const double toOutput = custom->contentToOutputScale();
  // Tool canvases are in content units and the base in print pixels; the paint bitmap below is
  // drawn without this scaling.
  const Matrix toPrint(toOutput, 0, 0, toOutput, 0, 0);
  // Only the tool's own object reaches the base: backdrop and margin are hidden meanwhile.
  const auto drawCanvas = [&](auto& canvas) {
    canvas.hidePadding();
    base->draw(canvas, toPrint, true);
    canvas.showPadding();
  };
  models::custom::ITextCanvas* canvas = nullptr;
  if (type == "paint" || type == "stamp") {
    base->fillRect(base->rect(), 0);
    base->draw(*custom->paint()->bitmapData());
  } else if (type == "pattern") {
    base->fillRect(base->rect(), 0);
    drawCanvas(*pattern::PatternCanvasSprite::getInstance());
  } else if (type == "photo") {
    base->fillRect(base->rect(), 0);
    drawCanvas(*photo::PhotoCanvasSprite::getInstance());
  } else if (type == "text") {
    base->fillRect(base->rect(), 0);
    canvas = textCanvas();
    if (canvas) drawCanvas(*canvas);
  } else {
    // An edit type without a source leaves the result's earlier pixels alone.
    return;
  }
  result->fillRect(result->rect(), 0);
  _effector->update(*base, *result);
  const std::string& part = custom->editPart();
  if (type == "text" && canvas &&
      (part == models::custom::EditPart::INNER_BOTH || part == models::custom::EditPart::OUTER_BOTH)) {
    // For these two parts the text is drawn a second time, in its reflected form, into bitmaps of
    // its own; the canvas is switched back right after the draw.
    filter->textRefrectBaseBitmapData = custom->createEmptyPrintData();
    filter->textRefrectBitmapData = custom->createEmptyPrintData();
    canvas->hidePadding();
    canvas->updateReflect(true);
    filter->textRefrectBaseBitmapData->draw(*canvas, toPrint, true);
    canvas->updateReflect(false);
    canvas->showPadding();
    // A clone runs this pass, so the last update on _effector itself is the main one when the
    // half-tone step below uses it.
    _effector->clone()->update(*filter->textRefrectBaseBitmapData, *filter->textRefrectBitmapData);
  }
  if (auto tone = std::dynamic_pointer_cast<core::custom::effect::HalfToneEffect>(_effector)) tone->appendToCanvas();
}

}  // namespace vesk::display::custom::normal::shake
