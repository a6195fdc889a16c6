/*
 * Turns different event sources into one subscribe function and completes on the first event that
 * arrives. The constructors only check their arguments and store that function; nothing is
 * registered until execute(). From there an event leads through the fire closure to fired(), which
 * unregisters and then completes.
 */
#include "app/framework/command/Listen.h"

#include "app/framework/utils/ArgumentError.h"

namespace vesk::framework::command {

void Listen::check(bool hasSource, const std::string& eventType) {
  if (!hasSource) throw utils::ArgumentError("パラメータ eventDispatcher が無効です。");
  if (eventType.empty()) throw utils::ArgumentError("パラメータ eventType が無効です。");
  _eventType = eventType;
}

Listen::Listen(models::AbstractModel* model, const std::string& eventType) {
  check(model != nullptr, eventType);
  _subscribe = [model, eventType](std::function<void()> fire) -> Unsubscribe {
    // The handler is captured by the returned function too, since removal needs the same handler
    // that was added.
    auto handler = models::makeHandler(std::move(fire));
    model->add(eventType, handler);
    return [model, eventType, handler]() { model->remove(eventType, handler); };
  };
}

// The delegated constructor does the checks; its raw-pointer subscription is then replaced by one
// that holds the model weakly.
Listen::Listen(const std::shared_ptr<models::AbstractModel>& model, const std::string& eventType)
    : Listen(model.get(), eventType) {
  std::weak_ptr<models::AbstractModel> weak = model;
  _subscribe = [weak, eventType](std::function<void()> fire) -> Unsubscribe {
    auto m = weak.lock();
    // With the model gone there is nothing to register, so the caller gets an empty action to call
    // and the command keeps waiting.
    if (!m) return [] {};
    auto handler = models::makeHandler(std::move(fire));
    m->add(eventType, handler);
    return [weak, eventType, handler]() {
      if (auto mm = weak.lock()) mm->remove(eventType, handler);
    };
  };
}

Listen::Listen(const std::shared_ptr<Command>& source, const std::string& eventType) {
  check(source != nullptr, eventType);
  std::weak_ptr<Command> weak = source;
  _subscribe = [weak, eventType](std::function<void()> fire) -> Unsubscribe {
    auto s = weak.lock();
    if (!s) return [] {};
    // Drops the event object, as fire takes no arguments.
    auto listener = makeCommandListener([fire = std::move(fire)](const events::CommandEvent&) { fire(); });
    s->addEventListener(eventType, listener);
    return [weak, eventType, listener]() {
      if (auto ss = weak.lock()) ss->removeEventListener(eventType, listener);
    };
  };
}

Listen::Listen(const std::shared_ptr<runtime::events::EventDispatcher>& source, const std::string& eventType) {
  check(source != nullptr, eventType);
  std::weak_ptr<runtime::events::EventDispatcher> weak = source;
  _subscribe = [weak, eventType](std::function<void()> fire) -> Unsubscribe {
    auto s = weak.lock();
    if (!s) return [] {};
    auto listener = runtime::events::makeListener([fire = std::move(fire)](runtime::events::Event&) { fire(); });
    s->addEventListener(eventType, listener);
    return [weak, eventType, listener]() {
      if (auto ss = weak.lock()) ss->removeEventListener(eventType, listener);
    };
  };
}

Listen::Listen(Subscribe subscribe, const std::string& eventType) {
  // The cast is needed because std::function converts to bool only explicitly.
  check(static_cast<bool>(subscribe), eventType);
  _subscribe = std::move(subscribe);
}

void Listen::execute() {
  Command::execute();
  // Executed again while still waiting, the command gives up its earlier registration, whose
  // unsubscribe function the assignment below would overwrite.
  if (_listening && _unsubscribe) _unsubscribe();
  _listening = true;
  std::weak_ptr<Command> weak = weak_from_this();
  const bool owned = !weak.expired();
  Listen* raw = this;
  _unsubscribe = _subscribe([weak, owned, raw]() {
    std::shared_ptr<Command> keep;
    if (owned && !(keep = weak.lock())) return;
    raw->fired();
  });
}

void Listen::fired() {
  // After the first event, further calls do nothing until the next execute().
  if (!_listening) return;
  _listening = false;
  // Moved out before complete(), where a listener may execute this command again and store a new
  // unsubscribe function in the member.
  auto unsubscribe = std::move(_unsubscribe);
  _unsubscribe = nullptr;
  if (unsubscribe) unsubscribe();
  complete();
}

}  // namespace vesk::framework::command
