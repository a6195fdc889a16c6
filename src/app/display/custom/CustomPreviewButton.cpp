/*
 * Turns a tap into the 3D preview, at once if a 3D object is loaded, otherwise after loading a
 * default frame. In the second case tap() subscribes to the success and error events and _waiting
 * marks the pending load. Either event ends the wait through stopWaiting(), and success goes on to
 * showPreview().
 */
#include "app/display/custom/CustomPreviewButton.h"

#include "app/Vesk.h"
#include "app/VeskStr.h"
#include "app/datas/custom/GlassesFrame.h"
#include "app/events/CustomEvent.h"
#include "app/events/View3dEvent.h"
#include "app/framework/scenes/SceneManager.h"
#include "app/media/VeskSound.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/view3d/View3dModel.h"
#include "runtime/tween/Easing.h"
#include "runtime/tween/Tweens.h"

namespace vesk::display::custom {

using ::vesk::models::custom::CustomModel;
using runtime::tween::Easing;
using runtime::tween::Tweens;

std::function<bool()> CustomPreviewButton::layeringRefused;
std::function<CustomPreviewButton::Bitmap()> CustomPreviewButton::copyrightBitmap;

CustomPreviewButton::CustomPreviewButton() : CustomIconButton("PreviewButtonAsset") {
  // Heard once per wait: it takes itself off when the default frame has loaded.
  _loadedHandler = framework::models::makeHandler([this] {
    // The wait ends before the preview opens, so a later load of another object does not open it
    // again.
    stopWaiting();
    showPreview();
  });
  // A frame that cannot be loaded ends the wait (the model tells the customer), so a later
  // tap tries again instead of waiting for ever.
  _loadFailedHandler = framework::models::makeHandler([this] { stopWaiting(); });
}

// The handlers capture this, so a pending wait has to be taken off the model before the button
// goes.
CustomPreviewButton::~CustomPreviewButton() { stopWaiting(); }

// Does nothing unless a wait is on, so the handlers and the destructor can call it in any order.
void CustomPreviewButton::stopWaiting() {
  if (!_waiting) return;
  _waiting = false;
  if (auto custom = Vesk::model().custom(); custom && custom->view3d()) {
    custom->view3d()->remove(events::View3dEvent::LOAD_3D_OBJECT, _loadedHandler);
    custom->view3d()->remove(models::custom::view3d::View3dModel::LOAD_3D_OBJECT_ERROR, _loadFailedHandler);
  }
}

bool CustomPreviewButton::isEnabledFor(const std::string& state, bool previewMode) {
  return state == CustomModel::STATE_STANDBY && !previewMode;
}

void CustomPreviewButton::updateEnabled() {
  auto custom = Vesk::model().custom();
  if (!custom || !_icon) return;
  _enabled = isEnabledFor(custom->state(), custom->previewMode());
  setTouchable(_enabled);
  playIcon(_enabled ? Tweens::to(_icon, {{"scaleX", 1}, {"scaleY", 1}}, 0.2, Easing::cubicOut)
                    : Tweens::to(_icon, {{"scaleX", 0}, {"scaleY", 0}}, 0.2, Easing::cubicIn));
}

void CustomPreviewButton::tap() {
  auto custom = Vesk::model().custom();
  if (!custom || !_enabled) return;
  // Checked before anything changes: a refusal shows the alert and leaves state, loading and sound
  // untouched.
  if (layeringRefused && layeringRefused()) {
    Vesk::model().alert("", VeskStr::getStringById("136"));
    return;
  }
  if (auto manager = Vesk::manager(); manager && manager->isTransition()) return;
  auto view3d = custom->view3d();
  if (view3d->object3d()) {
    showPreview();
  } else if (!_waiting) {
    // Set before load(), because stopWaiting() ignores events while the flag is false, and one
    // could arrive during the call. It also keeps a second tap from subscribing and loading twice;
    // that tap only plays the sound.
    _waiting = true;
    view3d->add(events::View3dEvent::LOAD_3D_OBJECT, _loadedHandler);
    view3d->add(models::custom::view3d::View3dModel::LOAD_3D_OBJECT_ERROR, _loadFailedHandler);
    view3d->load(std::make_shared<datas::custom::GlassesFrame>());
  }
  media::VeskSound::sineMiddium();
}

void CustomPreviewButton::showPreview() {
  auto custom = Vesk::model().custom();
  if (!custom) return;
  auto view3d = custom->view3d();
  const Bitmap copyright = copyrightBitmap ? copyrightBitmap() : nullptr;
  custom->dispatch(events::CustomEvent::TRIGGERD_3D_PREVIEW);
  custom->setState(CustomModel::STATE_3D_VIEW);
  // A sunglass has a single print bitmap, other designs have four: outer and inner, left and
  // right. The textures are drawn before show(), so the object appears with the current design.
  if (custom->isSunglass())
    view3d->drawAndUploadBitmapTextureForSunglass(custom->sunglassBitmapData(), copyright);
  else
    view3d->drawAndUploadBitmapTexture(custom->outerLeftBitmapData(), custom->outerRightBitmapData(),
                                       custom->innerLeftBitmapData(), custom->innerRightBitmapData(), copyright);
  view3d->show();
}

}  // namespace vesk::display::custom
