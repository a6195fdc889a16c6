/*
 * Turns a drag on a gauge into an effect strength from 0 to 1. A press on the artwork adds move
 * and up listeners to the stage, so the drag can go on outside the dial; moves set the gauge and
 * the pending value, and the release hands that value to the effector. In the other direction, the
 * effector's updates go to showValue(), which sets the gauge from the strength. init() connects
 * the effector, and dispose() lets go of it and of the stage listeners.
 */
#include "app/display/custom/normal/shake/ShakeControllSprite.h"

#include <cmath>
#include <numbers>

#include "app/Vesk.h"
#include "app/events/FilterEvent.h"
#include "app/media/VeskSound.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/normal/FilterModel.h"
#include "runtime/artwork/ArtworkLibrary.h"
#include "runtime/display/Stage.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/tween/Tweens.h"

namespace vesk::display::custom::normal::shake {

using runtime::events::MouseEvent;
using runtime::tween::Easing;
using runtime::tween::Tweens;

ShakeControllSprite::ShakeControllSprite() {
  _updateHandler = framework::models::makeHandler([this] { showValue(); });
  _downListener = runtime::events::makeListener([this](runtime::events::Event&) { press(); });
  _moveListener = runtime::events::makeListener([this](runtime::events::Event& e) {
    auto* me = dynamic_cast<MouseEvent*>(&e);
    if (!me) return;
    // Stage coordinates become the dial's own, whose origin is the centre angleAt() measures from.
    const auto local = globalToLocal({me->stageX(), me->stageY()});
    moveTo(local.x, local.y);
  });
  _upListener = runtime::events::makeListener([this](runtime::events::Event&) { release(); });
  _enterFrameListener = runtime::events::makeListener([this](runtime::events::Event&) {
    ++_count;
    if (_applyOnRelease && _effector) _effector->setValue(_value);
  });
}

ShakeControllSprite::~ShakeControllSprite() {
  if (_effector) _effector->remove(events::FilterEvent::UPDATE, _updateHandler);
}

int ShakeControllSprite::angleAt(double x, double y) {
  // Adding 180 puts the top at 90. Straight up, (0, -50) gives -90 + 180 = 90; below the axis,
  // (30, 40) gives 233 and is held at 180, while (-30, 40) gives 306 and becomes 0.
  int angle = static_cast<int>(std::atan2(y, x) * 180 / std::numbers::pi + 180);
  if (angle > 270) angle = 0;
  else if (angle > 180) angle = 180;
  return angle;
}

void ShakeControllSprite::init() {
  _asset = runtime::artwork::ArtworkLibrary::instance().create("FilterControllAsset");
  _asset->stop();
  _asset->addEventListener(MouseEvent::MOUSE_DOWN, _downListener);
  addChild(_asset);
  _effector = Vesk::model().custom()->filter()->effector();
  if (_effector) _effector->add(events::FilterEvent::UPDATE, _updateHandler);
  showValue();
}

void ShakeControllSprite::dispose() {
  if (_effector) _effector->remove(events::FilterEvent::UPDATE, _updateHandler);
  _effector.reset();
  // Covers a dial disposed in mid-drag, when the listeners are still on the stage.
  if (auto stage = _listenedStage.lock()) {
    stage->removeEventListener(MouseEvent::MOUSE_MOVE, _moveListener);
    stage->removeEventListener(MouseEvent::MOUSE_UP, _upListener);
  }
  _listenedStage.reset();
  if (_asset) {
    _asset->removeEventListener(MouseEvent::MOUSE_DOWN, _downListener);
    _asset->removeFromParent();
  }
  _asset.reset();
}

void ShakeControllSprite::showValue() {
  if (!_asset || !_effector) return;
  // The frame number is the angle: strength 0.5 goes to frame 90, and fractions round up.
  _asset->gotoAndStop(static_cast<int>(std::ceil(_effector->value() * 180)));
}

void ShakeControllSprite::press() {
  if (_pressed || !_asset) return;
  _pressed = true;
  if (auto stage = Vesk::stage()) {
    stage->addEventListener(MouseEvent::MOUSE_MOVE, _moveListener);
    stage->addEventListener(MouseEvent::MOUSE_UP, _upListener);
    // Remembered so that the listeners come off the same stage they were put on.
    _listenedStage = stage;
  }
  Tweens::to(_asset->child("_dragger/_mc"), {{"scaleX", 1.6}, {"scaleY", 1.6}, {"alpha", 0.4}}, 0.2, Easing::backOut)
      ->play();
  media::VeskSound::clcikLow();
  _applyOnRelease = true;
}

void ShakeControllSprite::moveTo(double x, double y) {
  if (!_pressed || !_asset) return;
  const int angle = angleAt(x, y);
  _asset->gotoAndStop(angle);
  // Whole degrees make the strength move in steps of 1/180: 45 gives 0.25.
  _value = angle / 180.0;
  _applyOnRelease = true;
}

void ShakeControllSprite::release() {
  if (!_pressed) return;
  _pressed = false;
  if (_asset)
    Tweens::to(_asset->child("_dragger/_mc"), {{"scaleX", 1}, {"scaleY", 1}, {"alpha", 1}}, 0.6, Easing::elasticOut)
        ->play();
  if (auto stage = _listenedStage.lock()) {
    stage->removeEventListener(MouseEvent::MOUSE_MOVE, _moveListener);
    stage->removeEventListener(MouseEvent::MOUSE_UP, _upListener);
  }
  _listenedStage.reset();
  media::VeskSound::clcikLow();
  if (_applyOnRelease && _effector) {
    // Cleared before the value is set, so one release hands it over once.
    _applyOnRelease = false;
    _effector->setValue(_value);
  }
}

}  // namespace vesk::display::custom::normal::shake
