/*
 * Shows a button whose look and touch follow the photo model's state. init() builds the artwork,
 * connects the click and the two model handlers, and grows the button in. From then on state
 * changes drive it: standby flips it to its second frame, input shrinks it away. A press asks the
 * model to act and animates nothing itself. dispose() or the destructor disconnects the models.
 */
#include "app/display/custom/normal/photo/PhotoButton.h"

#include "app/Vesk.h"
#include "app/events/CustomEvent.h"
#include "app/events/PhotoEvent.h"
#include "app/framework/command/PlayTween.h"
#include "app/media/VeskSound.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/normal/PhotoModel.h"
#include "runtime/artwork/ArtworkLibrary.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/tween/Tweens.h"

namespace vesk::display::custom::normal::photo {

using models::custom::normal::PhotoModel;
using runtime::tween::Easing;
using runtime::tween::Tweens;

namespace {
std::shared_ptr<PhotoModel> model() { return Vesk::model().custom()->photo(); }
}  // namespace

PhotoButton::PhotoButton() {
  setName("_photoButton");
  _clickListener = runtime::events::makeListener([this](runtime::events::Event&) { press(); });
  _photoStateHandler = framework::models::makeHandler([this] { onPhotoState(); });
  _designStateHandler = framework::models::makeHandler([this] { onDesignState(); });
}

// The handlers capture a bare this, so they must be off the models before the object goes; after
// dispose() this call does nothing.
PhotoButton::~PhotoButton() { listen(false); }

void PhotoButton::init() {
  _asset = runtime::artwork::ArtworkLibrary::instance().create("PhotoButtonAsset");
  _asset->gotoAndStop(1);
  addChild(_asset);
  addEventListener(runtime::events::MouseEvent::CLICK, _clickListener);
  listen(true);
  // The handlers only hear later changes, so the visibility for the present design state is set
  // once here.
  onDesignState();
  _asset->setScale(0);
  Tweens::to(_asset, {{"scale", 1}}, 0.4, Easing::cubicInOut)->play();
}

void PhotoButton::listen(bool on) {
  if (on == _listening) return;
  _listening = on;
  auto custom = Vesk::model().custom();
  if (on) {
    model()->add(events::PhotoEvent::UPDATE_STATE, _photoStateHandler);
    custom->add(events::CustomEvent::UPDATE_STATE, _designStateHandler);
  } else {
    model()->remove(events::PhotoEvent::UPDATE_STATE, _photoStateHandler);
    custom->remove(events::CustomEvent::UPDATE_STATE, _designStateHandler);
  }
}

void PhotoButton::dispose() {
  listen(false);
  removeEventListener(runtime::events::MouseEvent::CLICK, _clickListener);
}

// States other than standby and input give only the click sound.
void PhotoButton::press() {
  media::VeskSound::clcikLow();
  auto m = model();
  if (m->state() == PhotoModel::STATE_STANDBY) m->brows();
  else if (m->state() == PhotoModel::STATE_INPUT) m->setState(PhotoModel::STATE_FIX);
}

void PhotoButton::onDesignState() {
  setVisible(Vesk::model().custom()->state() != models::custom::CustomModel::STATE_3D_VIEW);
}

void PhotoButton::onPhotoState() {
  const std::string& state = model()->state();
  // The steps hold the button weakly, so a running animation doesn't keep it alive; the frame
  // change holds the artwork itself and can finish without the button.
  std::weak_ptr<PhotoButton> weak = sharedAs<PhotoButton>();
  auto presses = [weak](bool on) {
    return Tweens::func([weak, on] {
      if (auto self = weak.lock()) self->setMouseEnabled(on);
    });
  };
  if (state == PhotoModel::STATE_STANDBY) {
    auto asset = _asset;
    Tweens::serial({presses(false), Tweens::to(_asset, {{"scale", 0}}, 0.2, Easing::backIn), Tweens::func([asset] {
                      asset->gotoAndStop(2);
                    }),
                    Tweens::to(_asset, {{"scale", 1}}, 0.4, Easing::elasticOut), presses(true)})
        ->play();
  } else if (state == PhotoModel::STATE_INPUT) {
    // No step turns the mouse back on here: the button ignores touches until standby comes again.
    Tweens::serial({presses(false), Tweens::to(_asset, {{"scale", 0}}, 0.4, Easing::backIn)})->play();
  }
}

framework::command::CommandPtr PhotoButton::getHideTween() {
  // Before init() there is no artwork, and a zero wait takes the place of the shrink.
  runtime::tween::TweenPtr tween = Tweens::wait(0);
  if (_asset) tween = Tweens::to(_asset, {{"scale", 0}}, 0.4, Easing::cubicInOut);
  return std::make_shared<framework::command::PlayTween>(tween);
}

}  // namespace vesk::display::custom::normal::photo
