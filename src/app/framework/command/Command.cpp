/*
 * Carries a command through its start and end and informs those waiting for it. At both ends the
 * executing flag changes first, then the listeners of that event run, then the single callback.
 * Listeners of all event types share one list in order of registration, and a pair of type and
 * listener pointer is held at most once.
 */
#include "app/framework/command/Command.h"

#include <algorithm>

namespace vesk::framework::command {

void Command::execute() {
  _isExecuting = true;
  dispatchCommandEvent(events::CommandEvent::START);
  if (onStart) onStart();
}

void Command::complete() {
  _isExecuting = false;
  // Kept alive through the listeners and the callback, which may drop the last owner.
  auto self = weak_from_this().lock();
  dispatchCommandEvent(events::CommandEvent::COMPLETE);
  if (onComplete) {
    // Called through a copy, since the callback may assign onComplete and so destroy the function
    // being run.
    auto callback = onComplete;
    callback();
  }
}

void Command::addEventListener(const std::string& type, const CommandListener& listener) {
  // Null listeners stop here, so the dispatch can call each entry unchecked.
  if (!listener || hasEventListener(type, listener)) return;
  _listeners.push_back({type, listener});
}

void Command::removeEventListener(const std::string& type, const CommandListener& listener) {
  _listeners.erase(std::remove_if(_listeners.begin(), _listeners.end(),
                                  [&](const Entry& e) { return e.type == type && e.listener == listener; }),
                   _listeners.end());
}

bool Command::hasEventListener(const std::string& type, const CommandListener& listener) const {
  return std::any_of(_listeners.begin(), _listeners.end(),
                     [&](const Entry& e) { return e.type == type && e.listener == listener; });
}

void Command::dispatchCommandEvent(const std::string& type) {
  // Listeners registered when the event starts are called, unless removed before their turn.
  std::vector<CommandListener> snapshot;
  // The copied pointers also keep a listener alive while it removes itself during its own call.
  for (const auto& e : _listeners) {
    if (e.type == type) snapshot.push_back(e.listener);
  }
  events::CommandEvent event{type, this};
  for (const auto& listener : snapshot) {
    if (!hasEventListener(type, listener)) continue;
    (*listener)(event);
  }
}

}  // namespace vesk::framework::command
