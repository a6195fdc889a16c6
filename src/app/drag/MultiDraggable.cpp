/*
 * Lets one object at a time be moved with one finger, or moved, turned and scaled with two. Touch
 * begins are heard on the source touchSource() picks; moves and ends are heard on the stage, and
 * just while a drag lasts. The file-wide selected holds the id of the dragging object and keeps
 * the others out. Each change in the set of fingers goes through resync(), which sets a new
 * starting point, and each move applies the whole delta since then to _startMatrix.
 */
#include "app/drag/MultiDraggable.h"

#include <algorithm>

#include "app/core/AppBindings.h"
#include "app/core/display/PressRule.h"
#include "app/drag/IDragContainer.h"
#include "app/drag/MatrixHelper.h"
#include "runtime/display/Stage.h"

namespace vesk::drag {

using runtime::events::Event;
using runtime::events::TouchEvent;
using runtime::geom::Point;

namespace {
// Ids come from ++counter and start at 1, which leaves -1 in selected free to mean that nothing is
// being dragged.
int counter = 0;
int selected = -1;

// The pointers don't own their objects; the destructor takes each one out, so an id that is not
// found belongs to an object that is gone.
std::map<int, MultiDraggable*>& instances() {
  static std::map<int, MultiDraggable*> m;
  return m;
}
}  // namespace

int MultiDraggable::selectedId() { return selected; }

MultiDraggable::MultiDraggable() : _id(++counter) {
  instances()[_id] = this;
  // On this object itself: they go with it.
  _addedListener = runtime::events::makeListener([this](Event& e) {
    // The same event from a child must not count as this object's own.
    if (e.target() == this) addedToStage();
  });
  _removedListener = runtime::events::makeListener([this](Event& e) {
    if (e.target() == this) removedFromStage();
  });
  addEventListener(Event::ADDED_TO_STAGE, _addedListener);
  addEventListener(Event::REMOVED_FROM_STAGE, _removedListener);
}

MultiDraggable::~MultiDraggable() {
  instances().erase(_id);
  if (selected == _id) selected = -1;
  stopListeningToStage();
  if (auto source = _beginSource.lock()) source->removeEventListener(TouchEvent::TOUCH_BEGIN, _beginListener);
}

bool MultiDraggable::acceptsTouch() const { return touchable(); }

runtime::events::EventDispatcher* MultiDraggable::touchSource() const {
  auto* p = parent();
  if (!p) return nullptr;
  auto source = IDragContainer::TouchSource::Parent;
  if (auto* host = dynamic_cast<const IDragContainer*>(p)) source = host->draggableTouchSource();
  switch (source) {
    case IDragContainer::TouchSource::Object:
      return const_cast<MultiDraggable*>(this);
    case IDragContainer::TouchSource::ParentOfParent:
      return p->parent();
    case IDragContainer::TouchSource::Parent:
      break;
  }
  return p;
}

void MultiDraggable::addedToStage() {
  // Made here because weak_from_this() gives nothing inside the constructor, and made once, so the
  // listeners removed later are the same ones that were added.
  if (!_beginListener) {
    std::weak_ptr<runtime::events::EventDispatcher> weak = weak_from_this();
    _beginListener = runtime::events::listenerFor<TouchEvent>([weak](TouchEvent& e) {
      if (auto s = weak.lock()) static_cast<MultiDraggable*>(s.get())->_touchBeginHandler(e);
    });
    _moveListener = runtime::events::listenerFor<TouchEvent>([weak](TouchEvent& e) {
      if (auto s = weak.lock()) static_cast<MultiDraggable*>(s.get())->_touchMoveHandler(e);
    });
    _endListener = runtime::events::listenerFor<TouchEvent>([weak](TouchEvent& e) {
      if (auto s = weak.lock()) static_cast<MultiDraggable*>(s.get())->_touchEndHandler(e);
    });
  }
  if (auto* source = touchSource()) {
    source->addEventListener(TouchEvent::TOUCH_BEGIN, _beginListener);
    // Remembered because the parent, and with it the result of touchSource(), may differ by the
    // time the listener has to be removed.
    _beginSource = source->weak_from_this();
  }
}

void MultiDraggable::removedFromStage() {
  if (auto source = _beginSource.lock()) source->removeEventListener(TouchEvent::TOUCH_BEGIN, _beginListener);
  _beginSource.reset();
  releaseDrag();
}

Point MultiDraggable::toContainer(double stageX, double stageY) const {
  if (auto container = core::AppBindings::customContainer()) return container->globalToLocal(Point(stageX, stageY));
  // Without the editor container, the parent's space (which shares it by assumption).
  if (auto* p = parent()) return p->globalToLocal(Point(stageX, stageY));
  return Point(stageX, stageY);
}

// Makes the present fingers both start and current points, so the delta begins as no change and
// the object doesn't jump when a finger is added or lifted. Fingers past the second are tracked
// but have no effect until an earlier one lifts and they move up in the list.
void MultiDraggable::resync() {
  _startMatrix = transformationMatrix();
  _points[0] = _touchIdList.size() > 0 ? std::optional<Point>(_positions[_touchIdList[0]]) : std::nullopt;
  _points[1] = _touchIdList.size() > 1 ? std::optional<Point>(_positions[_touchIdList[1]]) : std::nullopt;
  _points[2] = _points[0];
  _points[3] = _points[1];
  if (_touchIdList.size() >= 2) {
    const Point& a = *_points[0];
    const Point& b = *_points[1];
    _origin = Point((a.x + b.x) / 2, (a.y + b.y) / 2);
  }
}

void MultiDraggable::listenToStage() {
  auto* s = stage();
  if (!s || _stageListening) return;
  s->addEventListener(TouchEvent::TOUCH_MOVE, _moveListener);
  s->addEventListener(TouchEvent::TOUCH_END, _endListener);
  _stage = s->weak_from_this();
  _stageListening = true;
}

void MultiDraggable::stopListeningToStage() {
  if (!_stageListening) return;
  if (auto s = _stage.lock()) {
    s->removeEventListener(TouchEvent::TOUCH_MOVE, _moveListener);
    s->removeEventListener(TouchEvent::TOUCH_END, _endListener);
  }
  _stage.reset();
  _stageListening = false;
}

// Ends a drag without calling onEnd, unlike a normal last touch end.
void MultiDraggable::releaseDrag() {
  stopListeningToStage();
  _touchIdList.clear();
  _positions.clear();
  if (selected == _id) selected = -1;
}

void MultiDraggable::_touchBeginHandler(TouchEvent& event) {
  if (!acceptsTouch() || core::display::PressRule::ignores(event.touchPointID())) return;
  if (_touchIdList.empty()) {
    if (selected != -1 && selected != _id) {
      // A holder that can no longer finish its drag gives the selection back.
      auto it = instances().find(selected);
      MultiDraggable* holder = it == instances().end() ? nullptr : it->second;
      if (!holder || !holder->acceptsTouch() || !holder->stage()) {
        if (holder) {
          // This clears selected too, since it still holds the holder's id.
          holder->releaseDrag();
        } else {
          selected = -1;
        }
      }
    }
    // A holder that can still drag keeps the selection, and this touch is ignored.
    if (selected != -1 && selected != _id) return;
    selected = _id;
    listenToStage();
    // Called before resync() reads the matrix, so a change the callback makes to the object
    // becomes part of the drag's start.
    if (onBegin) onBegin();
  }
  const int id = event.touchPointID();
  if (std::find(_touchIdList.begin(), _touchIdList.end(), id) == _touchIdList.end()) _touchIdList.push_back(id);
  _positions[id] = toContainer(event.stageX(), event.stageY());
  resync();
}

void MultiDraggable::_touchMoveHandler(TouchEvent& event) {
  const int id = event.touchPointID();
  if (std::find(_touchIdList.begin(), _touchIdList.end(), id) == _touchIdList.end()) return;
  if (!acceptsTouch()) {
    releaseDrag();
    return;
  }
  _positions[id] = toContainer(event.stageX(), event.stageY());
  _points[2] = _positions[_touchIdList[0]];
  _points[3] = _touchIdList.size() > 1 ? std::optional<Point>(_positions[_touchIdList[1]]) : std::nullopt;
  if (_points[3]) _origin = Point((_points[2]->x + _points[3]->x) / 2, (_points[2]->y + _points[3]->y) / 2);
  auto delta = MatrixHelper::deltaMatrixArray(_points);
  // Two fingers on the same point give no delta, and the object keeps its last matrix.
  if (!delta) return;
  // Starting from _startMatrix rather than the last result keeps rounding errors from adding up.
  // One finger going from (100, 100) to (130, 90) gives a shift of (30, -10) on top of the start
  // matrix.
  runtime::geom::Matrix m = _startMatrix;
  m.concat(*delta);
  setTransformationMatrix(m);
  if (onUpdate) onUpdate();
}

void MultiDraggable::_touchEndHandler(TouchEvent& event) {
  const int id = event.touchPointID();
  auto it = std::find(_touchIdList.begin(), _touchIdList.end(), id);
  if (it == _touchIdList.end()) return;
  if (!acceptsTouch()) {
    releaseDrag();
    return;
  }
  _touchIdList.erase(it);
  _positions.erase(id);
  if (!_touchIdList.empty()) {
    // The remaining fingers carry the drag on from where the object now stands.
    resync();
    return;
  }
  if (selected == _id) selected = -1;
  stopListeningToStage();
  // Comes last, so the callback finds the selection free and the stage listeners gone.
  if (onEnd) onEnd();
}

void MultiDraggable::dispose() {
  releaseDrag();
  // The begin listener goes before the removal from the parent, so removedFromStage() finds no
  // source left to handle.
  if (auto source = _beginSource.lock()) source->removeEventListener(TouchEvent::TOUCH_BEGIN, _beginListener);
  _beginSource.reset();
  removeFromParent();
  onBegin = nullptr;
  onUpdate = nullptr;
  onEnd = nullptr;
}

}  // namespace vesk::drag
