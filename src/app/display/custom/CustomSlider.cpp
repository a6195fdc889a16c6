/*
 * Turns a horizontal drag of the knob into a slider position on the custom model. A press on the
 * dragger hooks move and release listeners to the stage, so the drag goes on when the pointer
 * leaves the knob. drag() only moves the dragger; a frame function, registered while held, copies
 * its place to the model. release() unhooks all of this and dispose() runs it for a drag still in
 * progress.
 */
#include "app/display/custom/CustomSlider.h"

#include <algorithm>

#include "app/Vesk.h"
#include "app/events/CustomEvent.h"
#include "app/media/VeskSound.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "runtime/artwork/ArtworkLibrary.h"
#include "runtime/display/Stage.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/tween/Easing.h"
#include "runtime/tween/Tweens.h"

namespace vesk::display::custom {

using ::vesk::models::custom::CustomModel;
using runtime::events::Event;
using runtime::events::MouseEvent;
using runtime::tween::Easing;
using runtime::tween::Tweens;

CustomSlider::CustomSlider() {
  _stateHandler = framework::models::makeHandler([this] { updateVisible(); });
  _frameFunction = framework::utils::makeFrameFunction([this] {
    // Maps x to 0 to 1: x 103 gives 103 / 412 = 0.25.
    if (auto custom = Vesk::model().custom(); custom && _dragger) custom->setSliderPosition(_dragger->x() / RANGE);
  });
  _pressListener = runtime::events::makeListener([this](Event& e) { press(e.as<MouseEvent>().stageX()); });
  _moveListener = runtime::events::makeListener([this](Event& e) {
    if (_held) drag(e.as<MouseEvent>().stageX());
  });
  _releaseListener = runtime::events::makeListener([this](Event&) {
    if (_held) release();
  });
}

CustomSlider::~CustomSlider() {
  stopTween();
  // The frame function captures this, so it has to be off the frame utility before the slider is
  // gone; the utility itself may already be shut down.
  if (framework::utils::EnterFrameUtil::inited()) framework::utils::EnterFrameUtil::removeEnterFrameFunction(_frameFunction);
}

void CustomSlider::init() {
  _asset = runtime::artwork::ArtworkLibrary::instance().create("SliderAsset");
  addChild(_asset);
  _dragger = _asset->child("_dragger");
  _knob = _asset->child("_dragger/_mc");
  _dragger->setPosition(0, 0);
  _dragger->addEventListener(MouseEvent::MOUSE_DOWN, _pressListener);
  if (auto custom = Vesk::model().custom()) custom->add(events::CustomEvent::UPDATE_STATE, _stateHandler);
  updateVisible();
}

void CustomSlider::dispose() {
  // Goes before stopTween(), since release() starts a tween of its own that has to be stopped too.
  // It also clears the model's isSliding flag.
  if (_held) release();
  stopTween();
  if (_dragger) _dragger->removeEventListener(MouseEvent::MOUSE_DOWN, _pressListener);
  if (auto custom = Vesk::model().custom()) custom->remove(events::CustomEvent::UPDATE_STATE, _stateHandler);
  if (_asset) _asset->removeFromParent();
  _asset.reset();
}

void CustomSlider::updateVisible() {
  auto custom = Vesk::model().custom();
  setVisible(custom && custom->state() == CustomModel::STATE_ZOOM);
}

void CustomSlider::stopTween() {
  if (_tween) _tween->stop();
  _tween.reset();
}

void CustomSlider::press(double stageX) {
  // A second press during a drag would replace the grab offset and make the knob jump.
  if (_held || !_dragger) return;
  _held = true;
  if (auto custom = Vesk::model().custom()) custom->isSliding = true;
  // Keeps the grabbed point under the pointer. With the dragger at 100 and a press at local x 110
  // the offset is 10; moving to 260 then puts it at 250.
  _grabOffset = globalToLocal({stageX, 0}).x - _dragger->x();
  if (auto stage = Vesk::stage()) {
    stage->addEventListener(MouseEvent::MOUSE_MOVE, _moveListener);
    stage->addEventListener(MouseEvent::MOUSE_UP, _releaseListener);
    // The stage is remembered weakly, so release() unhooks from the one used here and does not
    // keep it alive.
    _stage = stage;
  }
  stopTween();
  _tween = Tweens::to(_knob, {{"scaleX", 1.6}, {"scaleY", 1.6}, {"alpha", 0.4}}, 0.2, Easing::backOut);
  _tween->play();
  media::VeskSound::clcikLow();
  framework::utils::EnterFrameUtil::addEnterFrameFunction(_frameFunction);
}

void CustomSlider::drag(double stageX) {
  const double x = globalToLocal({stageX, 0}).x - _grabOffset;
  // Past either end the knob stops at 0 or 412, which keeps the model's position within 0 to 1.
  _dragger->setX(std::clamp(x, 0.0, RANGE));
}

void CustomSlider::release() {
  media::VeskSound::clcikLow();
  _held = false;
  if (auto custom = Vesk::model().custom()) custom->isSliding = false;
  if (auto stage = _stage.lock()) {
    stage->removeEventListener(MouseEvent::MOUSE_MOVE, _moveListener);
    stage->removeEventListener(MouseEvent::MOUSE_UP, _releaseListener);
  }
  _stage.reset();
  stopTween();
  if (_knob) {
    _tween = Tweens::to(_knob, {{"scaleX", 1}, {"scaleY", 1}, {"alpha", 1}}, 0.6, Easing::elasticOut);
    _tween->play();
  }
  if (framework::utils::EnterFrameUtil::inited()) framework::utils::EnterFrameUtil::removeEnterFrameFunction(_frameFunction);
}

}  // namespace vesk::display::custom
