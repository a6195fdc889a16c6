/*
 * Runs a hook as a command: execute calls the hook, starts the command it returns and completes on
 * that command's COMPLETE, or at once when there is none. Exceptions from the hook or from
 * starting its command go through failed, which also completes.
 */
#include "app/framework/scenes/SceneHookCommand.h"

#include <exception>

#include "runtime/core/Log.h"

namespace vesk::framework::scenes {

SceneHookCommand::SceneHookCommand(std::string what, Hook hook) : _what(std::move(what)), _hook(std::move(hook)) {}

void SceneHookCommand::failed(const char* reason) {
  runtime::core::Log::error("[SceneManager] " + _what + " failed: " + reason);
  if (_command && _listener) _command->removeEventListener(events::CommandEvent::COMPLETE, _listener);
  _command.reset();
  // The command may throw after its COMPLETE was already handled, hence the check.
  if (isExecuting()) complete();
}

void SceneHookCommand::execute() {
  Command::execute();
  if (_command && _listener) _command->removeEventListener(events::CommandEvent::COMPLETE, _listener);
  try {
    _command = _hook ? _hook() : nullptr;
  } catch (const std::exception& e) {
    failed(e.what());
    return;
  } catch (...) {
    failed("unknown error");
    return;
  }
  if (!_command) {
    complete();
    return;
  }
  if (!_listener) {
    // Weak, since this object stores the listener and a strong pointer would be a cycle.
    std::weak_ptr<Command> weak = weak_from_this();
    SceneHookCommand* raw = this;
    _listener = command::makeCommandListener([weak, raw](const events::CommandEvent& e) {
      auto keep = weak.lock();
      if (!keep || e.currentTarget != raw->_command.get()) return;
      raw->_command->removeEventListener(events::CommandEvent::COMPLETE, raw->_listener);
      raw->complete();
    });
  }
  // Held locally, as a rerun during execute can replace _command.
  auto command = _command;
  command->addEventListener(events::CommandEvent::COMPLETE, _listener);
  try {
    command->execute();
  } catch (const std::exception& e) {
    failed(e.what());
  } catch (...) {
    failed("unknown error");
  }
}

}  // namespace vesk::framework::scenes
