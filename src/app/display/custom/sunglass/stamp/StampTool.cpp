/*
 * Runs the lens stamp bar: four buttons grow in from below, and press() turns a touch into an
 * action. The stamps on the shared canvas and the collaboration model's temp bitmap are the work
 * in progress. The sheet opened by open() answers through choose(), which loads the stamp. The
 * copy panel flattens live stamps into the temp bitmap and that into the working print. Closing
 * records the used ids, renders, commits and only then clears, since the earlier steps read what
 * the last one empties. Init() must run before the buttons or the icon are used.
 */
#include "app/display/custom/sunglass/stamp/StampTool.h"

#include "app/Vesk.h"
#include "app/VeskStr.h"
#include "app/core/display/UserInterfaceContainer.h"
#include "app/datas/custom/collaboration/PsGroupData.h"
#include "app/datas/custom/collaboration/StampData.h"
#include "app/datas/custom/collaboration/UsePsData.h"
#include "app/display/custom/sunglass/SunglassCopyPanel.h"
#include "app/display/custom/sunglass/stamp/StampCanvasSprite.h"
#include "app/display/custom/sunglass/stamp/StampPanel.h"
#include "app/events/VeskEvent.h"
#include "app/events/View3dEvent.h"
#include "app/framework/command/Func.h"
#include "app/framework/command/PlayTween.h"
#include "app/framework/command/list/SerialList.h"
#include "app/framework/scenes/SceneManager.h"
#include "app/media/VeskSound.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/normal/CollaborationModel.h"
#include "app/models/custom/view3d/View3dModel.h"
#include "runtime/artwork/ArtworkLibrary.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/tween/Tweens.h"

namespace vesk::display::custom::sunglass::stamp {

using models::custom::normal::CollaborationModel;
using runtime::tween::Easing;
using runtime::tween::Tweens;

namespace {
std::shared_ptr<CollaborationModel> collaboration() { return Vesk::model().collaboration(); }
std::shared_ptr<StampCanvasSprite> canvas() { return StampCanvasSprite::getInstance(); }
// Fills the bitmap in place with transparent pixels instead of replacing it, so whoever holds it
// goes on working with the same one.
void clearTemp() {
  const auto& temp = collaboration()->tempBitmapData();
  temp->fillRect(temp->rect(), 0);
}
constexpr double PICKER_X = -330;
constexpr double PICKER_Y = -66;
constexpr double BUTTON_Y = -62;
constexpr double OUT_OF_SIGHT = 225;
}  // namespace

// The handlers are made once and kept as members; listen() decides when they are attached. They
// capture a bare this, so they must be detached before the object goes.
StampTool::StampTool() {
  _indexHandler = framework::models::makeHandler([this] { drawIcon(); });
  _outsideHandler = framework::models::makeHandler([this] { slide(); });
  _hideHandler = framework::models::makeHandler([this] { setVisible(false); });
  _showHandler = framework::models::makeHandler([this] { setVisible(true); });
}

StampTool::~StampTool() { listen(false); }

// The picker is the sprite drawn in init(), not a child of the artwork, so it is answered before
// the name lookup. The index must be 0 to 3.
std::shared_ptr<runtime::display::DisplayObject> StampTool::button(int index) const {
  if (index == PICKER) return _picker;
  return _asset->child(BUTTONS[index]);
}

void StampTool::init() {
  _asset = runtime::artwork::ArtworkLibrary::instance().create("SunglassStampToolAsset");
  _asset->gotoAndStop(1);
  addChild(_asset);
  // The picker is drawn here: it shows the chosen stamp of the set in work.
  _picker = std::make_shared<runtime::display::Sprite>();
  auto& g = _picker->graphics();
  g.lineStyle(3, 0xDDDDDD);
  g.beginFill(0xFFFFFF);
  g.drawCircle(0, 0, 66);
  g.endFill();
  _icon = std::make_shared<runtime::display::Sprite>();
  // Keeps the touch on the white disc, which carries the listener, rather than on the thumbnail
  // above it.
  _icon->setMouseEnabled(false);
  _picker->addChild(_icon);
  _picker->setX(PICKER_X);
  _asset->addChild(_picker);
  drawIcon();
  for (int i = 0; i < 4; ++i) {
    // The position in the vector equals the button's index; dispose() relies on that to pair each
    // listener with its button.
    _buttonListeners.push_back(runtime::events::makeListener([this, i](runtime::events::Event&) { press(i); }));
    auto item = button(i);
    item->addEventListener(runtime::events::MouseEvent::MOUSE_DOWN, _buttonListeners.back());
    item->setScale(0);
    item->setY(200);
    // Each button starts a little after the one before: delays of 0.3, 0.34, 0.38 and 0.42 s, so
    // the last one settles at 0.82 s.
    Tweens::delay(Tweens::to(item, {{"y", i == PICKER ? PICKER_Y : BUTTON_Y}, {"scale", 1}}, 0.4, Easing::expoOut),
                  0.3 + 0.04 * i)
        ->play();
  }
  // Comes after the picker and its icon exist, because drawIcon() uses _icon without a check.
  listen(true);
}

// Old subscriptions are dropped first, so a second call with true does not make a handler run
// twice.
void StampTool::listen(bool on) {
  _subscriptions.clear();
  if (!on) return;
  auto c = collaboration();
  auto view3d = Vesk::model().custom()->view3d();
  _subscriptions.add(c, events::VeskEvent::COLLABORATION_PATTERN_SELECTED_INDEX, _indexHandler);
  _subscriptions.add(c, CollaborationModel::CHANGE_OUTSIDE_AREA, _outsideHandler);
  _subscriptions.add(view3d, events::View3dEvent::SHOW_ANIMATION_START, _hideHandler);
  _subscriptions.add(view3d, events::View3dEvent::HIDE_ANIMATION_COMPLETE, _showHandler);
}

void StampTool::dispose() {
  listen(false);
  // Bounded by the listeners actually made, so a tool that never ran init() can be disposed of
  // too.
  if (_asset)
    for (int i = 0; i < 4 && i < static_cast<int>(_buttonListeners.size()); ++i)
      button(i)->removeEventListener(runtime::events::MouseEvent::MOUSE_DOWN, _buttonListeners[i]);
}

// Scales the thumbnail to ICON_WIDTH, keeps its proportions and centres it on the picker. A
// thumbnail of 238 by 200 gives k = 0.5 and h = 100, drawn from (-59.5, -50). The clear comes
// first, so a set with no usable thumbnail leaves an empty disc; the width test also keeps the
// division from a zero.
void StampTool::drawIcon() {
  auto& g = _icon->graphics();
  g.clear();
  auto set = collaboration()->tempPsGroupData();
  auto data = set ? set->getStampAt(set->index()) : nullptr;
  auto thumbnail = data ? data->iconBitmapData() : nullptr;
  if (!thumbnail || thumbnail->width() <= 0) return;
  const double k = ICON_WIDTH / thumbnail->width();
  const double h = thumbnail->height() * k;
  g.beginBitmapFill(thumbnail, runtime::geom::Matrix(k, 0, 0, k, -ICON_WIDTH / 2, -h / 2), false, true);
  g.drawRect(-ICON_WIDTH / 2, -h / 2, ICON_WIDTH, h);
  g.endFill();
}

void StampTool::slide() {
  if (!_asset) return;
  Tweens::to(_asset, {{"y", collaboration()->isOutsideArea() ? OUT_OF_SIGHT : 0}}, 0.2, Easing::cubicOut)->play();
}

bool StampTool::layeringRefused() {
  auto c = collaboration();
  auto set = c->tempPsGroupData();
  if (!set || set->stampLayerEnabled() || !c->layerInvalid) return false;
  Vesk::model().alert("", VeskStr::getStringById("136"));
  return true;
}

void StampTool::render() {
  auto custom = Vesk::model().custom();
  // The padding is hidden just for the drawing, so it does not end up in the print.
  auto c = canvas();
  c->hidePadding();
  custom->drawBitmapData(*c, custom->contentToOutputScale());
  c->showPadding();
}

void StampTool::record() {
  auto c = collaboration();
  const auto ids = canvas()->getUsePatterns();
  // With nothing used, the design keeps the set it had selected before.
  if (ids.empty()) return;
  c->setSelectedPsGroupData(c->tempPsGroupData());
  for (const auto& id : ids) c->usePsData()->addCollaborationStampForSunglass(id);
}

void StampTool::settle(bool clearCanvas) {
  clearTemp();
  if (clearCanvas) canvas()->clear();
  canvas()->clearUsePatterns();
}

void StampTool::close() {
  // The order matters: record() needs the list of used ids and render() the live stamps, and
  // settle() empties both. The commit takes the working print that render() has just drawn.
  record();
  render();
  Vesk::model().custom()->drawEditDataToFixData();
  settle(true);
  Vesk::manager()->gotoHistoryBack();
}

void StampTool::press(int index) {
  media::VeskSound::clcikLow();
  // Checked before the button moves: a refused press shows the alert and changes nothing. Reset
  // and the picker stay usable.
  if ((index == REFRECT || index == CLOSE) && layeringRefused()) return;
  auto item = button(index);
  item->setScale(0.75);
  Tweens::to(item, {{"scale", 1}}, 0.8, Easing::elasticOut)->play();
  switch (index) {
    case PICKER:
      open();
      break;
    case RESET:
      canvas()->clearUsePatterns();
      canvas()->clear();
      clearTemp();
      break;
    case REFRECT: {
      // The lambdas below copy temp, since this local reference ends with the case while the panel
      // still holds them.
      const auto& temp = collaboration()->tempBitmapData();
      // Only the live stamps are flattened: the canvas also shows the temp layer itself.
      auto onSelect = [temp] { canvas()->drawStampsInto(*temp); };
      auto onComplete = [temp] {
        Vesk::model().custom()->drawBitmapData(*temp, 1);
        // The stamps are in the temp bitmap by now. The used ids are not emptied along with them,
        // because record() reads them on closing.
        canvas()->clear();
        auto set = collaboration()->tempPsGroupData();
        // A set without layering allows no further stamp on top, so the tool closes by itself
        // here.
        if (set && !set->stampLayerEnabled()) {
          media::VeskSound::clcikLow();
          close();
        }
      };
      Vesk::customUserInterfaceContainer()->addChild(
          std::make_shared<SunglassCopyPanel>(onSelect, onComplete, temp, 0, true));
      break;
    }
    default:
      media::VeskSound::clcikLow();
      close();
  }
}

void StampTool::open() {
  auto c = collaboration();
  auto set = c->tempPsGroupData();
  // The panel may outlive the tool; its answer is then dropped.
  std::weak_ptr<StampTool> weak = sharedAs<StampTool>();
  Vesk::customUserInterfaceContainer()->addChild(std::make_shared<StampPanel>(
      [weak](int index, double containerY) {
        if (auto self = weak.lock()) self->choose(index, containerY);
      },
      set ? set->index() : -1, c->panelScrollY));
}

void StampTool::choose(int index, double containerY) {
  auto c = collaboration();
  auto set = c->tempPsGroupData();
  auto chosen = set ? set->getStampAt(index) : nullptr;
  if (!chosen) return;
  // Set before the load, because drawIcon() looks up the stamp by the set's index. The grid's
  // place is cut to a whole number, -120.7 to -120, and handed to the next sheet.
  set->setIndex(index);
  c->panelScrollY = static_cast<std::int32_t>(containerY);
  // The canvas places it on the completion event, which also follows a given-up load.
  chosen->load();
}

framework::command::CommandPtr StampTool::getHideTween() {
  std::vector<runtime::tween::TweenPtr> tweens;
  if (_asset)
    for (int i = 0; i < 4; ++i)
      tweens.push_back(Tweens::delay(Tweens::to(button(i), {{"y", 200}, {"scale", 0}}, 0.2, Easing::cubicIn),
                                     0.02 * (i + 1)));
  // The canvas and temp layer are cleared when the command runs, not when it is built. The buttons
  // then leave 0.02 s apart, the last one done after 0.28 s.
  return std::make_shared<framework::command::list::SerialList>(
      std::make_shared<framework::command::Func>([] {
        canvas()->clear();
        clearTemp();
      }),
      std::make_shared<framework::command::PlayTween>(Tweens::parallel(std::move(tweens))));
}

}  // namespace vesk::display::custom::sunglass::stamp
