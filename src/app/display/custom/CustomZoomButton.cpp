/*
 * Toggles the editor between standby and zoom and animates the icon to match. tap() changes the
 * model's state; updateEnabled() reads state and preview mode back and queues the icon's shrink,
 * swap and growth as one animation. A tutorial object shared by all zoom buttons is put on the
 * stage when zoom starts.
 */
#include "app/display/custom/CustomZoomButton.h"

#include "app/Vesk.h"
#include "app/display/tutorial/CustomHeaderTutorial.h"
#include "app/media/VeskSound.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "runtime/tween/Easing.h"
#include "runtime/tween/Tweens.h"

namespace vesk::display::custom {

using ::vesk::models::custom::CustomModel;
using runtime::tween::Easing;
using runtime::tween::Tweens;

namespace {
constexpr double ICON_SECONDS = 0.2;
// Handed out by reference, so the constructor can fill the shared slot and resetTutorial() can
// empty it; the next button built then makes a new tutorial.
std::shared_ptr<tutorial::CustomHeaderTutorial>& zoomTutorial() {
  static std::shared_ptr<tutorial::CustomHeaderTutorial> shared;
  return shared;
}
}  // namespace

const std::shared_ptr<tutorial::CustomHeaderTutorial>& CustomZoomButton::tutorial() { return zoomTutorial(); }

void CustomZoomButton::resetTutorial() {
  if (auto& t = zoomTutorial()) t->removeFromParent();
  zoomTutorial().reset();
}

CustomZoomButton::CustomZoomButton() : CustomIconButton("ZoomButtonAsset") {
  if (!zoomTutorial()) zoomTutorial() = std::make_shared<tutorial::CustomHeaderTutorial>();
}

bool CustomZoomButton::isEnabledFor(const std::string& state, bool previewMode) {
  return state != CustomModel::STATE_3D_VIEW && state != CustomModel::STATE_SHUFFLE && !previewMode;
}

void CustomZoomButton::prepareIcon() {
  // At scale 0 the first updateEnabled() skips the shrink and simply grows the icon.
  _icon->setScale(0);
  setIconFrame(1);
}

void CustomZoomButton::setIconFrame(int frame) {
  // Recorded even without artwork, so iconFrame() reports the last frame asked for.
  _iconFrame = frame;
  if (!_asset) return;
  _asset->child("_icon/_zoomIn")->setVisible(frame == 1);
  _asset->child("_icon/_zoomOut")->setVisible(frame == 2);
}

void CustomZoomButton::updateEnabled() {
  auto custom = Vesk::model().custom();
  if (!custom || !_icon) return;
  _enabled = isEnabledFor(custom->state(), custom->previewMode());
  setTouchable(_enabled);
  auto shrink = [this] { return Tweens::to(_icon, {{"scaleX", 0}, {"scaleY", 0}}, ICON_SECONDS, Easing::cubicIn); };
  if (!_enabled) {
    playIcon(shrink());
    return;
  }
  const int frame = custom->state() == CustomModel::STATE_ZOOM ? 2 : 1;
  std::vector<runtime::tween::TweenPtr> steps;
  // The picture is swapped at scale 0, where the change can't be seen. From full size to zoom this
  // runs 0.2 s shrinking, frame 2, then 0.2 s growing.
  if (_icon->scaleX() > 0) steps.push_back(shrink());
  steps.push_back(Tweens::func([this, frame] { setIconFrame(frame); }));
  steps.push_back(Tweens::to(_icon, {{"scaleX", 1}, {"scaleY", 1}}, ICON_SECONDS, Easing::cubicOut));
  playIcon(Tweens::serial(std::move(steps)));
}

void CustomZoomButton::tap() {
  auto custom = Vesk::model().custom();
  if (!custom || !_enabled) return;
  if (custom->state() == CustomModel::STATE_STANDBY) {
    custom->setState(CustomModel::STATE_ZOOM);
    if (auto& t = zoomTutorial()) t->appendToStage();
    media::VeskSound::sineMiddium();
  } else {
    // Reached from any enabled state other than standby, not just from zoom.
    custom->setState(CustomModel::STATE_STANDBY);
    media::VeskSound::sineLow();
  }
}

}  // namespace vesk::display::custom
