/*
 * Runs the paint screen's row of five buttons and keeps their look in step with the paint model. A
 * press writes the mode, pen, stamp or layer pixels to the model, and the model's events come back
 * through onMode, onColor and onPattern to move the highlight, tint the swatch or refill the
 * layer. The pen and colour sheets report through callbacks that may run after the bar has gone,
 * so these hold it weakly and fetch the model again. init must run before press or the handlers,
 * since they reach the buttons through _asset.
 */
#include "app/display/custom/normal/paint/PaintTool.h"

#include "app/Vesk.h"
#include "app/core/display/UserInterfaceContainer.h"
#include "app/datas/custom/StampPattern.h"
#include "app/display/custom/normal/panel/ColorPanel.h"
#include "app/display/custom/normal/panel/PenPanel.h"
#include "app/events/View3dEvent.h"
#include "app/framework/command/PlayTween.h"
#include "app/media/VeskSound.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/normal/PaintModel.h"
#include "app/models/custom/normal/PaletModel.h"
#include "app/models/custom/view3d/View3dModel.h"
#include "runtime/artwork/ArtworkLibrary.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/tween/Tweens.h"

namespace vesk::display::custom::normal::paint {

using models::custom::normal::PaintModel;
using models::custom::normal::PaletModel;
using runtime::tween::Easing;
using runtime::tween::Tweens;

namespace {

// The position here is the button index used by init, press and dispose: 0 pen or stamp, 1 fill, 2
// eraser, 3 clear, 4 colour. Reordering the names means changing the cases in press and the names
// in onMode too.
constexpr const char* BUTTONS[5] = {"_item0", "_item1", "_item2", "_item3", "_color"};
// The resting scale of button 0, where the other buttons rest at 1. Both the entry tween and the
// bounce must end on it, or the button would change size after its first press.
constexpr double PEN_SCALE = 0.74;

std::shared_ptr<PaintModel> paint() { return Vesk::model().custom()->paint(); }

}  // namespace

// The handlers are kept as members because listen must remove the same objects it added. They
// capture a plain this, so they must be off the models before the bar is destroyed.
PaintTool::PaintTool() {
  _modeHandler = framework::models::makeHandler([this] { onMode(); });
  _colorHandler = framework::models::makeHandler([this] { onColor(); });
  _patternHandler = framework::models::makeHandler([this] { onPattern(); });
  _hideHandler = framework::models::makeHandler([this] { setVisible(false); });
  _showHandler = framework::models::makeHandler([this] { setVisible(true); });
}

// Covers a bar dropped without dispose; after dispose the call returns at once.
PaintTool::~PaintTool() { listen(false); }

// The index is not checked: it must be 0 to 4, and _asset must exist.
std::shared_ptr<runtime::display::DisplayObject> PaintTool::button(int index) const { return _asset->child(BUTTONS[index]); }

void PaintTool::init() {
  _asset = runtime::artwork::ArtworkLibrary::instance().create("PaintAsset");
  addChild(_asset);
  _penIcon = runtime::artwork::ArtworkLibrary::instance().create("PenButtonAsset");
  // The icon lies inside button 0 and is only a picture, so it is kept from being a mouse target
  // itself.
  _penIcon->setMouseEnabled(false);
  // Index 0 puts the icon beneath the button's other children, among them the selection mark.
  if (auto item0 = std::dynamic_pointer_cast<runtime::display::DisplayObjectContainer>(button(0)))
    item0->addChildAt(_penIcon, 0);
  for (int i = 0; i < 5; ++i) {
    _buttonListeners.push_back(runtime::events::makeListener([this, i](runtime::events::Event&) { press(i); }));
    button(i)->addEventListener(runtime::events::MouseEvent::MOUSE_DOWN, _buttonListeners.back());
  }
  listen(true);
  // Events tell only of later changes, so the handlers are run once by hand to show the model's
  // present state. This has the handlers' usual effects: a bar opened in eraser mode goes to the
  // pen, and one opened in fill mode fills the layer.
  onMode();
  onColor();
  onPattern();
  for (int i = 0; i < 4; ++i) {
    auto item = button(i);
    item->setScale(0);
    // The buttons grow in one after another, starting at 0, 0.04, 0.08 and 0.12 seconds; the
    // swatch follows at 0.16.
    Tweens::delay(Tweens::to(item, {{"scale", i == 0 ? PEN_SCALE : 1}}, 0.4, Easing::expoOut), i * 0.04)->play();
  }
  button(4)->setScale(0);
  Tweens::delay(Tweens::to(button(4), {{"scale", 1}}, 0.4, Easing::expoOut), 0.16)->play();
  showPenIcon();
}

void PaintTool::listen(bool on) {
  // Makes repeated calls harmless, so dispose and the destructor can both ask for removal and no
  // handler is added twice.
  if (on == _listening) return;
  _listening = on;
  auto custom = Vesk::model().custom();
  auto p = custom->paint();
  auto view3d = custom->view3d();
  if (on) {
    p->palet()->add(PaletModel::PALET_UPDATE_PATTERN, _patternHandler);
    p->palet()->add(PaletModel::PALET_UPDATE_COLOR, _colorHandler);
    p->add(PaintModel::PAINT_IMAGE_CHANGE_MODE, _modeHandler);
    view3d->add(events::View3dEvent::SHOW_ANIMATION_START, _hideHandler);
    view3d->add(events::View3dEvent::HIDE_ANIMATION_COMPLETE, _showHandler);
  } else {
    p->palet()->remove(PaletModel::PALET_UPDATE_PATTERN, _patternHandler);
    p->palet()->remove(PaletModel::PALET_UPDATE_COLOR, _colorHandler);
    p->remove(PaintModel::PAINT_IMAGE_CHANGE_MODE, _modeHandler);
    view3d->remove(events::View3dEvent::SHOW_ANIMATION_START, _hideHandler);
    view3d->remove(events::View3dEvent::HIDE_ANIMATION_COMPLETE, _showHandler);
  }
}

void PaintTool::dispose() {
  // The handlers come off before the mode is reset below, so that the change does not run onMode
  // on a bar being taken down.
  listen(false);
  if (_asset) {
    // The size check covers a bar whose listeners were not all made.
    for (int i = 0; i < 5 && i < static_cast<int>(_buttonListeners.size()); ++i)
      button(i)->removeEventListener(runtime::events::MouseEvent::MOUSE_DOWN, _buttonListeners[i]);
    _asset->removeFromParent();
  }
  paint()->setMode(PaintModel::MODE_PEN);
}

// Frames 1 to 3 of the icon are pens and those from 4 on are stamps in StampPattern order, so
// index 2 shows frame 6. A negative index is raised to 0 and shows frame 4. A pen name other than
// "regular" or "bold" shows frame 1.
void PaintTool::showPenIcon() {
  auto p = paint();
  if (p->mode() == PaintModel::MODE_PEN) {
    const int frame = p->pen == "regular" ? 2 : p->pen == "bold" ? 3 : 1;
    _penIcon->gotoAndStop(frame);
  } else {
    _penIcon->gotoAndStop(4 + std::max(0, datas::custom::StampPattern::getIndexByName(p->stamp())));
  }
}

void PaintTool::onMode() {
  const std::string& mode = paint()->mode();
  // Clearing the four marks first means at most one is lit afterwards. Button 3 is never lit,
  // because clearing is a single action and not a mode.
  for (int i = 0; i < 4; ++i) _asset->child(std::string(BUTTONS[i]) + "/_select")->setVisible(false);
  const char* shown = mode == PaintModel::MODE_PEN || mode == PaintModel::MODE_STAMP ? "_item0"
                      : mode == PaintModel::MODE_ERASER                                ? "_item2"
                      : mode == PaintModel::MODE_FILL                                  ? "_item1"
                                                                                       : nullptr;
  if (shown) _asset->child(std::string(shown) + "/_select")->setVisible(true);
}

void PaintTool::onColor() {
  auto p = paint();
  const std::uint32_t color = p->palet()->color();
  // A white swatch gets a border; other colours go without.
  _asset->child("_color/_border")->setVisible(color == 0xFFFFFF);
  _asset->child("_color/_color")->setTint(color, 1);
  // Choosing a colour while erasing means going back to drawing. The mode is read afresh on the
  // next line, so it sees this change.
  if (p->mode() == PaintModel::MODE_ERASER) p->setMode(PaintModel::MODE_PEN);
  if (p->mode() == PaintModel::MODE_FILL) fill();
}

void PaintTool::onPattern() {
  onColor();
  if (paint()->mode() == PaintModel::MODE_FILL) fill();
}

void PaintTool::fill() {
  auto p = Vesk::model().custom()->paint();
  auto layer = p->bitmapData();
  // The palette colour is joined with full alpha: 0x3366CC becomes 0xFF3366CC. The fill replaces
  // what was drawn on the layer.
  layer->fillRect(layer->rect(), 0xFF000000u | p->palet()->color());
}

void PaintTool::bounce(const std::shared_ptr<runtime::display::DisplayObject>& item, double from, double to) {
  // Setting the start scale outright makes repeated presses begin from the same size, whatever an
  // earlier bounce had reached.
  item->setScale(from);
  Tweens::to(item, {{"scale", to}}, 0.8, Easing::elasticOut)->play();
}

void PaintTool::press(int index) {
  media::VeskSound::clcikLow();
  auto p = paint();
  auto item = button(index);
  switch (index) {
    case 0: {
      bounce(item, 0.444, PEN_SCALE);
      // The sheet is added to another container and may outlive the bar. A choice still reaches
      // the model then, and only the icon update is skipped.
      std::weak_ptr<PaintTool> weak = sharedAs<PaintTool>();
      auto sheet = std::make_shared<panel::PenPanel>(
          [weak](const std::string& kind, const std::string& name, double scrollY) {
            auto p = Vesk::model().custom()->paint();
            if (kind == "pen") {
              p->setMode(PaintModel::MODE_PEN);
              p->pen = name;
            } else {
              p->setMode(PaintModel::MODE_STAMP);
              p->setStamp(name);
            }
            p->penScrollY = scrollY;
            // The icon is redrawn by hand after both the mode and the name are set, since
            // showPenIcon reads both and onMode does not call it.
            if (auto self = weak.lock()) self->showPenIcon();
          },
          p->mode(), p->mode() == PaintModel::MODE_PEN ? p->pen : p->stamp(), p->penScrollY);
      Vesk::customUserInterfaceContainer()->addChild(sheet);
      break;
    }
    case 1:
      bounce(item, 0.6, 1);
      // The mode stays on fill after this press, so a later colour change refills the layer
      // through onColor.
      p->setMode(PaintModel::MODE_FILL);
      fill();
      break;
    case 2:
      bounce(item, 0.6, 1);
      p->setMode(PaintModel::MODE_ERASER);
      break;
    case 3: {
      bounce(item, 0.6, 1);
      auto layer = p->bitmapData();
      // Zero is fully transparent, so the layer is emptied while the mode stays as it was.
      layer->fillRect(layer->rect(), 0);
      break;
    }
    default:
      bounce(item, 0.6, 1);
      open();
  }
}

void PaintTool::open() {
  auto p = paint();
  std::weak_ptr<PaintTool> weak = sharedAs<PaintTool>();
  auto sheet = std::make_shared<panel::ColorPanel>(
      [weak](std::uint32_t color, double scrollY) {
        auto p = Vesk::model().custom()->paint();
        p->palet()->setColor(color);
        p->palet()->patternScrollY = scrollY;
        // With pen or stamp one choice closes the sheet; in fill mode it stays open, so several
        // colours can be tried on the layer in turn.
        if (p->mode() == PaintModel::MODE_PEN || p->mode() == PaintModel::MODE_STAMP)
          if (auto self = weak.lock())
            if (self->_colorPanel) self->_colorPanel->close();
      },
      p->palet()->color(), p->palet()->patternScrollY);
  // The callback finds the sheet through this member. Capturing the sheet in its own callback
  // would make it own itself and never be freed.
  _colorPanel = sheet;
  Vesk::customUserInterfaceContainer()->addChild(sheet);
}

// Returns the tween wrapped in a command without playing it. The last button starts at 0.16 and
// takes 0.2, so the whole lasts 0.36 seconds; without an asset the set is empty.
framework::command::CommandPtr PaintTool::getHideTween() {
  std::vector<runtime::tween::TweenPtr> tweens;
  if (_asset) {
    for (int i = 0; i < 4; ++i)
      tweens.push_back(Tweens::delay(Tweens::to(button(i), {{"scale", 0}}, 0.2, Easing::cubicIn), i * 0.04));
    tweens.push_back(Tweens::delay(Tweens::to(button(4), {{"scale", 0}}, 0.2, Easing::cubicIn), 0.16));
  }
  return std::make_shared<framework::command::PlayTween>(Tweens::parallel(std::move(tweens)));
}

}  // namespace vesk::display::custom::normal::paint
