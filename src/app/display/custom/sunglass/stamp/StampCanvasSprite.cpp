/*
 * Holds the stamps being placed on the lenses and keeps what surrounds them in step with the
 * collaboration model. Being added to the stage hooks the model handlers and redraws the layers;
 * being removed unhooks them and disposes of the stamps. In between, a finished load places a
 * stamp, the stamp's touch events drive the drag frame, and a release, snap, pop-in or removal
 * runs testLayer(), which shows its result as red boxes and keeps it in the model's layerInvalid.
 * The draw methods hide the helpers, render at print scale and show them again.
 */
#include "app/display/custom/sunglass/stamp/StampCanvasSprite.h"

#include <algorithm>

#include "app/Vesk.h"
#include "app/VeskStr.h"
#include "app/core/display/PrintArea.h"
#include "app/datas/custom/collaboration/PsGroupData.h"
#include "app/datas/custom/collaboration/StampData.h"
#include "app/display/custom/DragFrame.h"
#include "app/display/custom/sunglass/LensBackdrop.h"
#include "app/display/custom/sunglass/stamp/CollaborationStamp.h"
#include "app/display/custom/sunglass/stamp/StampContainer.h"
#include "app/events/CustomEvent.h"
#include "app/events/VeskEvent.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/normal/CollaborationModel.h"
#include "runtime/artwork/ArtworkLibrary.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"
#include "runtime/events/Event.h"

namespace vesk::display::custom::sunglass::stamp {

using runtime::events::Event;
using runtime::geom::Rectangle;

namespace {
// Never destroyed at exit: its stamps use the drag registry, which may be gone by then.
std::shared_ptr<StampCanvasSprite>& instance() {
  static auto* s = new std::shared_ptr<StampCanvasSprite>();
  return *s;
}
}  // namespace

// The same canvas is handed out on every call, so the used stamp ids outlast a showing until
// clearUsePatterns() empties them.
std::shared_ptr<StampCanvasSprite> StampCanvasSprite::getInstance() {
  if (!instance()) instance() = std::make_shared<StampCanvasSprite>();
  return instance();
}

StampCanvasSprite::StampCanvasSprite()
    : _backdrop(std::make_shared<runtime::display::Shape>()),
      _temp(std::make_shared<runtime::display::Shape>()),
      _container(std::make_shared<StampContainer>()),
      _marks(std::make_shared<runtime::display::Shape>()),
      _dragFrame(std::make_shared<DragFrame>()) {
  _marks->setAlpha(0.1);
  _marks->setTouchable(false);
  _temp->setTouchable(false);
  // Children are added bottom to top. enter() relies on this order: it puts the padding just below
  // the drag frame and the error message just above the marks, finding both places by index.
  addChild(_backdrop);
  addChild(_temp);
  addChild(_container);
  _dragFrame->setVisible(false);
  _dragFrame->setTouchable(false);
  addChild(_dragFrame);
  addChild(_marks);
  _added = runtime::events::makeListener([this](Event&) { enter(); });
  _removed = runtime::events::makeListener([this](Event&) { leave(); });
  _stampDelete = runtime::events::makeListener([this](Event& e) {
    removeStamp(dynamic_cast<CollaborationStamp*>(e.currentTarget()));
  });
  addEventListener(Event::ADDED_TO_STAGE, _added);
  addEventListener(Event::REMOVED_FROM_STAGE, _removed);
  const auto overlap = framework::models::makeHandler([this] { testLayer(); });
  _handlers[events::VeskEvent::COLLABORATION_STAMP_DETAIL_LOAD_COMPLETE] = framework::models::makeHandler([this] {
    auto group = Vesk::model().collaboration()->tempPsGroupData();
    if (group) addStamp(group->getStampAt(group->index()));
  });
  _handlers["collaboration_pattern_touch_begin"] = framework::models::makeHandler([this] {
    auto collaboration = Vesk::model().collaboration();
    // While a stamp is held the old overlap result is dropped; touch end runs the test again. The
    // error message stays as it was until then.
    clearMarks();
    collaboration->layerInvalid = false;
    _dragFrame->setSize(collaboration->patternWidth, collaboration->patternHeight);
    _dragFrame->setVisible(true);
    collaboration->isTouching = true;
  });
  _handlers["collaboration_pattern_update_transform"] = framework::models::makeHandler([this] {
    _dragFrame->setTransformationMatrix(Vesk::model().collaboration()->matrix);
  });
  _handlers["collaboration_pattern_touch_end"] = framework::models::makeHandler([this] {
    _dragFrame->setVisible(false);
    Vesk::model().collaboration()->isTouching = false;
    testLayer();
  });
  _handlers["collaboration_pattern_fit"] = overlap;
  _stateChanged = framework::models::makeHandler([this] {
    for (const auto& s : _container->stamps()) s->updateAreaFlags();
  });
}

StampCanvasSprite::~StampCanvasSprite() = default;

// Can be called twice with the same value, as has() keeps a handler from being added again. The
// handlers are members so that the same objects can be removed later.
void StampCanvasSprite::listenToModel(bool on) {
  auto collaboration = Vesk::model().collaboration();
  if (!collaboration) return;
  for (const auto& [type, handler] : _handlers) {
    if (on && !collaboration->has(type, handler)) collaboration->add(type, handler);
    if (!on) collaboration->remove(type, handler);
  }
  if (auto custom = Vesk::model().custom()) {
    if (on && !custom->has(events::CustomEvent::UPDATE_STATE, _stateChanged))
      custom->add(events::CustomEvent::UPDATE_STATE, _stateChanged);
    if (!on) custom->remove(events::CustomEvent::UPDATE_STATE, _stateChanged);
  }
}

void StampCanvasSprite::enter() {
  listenToModel(true);
  auto collaboration = Vesk::model().collaboration();
  _backdrop->graphics().clear();
  LensBackdrop::draw(_backdrop->graphics());
  _temp->graphics().clear();
  LensBackdrop::drawLayer(_temp->graphics(), collaboration->tempBitmapData());
  if (!_layerError) {
    // Made on the first showing, once the artwork is there.
    _layerError = runtime::artwork::ArtworkLibrary::instance().create("LayerErrorAsset");
    _layerError->childAs<runtime::text::TextField>("_text")->setText(VeskStr::getStringById("142"));
    _layerError->setTouchable(false);
    _layerError->setVisible(_layerErrorShowing);
    // x is the canvas middle, 486; y is 1.2 * 504 print pixels in canvas units, about 377.3.
    _layerError->setPosition(CollaborationStamp::CANVAS_WIDTH / 2,
                             1.2 * 504 * CollaborationStamp::CANVAS_WIDTH / CollaborationStamp::PRINT_WIDTH);
    addChildAt(_layerError, getChildIndex(_marks.get()) + 1);
  }
  if (_padding) _padding->removeFromParent();
  _padding = core::display::PrintArea::createPadding();
  _padding->setScale(Vesk::model().custom()->outputToContentScale());
  _padding->setAlpha(0.9);
  _padding->setTouchable(false);
  addChildAt(_padding, getChildIndex(_dragFrame.get()));
  if (auto group = collaboration->tempPsGroupData(); group && group->copyrightBitmapData()) {
    _copyright = std::make_shared<runtime::display::Shape>();
    LensBackdrop::drawLayer(_copyright->graphics(), group->copyrightBitmapData());
    _copyright->setTouchable(false);
    addChild(_copyright);
  }
}

void StampCanvasSprite::leave() {
  listenToModel(false);
  clear();
  if (_padding) _padding->removeFromParent();
  _padding.reset();
  if (_copyright) _copyright->removeFromParent();
  _copyright.reset();
}

std::shared_ptr<CollaborationStamp> StampCanvasSprite::addStamp(
    const std::shared_ptr<datas::custom::collaboration::StampData>& data) {
  if (!data || !data->bitmapData()) return nullptr;
  auto stamp = std::make_shared<CollaborationStamp>(data);
  auto custom = Vesk::model().custom();
  // The right lens is chosen only while zoomed with the slider past the middle, and starts at
  // about 588.3 canvas units. A slider without a value counts as left.
  const bool right = custom && custom->state() == models::custom::CustomModel::STATE_ZOOM &&
                     custom->sliderPosition().value_or(0) > 0.5;
  stamp->setPosition(right ? CollaborationStamp::RIGHT_LENS_X * CollaborationStamp::CANVAS_WIDTH /
                                 CollaborationStamp::PRINT_WIDTH
                           : 0,
                     0);
  stamp->addEventListener(CollaborationStamp::DELETE, _stampDelete);
  _container->addChild(stamp);
  // One entry per placement: a stamp placed twice is listed twice, and removeStamp() takes out
  // one.
  _usePatterns.push_back(data->stampId());
  // The pop-in callback holds the canvas weakly, so it neither keeps it alive nor touches it once
  // gone. shared_from_this() needs the canvas to be owned by a shared_ptr.
  std::weak_ptr<StampCanvasSprite> weak = std::static_pointer_cast<StampCanvasSprite>(shared_from_this());
  stamp->popIn([weak] {
    if (auto self = weak.lock()) self->testLayer();
  });
  return stamp;
}

void StampCanvasSprite::removeStamp(CollaborationStamp* stamp) {
  if (!stamp) return;
  // A stamp thrown away does not reach the design's record.
  const auto it = std::find(_usePatterns.rbegin(), _usePatterns.rend(), stamp->data()->stampId());
  // base() of a reverse iterator points one past its element, hence the next. With ids a, b, a the
  // last a is erased, leaving a, b.
  if (it != _usePatterns.rend()) _usePatterns.erase(std::next(it).base());
  stamp->removeEventListener(CollaborationStamp::DELETE, _stampDelete);
  // Held by its own running animation's callback: it is released with the animation.
  stamp->removeFromParent();
  testLayer();
}

void StampCanvasSprite::clear() {
  for (const auto& stamp : _container->stamps()) {
    // The listener comes off before the stamp is disposed of, so the sweep cannot run
    // removeStamp() and the used ids stay.
    stamp->removeEventListener(CollaborationStamp::DELETE, _stampDelete);
    stamp->dispose();
  }
  _container->clear();
  clearMarks();
  if (auto collaboration = Vesk::model().collaboration()) collaboration->layerInvalid = false;
  showLayerError(false);
}

// The value is remembered because the clip may not exist yet; enter() applies it on making the
// clip.
void StampCanvasSprite::showLayerError(bool value) {
  _layerErrorShowing = value;
  if (_layerError) _layerError->setVisible(value);
}

void StampCanvasSprite::clearMarks() {
  _marks->graphics().clear();
  _markCount = 0;
}

void StampCanvasSprite::testLayer() {
  auto collaboration = Vesk::model().collaboration();
  if (!collaboration) return;
  auto group = collaboration->tempPsGroupData();
  // A set that allows layering returns here, before the marks or layerInvalid are touched.
  if (!group || group->stampLayerEnabled()) return;
  clearMarks();
  collaboration->layerInvalid = false;
  const auto stamps = _container->stamps();
  std::vector<Rectangle> boxes;
  const runtime::display::DisplayObject* space = stage() ? static_cast<const runtime::display::DisplayObject*>(stage())
                                                         : static_cast<const runtime::display::DisplayObject*>(this);
  // Overlap is judged on bounding boxes in one common space, so two rotated stamps can be marked
  // when only their empty corners meet.
  for (const auto& s : stamps) boxes.push_back(s->getBounds(space));
  for (int i : StampContainer::overlapMarks(boxes)) {
    // Measured again in the container's units, because the marks are drawn on the canvas and not
    // on the stage.
    const Rectangle r = stamps[i]->getBounds(_container.get());
    _marks->graphics().beginFill(0xFF0000);
    _marks->graphics().drawRect(r.x, r.y, r.width, r.height);
    _marks->graphics().endFill();
    ++_markCount;
    collaboration->layerInvalid = true;
  }
  showLayerError(collaboration->layerInvalid);
}

void StampCanvasSprite::hidePadding() {
  _backdrop->setVisible(false);
  if (_padding) _padding->setVisible(false);
  if (_copyright) _copyright->setVisible(false);
  _dragFrame->setVisible(false);
  // playDelete() makes its stamp untouchable, so one in the middle of its removal is left out of
  // the drawing.
  for (const auto& s : _container->stamps())
    if (!s->touchable()) s->setVisible(false);
}

void StampCanvasSprite::drawInto(runtime::bitmap::BitmapData& target) {
  // 1558 / 972 is about 1.603, so 100 canvas units cover about 160 print pixels.
  const double s = CollaborationStamp::PRINT_WIDTH / CollaborationStamp::CANVAS_WIDTH;
  hidePadding();
  const bool marksShown = _marks->visible();
  _marks->setVisible(false);
  target.draw(*this, runtime::geom::Matrix(s, 0, 0, s, 0, 0), true);
  _marks->setVisible(marksShown);
  showPadding();
}

void StampCanvasSprite::drawStampsInto(runtime::bitmap::BitmapData& target) {
  const double s = CollaborationStamp::PRINT_WIDTH / CollaborationStamp::CANVAS_WIDTH;
  hidePadding();
  // The container is drawn directly, so its own matrix is applied first and the print scale
  // second, which scales its offset too.
  runtime::geom::Matrix m = _container->transformationMatrix();
  m.concat(runtime::geom::Matrix(s, 0, 0, s, 0, 0));
  target.draw(*_container, m, true);
  showPadding();
}

// The drag frame is not brought back here; the next touch begin shows it.
void StampCanvasSprite::showPadding() {
  _backdrop->setVisible(true);
  if (_padding) _padding->setVisible(true);
  if (_copyright) _copyright->setVisible(true);
  for (const auto& s : _container->stamps()) s->setVisible(true);
}

}  // namespace vesk::display::custom::sunglass::stamp
