/*
 * Runs the lens pattern tool's button bar, turning presses into work on the shared canvas and the
 * collaboration model. A choice goes from open() through the sheet to choose(), which moves the
 * set's index and starts a load, and ends in loaded(), which keeps that index or takes it back.
 * Closing depends on its order: compose() reads the placed pattern and the layer, and only
 * afterwards may finishWork() empty the layer and reset the index. init() has to run before a
 * press, since it builds the buttons.
 */
#include "app/display/custom/sunglass/pattern/PatternTool.h"

#include "app/Vesk.h"
#include "app/VeskStr.h"
#include "app/core/display/UserInterfaceContainer.h"
#include "app/datas/custom/collaboration/PatternData.h"
#include "app/datas/custom/collaboration/PsGroupData.h"
#include "app/datas/custom/collaboration/UsePsData.h"
#include "app/display/custom/sunglass/SunglassCopyPanel.h"
#include "app/display/custom/sunglass/pattern/CollaborationPattern.h"
#include "app/display/custom/sunglass/pattern/PatternCanvasSprite.h"
#include "app/display/custom/sunglass/pattern/PatternPanel.h"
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
#include "runtime/core/Log.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/tween/Tweens.h"

namespace vesk::display::custom::sunglass::pattern {

using events::VeskEvent;
using runtime::events::MouseEvent;
using runtime::tween::Easing;
using runtime::tween::Tweens;

namespace {
// Indexed by Control. control() answers PICKER with the drawn sprite before it gets here, so the
// first entry is never looked up.
constexpr const char* NAMES[4] = {"", "_reset", "_refrect", "_close"};
std::shared_ptr<PatternCanvasSprite> canvas() { return PatternCanvasSprite::getInstance(); }
void clearLayer() {
  auto layer = Vesk::model().collaboration()->tempBitmapData();
  layer->fillRect(layer->rect(), 0);
}
}  // namespace

// The handlers hold a bare this, so listen(false) must take them off the models before the tool is
// gone; the destructor does so even when dispose() was not called.
PatternTool::PatternTool() {
  _indexHandler = framework::models::makeHandler([this] { drawPicker(); });
  _hideHandler = framework::models::makeHandler([this] { setVisible(false); });
  _showHandler = framework::models::makeHandler([this] { setVisible(true); });
}

PatternTool::~PatternTool() { listen(false); }

std::shared_ptr<runtime::display::DisplayObject> PatternTool::control(Control c) const {
  if (c == PICKER) return _picker;
  return _asset ? _asset->child(NAMES[c]) : nullptr;
}

// Removal goes through the models remembered at subscription, not through a fresh lookup, so it
// reaches the very objects that hold the handlers. The weak pointers do not keep those models
// alive and, once reset, make a second listen(false) do nothing. Starting with removal also keeps
// a repeated listen(true) from subscribing twice.
void PatternTool::listen(bool on) {
  if (auto model = _listenedModel.lock()) {
    model->remove(VeskEvent::COLLABORATION_PATTERN_SELECTED_INDEX, _indexHandler);
    if (_loadOnce) model->remove(VeskEvent::COLLABORATION_PATTERN_DETAIL_LOAD_COMPLETE, _loadOnce);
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
  collaboration->add(VeskEvent::COLLABORATION_PATTERN_SELECTED_INDEX, _indexHandler);
  view3d->add(events::View3dEvent::SHOW_ANIMATION_START, _hideHandler);
  view3d->add(events::View3dEvent::HIDE_ANIMATION_COMPLETE, _showHandler);
  _listenedModel = collaboration;
  _listenedView3d = view3d;
}

void PatternTool::init() {
  _asset = runtime::artwork::ArtworkLibrary::instance().create("SunglassPetternToolAsset");
  _asset->gotoAndStop(1);
  addChild(_asset);
  _picker = std::make_shared<runtime::display::Sprite>();
  _picker->setX(-330);
  // The picker must exist as a child before the loop, because control(PICKER) hands it out for i =
  // 0.
  _asset->addChild(_picker);
  for (int i = 0; i < 4; ++i) {
    const auto c = static_cast<Control>(i);
    _pressListeners.push_back(runtime::events::makeListener([this, c](runtime::events::Event&) { press(c); }));
    auto item = control(c);
    item->addEventListener(MouseEvent::MOUSE_DOWN, _pressListeners.back());
    item->setScale(0);
    item->setY(200);
    // The buttons rise one after another: the picker starts at 0.3 s and the last button at 0.42
    // s, so the bar is complete at 0.82 s.
    const double delay = 0.3 + 0.04 * i;
    Tweens::delay(Tweens::to(item, {{"y", c == PICKER ? -66 : -62}, {"scale", 1}}, 0.4, Easing::expoOut), delay)->play();
  }
  listen(true);
  drawPicker();
}

void PatternTool::dispose() {
  listen(false);
  if (_asset)
    for (int i = 0; i < 4 && i < static_cast<int>(_pressListeners.size()); ++i)
      control(static_cast<Control>(i))->removeEventListener(MouseEvent::MOUSE_DOWN, _pressListeners[i]);
}

// Redraws from scratch on each index change. No set, no pattern, no thumbnail and a thumbnail of
// zero width all end in the plain disc, which also keeps the division by the width below from
// meeting zero.
void PatternTool::drawPicker() {
  if (!_picker) return;
  auto& g = _picker->graphics();
  g.clear();
  auto set = Vesk::model().collaboration()->tempPsGroupData();
  auto data = set ? set->getPatternAt(set->index()) : nullptr;
  auto thumbnail = data ? data->iconBitmapData() : nullptr;
  if (!thumbnail || thumbnail->width() <= 0) {
    // Nothing to show: an empty disc like the bar's other buttons.
    g.lineStyle(3, 0xDDDDDD);
    g.beginFill(0xFFFFFF, 1);
    g.drawCircle(0, 0, 66);
    g.endFill();
    return;
  }
  // 119 wide, centred on the picker.
  const double k = ICON_WIDTH / thumbnail->width();
  // A 238 by 200 thumbnail gives k = 0.5 and h = 100, so it fills the rectangle from (-59.5, -50)
  // to (59.5, 50). The matrix carries the same offset as the rectangle, otherwise the bitmap would
  // start at the picker's centre.
  const double h = thumbnail->height() * k;
  g.beginBitmapFill(thumbnail, runtime::geom::Matrix(k, 0, 0, k, -ICON_WIDTH / 2, -h / 2), false, true);
  g.drawRect(-ICON_WIDTH / 2, -h / 2, ICON_WIDTH, h);
  g.endFill();
}

void PatternTool::press(Control c) {
  media::VeskSound::clcikLow();
  // Reset bounces only the child inside its button; the others bounce whole.
  auto bounced = c == RESET ? _asset->child("_reset/_reflesh") : control(c);
  bounced->setScale(0.75);
  Tweens::to(bounced, {{"scale", 1}}, 0.8, Easing::elasticOut)->play();
  switch (c) {
    case PICKER:
      open();
      break;
    case RESET:
      canvas()->clear();
      break;
    case REFRECT: {
      Vesk::model().yesNoAlert("", VeskStr::getStringById("139"), VeskStr::getStringById("012"),
                               VeskStr::getStringById("013"), [] {
                                 // Neither this answer nor the two callbacks capture the tool, so
                                 // they can run after it is gone; the captured pointer keeps the
                                 // layer alive for the panel.
                                 auto layer = Vesk::model().collaboration()->tempBitmapData();
                                 // The pattern lands in the layer, then lives only there.
                                 auto onSelect = [layer] { canvas()->drawInto(*layer); };
                                 auto onComplete = [layer] {
                                   // The layer is already in print pixels, hence scale 1. The
                                   // canvas is cleared afterwards because the pattern is now in
                                   // the layer, and compose() would otherwise draw it a second
                                   // time.
                                   Vesk::model().custom()->drawBitmapData(*layer, 1);
                                   canvas()->clear();
                                 };
                                 Vesk::customUserInterfaceContainer()->addChild(
                                     std::make_shared<SunglassCopyPanel>(onSelect, onComplete, layer, 0, false));
                               });
      break;
    }
    case CLOSE: {
      media::VeskSound::clcikLow();
      // The pattern and the layer must be in the working print before it is committed, and the
      // commit must come before finishWork() empties the layer.
      compose();
      Vesk::model().custom()->drawEditDataToFixData();
      finishWork();
      Vesk::manager()->gotoHistoryBack();
      break;
    }
  }
}

void PatternTool::compose() {
  auto& model = Vesk::model();
  model.setBackButtonEnabled(true);
  auto c = canvas();
  // A pattern still gliding into its rule is composed where the glide ends.
  if (auto p = c->pattern()) p->finishFitting();
  // The pattern is drawn over a copy, so composing leaves the collaboration layer itself
  // unchanged.
  auto source = model.collaboration()->tempBitmapData()->clone();
  c->drawInto(*source);
  model.custom()->drawBitmapData(*source, 1);
}

// The chosen pattern is looked up before the index goes back to -1; after that the lookup would no
// longer find the user's choice. Without a set the layer and the scroll position are still reset.
void PatternTool::finishWork() {
  auto collaboration = Vesk::model().collaboration();
  auto set = collaboration->tempPsGroupData();
  auto chosen = set ? set->getPatternAt(set->index()) : nullptr;
  if (chosen) collaboration->usePsData()->addCollaborationPatternForSunglass(chosen->patternId());
  else runtime::core::Log::info("lens pattern tool: no pattern to record");
  clearLayer();
  if (set) set->setIndex(-1);
  collaboration->panelScrollY = 0;
  if (set) collaboration->setSelectedPsGroupData(set);
}

void PatternTool::open() {
  auto collaboration = Vesk::model().collaboration();
  auto set = collaboration->tempPsGroupData();
  // The sheet sits in another container and may outlive this bar, so its callback holds the tool
  // weakly and drops a choice that comes too late. This needs the tool to be owned by a shared
  // pointer.
  std::weak_ptr<PatternTool> weak = sharedAs<PatternTool>();
  Vesk::customUserInterfaceContainer()->addChild(std::make_shared<PatternPanel>(
      [weak](int index, double scrollY) {
        if (auto self = weak.lock()) self->choose(index, scrollY);
      },
      set ? set->index() : -1, collaboration->panelScrollY));
}

// Starts the change to another pattern; loaded() finishes it. An index with no pattern returns
// before anything is touched, so the current choice and a running load stay as they are.
void PatternTool::choose(int index, double scrollY) {
  auto collaboration = Vesk::model().collaboration();
  auto set = collaboration->tempPsGroupData();
  if (!set) return;
  auto chosen = set->getPatternAt(index);
  if (!chosen) return;
  // A choice made while an earlier load is still running replaces its handler, so loaded() is not
  // called twice for one event.
  collaboration->remove(VeskEvent::COLLABORATION_PATTERN_DETAIL_LOAD_COMPLETE, _loadOnce);
  // Both must be taken before setIndex(), as they are what loaded() unloads or goes back to.
  _previous = set->getPatternAt(set->index());
  _previousIndex = set->index();
  set->setIndex(index);
  collaboration->panelScrollY = static_cast<std::int32_t>(scrollY);
  // Heard after the canvas, which has placed the new pattern by then.
  _loadOnce = framework::models::makeHandler([this] { loaded(); });
  collaboration->add(VeskEvent::COLLABORATION_PATTERN_DETAIL_LOAD_COMPLETE, _loadOnce);
  // Load last: if it completes at once, the handler is already in place to hear it.
  chosen->load();
}

void PatternTool::loaded() {
  auto collaboration = Vesk::model().collaboration();
  collaboration->remove(VeskEvent::COLLABORATION_PATTERN_DETAIL_LOAD_COMPLETE, _loadOnce);
  auto set = collaboration->tempPsGroupData();
  // Moved into a local so that the tool lets go of the old pattern on every path, including the
  // early returns.
  auto previous = std::move(_previous);
  _previous.reset();
  if (!set) return;
  auto chosen = set->getPatternAt(set->index());
  if (chosen && chosen->loaded()) {
    // Choosing the same pattern again makes both pointers equal, and unloading would then drop the
    // images just loaded. Going from pattern 2 to 5, a finished load unloads 2, while a cancelled
    // one sets the index back to 2.
    if (previous && previous != chosen) previous->unload();
    return;
  }
  // A cancelled load: the pattern on show stays, and so does the choice that matches it, so
  // that finish records the pattern committed.
  set->setIndex(_previousIndex);
}

// The clearing happens when the command runs, not when it is built, and comes before the buttons
// drop. They start 0.02 s apart, the last at 0.08 s, so the bar is gone after 0.28 s.
framework::command::CommandPtr PatternTool::getHideTween() {
  std::vector<runtime::tween::TweenPtr> tweens;
  if (_asset)
    for (int i = 0; i < 4; ++i)
      tweens.push_back(Tweens::delay(
          Tweens::to(control(static_cast<Control>(i)), {{"y", 200}, {"scale", 0}}, 0.2, Easing::cubicIn), 0.02 * (i + 1)));
  return std::make_shared<framework::command::list::SerialList>(
      std::make_shared<framework::command::Func>([] {
        canvas()->clear();
        clearLayer();
      }),
      std::make_shared<framework::command::PlayTween>(Tweens::parallel(std::move(tweens))));
}

}  // namespace vesk::display::custom::sunglass::pattern
