/*
 * Keeps a three-step indicator in line with the shared custom model. init() builds the artwork,
 * subscribes to the model and the frame event, then runs all three update methods once, because no
 * event reports values that were set earlier. After that, model events drive updateEnabled() and
 * updateStep(), while followMode() polls the edit mode on every frame. Mode acts through
 * visibility and enabling through scale, so neither overwrites the other. dispose() undoes init().
 */
#include "app/display/custom/CustomNavigator.h"

#include "app/Vesk.h"
#include "app/events/CustomEvent.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/EditMode.h"
#include "runtime/artwork/ArtworkLibrary.h"
#include "runtime/events/Event.h"
#include "runtime/tween/Easing.h"
#include "runtime/tween/Tweens.h"

namespace vesk::display::custom {

using ::vesk::models::custom::CustomModel;
using runtime::tween::Easing;
using runtime::tween::Tweens;

namespace {
// Names of the clips under "_part/"; the one equal to the model's editPart() is shown, so these
// strings have to match both the artwork and the model.
constexpr const char* PARTS[] = {"none", "outer_both", "outer_left", "outer_right", "inner_both", "inner_left",
                                 "inner_right"};
constexpr double STEP_SECONDS = 0.8;
}  // namespace

CustomNavigator::CustomNavigator() {
  const double cs = Vesk::contentScale();
  setPosition(540 * cs, (37 + Vesk::statusBarHeight()) * cs);
  setScale(cs);
  _enabledHandler = framework::models::makeHandler([this] { updateEnabled(); });
  _stepHandler = framework::models::makeHandler([this] { updateStep(); });
  // The header shows and hides the navigator; in sunglass mode its artwork stays away.
  _frameListener = runtime::events::makeListener([this](runtime::events::Event&) { followMode(); });
}

CustomNavigator::~CustomNavigator() {
  if (_tween) _tween->stop();
}

bool CustomNavigator::isEnabledFor(const std::string& state, bool previewMode) {
  return (state == CustomModel::STATE_STANDBY || state == CustomModel::STATE_ZOOM) && !previewMode;
}

void CustomNavigator::init() {
  _asset = runtime::artwork::ArtworkLibrary::instance().create("CustomNavigaterAsset");
  addChild(_asset);
  if (auto custom = Vesk::model().custom()) {
    custom->add(events::CustomEvent::UPDATE_STATE, _enabledHandler);
    custom->add(events::CustomEvent::UPDATE_PREVIEW_MODE, _enabledHandler);
    custom->add(events::CustomEvent::UPDATE_STEP, _stepHandler);
  }
  addEventListener(runtime::events::Event::ENTER_FRAME, _frameListener);
  updateEnabled();
  updateStep();
  followMode();
}

// The tween stops first, as it animates a child of the artwork released below. With _asset null,
// the update methods return or do nothing.
void CustomNavigator::dispose() {
  if (_tween) _tween->stop();
  removeEventListener(runtime::events::Event::ENTER_FRAME, _frameListener);
  if (auto custom = Vesk::model().custom()) {
    custom->remove(events::CustomEvent::UPDATE_STATE, _enabledHandler);
    custom->remove(events::CustomEvent::UPDATE_PREVIEW_MODE, _enabledHandler);
    custom->remove(events::CustomEvent::UPDATE_STEP, _stepHandler);
  }
  if (_asset) _asset->removeFromParent();
  _asset.reset();
}

void CustomNavigator::followMode() {
  auto custom = Vesk::model().custom();
  if (_asset) _asset->setVisible(custom && custom->mode() == ::vesk::models::custom::EditMode::TEMPLE);
}

void CustomNavigator::updateEnabled() {
  auto custom = Vesk::model().custom();
  if (!custom || !_asset) return;
  _enabled = isEnabledFor(custom->state(), custom->previewMode());
  // Scale 0 hides the artwork without touching the visible flag, which followMode() rewrites each
  // frame.
  _asset->setScale(_enabled ? 1 : 0);
  setTouchable(_enabled);
}

void CustomNavigator::updateStep() {
  auto custom = Vesk::model().custom();
  if (!custom || !_asset) return;
  for (const char* part : PARTS) {
    const std::string path = std::string("_part/") + part;
    if (_asset->hasChild(path)) _asset->child(path)->setVisible(custom->editPart() == part);
  }
  const unsigned step = custom->step();
  // Outside 1 to 3 the numbers and a running tween stay as they were; the part above has already
  // been updated.
  if (step < 1 || step > 3) return;
  // Stopped before the loop: going from step 1 to 2, the old tween would otherwise keep pulling
  // number 1 towards scale 1 after it was set to 0.84.
  if (_tween) _tween->stop();
  for (unsigned n = 1; n <= 3; ++n) {
    auto number = _asset->child("_num" + std::to_string(n));
    if (n == step) {
      number->setSaturation(1);
      // Starts oversized so that the elastic tween settles it at 1.
      number->setScale(1.6);
      _tween = Tweens::to(number, {{"scaleX", 1}, {"scaleY", 1}}, STEP_SECONDS, Easing::elasticOut);
      _tween->play();
    } else {
      number->setSaturation(0);
      number->setScale(0.84);
    }
  }
}

}  // namespace vesk::display::custom
