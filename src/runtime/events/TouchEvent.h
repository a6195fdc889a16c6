#pragma once

#include <optional>
#include <vector>

#include "runtime/events/Event.h"
#include "runtime/events/Touch.h"

namespace runtime::events {

// Touch input in two forms, both bubbling:
// - TOUCH: every finger currently down (with its phase in this event), sent to the target of
//   each finger whenever any finger changes; read it with getTouches/getTouch.
// - TOUCH_BEGIN / TOUCH_MOVE / TOUCH_END: one finger (touchPointID) at the object under it.
class TouchEvent : public Event {
 public:
  static constexpr const char* TOUCH = "touch";
  static constexpr const char* TOUCH_BEGIN = "touchBegin";
  static constexpr const char* TOUCH_MOVE = "touchMove";
  static constexpr const char* TOUCH_END = "touchEnd";
  static constexpr const char* TOUCH_TAP = "touchTap";

  TouchEvent(std::string type, std::vector<Touch> touches, bool bubbles = true)
      : Event(std::move(type), bubbles, false), touches_(std::move(touches)) {}
  // A one-finger event.
  TouchEvent(std::string type, const Touch& touch, bool primary, bool bubbles = true)
      : Event(std::move(type), bubbles, false), touches_{touch}, primary_(primary) {}

  const std::vector<Touch>& touches() const { return touches_; }
  // The touches whose target is `target` or below it (every touch when null), of the phase if given.
  std::vector<Touch> getTouches(const display::DisplayObject* target = nullptr,
                                std::optional<TouchPhase> phase = std::nullopt) const;
  // The first such touch, of the id if given; nullptr if none.
  const Touch* getTouch(const display::DisplayObject* target = nullptr, std::optional<TouchPhase> phase = std::nullopt,
                        int id = -1) const;
  bool interactsWith(const display::DisplayObject* target) const { return getTouch(target) != nullptr; }

  // The one-finger form.
  int touchPointID() const { return touches_.empty() ? 0 : touches_.front().id; }
  TouchPhase phase() const { return touches_.empty() ? TouchPhase::Ended : touches_.front().phase; }
  double stageX() const { return touches_.empty() ? 0 : touches_.front().globalX; }
  double stageY() const { return touches_.empty() ? 0 : touches_.front().globalY; }
  double localX() const;
  double localY() const;
  bool isPrimaryTouchPoint() const { return primary_; }

  // Objects that already heard this change through another finger's target: they are passed over.
  void passOver(const std::vector<const EventDispatcher*>* reached) { reached_ = reached; }

 protected:
  bool admits(const EventDispatcher* object) const override;

 private:
  const std::vector<const EventDispatcher*>* reached_ = nullptr;
  std::vector<Touch> touches_;
  bool primary_ = false;
};

}  // namespace runtime::events
