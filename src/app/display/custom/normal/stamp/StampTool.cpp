/*
 * Turns presses on the stamp screen's four buttons into work on the stamp model, and redraws the
 * buttons when that model, its palette or the 3D view reports a change. The constructor only makes
 * the handlers; init builds the artwork, hooks up the buttons, subscribes, and then calls the
 * update methods once so that the bar starts out matching the model. The colour sheet's callback
 * writes to the palette and leaves the swatch to the palette's events. The handlers hold a bare
 * this, so dispose or the destructor must end the subscriptions.
 */
#include "app/display/custom/normal/stamp/StampTool.h"

#include "app/Vesk.h"
#include "app/core/display/UserInterfaceContainer.h"
#include "app/datas/custom/StampPattern.h"
#include "app/display/custom/normal/panel/ColorPanel.h"
#include "app/events/View3dEvent.h"
#include "app/framework/command/PlayTween.h"
#include "app/media/VeskSound.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/normal/PaintModel.h"
#include "app/models/custom/normal/PaletModel.h"
#include "app/models/custom/normal/StampModel.h"
#include "app/models/custom/view3d/View3dModel.h"
#include "runtime/artwork/ArtworkLibrary.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/tween/Tweens.h"

namespace vesk::display::custom::normal::stamp {

using models::custom::normal::PaintModel;
using models::custom::normal::PaletModel;
using models::custom::normal::StampModel;
using runtime::tween::Easing;
using runtime::tween::Tweens;

namespace {

// The position in this array is the button number used by press and by the listeners made in init,
// so reordering it changes what each button does.
constexpr const char* BUTTONS[4] = {"_item0", "_item1", "_item2", "_color"};
constexpr double ITEM = 135;

std::shared_ptr<StampModel> stampModel() { return Vesk::model().custom()->stamp(); }

}  // namespace

StampTool::StampTool() {
  _modeHandler = framework::models::makeHandler([this] { onMode(); });
  _colorHandler = framework::models::makeHandler([this] { onColor(); });
  _stampHandler = framework::models::makeHandler([this] { onStamp(); });
  _hideHandler = framework::models::makeHandler([this] { setVisible(false); });
  _showHandler = framework::models::makeHandler([this] { setVisible(true); });
}

StampTool::~StampTool() { listen(false); }

// The index must be 0 to 3, as it goes into BUTTONS unchecked; _asset must exist, so this works
// only after init has created it.
std::shared_ptr<runtime::display::DisplayObject> StampTool::button(int index) const { return _asset->child(BUTTONS[index]); }

void StampTool::init() {
  _asset = runtime::artwork::ArtworkLibrary::instance().create("StampAsset");
  addChild(_asset);
  _stampIcon = runtime::artwork::ArtworkLibrary::instance().create("PenButtonAsset");
  // The icon sits inside button 0 at the lowest depth and takes no mouse input itself, leaving the
  // press to the button.
  _stampIcon->setMouseEnabled(false);
  if (auto item0 = std::dynamic_pointer_cast<runtime::display::DisplayObjectContainer>(button(0)))
    item0->addChildAt(_stampIcon, 0);
  for (int i = 0; i < 4; ++i) {
    // Each listener captures its own copy of i, and is stored because dispose has to pass the same
    // object to remove it.
    _buttonListeners.push_back(runtime::events::makeListener([this, i](runtime::events::Event&) { press(i); }));
    button(i)->addEventListener(runtime::events::MouseEvent::MOUSE_DOWN, _buttonListeners.back());
  }
  listen(true);
  // Subscribing brings only later changes, so the current mode, colour and stamp are read once
  // here.
  onMode();
  onColor();
  onStamp();
  for (int i = 0; i < 3; ++i) {
    button(i)->setScale(0);
    // The three items start 0.04 apart, at 0, 0.04 and 0.08, and grow to a fixed 135 by 135; the
    // colour button follows at 0.32 and grows to its natural scale instead.
    Tweens::delay(Tweens::to(button(i), {{"width", ITEM}, {"height", ITEM}}, 0.4, Easing::expoOut), i * 0.04)->play();
  }
  button(3)->setScale(0);
  Tweens::delay(Tweens::to(button(3), {{"scale", 1}}, 0.4, Easing::expoOut), 0.32)->play();
}

void StampTool::listen(bool on) {
  // Makes a repeated call harmless: after dispose the destructor's call returns here, before it
  // touches the global model. An event added in one branch below needs its match in the other.
  if (on == _listening) return;
  _listening = on;
  auto custom = Vesk::model().custom();
  auto s = custom->stamp();
  auto view3d = custom->view3d();
  if (on) {
    s->add(PaintModel::PAINT_IMAGE_CHANGE_MODE, _modeHandler);
    s->add(PaintModel::PALET_UPDATE_STAMP, _stampHandler);
    s->palet()->add(PaletModel::PALET_UPDATE_PATTERN, _colorHandler);
    s->palet()->add(PaletModel::PALET_UPDATE_COLOR, _colorHandler);
    view3d->add(events::View3dEvent::SHOW_ANIMATION_START, _hideHandler);
    view3d->add(events::View3dEvent::HIDE_ANIMATION_COMPLETE, _showHandler);
  } else {
    s->remove(PaintModel::PAINT_IMAGE_CHANGE_MODE, _modeHandler);
    s->remove(PaintModel::PALET_UPDATE_STAMP, _stampHandler);
    s->palet()->remove(PaletModel::PALET_UPDATE_PATTERN, _colorHandler);
    s->palet()->remove(PaletModel::PALET_UPDATE_COLOR, _colorHandler);
    view3d->remove(events::View3dEvent::SHOW_ANIMATION_START, _hideHandler);
    view3d->remove(events::View3dEvent::HIDE_ANIMATION_COMPLETE, _showHandler);
  }
}

void StampTool::dispose() {
  listen(false);
  if (_asset) {
    // The second bound covers a bar whose artwork exists but whose listeners were not all made.
    for (int i = 0; i < 4 && i < static_cast<int>(_buttonListeners.size()); ++i)
      button(i)->removeEventListener(runtime::events::MouseEvent::MOUSE_DOWN, _buttonListeners[i]);
    _asset->removeFromParent();
  }
}

void StampTool::onMode() {
  for (int i = 0; i < 3; ++i) _asset->child(std::string(BUTTONS[i]) + "/_select")->setVisible(false);
}

void StampTool::onColor() {
  const std::uint32_t color = stampModel()->palet()->color();
  // White, exactly 0xFFFFFF, is the one colour that shows the border around the swatch.
  _asset->child("_color/_border")->setVisible(color == 0xFFFFFF);
  _asset->child("_color/_color")->setTint(color, 1);
}

void StampTool::onStamp() {
  // Stamp pictures begin at frame 4 of the icon: index 2 shows frame 6, and a negative index is
  // raised to 0 and shows frame 4.
  _stampIcon->gotoAndStop(4 + std::max(0, datas::custom::StampPattern::getIndexByName(stampModel()->stamp())));
}

void StampTool::press(int index) {
  media::VeskSound::clcikLow();
  auto s = stampModel();
  auto item = button(index);
  // Shrinks the button at once so that the elastic tween below springs it back.
  item->setScale(0.6);
  if (index == 0) {
    // Button 0 settles at 135 - 8 = 127 wide and high, while the others return to scale 1.
    Tweens::to(item, {{"width", ITEM - 8}, {"height", ITEM - 8}}, 0.8, Easing::elasticOut)->play();
    return;
  }
  Tweens::to(item, {{"scale", 1}}, 0.8, Easing::elasticOut)->play();
  if (index == 1) {
    s->setMode(StampModel::MODE_ERASER);
  } else if (index == 2) {
    auto layer = s->bitmapData();
    // Wipes the whole layer to 0 in place, so the model keeps the same bitmap object.
    layer->fillRect(layer->rect(), 0);
  } else {
    // The callback captures nothing and looks the palette up when it runs, so it does not depend
    // on this bar still existing. The scroll position is stored with the colour and handed to the
    // next sheet.
    auto sheet = std::make_shared<panel::ColorPanel>(
        [](std::uint32_t color, double scrollY) {
          auto palet = Vesk::model().custom()->stamp()->palet();
          palet->setColor(color);
          palet->patternScrollY = scrollY;
        },
        s->palet()->color(), s->palet()->patternScrollY);
    Vesk::customUserInterfaceContainer()->addChild(sheet);
  }
}

// Shrinks the buttons in turn, the last starting at 0.12 and ending at 0.32. Before init there is
// no artwork, and the command wraps an empty set of tweens.
framework::command::CommandPtr StampTool::getHideTween() {
  std::vector<runtime::tween::TweenPtr> tweens;
  if (_asset) {
    for (int i = 0; i < 3; ++i)
      tweens.push_back(Tweens::delay(Tweens::to(button(i), {{"scale", 0}}, 0.2, Easing::cubicIn), i * 0.04));
    tweens.push_back(Tweens::delay(Tweens::to(button(3), {{"scale", 0}}, 0.2, Easing::cubicIn), 0.12));
  }
  return std::make_shared<framework::command::PlayTween>(Tweens::parallel(std::move(tweens)));
}

}  // namespace vesk::display::custom::normal::stamp
