/*
 * Shows one live pattern over the print of the current edit part and hands the face containers to
 * whoever composes the print. Coming on stage rebuilds the layers and subscribes to the load
 * event, which leads to showPattern; leaving the stage undoes both. The edit part is read from the
 * model on each call, so container() follows a change of part at once, while _shown remembers the
 * container that was really added. A pattern belongs both to this canvas, as the live one, and to
 * its face's container, which disposes it when cleared.
 */
#include "app/display/custom/normal/collaboration/CollaborationCanvasSprite.h"

#include "app/Vesk.h"
#include "app/core/display/PrintArea.h"
#include "app/datas/custom/GlassesFrame.h"
#include "app/datas/custom/collaboration/PatternData.h"
#include "app/datas/custom/collaboration/PsGroupData.h"
#include "app/display/custom/DragFrame.h"
#include "app/display/custom/normal/collaboration/CollaborationContainer.h"
#include "app/display/custom/normal/collaboration/CollaborationPattern.h"
#include "app/events/VeskEvent.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/normal/CollaborationModel.h"
#include "app/models/custom/view3d/View3dModel.h"
#include "runtime/events/Event.h"

namespace vesk::display::custom::normal::collaboration {

using events::VeskEvent;
using runtime::geom::Matrix;

namespace {
std::shared_ptr<CollaborationCanvasSprite>& instance() {
  // Never destroyed: its draggables must not outlive the registry of draggables at exit.
  static auto* s = new std::shared_ptr<CollaborationCanvasSprite>();
  return *s;
}
// Read afresh on each call, so the face chosen can differ between two calls if the model's part
// changes.
std::string editPart() { return Vesk::model().custom()->editPart(); }
bool bothSides(const std::string& part) { return part == "outer_both" || part == "inner_both"; }
}  // namespace

std::shared_ptr<CollaborationCanvasSprite> CollaborationCanvasSprite::getInstance() {
  if (!instance()) instance() = std::make_shared<CollaborationCanvasSprite>();
  return instance();
}

void CollaborationCanvasSprite::resetInstance() {
  // Other owners may keep the canvas alive after the slot is emptied, so it is first taken off its
  // parent; the next getInstance then builds a new one.
  if (auto& s = instance()) s->removeFromParent();
  instance().reset();
}

CollaborationCanvasSprite::CollaborationCanvasSprite()
    : _innerLeft(std::make_shared<CollaborationContainer>()),
      _innerRight(std::make_shared<CollaborationContainer>()),
      _outerLeft(std::make_shared<CollaborationContainer>()),
      _outerRight(std::make_shared<CollaborationContainer>()) {
  _addedListener = runtime::events::makeListener([this](runtime::events::Event& e) {
    // Only an event aimed at the canvas itself counts; one coming from a child would otherwise
    // rebuild the layers.
    if (e.target() == this) onAdded();
  });
  _removedListener = runtime::events::makeListener([this](runtime::events::Event& e) {
    if (e.target() == this) onRemoved();
  });
  addEventListener(runtime::events::Event::ADDED_TO_STAGE, _addedListener);
  addEventListener(runtime::events::Event::REMOVED_FROM_STAGE, _removedListener);
  _loadHandler = framework::models::makeHandler([this] { showPattern(); });
}

CollaborationCanvasSprite::~CollaborationCanvasSprite() { listen(false); }

// A both-side part has a leading face: "outer_both" works on outer_right with outer_left as its
// twin, but "inner_both" works on inner_left with inner_right as its twin. A part outside these
// six leads to a null container.
std::string CollaborationCanvasSprite::faceOf(const std::string& part, bool mirror) {
  if (part == "outer_right" || part == "outer_both") return mirror ? "outer_left" : "outer_right";
  if (part == "outer_left") return mirror ? "outer_right" : "outer_left";
  if (part == "inner_right") return mirror ? "inner_left" : "inner_right";
  if (part == "inner_left" || part == "inner_both") return mirror ? "inner_right" : "inner_left";
  return "";
}

std::shared_ptr<CollaborationContainer> CollaborationCanvasSprite::containerFor(const std::string& face) const {
  if (face == "outer_right") return _outerRight;
  if (face == "outer_left") return _outerLeft;
  if (face == "inner_right") return _innerRight;
  if (face == "inner_left") return _innerLeft;
  return nullptr;
}

std::shared_ptr<CollaborationContainer> CollaborationCanvasSprite::container() const { return containerFor(faceOf(editPart(), false)); }
std::shared_ptr<CollaborationContainer> CollaborationCanvasSprite::mirrorContainer() const {
  return containerFor(faceOf(editPart(), true));
}

const runtime::bitmap::IBitmapDrawable& CollaborationCanvasSprite::getContainer() const {
  auto c = container();
  if (!c) throw std::logic_error("CollaborationCanvasSprite: no face for the part \"" + editPart() + "\"");
  // The reference outlives the local pointer because the canvas itself owns all four containers.
  return *c;
}

const runtime::bitmap::IBitmapDrawable& CollaborationCanvasSprite::getMirrorContainer() const {
  auto c = mirrorContainer();
  if (!c) throw std::logic_error("CollaborationCanvasSprite: no face for the part \"" + editPart() + "\"");
  return *c;
}

void CollaborationCanvasSprite::fix() {
  if (!_pattern) return;
  const std::string part = editPart();
  // If the live pattern is already in this container, setPattern returns at once; it is neither
  // disposed nor redrawn.
  if (auto c = container()) c->setPattern(_pattern);
  // Each call makes a fresh mirror, copying the live pattern's present placement, and the
  // container disposes the mirror from an earlier call.
  if (bothSides(part))
    if (auto m = mirrorContainer()) m->setPattern(_pattern->createMirror());
}

void CollaborationCanvasSprite::clear() {
  _pattern.reset();
  for (const auto& c : {_innerLeft, _innerRight, _outerLeft, _outerRight}) c->clear();
}

void CollaborationCanvasSprite::showPattern() {
  auto set = Vesk::model().collaboration()->tempPsGroupData();
  if (!set) return;
  auto data = set->getPatternAt(set->index());
  // With no set, no chosen pattern or images still loading, the current pattern stays; the load
  // event calls here again.
  if (!data || !data->loaded()) return;
  auto c = container();
  // Parts without a container are the same ones the pattern's constructor throws for, so this
  // return also keeps that exception away.
  if (!c) return;
  // All four faces are emptied, not just this one, so a mirror left on the twin face by fix() goes
  // with the pattern it was copied from.
  clear();
  _pattern = std::make_shared<CollaborationPattern>(data, editPart());
  c->setPattern(_pattern);
}

void CollaborationCanvasSprite::listen(bool on) {
  // Dropping the old subscriptions first makes repeated calls harmless: listen(true) twice still
  // leaves a single handler.
  _subscriptions.clear();
  if (on) _subscriptions.add(Vesk::model().collaboration(), VeskEvent::COLLABORATION_PATTERN_DETAIL_LOAD_COMPLETE, _loadHandler);
}

void CollaborationCanvasSprite::onAdded() {
  // If the canvas is already marked as on stage, the old layers come down first so that they are
  // not added twice.
  if (_onStage) onRemoved();
  _onStage = true;
  listen(true);
  auto& global = Vesk::model();
  auto custom = global.custom();
  const double s = custom->outputToContentScale();
  const double w = custom->outputWidth() * s, h = custom->outputHeight() * s;

  // A transparent cover of the face: a finger anywhere on it drives the pattern.
  graphics().clear();
  graphics().beginFill(0xFFFFFF, 0);
  graphics().drawRect(0, 0, w, h);
  graphics().endFill();

  if (!_backdrop) _backdrop = std::make_shared<runtime::display::Shape>();
  _backdrop->graphics().clear();
  if (auto fix = custom->getActiveFixData()) {
    _backdrop->graphics().beginBitmapFill(fix, Matrix(s, 0, 0, s, 0, 0), false, true);
    _backdrop->graphics().drawRect(0, 0, w, h);
    _backdrop->graphics().endFill();
  }
  auto mask = core::display::PrintArea::createMask();
  mask->setScale(s);
  _backdrop->setMask(mask);
  _backdrop->setTouchable(false);
  addChild(_backdrop);

  // Kept because the edit part may change while the canvas is on stage; onRemoved must empty the
  // container that was added, not the one container() would give by then.
  _shown = container();
  if (_shown) addChild(_shown);

  _padding = core::display::PrintArea::createPadding();
  _padding->setScale(s);
  _padding->setAlpha(0.9);
  _padding->setTouchable(false);
  addChild(_padding);

  _touch.addTo(*this);

  if (_copyright) _copyright->removeFromParent();
  _copyright.reset();
  auto set = global.collaboration()->tempPsGroupData();
  auto glasses = custom->view3d()->glasses();
  if (set && set->copyrightBitmapData()) {
    const std::string printArea = glasses && glasses->printArea() ? *glasses->printArea() : "";
    if (auto placed = set->getCopyrightMatrix(printArea)) {
      Matrix m = *placed;
      // The scale is applied after the set's placement, so it shrinks the offset too: with s at
      // 0.5, an offset of 100 becomes 50.
      m.scale(s, s);
      _copyright = std::make_shared<runtime::display::Bitmap>(set->copyrightBitmapData(), true);
      _copyright->setTransformationMatrix(m);
      _copyright->setTouchable(false);
      _copyright->setVisible(editPart() == "inner_right");
      addChild(_copyright);
    }
  }
}

void CollaborationCanvasSprite::onRemoved() {
  if (!_onStage) return;
  _onStage = false;
  listen(false);
  _touch.stop();
  if (_shown) {
    // Clearing disposes the shown pattern, so neither a drag nor a fitting runs on off stage. The
    // other three containers are left as they are, including a twin filled by fix().
    _shown->clear();
    _shown->removeFromParent();
  }
  _shown.reset();
  if (_padding) _padding->removeFromParent();
  _padding.reset();
  _pattern.reset();
}

}  // namespace vesk::display::custom::normal::collaboration
