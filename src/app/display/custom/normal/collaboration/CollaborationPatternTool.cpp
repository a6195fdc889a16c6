/*
 * Shows the selected pattern's icon as a button whose press opens a sheet of patterns. The sheet
 * answers through a callback into choose(), which starts the load of the picked pattern and leaves
 * the selection as it is until that load reports back. The selected index and the scroll place
 * live in the collaboration model and its set, so drawIcon() reads them afresh each time. A
 * separate load event leads to loaded(), which unloads the pattern that was selected before. The
 * button also hides and returns with the 3D view's animation events.
 */
#include "app/display/custom/normal/collaboration/CollaborationPatternTool.h"

#include "app/Vesk.h"
#include "app/core/display/UserInterfaceContainer.h"
#include "app/datas/custom/collaboration/PatternData.h"
#include "app/datas/custom/collaboration/PsGroupData.h"
#include "app/display/custom/normal/collaboration/CollaborationPatternPanel.h"
#include "app/events/VeskEvent.h"
#include "app/events/View3dEvent.h"
#include "app/media/VeskSound.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/normal/CollaborationModel.h"
#include "app/models/custom/view3d/View3dModel.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/tween/Tweens.h"

namespace vesk::display::custom::normal::collaboration {

using datas::custom::collaboration::PatternData;
using runtime::events::MouseEvent;
using runtime::tween::Easing;
using runtime::tween::Tweens;

namespace {
// The scale right after a press: 71.4 of the icon's 119 units, or 0.6.
constexpr double PRESSED = 71.4 / 119;
}

CollaborationPatternTool::CollaborationPatternTool() {
  setName("_collaborationTool");
  _indexHandler = framework::models::makeHandler([this] { drawIcon(); });
  _hideHandler = framework::models::makeHandler([this] { setVisible(false); });
  _showHandler = framework::models::makeHandler([this] { setVisible(true); });
}

// The model handlers capture a bare this, so they have to come off before the object goes, even if
// dispose() was not called.
CollaborationPatternTool::~CollaborationPatternTool() { listen(false); }

// Drops the old subscriptions first, so a repeated call with true cannot register a handler twice.
// The models are held weakly: removal addresses the objects that were subscribed to, and one that
// has since gone is skipped.
void CollaborationPatternTool::listen(bool on) {
  if (auto model = _listenedModel.lock()) {
    model->remove(events::VeskEvent::COLLABORATION_PATTERN_SELECTED_INDEX, _indexHandler);
    if (_loadOnce) model->remove(events::VeskEvent::COLLABORATION_PATTERN_DETAIL_LOAD_COMPLETE, _loadOnce);
  }
  if (auto view3d = _listenedView3d.lock()) {
    view3d->remove(events::View3dEvent::SHOW_ANIMATION_START, _hideHandler);
    view3d->remove(events::View3dEvent::HIDE_ANIMATION_COMPLETE, _showHandler);
  }
  _listenedModel.reset();
  _listenedView3d.reset();
  if (!on) return;
  auto& global = Vesk::model();
  auto collaboration = global.collaboration();
  auto view3d = global.custom()->view3d();
  collaboration->add(events::VeskEvent::COLLABORATION_PATTERN_SELECTED_INDEX, _indexHandler);
  view3d->add(events::View3dEvent::SHOW_ANIMATION_START, _hideHandler);
  view3d->add(events::View3dEvent::HIDE_ANIMATION_COMPLETE, _showHandler);
  _listenedModel = collaboration;
  _listenedView3d = view3d;
}

void CollaborationPatternTool::init() {
  _icon = std::make_shared<runtime::display::Sprite>();
  addChild(_icon);
  _pressListener = runtime::events::makeListener([this](runtime::events::Event&) { press(); });
  _icon->addEventListener(MouseEvent::CLICK, _pressListener);
  // Subscribed only once _icon exists, because the index handler draws into it without a null
  // check.
  listen(true);
  drawIcon();
  _icon->setScale(0);
  Tweens::to(_icon, {{"scale", 1}}, 0.4, Easing::expoOut)->play();
}

void CollaborationPatternTool::loaded() {
  auto collaboration = Vesk::model().collaboration();
  collaboration->remove(events::VeskEvent::COLLABORATION_PATTERN_DETAIL_LOAD_COMPLETE, _loadOnce);
  auto set = collaboration->tempPsGroupData();
  // Moved out so that the tool keeps no reference to the pattern afterwards. Picking the selected
  // pattern again makes previous equal to the current one, and it keeps its images; with no set
  // left, previous is unloaded.
  auto previous = std::move(_previous);
  _previous.reset();
  if (previous && (!set || previous != set->getPatternAt(set->index()))) previous->unload();
}

void CollaborationPatternTool::dispose() {
  listen(false);
  if (_icon) _icon->removeEventListener(MouseEvent::CLICK, _pressListener);
}

// Clears before looking anything up, so a missing set, pattern or thumbnail leaves the button
// blank. The width test also guards the division below.
void CollaborationPatternTool::drawIcon() {
  auto& g = _icon->graphics();
  g.clear();
  auto set = Vesk::model().collaboration()->tempPsGroupData();
  auto data = set ? set->getPatternAt(set->index()) : nullptr;
  auto thumbnail = data ? data->iconBitmapData() : nullptr;
  if (!thumbnail || thumbnail->width() <= 0) return;
  // 119 wide, its bottom edge centred on the button's place.
  const double k = ICON_WIDTH / thumbnail->width();
  // A thumbnail of 238 by 300 gives k 0.5 and h 150, so the icon spans x -59.5 to 59.5 and y -150
  // to 0.
  const double h = thumbnail->height() * k;
  g.beginBitmapFill(thumbnail, runtime::geom::Matrix(k, 0, 0, k, -ICON_WIDTH / 2, -h), false, true);
  g.drawRect(-ICON_WIDTH / 2, -h, ICON_WIDTH, h);
  g.endFill();
}

void CollaborationPatternTool::press() {
  media::VeskSound::clcikLow();
  _icon->setScale(PRESSED);
  Tweens::to(_icon, {{"scale", 1}}, 0.8, Easing::elasticOut)->play();
  open();
}

void CollaborationPatternTool::open() {
  auto collaboration = Vesk::model().collaboration();
  auto set = collaboration->tempPsGroupData();
  // The sheet's callback holds the tool weakly, so a choice made after the tool has gone does
  // nothing.
  std::weak_ptr<CollaborationPatternTool> weak = sharedAs<CollaborationPatternTool>();
  auto sheet = std::make_shared<CollaborationPatternPanel>(
      [weak](int index, double containerY) {
        if (auto self = weak.lock()) self->choose(index, containerY);
      },
      set ? set->index() : -1, collaboration->panelScrollY);
  Vesk::customUserInterfaceContainer()->addChild(sheet);
}

void CollaborationPatternTool::choose(int index, double containerY) {
  auto collaboration = Vesk::model().collaboration();
  auto set = collaboration->tempPsGroupData();
  if (!set) return;
  auto chosen = set->getPatternAt(index);
  if (!chosen) return;
  // Once the new images are there (or the load was given up), the previous pattern's go,
  // unless it is still the chosen one.
  collaboration->remove(events::VeskEvent::COLLABORATION_PATTERN_DETAIL_LOAD_COMPLETE, _loadOnce);
  // Read before the load starts, since the load's callback moves the set's index to the new
  // pattern.
  _previous = set->getPatternAt(set->index());
  _loadOnce = framework::models::makeHandler([this] { loaded(); });
  collaboration->add(events::VeskEvent::COLLABORATION_PATTERN_DETAIL_LOAD_COMPLETE, _loadOnce);
  std::weak_ptr<datas::custom::collaboration::PsGroupData> weakSet = set;
  std::weak_ptr<models::custom::normal::CollaborationModel> weakModel = collaboration;
  chosen->load(nullptr, [weakSet, weakModel, index, containerY] {
    if (auto s = weakSet.lock()) s->setIndex(index);
    // The cast drops the fraction, so 12.7 is stored as 12.
    if (auto m = weakModel.lock()) m->panelScrollY = static_cast<std::int32_t>(containerY);
  });
}

}  // namespace vesk::display::custom::normal::collaboration
