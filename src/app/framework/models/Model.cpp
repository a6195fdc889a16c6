/*
 * Calls the handlers of an event type in the order they were added. Each dispatch raises a depth
 * count; while it is above zero, remove and removeAll only queue their request, and the end of the
 * outermost dispatch, by return or by exception, runs the queue in order. An add takes effect on
 * the list at once.
 */
#include "app/framework/models/Model.h"

#include <algorithm>

#include "app/framework/utils/ArgumentError.h"

namespace vesk::framework::models {

void Model::dispatch(const std::string& type) {
  if (type.empty()) throw utils::ArgumentError("パラメータ eventType が不正です。");
  auto it = _handlers.find(type);
  if (it == _handlers.end()) return;
  // Fixed before the first call: if one of two handlers adds a third, this dispatch still makes
  // two calls.
  const std::size_t count = it->second.size();

  // A throwing handler ends this dispatch, but the model must not stay dispatching.
  struct DepthGuard {
    Model& model;
    explicit DepthGuard(Model& m) : model(m) { ++model._dispatchDepth; }
    ~DepthGuard() {
      // A nested dispatch ending takes the depth from 2 to 1 and leaves the queue alone.
      if (--model._dispatchDepth == 0) model.runQueuedRemovals();
    }
  } guard(*this);

  for (std::size_t i = 0; i < count; ++i) {
    // The list may have grown (adds are appended) but never shrinks while dispatching.
    auto current = _handlers.find(type);
    if (current == _handlers.end() || i >= current->second.size()) break;
    // A copy, because a handler may add to this type and make the vector reallocate while it runs.
    Handler handler = current->second[i];
    if (handler && *handler) (*handler)();
  }
}

void Model::add(const std::string& type, const Handler& handler) {
  if (!handler) return;
  auto& list = _handlers[type];
  if (std::find(list.begin(), list.end(), handler) == list.end()) list.push_back(handler);
}

bool Model::has(const std::string& type, const Handler& handler) const {
  auto it = _handlers.find(type);
  if (it == _handlers.end()) return false;
  return std::find(it->second.begin(), it->second.end(), handler) != it->second.end();
}

void Model::remove(const std::string& type, const Handler& handler) {
  if (isDispatching()) {
    // Until the queue runs, has still finds the handler and a running dispatch can still call it.
    _queuedRemovals.push_back({false, type, handler});
    return;
  }
  removeNow(type, handler);
}

void Model::removeAll(const std::optional<std::string>& type) {
  if (isDispatching()) {
    _queuedRemovals.push_back({true, type, nullptr});
    return;
  }
  removeAllNow(type);
}

void Model::removeNow(const std::string& type, const Handler& handler) {
  auto it = _handlers.find(type);
  if (it == _handlers.end()) return;
  auto& list = it->second;
  list.erase(std::remove(list.begin(), list.end(), handler), list.end());
  // Dropping an emptied type lets dispatch and has stop at the map lookup.
  if (list.empty()) _handlers.erase(it);
}

void Model::removeAllNow(const std::optional<std::string>& type) {
  if (type) {
    _handlers.erase(*type);
  } else {
    _handlers.clear();
  }
}

void Model::runQueuedRemovals() {
  // Taken out first: a removal never dispatches, but keep the queue consistent anyway.
  std::vector<Removal> queued;
  queued.swap(_queuedRemovals);
  for (const auto& r : queued) {
    if (r.all) {
      removeAllNow(r.type);
    } else {
      removeNow(*r.type, r.handler);
    }
  }
}

}  // namespace vesk::framework::models
