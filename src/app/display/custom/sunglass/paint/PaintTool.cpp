/*
 * Runs the pen's button bar: choosing a width, clearing the layer, opening the copy panel, and
 * committing the layer on the way out. The paint model holds the mode, pen, stamp and scroll
 * position, so the choice outlives both the sheet and this bar. The bar listens to the model's
 * mode changes to show its selection mark, and to the 3D view to hide and return. The width icon
 * has no such event and is refreshed by hand after each choice.
 */
#include "app/display/custom/sunglass/paint/PaintTool.h"

#include "app/Vesk.h"
#include "app/core/display/UserInterfaceContainer.h"
#include "app/display/custom/sunglass/SunglassCopyPanel.h"
#include "app/display/custom/sunglass/paint/SunglassPenPanel.h"
#include "app/events/View3dEvent.h"
#include "app/framework/command/PlayTween.h"
#include "app/framework/scenes/SceneManager.h"
#include "app/media/VeskSound.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/sunglass/SunglassPaintModel.h"
#include "app/models/custom/view3d/View3dModel.h"
#include "runtime/artwork/ArtworkLibrary.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/tween/Tweens.h"

namespace vesk::display::custom::sunglass::paint {

using models::custom::sunglass::SunglassPaintModel;
using runtime::tween::Easing;
using runtime::tween::Tweens;

namespace {
// Scale at which the pen button comes to rest after the entry animation; the other three rest at
// 1.
constexpr double PEN_SCALE = 0.65;
std::shared_ptr<SunglassPaintModel> model() { return Vesk::model().custom()->sunglassPaint(); }
}  // namespace

PaintTool::PaintTool() {
  _modeHandler = framework::models::makeHandler([this] { onMode(); });
  _hideHandler = framework::models::makeHandler([this] { setVisible(false); });
  _showHandler = framework::models::makeHandler([this] { setVisible(true); });
}

PaintTool::~PaintTool() { listen(false); }

std::shared_ptr<runtime::display::DisplayObject> PaintTool::button(int index) const { return _asset->child(BUTTONS[index]); }

int PaintTool::penFrame() const { return _penIcon ? _penIcon->currentFrame() : 0; }

void PaintTool::init() {
  _asset = runtime::artwork::ArtworkLibrary::instance().create("SunglassPenToolAsset");
  addChild(_asset);
  _penIcon = runtime::artwork::ArtworkLibrary::instance().create("SunglassPenIconAsset");
  _penIcon->setMouseEnabled(false);
  // Index 0 puts the icon beneath the button's other children, such as its selection mark. Its
  // mouse is off so that presses go to the button.
  if (auto pen = std::dynamic_pointer_cast<runtime::display::DisplayObjectContainer>(button(0))) pen->addChildAt(_penIcon, 0);
  for (int i = 0; i < 4; ++i) {
    _buttonListeners.push_back(runtime::events::makeListener([this, i](runtime::events::Event&) { press(i); }));
    auto item = button(i);
    item->addEventListener(runtime::events::MouseEvent::MOUSE_DOWN, _buttonListeners.back());
    item->setScale(0);
    item->setY(200);
    // The buttons start 0.34, 0.38, 0.42 and 0.46 s after init, and the last one settles at 0.86
    // s. Unlike SunglassTool, rise and growth are started together here, so there is no separate
    // show tween.
    Tweens::delay(Tweens::parallel({Tweens::to(item, {{"y", -62}}, 0.4, Easing::expoOut),
                                    Tweens::to(item, {{"scale", i == 0 ? PEN_SCALE : 1}}, 0.4, Easing::expoOut)}),
                  0.3 + 0.04 * (i + 1))
        ->play();
  }
  // The asset and the icon must exist by now: onMode reaches into the one and showPenFrame into
  // the other, and a mode event may call onMode from here on.
  listen(true);
  onMode();
  showPenFrame();
}

// Old subscriptions are dropped first in either case, so listen(true) twice does not double them
// and listen(false) can be repeated, as dispose and the destructor do.
void PaintTool::listen(bool on) {
  _subscriptions.clear();
  if (!on) return;
  auto view3d = Vesk::model().custom()->view3d();
  _subscriptions.add(model(), SunglassPaintModel::PAINT_IMAGE_CHANGE_MODE, _modeHandler);
  _subscriptions.add(view3d, events::View3dEvent::SHOW_ANIMATION_START, _hideHandler);
  _subscriptions.add(view3d, events::View3dEvent::HIDE_ANIMATION_COMPLETE, _showHandler);
}

void PaintTool::dispose() {
  listen(false);
  if (_asset)
    for (int i = 0; i < 4 && i < static_cast<int>(_buttonListeners.size()); ++i)
      button(i)->removeEventListener(runtime::events::MouseEvent::MOUSE_DOWN, _buttonListeners[i]);
  // With the subscriptions already gone, this mode change no longer calls back into onMode.
  model()->setMode(SunglassPaintModel::MODE_PEN);
}

void PaintTool::onMode() {
  const std::string& mode = model()->mode();
  // The mark on the pen button stands for stamp mode as well as pen mode; in any other mode it is
  // hidden.
  _asset->child("_pen/_select")->setVisible(mode == SunglassPaintModel::MODE_PEN || mode == SunglassPaintModel::MODE_STAMP);
}

void PaintTool::showPenFrame() {
  const std::string& pen = model()->pen;
  // A name other than "regular" or "bold" gets frame 1, in step with Line::widthOf, which gives
  // such a name the "light" width.
  _penIcon->gotoAndStop(pen == "regular" ? 2 : pen == "bold" ? 3 : 1);
}

void PaintTool::press(int index) {
  media::VeskSound::clcikLow();
  auto item = button(index);
  item->setScale(index == 0 ? 0.444 : 0.6);
  Tweens::to(item, {{"scale", index == 0 ? 0.74 : 1}}, 0.8, Easing::elasticOut)->play();
  auto m = model();
  auto custom = Vesk::model().custom();
  switch (index) {
    case 0: {
      // The sheet can outlive the bar, so its callback holds the bar weakly. The model is updated
      // either way, and only the icon refresh is skipped when the bar is gone.
      std::weak_ptr<PaintTool> weak = sharedAs<PaintTool>();
      auto sheet = std::make_shared<SunglassPenPanel>(
          [weak](const std::string& kind, const std::string& value, double scrollY) {
            auto m = model();
            if (kind == "pen") {
              m->setMode(SunglassPaintModel::MODE_PEN);
              m->pen = value;
            } else {
              m->setMode(SunglassPaintModel::MODE_STAMP);
              m->stamp = value;
            }
            // Kept so that the next sheet is opened with the same scroll position, passed in as
            // its containerY.
            m->penScrollY = scrollY;
            if (auto self = weak.lock()) self->showPenFrame();
          },
          m->mode(), m->pen, m->penScrollY);
      Vesk::customUserInterfaceContainer()->addChild(sheet);
      break;
    }
    case 1:
      m->clearLayer();
      break;
    case 2:
      // The panel works directly on the live layer. Without callbacks or a question, a press there
      // changes the strokes at once.
      Vesk::customUserInterfaceContainer()->addChild(
          std::make_shared<SunglassCopyPanel>(nullptr, nullptr, m->bitmapData(), 0, false));
      break;
    default:
      // Order matters: the layer must still hold the strokes when it is drawn into the edit data,
      // and that must happen before the edit data goes to the fix data. Clearing comes after both,
      // and leaving the scene comes last.
      custom->drawBitmapData(*m->bitmapData(), 1);
      custom->drawEditDataToFixData();
      m->clearLayer();
      Vesk::manager()->gotoHistoryBack();
  }
}

// Each button drops and shrinks in 0.2 s, the last starting at 0.16 s, so the command's tween
// takes 0.36 s. Without an asset it is empty.
framework::command::CommandPtr PaintTool::getHideTween() {
  std::vector<runtime::tween::TweenPtr> tweens;
  if (_asset)
    for (int i = 0; i < 4; ++i)
      tweens.push_back(Tweens::delay(Tweens::parallel({Tweens::to(button(i), {{"y", 200}}, 0.2, Easing::cubicIn),
                                                       Tweens::to(button(i), {{"scale", 0}}, 0.2, Easing::cubicIn)}),
                                     0.04 * (i + 1)));
  return std::make_shared<framework::command::PlayTween>(Tweens::parallel(std::move(tweens)));
}

}  // namespace vesk::display::custom::sunglass::paint
