/*
 * Runs the button bar of the lens photo tool, working on the shared photo canvas and the upload
 * model. Each press flattens, empties or commits what they hold. The canvas is in display units
 * and the temp layer in print pixels, so canvas draws use contentToOutputScale and layer draws use
 * 1. Wherever the whole canvas is drawn, its view-only layers must be hidden first and shown again
 * afterwards, or they would end up in the print.
 */
#include "app/display/custom/sunglass/photo/UploadTool.h"

#include "app/Vesk.h"
#include "app/core/display/UserInterfaceContainer.h"
#include "app/display/custom/sunglass/SunglassCopyPanel.h"
#include "app/display/custom/sunglass/photo/UploadCanvasSprite.h"
#include "app/events/CustomEvent.h"
#include "app/framework/command/Func.h"
#include "app/framework/command/PlayTween.h"
#include "app/framework/command/list/SerialList.h"
#include "app/framework/scenes/SceneManager.h"
#include "app/media/VeskSound.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/sunglass/SunglassUploadModel.h"
#include "runtime/artwork/ArtworkLibrary.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/tween/Tweens.h"

namespace vesk::display::custom::sunglass::photo {

using models::custom::CustomModel;
using runtime::tween::Easing;
using runtime::tween::Tweens;

namespace {
std::shared_ptr<models::custom::sunglass::SunglassUploadModel> model() {
  return Vesk::model().custom()->sunglassUpload();
}
std::shared_ptr<UploadCanvasSprite> canvas() { return UploadCanvasSprite::getInstance(); }
}  // namespace

UploadTool::UploadTool() {
  // The bar shows in every state but the 3D view, and is checked again on each state change.
  _stateHandler = framework::models::makeHandler(
      [this] { setVisible(Vesk::model().custom()->state() != CustomModel::STATE_3D_VIEW); });
}

UploadTool::~UploadTool() { listen(false); }

// Reads the artwork without a test, so it may be called only after init(); dispose() and
// getHideTween() check for the artwork themselves.
std::shared_ptr<runtime::display::DisplayObject> UploadTool::button(int index) const { return _asset->child(BUTTONS[index]); }

void UploadTool::init() {
  _asset = runtime::artwork::ArtworkLibrary::instance().create("SunglassUploadToolAsset");
  _asset->gotoAndStop(1);
  addChild(_asset);
  for (int i = 0; i < 4; ++i) {
    _buttonListeners.push_back(runtime::events::makeListener([this, i](runtime::events::Event&) { press(i); }));
    auto item = button(i);
    item->addEventListener(runtime::events::MouseEvent::MOUSE_DOWN, _buttonListeners.back());
    item->setScale(0);
    item->setY(200);
    // The first button starts at 0.34 s and the last at 0.46 s, so the bar is in place at 0.86 s.
    Tweens::delay(Tweens::to(item, {{"y", -62}, {"scale", 1}}, 0.4, Easing::expoOut), 0.3 + 0.04 * (i + 1))->play();
  }
  listen(true);
}

void UploadTool::listen(bool on) {
  // Dropping the old subscriptions first keeps a second listen(true) from calling the handler
  // twice per change.
  _subscriptions.clear();
  if (!on) return;
  auto custom = Vesk::model().custom();
  _subscriptions.add(custom, events::CustomEvent::UPDATE_STATE, _stateHandler);
}

void UploadTool::dispose() {
  listen(false);
  if (_asset)
    for (int i = 0; i < 4 && i < static_cast<int>(_buttonListeners.size()); ++i)
      button(i)->removeEventListener(runtime::events::MouseEvent::MOUSE_DOWN, _buttonListeners[i]);
}

void UploadTool::press(int index) {
  media::VeskSound::clcikLow();
  auto item = button(index);
  item->setScale(0.6);
  Tweens::to(item, {{"scale", 1}}, 0.8, Easing::elasticOut)->play();
  auto custom = Vesk::model().custom();
  auto m = model();
  const double s = custom->contentToOutputScale();
  switch (index) {
    case 0:
      m->clearTemp();
      m->brows();
      break;
    case 1:
      // The photo and the temp layer are emptied before the draw, so that neither is carried into
      // the working print.
      canvas()->setBitmapData(nullptr);
      m->clear();
      m->clearTemp();
      canvas()->hidePadding();
      custom->drawBitmapData(*canvas(), s);
      canvas()->showPadding();
      break;
    case 2: {
      auto temp = m->tempBitmapData();
      // Only the photo object is flattened: the canvas also shows the temp layer, which must
      // not be drawn into itself.
      auto onSelect = [temp] { canvas()->drawPhotoInto(*temp); };
      // Runs with the photo already flattened into the layer, so the layer is drawn at scale 1 and
      // the photo object is then removed; left on the canvas, it would be drawn again on close.
      auto onComplete = [temp] {
        Vesk::model().custom()->drawBitmapData(*temp, 1);
        canvas()->setBitmapData(nullptr);
        model()->clear();
      };
      Vesk::customUserInterfaceContainer()->addChild(
          std::make_shared<SunglassCopyPanel>(onSelect, onComplete, temp, 0, true));
      break;
    }
    default:
      media::VeskSound::clcikLow();
      canvas()->hidePadding();
      // The canvas goes into the working print before the commit. The temp layer is part of that
      // canvas, so it is cleared only once the draw is done.
      custom->drawBitmapData(*canvas(), s);
      custom->drawEditDataToFixData();
      canvas()->showPadding();
      m->clearTemp();
      Vesk::manager()->gotoHistoryBack();
  }
}

framework::command::CommandPtr UploadTool::getHideTween() {
  std::vector<runtime::tween::TweenPtr> tweens;
  if (_asset)
    for (int i = 0; i < 4; ++i)
      tweens.push_back(Tweens::delay(Tweens::to(button(i), {{"y", 200}, {"scale", 0}}, 0.2, Easing::cubicIn),
                                     0.02 * (i + 1)));
  // The canvas and the model are emptied when the command runs, before the buttons drop. The
  // callback captures nothing and fetches both afresh, so it does not depend on this bar still
  // being there.
  return std::make_shared<framework::command::list::SerialList>(
      std::make_shared<framework::command::Func>([] {
        canvas()->setBitmapData(nullptr);
        model()->clear();
        model()->clearTemp();
      }),
      std::make_shared<framework::command::PlayTween>(Tweens::parallel(std::move(tweens))));
}

}  // namespace vesk::display::custom::sunglass::photo
