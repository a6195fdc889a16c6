#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/events/Event.h"

namespace runtime::events {

// A listener is a shared callable: adding, testing and removing compare it by pointer, so a
// handler made once and kept as a member means the same function every time.
using ListenerFunction = std::function<void(Event&)>;
using Listener = std::shared_ptr<ListenerFunction>;

// Makes a listener from any callable taking Event& (or a subclass of Event, see listenerFor).
inline Listener makeListener(ListenerFunction f) { return std::make_shared<ListenerFunction>(std::move(f)); }

// A listener for a concrete event class: listenerFor<TouchEvent>([](TouchEvent& e) {...}).
template <typename E, typename F>
Listener listenerFor(F f) {
  return makeListener([f = std::move(f)](Event& e) mutable { f(e.as<E>()); });
}

// Capture, target and bubble phases over the path eventParent() gives (the display list's
// parent chain); listeners run in registration order within a phase. The listeners of one
// object are taken as they stand when the event reaches it: one added meanwhile waits for the
// next event, one removed meanwhile still runs this time.
class EventDispatcher : public std::enable_shared_from_this<EventDispatcher> {
 public:
  EventDispatcher() = default;
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;
  virtual ~EventDispatcher() = default;

  // Adding a listener that is already there (same type, function and phase) does nothing.
  void addEventListener(std::string_view type, const Listener& listener, bool useCapture = false);
  void removeEventListener(std::string_view type, const Listener& listener, bool useCapture = false);
  // Without a type: every listener of every type.
  void removeEventListeners();
  void removeEventListeners(std::string_view type);
  bool hasEventListener(std::string_view type) const;
  bool hasEventListener(std::string_view type, const Listener& listener, bool useCapture = false) const;
  // Whether this object or an object on its path listens for the type.
  bool willTrigger(std::string_view type) const;

  // Dispatches on this object as the target. Returns false when the default was prevented.
  bool dispatchEvent(Event& event);
  // A plain event of that type.
  bool dispatchEventWith(std::string_view type, bool bubbles = false);

  // Shared pointer to this object as its own class (the object must be owned by a shared_ptr).
  template <typename T>
  std::shared_ptr<T> sharedAs() {
    return std::dynamic_pointer_cast<T>(shared_from_this());
  }

 protected:
  // The next object on the capture/bubble path: the display parent.
  virtual EventDispatcher* eventParent() const { return nullptr; }
  // Called after listeners were added or removed.
  virtual void listenersChanged() {}
  // Runs this object's listeners of one phase; used by broadcasts of the display list.
  void invokeListeners(Event& event, bool capturePhase);

 private:
  struct Entry {
    std::string type;
    bool capture;
    // Replaced (copy on write) on every change, so a dispatch holds the list it started with.
    std::shared_ptr<const std::vector<Listener>> listeners;
  };
  Entry* find(std::string_view type, bool capture);
  const Entry* find(std::string_view type, bool capture) const;

  std::vector<Entry> entries_;
};

}  // namespace runtime::events
