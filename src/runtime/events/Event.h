#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace runtime::events {

class EventDispatcher;

// One event on its way through a dispatcher (or a display list path).
class Event {
 public:
  enum class Phase { None = 0, Capturing = 1, AtTarget = 2, Bubbling = 3 };

  // Event types of the display list. ADDED and REMOVED bubble, so a listener on the stage
  // hears every object added anywhere below it.
  static constexpr const char* ADDED = "added";
  static constexpr const char* REMOVED = "removed";
  static constexpr const char* ADDED_TO_STAGE = "addedToStage";
  static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
  static constexpr const char* ENTER_FRAME = "enterFrame";
  static constexpr const char* COMPLETE = "complete";
  static constexpr const char* CHANGE = "change";
  static constexpr const char* SCROLL = "scroll";
  static constexpr const char* RESIZE = "resize";
  static constexpr const char* TRIGGERED = "triggered";
  static constexpr const char* CANCEL = "cancel";

  explicit Event(std::string type, bool bubbles = false, bool cancelable = false)
      : type_(std::move(type)), bubbles_(bubbles), cancelable_(cancelable) {}
  virtual ~Event() = default;

  const std::string& type() const { return type_; }
  bool bubbles() const { return bubbles_; }
  bool cancelable() const { return cancelable_; }
  Phase eventPhase() const { return phase_; }
  // The object the event was dispatched on, and the one whose listeners run now.
  EventDispatcher* target() const { return target_; }
  EventDispatcher* currentTarget() const { return currentTarget_; }

  // Stops after the listeners of the current object have run.
  void stopPropagation() { stopped_ = true; }
  // Stops at once: no further listener runs, not even on the current object.
  void stopImmediatePropagation() { stopped_ = stoppedImmediately_ = true; }
  bool propagationStopped() const { return stopped_; }
  bool immediatePropagationStopped() const { return stoppedImmediately_; }
  void preventDefault() {
    if (cancelable_) defaultPrevented_ = true;
  }
  bool isDefaultPrevented() const { return defaultPrevented_; }

  // The event as its concrete type; a listener given another kind of event is a programming error.
  template <typename T>
  T& as() {
    auto* p = dynamic_cast<T*>(this);
    if (!p) throw std::logic_error("Event::as: event \"" + type_ + "\" is not a " + typeid(T).name());
    return *p;
  }

 protected:
  // Whether the listeners of `object` run for this event; an event sent to several targets
  // (the touches of fingers on different objects) lets every object hear it once.
  virtual bool admits(const EventDispatcher* object) const {
    (void)object;
    return true;
  }

 private:
  friend class EventDispatcher;
  void reset() {
    phase_ = Phase::None;
    stopped_ = stoppedImmediately_ = false;
    target_ = currentTarget_ = nullptr;
  }

  std::string type_;
  bool bubbles_;
  bool cancelable_;
  Phase phase_ = Phase::None;
  bool stopped_ = false;
  bool stoppedImmediately_ = false;
  bool defaultPrevented_ = false;
  EventDispatcher* target_ = nullptr;
  EventDispatcher* currentTarget_ = nullptr;
};

}  // namespace runtime::events
