/*
 * Shows four tool buttons and turns a press on one into a scene change or, for the stamp, a web
 * view of stamps. Setup in init places the buttons below their resting place at scale 0 and grows
 * them, while the caller plays the show tween that slides them up and later runs the hide command
 * that slides them down. Events of the 3D view hide the whole bar when its show animation starts
 * and bring it back when its hide animation is complete. Disposal drops the listeners and puts the
 * paint model back in pen mode.
 */
#include "app/display/custom/sunglass/SunglassTool.h"

#include "app/Vesk.h"
#include "app/datas/custom/collaboration/PsGroupData.h"
#include "app/display/custom/sunglass/stamp/webview/StampListWebView.h"
#include "app/events/View3dEvent.h"
#include "app/framework/command/PlayTween.h"
#include "app/framework/scenes/SceneManager.h"
#include "app/media/VeskSound.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/normal/CollaborationModel.h"
#include "app/models/custom/sunglass/SunglassPaintModel.h"
#include "app/models/custom/view3d/View3dModel.h"
#include "runtime/artwork/ArtworkLibrary.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/tween/Tweens.h"

namespace vesk::display::custom::sunglass {

using runtime::tween::Easing;
using runtime::tween::Tweens;

// Both handlers are made once and kept as members, because listen has to remove the same objects
// it added. They capture this, so they must be off the model before the bar is destroyed.
SunglassTool::SunglassTool() {
  _hideHandler = framework::models::makeHandler([this] { setVisible(false); });
  _showHandler = framework::models::makeHandler([this] { setVisible(true); });
}

SunglassTool::~SunglassTool() { listen(false); }

std::shared_ptr<runtime::display::DisplayObject> SunglassTool::button(int index) const { return _asset->child(BUTTONS[index]); }

void SunglassTool::init() {
  _asset = runtime::artwork::ArtworkLibrary::instance().create("SunglassToolAsset");
  addChild(_asset);
  for (int i = 0; i < 4; ++i) {
    _buttonListeners.push_back(runtime::events::makeListener([this, i](runtime::events::Event&) { press(i); }));
    button(i)->addEventListener(runtime::events::MouseEvent::MOUSE_DOWN, _buttonListeners.back());
    auto item = button(i);
    item->setScale(0);
    item->setY(200);
    // The delays run 0.04, 0.08, 0.12 and 0.16 s, so the buttons pop up from left to right in
    // BUTTONS order. Only the scale moves here; y stays at 200 until getShowTween plays.
    Tweens::delay(Tweens::to(item, {{"scale", 1}}, 0.4, Easing::expoOut), 0.04 * (i + 1))->play();
  }
  auto group = Vesk::model().collaboration()->selectedPsGroupData();
  if (group && !group->stampToolEnabled()) {
    for (int i : {0, 2, 3}) {
      // The mouse is turned off for the button and its children alike, so that a press on an inner
      // part does not count either.
      button(i)->setSaturation(0);
      button(i)->setMouseEnabled(false);
      button(i)->setMouseChildren(false);
    }
  }
  listen(true);
}

// The flag makes repeated calls harmless: after dispose has unsubscribed, the destructor's call
// returns at once without touching the model.
void SunglassTool::listen(bool on) {
  if (on == _listening) return;
  _listening = on;
  auto view3d = Vesk::model().custom()->view3d();
  if (on) {
    view3d->add(events::View3dEvent::SHOW_ANIMATION_START, _hideHandler);
    view3d->add(events::View3dEvent::HIDE_ANIMATION_COMPLETE, _showHandler);
  } else {
    view3d->remove(events::View3dEvent::SHOW_ANIMATION_START, _hideHandler);
    view3d->remove(events::View3dEvent::HIDE_ANIMATION_COMPLETE, _showHandler);
  }
}

// The loop is bounded by the listeners really made and skipped without an asset, so disposing a
// bar that was never initialised works too.
void SunglassTool::dispose() {
  listen(false);
  if (_asset)
    for (int i = 0; i < 4 && i < static_cast<int>(_buttonListeners.size()); ++i)
      button(i)->removeEventListener(runtime::events::MouseEvent::MOUSE_DOWN, _buttonListeners[i]);
  Vesk::model().custom()->sunglassPaint()->setMode(models::custom::sunglass::SunglassPaintModel::MODE_PEN);
}

// The last button starts after 0.16 s and takes 0.4 s, so the whole transition lasts 0.56 s.
// Before init there is no asset and the parallel tween is empty.
runtime::tween::TweenPtr SunglassTool::getShowTween() {
  std::vector<runtime::tween::TweenPtr> tweens;
  if (_asset)
    for (int i = 0; i < 4; ++i)
      tweens.push_back(Tweens::delay(Tweens::to(button(i), {{"y", -60}}, 0.4, Easing::expoOut), 0.04 * (i + 1)));
  return Tweens::parallel(std::move(tweens));
}

framework::command::CommandPtr SunglassTool::getHideTween() {
  std::vector<runtime::tween::TweenPtr> tweens;
  if (_asset)
    for (int i = 0; i < 4; ++i)
      tweens.push_back(Tweens::delay(Tweens::to(button(i), {{"y", 200}}, 0.2, Easing::cubicIn), 0.04 * (i + 1)));
  return std::make_shared<framework::command::PlayTween>(Tweens::parallel(std::move(tweens)));
}

void SunglassTool::press(int index) {
  media::VeskSound::clcikLow();
  auto item = button(index);
  item->setScale(index == 0 ? 0.444 : 0.6);
  Tweens::to(item, {{"scale", 1}}, 0.8, Easing::elasticOut)->play();
  auto collaboration = Vesk::model().collaboration();
  switch (index) {
    case 0:
      collaboration->setTempPsGroupData(nullptr);
      Vesk::manager()->gotoScene("sunglass_custom/paint");
      break;
    case 1:
      std::make_shared<stamp::webview::StampListWebView>()->show();
      break;
    case 2:
      collaboration->setTempPsGroupData(nullptr);
      Vesk::manager()->gotoScene("sunglass_custom/text");
      break;
    // Photo, index 3, leaves the temporary set as it is.
    default:
      Vesk::manager()->gotoScene("sunglass_custom/photo");
  }
}

}  // namespace vesk::display::custom::sunglass
