#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "app/impl/IDisposable.h"
#include "runtime/display/Sprite.h"
#include "runtime/events/TouchEvent.h"
#include "runtime/geom/Matrix.h"
#include "runtime/geom/Point.h"

namespace vesk::drag {

// An editor object moved by one finger and moved, turned and scaled uniformly by two.
// Fingers are measured in the editor canvas container's space. One object in the whole app
// is dragged at a time.
class MultiDraggable : public runtime::display::Sprite, public impl::IDisposable {
 public:
  MultiDraggable();
  ~MultiDraggable() override;

  int id() const { return _id; }
  // The id of the object being dragged, -1 when none.
  static int selectedId();

  std::function<void()> onBegin;
  std::function<void()> onUpdate;
  std::function<void()> onEnd;

  const std::vector<int>& touchIdList() const { return _touchIdList; }
  const std::optional<runtime::geom::Point>& origin() const { return _origin; }

  // The fingers down go on from the object's placement of now (after it was moved by code).
  void restartGesture() {
    if (!_touchIdList.empty()) resync();
  }

  void dispose() override;

 protected:
  virtual void _touchBeginHandler(runtime::events::TouchEvent& event);
  virtual void _touchMoveHandler(runtime::events::TouchEvent& event);
  virtual void _touchEndHandler(runtime::events::TouchEvent& event);

  std::vector<int> _touchIdList;
  std::optional<runtime::geom::Point> _origin;

 private:
  void addedToStage();
  void removedFromStage();
  runtime::events::EventDispatcher* touchSource() const;
  runtime::geom::Point toContainer(double stageX, double stageY) const;
  void resync();
  void listenToStage();
  void stopListeningToStage();
  bool acceptsTouch() const;
  // Ends a drag cut short (disposed, left the stage, stopped taking touch) and gives the
  // selection back.
  void releaseDrag();

  int _id;
  std::map<int, runtime::geom::Point> _positions;
  runtime::geom::Matrix _startMatrix;
  std::array<std::optional<runtime::geom::Point>, 4> _points;  // start0, start1, now0, now1
  runtime::events::Listener _addedListener, _removedListener, _beginListener, _moveListener, _endListener;
  std::weak_ptr<runtime::events::EventDispatcher> _beginSource;
  std::weak_ptr<runtime::events::EventDispatcher> _stage;
  bool _stageListening = false;
};

}  // namespace vesk::drag
