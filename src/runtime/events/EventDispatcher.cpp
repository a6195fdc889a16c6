/*
 * Stores listeners per event type and phase, and sends an event along the chain that eventParent()
 * gives. Each entry points to an immutable list; adding or removing swaps in a new list, so a
 * dispatch under way keeps iterating the one it took. dispatchEvent fixes the whole path first,
 * then walks it root to parent, target, and parent to root, calling invokeListeners on each node
 * that the event admits.
 */
#include "runtime/events/EventDispatcher.h"

#include <algorithm>
#include <array>

namespace runtime::events {

// The pointer leads into entries_, so adding or erasing an entry makes it stale.
EventDispatcher::Entry* EventDispatcher::find(std::string_view type, bool capture) {
  for (auto& e : entries_)
    if (e.capture == capture && e.type == type) return &e;
  return nullptr;
}

const EventDispatcher::Entry* EventDispatcher::find(std::string_view type, bool capture) const {
  for (auto& e : entries_)
    if (e.capture == capture && e.type == type) return &e;
  return nullptr;
}

void EventDispatcher::addEventListener(std::string_view type, const Listener& listener, bool useCapture) {
  if (!listener || !*listener) throw std::invalid_argument("EventDispatcher::addEventListener: listener is empty");
  if (type.empty()) throw std::invalid_argument("EventDispatcher::addEventListener: type is empty");
  Entry* e = find(type, useCapture);
  if (!e) {
    entries_.push_back({std::string(type), useCapture, std::make_shared<const std::vector<Listener>>()});
    e = &entries_.back();
  }
  const auto& old = *e->listeners;
  // A duplicate leaves before listenersChanged(), so that hook sees only real additions here. An
  // entry pushed just above is empty and cannot match, so it always gets its first listener.
  if (std::find(old.begin(), old.end(), listener) != old.end()) return;
  auto copy = std::make_shared<std::vector<Listener>>(old);
  copy->push_back(listener);
  e->listeners = std::move(copy);
  listenersChanged();
}

void EventDispatcher::removeEventListener(std::string_view type, const Listener& listener, bool useCapture) {
  Entry* e = find(type, useCapture);
  if (!e) return;
  const auto& old = *e->listeners;
  auto it = std::find(old.begin(), old.end(), listener);
  if (it == old.end()) return;
  // The entry goes with its last listener. hasEventListener(type) only tests that an entry exists,
  // so an empty list left behind would make it report true.
  if (old.size() == 1) {
    entries_.erase(entries_.begin() + (e - entries_.data()));
  } else {
    auto copy = std::make_shared<std::vector<Listener>>(old);
    copy->erase(copy->begin() + (it - old.begin()));
    e->listeners = std::move(copy);
  }
  listenersChanged();
}

void EventDispatcher::removeEventListeners() {
  entries_.clear();
  listenersChanged();
}

void EventDispatcher::removeEventListeners(std::string_view type) {
  std::erase_if(entries_, [type](const Entry& e) { return e.type == type; });
  listenersChanged();
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
  return find(type, false) != nullptr || find(type, true) != nullptr;
}

bool EventDispatcher::hasEventListener(std::string_view type, const Listener& listener, bool useCapture) const {
  const Entry* e = find(type, useCapture);
  return e && std::find(e->listeners->begin(), e->listeners->end(), listener) != e->listeners->end();
}

bool EventDispatcher::willTrigger(std::string_view type) const {
  for (const EventDispatcher* d = this; d; d = d->eventParent())
    if (d->hasEventListener(type)) return true;
  return false;
}

void EventDispatcher::invokeListeners(Event& event, bool capturePhase) {
  const Entry* e = find(event.type(), capturePhase);
  if (!e) return;
  // A listener may add or remove listeners and so move or erase the entry. After this line only
  // the held list is used, not e.
  std::shared_ptr<const std::vector<Listener>> hold = e->listeners;  // no copy: copy on write
  event.currentTarget_ = this;
  for (const auto& l : *hold) {
    (*l)(event);
    if (event.stoppedImmediately_) break;
  }
}

bool EventDispatcher::dispatchEvent(Event& event) {
  event.reset();
  event.target_ = this;
  // The path from the parent to the root, each node kept alive while listeners run (they
  // may re-parent or drop objects). Objects not owned by a shared_ptr are held by pointer.
  struct Node {
    EventDispatcher* raw = nullptr;
    std::shared_ptr<EventDispatcher> hold;
  };
  constexpr std::size_t kInline = 48;
  std::array<Node, kInline> inlinePath;
  std::vector<Node> longPath;
  std::size_t depth = 0;
  for (EventDispatcher* p = eventParent(); p; p = p->eventParent(), ++depth) {
    Node n{p, p->weak_from_this().lock()};
    if (depth < kInline) {
      inlinePath[depth] = std::move(n);
    } else {
      // The 49th ancestor arrives at depth 48: the 48 inline nodes are copied over first, so index
      // i means the same ancestor in both stores and node() can choose by depth alone.
      if (longPath.empty()) longPath.assign(inlinePath.begin(), inlinePath.end());
      longPath.push_back(std::move(n));
    }
  }
  auto node = [&](std::size_t i) { return depth <= kInline ? inlinePath[i].raw : longPath[i].raw; };
  // Empty when no shared_ptr owns this object; otherwise it keeps the target alive even if a
  // listener drops the last outside reference.
  std::shared_ptr<EventDispatcher> self = weak_from_this().lock();

  event.phase_ = Event::Phase::Capturing;
  // Counts down from the root: with depth 3 it visits 2, 1, 0, and with depth 0 nothing.
  for (std::size_t i = depth; i-- > 0;) {
    if (event.admits(node(i))) node(i)->invokeListeners(event, true);
    if (event.stopped_) break;
  }
  if (!event.stopped_) {
    event.phase_ = Event::Phase::AtTarget;
    // Capture listeners registered on the target itself do not run here, only the non-capture
    // ones.
    if (event.admits(this)) invokeListeners(event, false);
  }
  if (!event.stopped_ && event.bubbles()) {
    event.phase_ = Event::Phase::Bubbling;
    for (std::size_t i = 0; i < depth; ++i) {
      if (event.admits(node(i))) node(i)->invokeListeners(event, false);
      if (event.stopped_) break;
    }
  }
  event.phase_ = Event::Phase::None;
  event.currentTarget_ = nullptr;
  return !event.isDefaultPrevented();
}

bool EventDispatcher::dispatchEventWith(std::string_view type, bool bubbles) {
  Event e{std::string(type), bubbles};
  return dispatchEvent(e);
}

}  // namespace runtime::events
